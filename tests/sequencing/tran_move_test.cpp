/*
 * Checks the step that moves an object between two others along a curve. Move wraps the fields of
 * one such step into a timeline, SetUp opens four variants of it and puts the three objects at
 * known places, and the tests compare the moved object's world position at chosen times. Pile is
 * the start, Discard the end and DrawColor the object that moves.
 */
#include "step_table.h"

namespace zib::test {
namespace {

using namespace kiln;
using kiln::test::IsNear;

// The clip lasts 3 seconds whatever m_Duration says, so "done" comes at 3 even when the move
// itself is over sooner.
std::string Move(std::string_view fields) {
    return StepTable::Timeline("GameplayTrack", Format(R"([0, 3, {{"type": "TranMoveAsset", {0}}}])", fields),
                               R"(["From", "Pile"], ["To", "Discard"], ["Me", "DrawColor"])");
}

constexpr std::string_view kEnds = R"("m_FromObject": "From", "m_ToObject": "To", "m_MyObject": "Me")";

class TranMoveTest : public StepTableTest {
protected:
    void SetUp() override {
        // Move.asset has a tangent of 1 at both keys, which makes its curve a straight line.
        // Over.asset holds the value 2 throughout. Still.asset has no duration, and Alone.asset
        // names no object to move.
        Open(
            {{"Assets/Res/Steps/Move.asset", Move(Format(R"({0}, "m_Duration": 2,
                  "m_MoveCurve": {{"keys": [{{"time": 0, "value": 0, "outTangent": 1}},
                                            {{"time": 1, "value": 1, "inTangent": 1}}]}})",
                                                         kEnds))},
             {"Assets/Res/Steps/Over.asset", Move(Format(R"({0}, "m_Duration": 1,
                  "m_MoveCurve": {{"keys": [{{"time": 0, "value": 2}}, {{"time": 1, "value": 2}}]}})",
                                                         kEnds))},
             {"Assets/Res/Steps/Still.asset",
              Move(R"("m_FromObject": "From", "m_ToObject": "To", "m_MyObject": "Me", "m_Duration": 0)")},
             {"Assets/Res/Steps/Alone.asset", Move(R"("m_FromObject": "From", "m_ToObject": "To", "m_Duration": 1)")}});
        Lua(R"(place('Pile').position = Vector3(0, 0, 0)
               place('Discard').position = Vector3(200, 100, 0)
               place('DrawColor').position = Vector3(-50, -50, 0))");
    }

    Vector3 Mover() { return Lua("return place('DrawColor').position").As<Vector3>(); }
};

TEST_F(TranMoveTest, TheObjectFollowsTheCurveBetweenTheEnds) {
    Play("Steps/Move");
    StepSeconds(1);
    EXPECT_THAT(Mover(), IsNear(Vector3(100, 50, 0))) << "half of the duration, half of the way";
    Lua("place('Discard').position = Vector3(400, 100, 0)");
    // At 1.5 of 2 seconds the blend is 0.75. With the end now at (400, 100, 0) that gives x 300
    // and y 75.
    StepSeconds(0.5f);
    EXPECT_THAT(Mover(), IsNear(Vector3(300, 75, 0))) << "the end objects are read every frame";
    EXPECT_EQ(HeardAfter(2), "done");
    EXPECT_THAT(Mover(), IsNear(Vector3(400, 100, 0))) << "nothing is undone";
}

TEST_F(TranMoveTest, TheBlendIsClampedAndAMoveWithoutObjectOrLengthStaysStill) {
    Play("Steps/Over");
    StepSeconds(0.5f);
    EXPECT_THAT(Mover(), IsNear(Vector3(200, 100, 0))) << "a curve above 1 leaves it on the end";
    for (const std::string_view name : {"Steps/Still", "Steps/Alone"}) {
        // The object is put back away from both ends before each run, so a step that moved it at
        // all would show.
        Lua("place('DrawColor').position = Vector3(-50, -50, 0)");
        Play(name);
        // Four seconds outlast the whole 3 second clip, so the position is checked after the step
        // has had every chance to act.
        EXPECT_EQ(HeardAfter(4), "done") << name;
        EXPECT_THAT(Mover(), IsNear(Vector3(-50, -50, 0))) << name;
    }
}

}  // namespace
}  // namespace zib::test
