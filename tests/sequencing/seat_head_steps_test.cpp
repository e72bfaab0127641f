/*
 * Plays three small timelines on a test table and checks what their steps do to the arrow, the
 * wild card, the seats' heads and the turn indicator. Each test puts its facts on the blackboard
 * with Set before it calls Play, since the steps read them from there. Effects are looked up by
 * seat only after StepSeconds and content.FinishLoads, when the clips have begun and their prefabs
 * are in. The head timeline serves two tests that differ in their facts and in the scripts'
 * answers.
 */
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/toolkit/graphics/text.h"
#include "table_steps.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using Name = EffectArgName;

/// Five head paths by colour; the frame skins' second and third groups of ten show "Stack" and "Plain".
std::string HeadPaths(int count, std::string_view first = "Head") {
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        // The raw string keeps its inner quotes, so the joined list is a JSON array of strings.
        // HeadPaths(30) has Stack at 10 to 19 and Plain at 20 to 29, so a test can see which group
        // was taken, but not which entry within it.
        paths.push_back(Format(R"("Assets/Res/Fx/Steps/{0}.prefab")", i < 10   ? first
                                                                      : i < 20 ? std::string_view("Stack")
                                                                               : std::string_view("Plain")));
    }
    return "[" + Join(paths, ", ") + "]";
}

class SeatHeadStepsTest : public TableStepsTest {
protected:
    void SetUp() override {
        // The head clips pass through Format, so their literal braces are doubled. They differ in
        // seat and path list, so the place and name of an effect tell which clip made it; the
        // fourth has two paths, a count the step refuses.
        OpenSteps({
            {"Assets/Res/Steps/State.asset", Timeline(R"(
                [0, 0.1, {"type": "ScoutChooseDoneFrameAsset"}],
                [0.1, 0.1, {"type": "ChooseWildCardColorFrameAsset"}],
                [0.2, 0.1, {"type": "UpdateDirectColorFrameAsset"}],
                [0.3, 0.1, {"type": "UpdateDirectRotationFrameAsset"}])")},
            {"Assets/Res/Steps/Heads.asset",
             Timeline(Format(R"(
                [0, 1, {{"type": "PlayHeadEffectFrameAsset", "IsAddCard": true, "FxPathes": {0}}}],
                [0, 1, {{"type": "PlayHeadEffectFrameAsset", "IsAddCard": true, "IsCurPlayer": true,
                         "FxPathes": {1}}}],
                [0, 2, {{"type": "PlayHeadEffectFrameAsset", "FrameType": 7, "isNextTurnPlayer": true,
                         "FxPathes": {2}}}],
                [0, 1, {{"type": "PlayHeadEffectFrameAsset", "FxPathes": {3}}}],
                [0, 1, {{"type": "PlayHeadEffectDynamicAsset", "SiteId": 4, "Scale": [2, 2, 2],
                         "DefaultPathes": {4}}}])",
                             HeadPaths(5), HeadPaths(1), HeadPaths(30), HeadPaths(2), HeadPaths(5, "Plain")))},
            {"Assets/Res/Steps/Turn.asset", Timeline(R"(
                [0, 1, {"type": "PlayTurnTriangleFrameAsset"}],
                [0, 1, {"type": "PlayTurnTriangleFrameAsset", "assignCol": true, "arrowCols": [2, 0, 1, 3],
                        "isNextTurnPlayer": true}],
                [0, 2, {"type": "PlayHeadAnimFrameAsset", "AutoStop": true}],
                [0, 2, {"type": "PlayHeadScoutEffectFrameAsset", "FxPath": "Assets/Res/Fx/Steps/Plain.prefab"}],
                [0, 1, {"type": "PlayHeadScoutEffectFrameAsset", "FxPath": "Assets/Res/Fx/Steps/Head.prefab",
                        "AutoStop": true}])")},
        });
    }

    Animator& Arrow() { return *Node("Arrow")->GetComponent<Animator>(); }

    // Gives "none" both for no effect and for an effect without a Text child, so a missing label
    // shows up as a readable mismatch.
    static std::string TextOf(const Handle<GameObject>& effect) {
        const Handle<GameObject> text = effect ? effect->FindChild("Text") : nullptr;
        return text ? text->GetComponent<Text>()->GetText() : "none";
    }
};

TEST_F(SeatHeadStepsTest, TheStateStepsReportTheScoutAndSetTheArrowAndTheWildCardFromTheBoard) {
    Deal(1, {13}, 60);
    // The sprite from before the play is kept in a Lua global, since the test asks only that the
    // colour changes it, not which sprite it becomes.
    Lua("card = hands[1]:PeekCard(60)  before = card.ImgFront.sprite");
    Effects().SetLastPlayCard(*Lua("return card").As<Handle<Card>>());
    Set(Name::CurPlayerIdx, 3);
    Set(Name::ColorType, 4);
    Set(Name::Direction, true);
    Play("Discard", "Assets/Res/Steps/State.asset");
    EXPECT_EQ(AskedAfter(1), "ScoutChooseDone:3 done");
    EXPECT_EQ(Arrow().GetInteger("Color"), 4);
    EXPECT_TRUE(Arrow().GetBool("Direction"));
    EXPECT_TRUE(Lua("return card.ImgFront.sprite ~= before").As<bool>()) << "the wild card takes its colour";
    EXPECT_THAT(Logged(), IsSupersetOf({"[ChooseWildCardColorFrame] Start 0.1", "[UpdateDirectColorFrame] Start 0.1",
                                        "[UpdateDirectRotationFrame] Start 0.1"}));

    // The first play left the arrow with colour 4 and direction true, so the checks below show
    // that the steps write 0 and false when the facts are gone, rather than leave the arrow as it
    // was.
    Effects().ClearAllEffect();
    Play("Discard", "Assets/Res/Steps/State.asset");
    EXPECT_EQ(AskedAfter(1), "ScoutChooseDone:0 done") << "absent facts read as 0 and false";
    EXPECT_FALSE(Arrow().GetBool("Direction")) << "counter-clockwise";
    EXPECT_EQ(Arrow().GetInteger("Color"), 0);
}

TEST_F(SeatHeadStepsTest, HeadEffectsGoToTheSeatThatDrawsOrActsAndShowTheCountOnce) {
    // Only frame type 7 gets a number, and it is padded with blanks that the step has to accept.
    // The other kinds get 'x', which is no number, and still have to show their effects without an
    // error.
    Lua("answers.GetFrameResIndex = function(frameType) return frameType == 7 and ' 3 ' or 'x' end "
        "answers.GetZIBEffectPath = ''");
    Set(Name::NextPlayerIdx, 2);
    Set(Name::NextTurnPlayerIdx, 4);
    Set(Name::CurPlayerIdx, 1);
    Set(Name::AddCardPlayerIdx, 3);
    Set(Name::AddCardCount, 120);
    Set(Name::ColorType, 3);
    Play("AddCard", "Assets/Res/Steps/Heads.asset");
    EXPECT_EQ(Asked(), "GetFrameResIndex:0 GetFrameResIndex:0 GetFrameResIndex:7 GetFrameResIndex:0 GetZIBEffectPath:4")
        << "each frame-skin kind asks when the timeline is built";
    StepSeconds(0.1f);
    content.FinishLoads();
    EXPECT_EQ(EffectsAt("View3/HeadFx"), "Head") << "the seat that draws";
    // The first clip takes the 120, shows it as +99 and sets the fact to 0. The second starts at
    // the same time but comes after it, finds 0 and shows +0, so the order of the clips decides
    // who shows the count.
    EXPECT_EQ(TextOf(Node("View3/HeadFx")->GetTransform().Child(0).GetGameObject()), "+99") << "capped";
    EXPECT_EQ(Get<int>(Name::AddCardCount), 0) << "the count is used once";
    EXPECT_EQ(EffectsAt("View1/HeadFx"), "Head") << "the acting seat wins over the one that draws";
    EXPECT_EQ(TextOf(Node("View1/HeadFx")->GetTransform().Child(0).GetGameObject()), "+0");
    // Skin 3 is the third group of ten, so it begins at (3 - 1) * 10 = 20.
    EXPECT_EQ(EffectsAt("View4/HeadFx"), "Plain") << "skin 3 takes paths 20 to 29, at the next turn's seat";
    EXPECT_EQ(EffectsAt("View2/HeadFx"), "Plain") << "the default path of the colour, for the dynamic kind";
    EXPECT_EQ(Node("View2/HeadFx")->GetTransform().Child(0).LocalScale(), Vector3(2));
    EXPECT_THAT(TakeErrors(), ElementsAre("[PlayHeadEffectFrame] Error: fxPathes count=2 is wrong!"));

    // Time is now about 1.6 seconds: past the clips of 1 second, short of the 2 second clip at
    // seat 4.
    EXPECT_EQ(AskedAfter(1.5f), "");
    EXPECT_EQ(EffectsAt("View4/HeadFx"), "Plain") << "each effect lives as long as its clip";
    EXPECT_EQ(EffectsAt("View3/HeadFx") + EffectsAt("View1/HeadFx") + EffectsAt("View2/HeadFx"), "");
    EXPECT_EQ(AskedAfter(1), "done");
    EXPECT_EQ(EffectsAt("View4/HeadFx"), "");
}

TEST_F(SeatHeadStepsTest, AHeadEffectOfTheScriptsAndOneWithoutASeatOrColour) {
    Lua("answers.GetZIBEffectPath = 'Assets/Res/Fx/Steps/Stack.prefab'");
    Set(Name::NextPlayerIdx, 2);
    // There is no seat 9, and ColorType is not set and reads as 0. The clips that need either one
    // fail, while the single path and the scripts' path need neither.
    Set(Name::NextTurnPlayerIdx, 9);
    Set(Name::CurPlayerIdx, 1);
    Play("AddCard", "Assets/Res/Steps/Heads.asset");
    // Drops the requests made while the timeline was built, so that the last check hears nothing
    // but "done".
    Asked();
    StepSeconds(0.1f);
    content.FinishLoads();
    EXPECT_EQ(EffectsAt("View2/HeadFx"), "Stack") << "the scripts' path, whatever the colour";
    EXPECT_THAT(TakeErrors(), IsSupersetOf({"[PlayHeadEffectFrame] Error: colour 0 is out of range!",
                                            "[PlayHeadEffectFrame] Error: seat 9 is out of range!"}));
    EXPECT_EQ(EffectsAt("View1/HeadFx"), "Head") << "a single path is for every colour";
    EXPECT_EQ(AskedAfter(3), "done");
}

TEST_F(SeatHeadStepsTest, TheTurnIndicatorPointsAtTheSeatInItsColourAndTheHeadAnimationAndScoutFollowTheirClips) {
    Set(Name::NextPlayerIdx, 3);
    Set(Name::NextTurnPlayerIdx, 3);
    Set(Name::ColorType, 2);
    Set(Name::ScoutChooseIdx, 4);
    Play("Discard", "Assets/Res/Steps/Turn.asset");
    StepSeconds(0.1f);
    content.FinishLoads();
    // Colour 2 is entry 1 counted from 0, and arrowCols [2, 0, 1, 3] at seat 3, index 2, is entry
    // 1 as well, so both clips show Turn2.
    EXPECT_EQ(EffectsAt("Triangle"), "Turn2 Turn2") << "the colour's entry, and seat 3's own entry 1";
    for (int i = 0; i < 2; ++i) {
        Animator& animator = *Node("Triangle")->GetTransform().Child(i).GetGameObject().GetComponent<Animator>();
        EXPECT_TRUE(animator.GetBool("Top")) << "seat 3 is at the top";
    }
    kiln::Animation& nod = *Node("View3/HeadAnim")->GetComponent<kiln::Animation>();
    EXPECT_TRUE(nod.IsPlaying());
    EXPECT_EQ(EffectsAt("View4/HeadAnim"), "Plain Head");

    // At about 1.1 seconds the clips of 1 second are over, and the empty answer shows that the
    // timeline has not yet reported its end.
    EXPECT_EQ(AskedAfter(1), "");
    EXPECT_EQ(EffectsAt("Triangle"), "");
    EXPECT_EQ(EffectsAt("View4/HeadAnim"), "Plain") << "with AutoStop the scout's effect goes with its clip";
    EXPECT_EQ(AskedAfter(1.5f), "done");
    EXPECT_FALSE(nod.IsPlaying()) << "AutoStop";
    EXPECT_EQ(EffectsAt("View4/HeadAnim"), "Plain") << "without, it stays";
    EXPECT_THAT(Logged(), IsSupersetOf({"[PlayTurnTriangleFrame] Start 1", "[PlayHeadAnimFrame] Start 2",
                                        "[PlayHeadScoutEffectFrame] Start 2"}));
}

}  // namespace
}  // namespace zib::test
