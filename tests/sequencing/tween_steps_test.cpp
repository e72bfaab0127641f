/*
 * Plays tween, card move and camera shake steps on the table's own objects and checks values in
 * the middle and at the end of their clips. Timelines builds three assets, one for each test,
 * whose keys bind to the nodes Felt, Pile, DrawColor and Discard. Positions and colours are read
 * through Lua, and the end of a timeline through the asked list. The times matter: middle values
 * are compared with a tolerance, as a frame need not fall exactly on the moment asked for.
 */
#include "platform/render/camera.h"
#include "platform/toolkit/graphics/graphic.h"
#include "step_table.h"

namespace zib::test {
namespace {

using namespace kiln;
using kiln::test::IsNear;
using testing::ElementsAre;
using Name = EffectArgName;

std::string Clip(float start, float length, std::string_view asset) {
    return Format(R"([{0}, {1}, {{{2}}}])", start, length, asset);
}

ContentFiles Timelines() {
    // The key Mover is bound to DrawColor and Card to Discard, so the checks below read those
    // nodes and not ones with the keys' names.
    const auto effects = [](std::string_view clips) {
        return StepTable::Timeline(
            "GroupEffectTrack", clips,
            R"(["Felt", "Felt"], ["Pile", "Pile"], ["Mover", "DrawColor"], ["Card", "Discard"])");
    };
    return {
        {"Assets/Res/Steps/Tweens.asset",
         effects(Clip(0, 1, R"("type": "TwynAlphaFrameAsset", "BindObject": "Pile", "StartA": 0.2, "EndA": 1,
                               "RestorValue": true)") +
                 "," + Clip(0, 1, R"("type": "TwynColorFrameAsset", "BindObject": "Felt", "StartColor": [1, 0, 0, 1],
                                    "EndColor": [0, 0, 1, 1], "EaseMode": 1)") +
                 "," + Clip(0, 1, R"("type": "TwynMoveFrameAsset", "BindObject": "Mover", "StartPos": [0, 0, 0],
                                    "EndPos": [100, 0, 0], "RestorValue": true)") +
                 "," + Clip(0, 1, R"("type": "TwynRotateFrameAsset", "BindObject": "Mover",
                                    "StartValue": [0, 0, 0], "EndValue": [0, 0, 90])") +
                 "," + Clip(0, 1, R"("type": "TwynScaleFrameAsset", "BindObject": "Mover", "StartValue": [1, 1, 1],
                                    "EndValue": [2, 2, 2],
                                    "Curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 0}]})") +
                 "," + Clip(0.2f, 0.1f, R"("type": "TwynAlphaFrameAsset", "BindObject": "Mover")"))},
        {"Assets/Res/Steps/CardMove.asset",
         effects(Clip(0, 0.5f, R"("type": "ChangeCardMoveFrameAsset", "BindObject": "Mover", "isUp": true)") + "," +
                 Clip(0.5f, 0.5f, R"("type": "ChangeCardMoveFrameAsset", "BindObject": "Card")"))},
        {"Assets/Res/Steps/Shake.asset",
         effects(Clip(0, 1, R"("type": "CameraShakeFrameAsset")") + "," +
                 Clip(0, 0.5f, R"("type": "CameraDoShakeFrameAsset", "BindObject": "Pile", "ShakeLevel": 20)"))},
    };
}

class TweenStepsTest : public StepTableTest {
protected:
    void SetUp() override { Open(Timelines()); }

    // The property must hold a Vector3, such as localPosition, localScale or localEulerAngles.
    Vector3 Local(std::string_view path, std::string_view property) {
        return Lua(Format("return place('{0}').{1}", path, property)).As<Vector3>();
    }
    Color ColourOf(std::string_view path) {
        return Lua(Format("return place('{0}'):GetComponent(Image).color", path)).As<Color>();
    }
};

TEST_F(TweenStepsTest, TweensRunOverTheirClipAndRestoreOnlyWhenAsked) {
    Play("Steps/Tweens");
    StepSeconds(0.5f);
    // Halfway from 0.2 to 1 is 0.6. The tolerances here allow the clock to be about 0.03 seconds
    // off: on the move from 0 to 100 that is 3 units.
    EXPECT_NEAR(ColourOf("Pile").a, 0.6f, 0.03f);
    EXPECT_NEAR(ColourOf("Felt").r, 0.5f, 0.03f);
    EXPECT_NEAR(Local("DrawColor", "localPosition").x, 50, 3) << "an unset ease is linear";
    EXPECT_NEAR(Local("DrawColor", "localEulerAngles").z, 45, 3);
    EXPECT_THAT(Local("DrawColor", "localScale"), IsNear(Vector3(1, 1, 1))) << "a flat curve replaces the ease";

    EXPECT_EQ(HeardAfter(1), "done");
    // 0.2 is the clip's StartA, so restoring means going back to the start value of the tween.
    EXPECT_FLOAT_EQ(ColourOf("Pile").a, 0.2f) << "restored";
    EXPECT_NEAR(ColourOf("Felt").b, 1, 0.05f) << "left where the clip's end found it";
    EXPECT_THAT(Local("DrawColor", "localPosition"), IsNear(Vector3(0, 0, 0))) << "restored";
    EXPECT_NEAR(Local("DrawColor", "localEulerAngles").z, 90, 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Kiln_TwynColor"))) << "no graphic to fade";
}

TEST_F(TweenStepsTest, ACardMoveGoesUpToTheTurningPointOrDownOntoTheCard) {
    // The step finds its card through the two timeline arguments, so they must be set before the
    // timeline plays and must name a card in the dealt hand.
    Deal(1, {110, 202}, 40);
    CardTableMgr::SetTimelineArg(Name::CurPlayerIdx, 1);
    CardTableMgr::SetTimelineArg(Name::CardUID, 41);
    Lua(R"(card = hands[1]:PeekCard(41).transform
           place('DrawColor').position = Vector3(100, 0, 0)
           place('Discard').position = Vector3(-20, 7, 0))");
    // Read before the timeline starts, as both the turning point and the landing place are worked
    // out from it.
    const Vector3 cardAt = Lua("return card.position").As<Vector3>();
    // Asked for inside a frame, as the game's scripts do, so that the clip and its move begin in the same one.
    Lua(R"(TickMgr.RegisterTick(function()
               stepHost:PlayTimeline('CardEffect', 'Assets/Res/Steps/CardMove.asset', function() asked[#asked + 1] = 'done' end)
           end, 0, EnumTickType.Once))");
    Step();
    StepSeconds(0.49f);
    // The x is four fifths of the sum of both x values, not a point four fifths of the way between
    // them. With the card at x 20 it would be (100 + 20) / 5 * 4 = 96. Height and depth come from
    // the card alone, the height raised by 0.12.
    const Vector3 turn((100 + cardAt.x) / 5 * 4, cardAt.y + 0.12f, cardAt.z);
    EXPECT_NEAR(Lua("return place('DrawColor').position.x").As<float>(), turn.x, 4);
    // This crosses 0.5, where the upward clip ends, so the object must now stand on the turning
    // point itself and not just close to it.
    StepSeconds(0.03f);
    EXPECT_THAT(Lua("return place('DrawColor').position").As<Vector3>(), IsNear(turn)) << "the move went its way";
    // Shortly before the downward clip ends at 1. The check must come before that end, because the
    // object then goes to its local origin and leaves the card.
    StepSeconds(0.45f);
    EXPECT_NEAR(Lua("return place('Discard').position.x").As<float>(), cardAt.x, 10) << "down onto the card";
    EXPECT_EQ(HeardAfter(1), "done");
    EXPECT_THAT(Local("Discard", "localPosition"), IsNear(Vector3(0, 0, 0))) << "the downward move ends at home";
}

TEST_F(TweenStepsTest, TheCameraShakesItsViewportAndGetsItBackWhenStopped) {
    const auto camera = Spawn(R"({"components": [{"type": "Camera"}]})")->GetComponent<Camera>();
    // The camera shake clip binds no object, so the camera it shakes has to be registered as the
    // main one.
    UIManager::SetMainCamera(camera);
    const Vector3 pile = Local("Pile", "localPosition");
    Play("Steps/Shake");
    // The starting values lie beyond the range expected of a shake, so the first frame replaces
    // both.
    float lowest = 1;
    float highest = -1;
    bool moved = false;
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        lowest = std::min({lowest, camera->rect.x, camera->rect.y});
        highest = std::max({highest, camera->rect.x, camera->rect.y});
        EXPECT_FLOAT_EQ(camera->rect.XMax(), 1) << "the right edge stays";
        // Kept once true, since a shaking object may be back at its place in the last frame looked
        // at.
        moved = moved || Local("Pile", "localPosition") != pile;
    }
    EXPECT_GE(lowest, -0.005f);
    EXPECT_LE(highest, 0.01f);
    // The bounds alone would also hold for a camera that stands still; this asks for at least two
    // different values among the x and y seen.
    EXPECT_LT(lowest, highest);
    EXPECT_TRUE(moved);
    // Stopped in the middle of the shake, so the full viewport has to be put back by the stop and
    // not by the clip running out.
    Stop();
    EXPECT_THAT(Vector4(camera->rect.x, camera->rect.y, camera->rect.XMax(), camera->rect.YMax()),
                IsNear(Vector4(0, 0, 1, 1)));
    StepSeconds(1);
    EXPECT_THAT(Local("Pile", "localPosition"), IsNear(pile)) << "the shake ends where it began";
}

}  // namespace
}  // namespace zib::test
