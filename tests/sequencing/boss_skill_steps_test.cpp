/*
 * Plays short timelines written as JSON and checks what their steps do to cards, effects and
 * records. Each test puts a shared list of records under a timeline argument, plays a timeline,
 * moves time into the clip it cares about, finishes the pending loads, and then looks at the scene
 * and the list. The list is set before Play because the steps take their seat's cards from it. The
 * tests keep their own pointer to it, since steps also write to the list: one removes a record,
 * another fills in FxID.
 */
#include "platform/animation/animator.h"
#include "step_table.h"
#include "table/player_table.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::ElementsAre;
using Name = EffectArgName;
using Records = TableBlackboard::OctopusRecords;

std::string Clip(float start, float length, std::string_view asset) {
    return Format(R"([{0}, {1}, {{{2}}}])", start, length, asset);
}

// Asset files by path: two effect prefabs and four timelines. The seconds stepped in the tests are
// chosen against the start times here, so moving a clip means moving the checks that rely on it.
ContentFiles Timelines() {
    // Gives the four timelines the same bindings: Target stands for the place Discard, and Pivot
    // for DrawColor. This is why the tests look under those two places although the clips name
    // Target and Pivot.
    const auto boss = [](std::string_view clips) {
        return StepTable::Timeline("BossSkillTrack", clips, R"(["Target", "Discard"], ["Pivot", "DrawColor"])");
    };
    // Helper's A and B start inactive, so finding them active proves that a step showed them. Its
    // controller has one state and no transition, so nothing uses up the Steal trigger once it is
    // set. Steal.asset asks for CardIdx 0, 1 and -1 against a list of one record: a valid index,
    // one past the end, and a negative one.
    return {
        {"Assets/Res/Fx/Steps/Gull.prefab",
         R"({"rect": {}, "components": [{"type": "SkeletonGraphic", "skeletonDataAsset": {"type": "SkeletonDataAsset",
              "bones": [{"name": "body"}], "slots": [{"name": "wing", "bone": "body", "attachment": "wing"}],
              "skins": [{"name": "default", "attachments": [{"slot": "wing", "name": "wing"}]}],
              "animations": [{"name": "Idle", "duration": 1}, {"name": "Fly", "duration": 1}]}}]})"},
        {"Assets/Res/Fx/Steps/Helper.prefab",
         R"({"name": "Helper", "rect": {}, "components": [
              {"type": "Animator", "controller": {"parameters": [["Steal", "Trigger"]],
                                                  "layers": [{"states": [{"name": "Idle"}]}]}},
              {"type": "UISpineHelper", "BoneA": "#A", "BoneB": "#B", "BoneAFront": "#A:UIImage",
               "BoneACornel": "#A/Cornel:UIImage", "BoneAFunc": "#A/Func:UIImage", "BoneBFront": "#B:UIImage",
               "BoneBCornel": "#B/Cornel:UIImage", "BoneBFunc": "#B/Func:UIImage"}],
            "children": [
              {"name": "A", "active": false, "rect": {}, "components": [{"type": "UIImage"}], "children": [
                 {"name": "Cornel", "rect": {}, "components": [{"type": "UIImage"}]},
                 {"name": "Func", "rect": {}, "components": [{"type": "UIImage"}]}]},
              {"name": "B", "active": false, "rect": {}, "components": [{"type": "UIImage"}], "children": [
                 {"name": "Cornel", "rect": {}, "components": [{"type": "UIImage"}]},
                 {"name": "Func", "rect": {}, "components": [{"type": "UIImage"}]}]}]})"},
        {"Assets/Res/Steps/Gull.asset",
         boss(Clip(0, 1, R"("type": "SeagullCreateSpineAndPlayAnimFrameAsset", "PlayerIdx": 2, "BindObject": "Pivot",
                            "FxPath": "Assets/Res/Fx/Steps/Helper.prefab", "AnimationName": "Fly")") +
              "," + Clip(0.3f, 0.1f, R"("type": "SeagullSetupAddCardFrameAsset", "PlayerIdx": 2, "State": true)") +
              "," + Clip(0.5f, 0.1f, R"("type": "SeagullShowCardAnimFrameAsset", "PlayerIdx": 2,
                                       "AnimName": "Steal")") +
              "," + Clip(0.6f, 0.1f, R"("type": "SeagullAddCardAndSortFrameAsset", "PlayerIdx": 2)"))},
        {"Assets/Res/Steps/Ink.asset",
         boss(Clip(0, 1, R"("type": "OctopusesCardAddFxFrameAsset", "PlayerIdx": 3,
                            "FxPath": "Assets/Res/Fx/Card/Marker.prefab")") +
              "," + Clip(0, 0.5f, R"("type": "OctopusesChangeCardFrameAsset", "PlayerIdx": 3)") + "," +
              Clip(0, 0.5f, R"("type": "CrapsArranCardAsset", "PlayerIdx": 3)") + "," +
              Clip(0, 0.5f, R"("type": "OctopusesPlayCardAnimFrameAsset", "PlayerIdx": 3, "State": 2,
                                     "AutoDestroy": true)") +
              "," + Clip(0.5f, 0.5f, R"("type": "OctopusesMoveCardFrameAsset", "PlayerIdx": 3, "BindObject": "Target",
                                       "Duration": 0.3, "BezierFlyCtrlData": {"ctrls": [[0, 0, 0], [0, 0, 0]]})"))},
        {"Assets/Res/Steps/Resume.asset",
         boss(Clip(0, 1, R"("type": "OctopusesCardAddFxFrameAsset", "PlayerIdx": 3,
                            "FxPath": "Assets/Res/Fx/Card/Marker.prefab")") +
              "," + Clip(0, 1, R"("type": "OctopusesChangeCardFrameAsset", "PlayerIdx": 3)") + "," +
              Clip(0, 1, R"("type": "CrapsArranCardAsset", "PlayerIdx": 3)"))},
        {"Assets/Res/Steps/Steal.asset",
         boss(Clip(0, 0.5f, R"("type": "CrapsMoveCardFrameAsset", "BindObject": "Target", "Duration": 0.2,
                               "PosOffset": [0, 10, 0], "CardIdx": 0)") +
              "," + Clip(0, 0.5f, R"("type": "CrapsMoveCardFrameAsset", "BindObject": "Target", "CardIdx": 1)") + "," +
              Clip(0, 0.5f, R"("type": "CrapsMoveCardFrameAsset", "BindObject": "Target", "CardIdx": -1)") + "," +
              Clip(0, 0.5f, R"("type": "SeagullCreateSpineAndPlayAnimFrameAsset", "PlayerIdx": 2,
                                     "BindObject": "Pivot", "FxPath": "Assets/Res/Fx/Steps/Gull.prefab",
                                     "AnimationName": "Fly")"))},
    };
}

class BossSkillStepsTest : public StepTableTest {
protected:
    void SetUp() override {
        Open(Timelines());
        Deal(3, {110, 202, 301}, 30);
    }

    /// A face-up copy of a card, as the ink skill makes one.
    Handle<Card> Copy(int type, int uid) {
        return Lua(Format("return mgr:InstantiateCard(Card({0}, {1}, 3), false, place('Seat3'))", type, uid))
            .As<Handle<Card>>();
    }

    // Calls a method without arguments on the director of the timeline: "Pause" becomes
    // stepHost:GetComponent(PlayableDirector):Pause().
    std::string Director(std::string_view call) {
        return Lua(Format("stepHost:GetComponent(PlayableDirector):{0}()", call)).ToString();
    }
};

// Two steps read one list from opposite ends. The change step takes the last record of seat 3
// (type 403, uid 91), the play step the first (type 401, uid 90). The new types differ, so a wrong
// pick shows up in the calls heard and in the card types.
TEST_F(BossSkillStepsTest, InkStepsPickTheFirstOrTheLastRecordOfTheirSeat) {
    const auto first = Copy(201, 90);
    const auto second = Copy(303, 91);
    const auto ink = std::make_shared<std::vector<OctopusesSkillTimelineInfo>>(std::vector<OctopusesSkillTimelineInfo>{
        {first, 3, 401, 90}, {Copy(102, 92), 2, 402, 92}, {second, 3, 403, 91}});
    CardTableMgr::SetTimelineArg(Name::BossSkillTimeline_OctopusesChangeCard, ink);
    // Drops the calls made during the setup, so that the next reading holds those of the timeline
    // alone.
    Heard();
    Play("Steps/Ink");
    StepSeconds(0.1f);
    content.FinishLoads();
    EXPECT_EQ(Heard(), "IsLuckyNumberCard:3:403 GetHungrySeagullFoodId:3:91 GetBingoId:3:91")
        << "the card of the last record of seat 3 changes, and asks the scripts of its new face";
    EXPECT_EQ(second->Info().CardType, 403);
    EXPECT_EQ(first->Info().CardType, 201);
    EXPECT_EQ(first->GetComponent<Animator>()->GetInteger("ChangeCardState"), 2) << "the first record's card plays";
    EXPECT_GT(second->GetTransform().ChildCount(), first->GetTransform().ChildCount()) << "the ink effect";

    // Time is now about 0.6 seconds, past the end of the play clip at 0.5. Its AutoDestroy takes
    // away the card and its record, so the list shrinks from three to two and uid 91 moves from
    // index 2 to index 1.
    StepSeconds(0.5f);
    EXPECT_FALSE(first) << "the copy of the first record is destroyed with it";
    ASSERT_EQ(ink->size(), 2);
    EXPECT_EQ((*ink)[1].CardUid, 91);
    EXPECT_EQ(HeardAfter(1), "done");
}

// Checks which effects of a step come back after a pause. Two planted values would be overwritten
// if a step acted twice: x = 999 on a card of the hand, and type 201 on the copy, which the record
// would turn into 401 again.
TEST_F(BossSkillStepsTest, AResumedTimelineActsOnceUnlessTheUndoClearsTheGuard) {
    const auto card = Copy(201, 90);
    const auto ink = std::make_shared<std::vector<OctopusesSkillTimelineInfo>>(
        std::vector<OctopusesSkillTimelineInfo>{{card, 3, 401, 90}});
    CardTableMgr::SetTimelineArg(Name::BossSkillTimeline_OctopusesChangeCard, ink);
    Play("Steps/Resume");
    StepSeconds(0.1f);
    content.FinishLoads();
    // Counted after the loads, because the effect becomes a child of the card once its prefab has
    // arrived.
    const int withInk = card->GetTransform().ChildCount();
    StepSeconds(0.3f);
    Lua("place('Seat3'):GetChild(1).localPosition = Vector3(999, 0, 0)");
    Director("Pause");
    Step();
    EXPECT_LT(card->GetTransform().ChildCount(), withInk) << "the undo of a pause takes the ink off";
    // Puts the type back from 401 to 201 by hand. Without this, a second change to 401 could not
    // be told from the first.
    card->DoInkSkillChangeCard(201, true);
    Director("Play");
    StepSeconds(0.1f);
    // The effect is spawned anew after the resume, so its load has to be finished a second time
    // before counting.
    content.FinishLoads();
    EXPECT_EQ(card->GetTransform().ChildCount(), withInk) << "and lets the step spawn it again";
    EXPECT_EQ(card->Info().CardType, 201) << "the type changes once";
    EXPECT_FLOAT_EQ(Lua("return place('Seat3'):GetChild(1).localPosition.x").As<float>(), 999)
        << "the hand is arranged once";
}

TEST_F(BossSkillStepsTest, TheCrabMovesTheStolenCardByPositionAndTheSeagullKeepsItsEffect) {
    const auto stolen = Copy(202, 80);
    CardTableMgr::SetTimelineArg(Name::BossSkillTimeline_CrapsStealCard,
                                 std::make_shared<std::vector<OctopusesSkillTimelineInfo>>(
                                     std::vector<OctopusesSkillTimelineInfo>{{stolen, 3, 0, 80}}));
    // The seats are 4, 2 and 2, so index 1 is the first record of seat 2. The seat 4 record in
    // front would expose a step that simply takes the first entry. FxID, the last field, starts at
    // 0 in all three.
    const auto gulls = std::make_shared<std::vector<SeagullSkillTimelineInfo>>(
        std::vector<SeagullSkillTimelineInfo>{{4, 101, 1, 102, 2, 0}, {2, 103, 3, 104, 4, 0}, {2, 105, 5, 106, 6, 0}});
    CardTableMgr::SetTimelineArg(Name::BossSkillTimeline_SeagullsAddCard, gulls);
    // Tilts the card first, so that the zero angles expected below prove that the move straightens
    // it.
    stolen->GetTransform().SetLocalEulerAngles({0, 0, 30});
    Heard();
    Play("Steps/Steal");
    // 0.3 seconds is past the move's 0.2, but before the clips end at 0.5, so the gull is still on
    // show.
    StepSeconds(0.3f);
    content.FinishLoads();
    // The expected place is the world position of Discard brought into the parent's local space,
    // with the offset added afterwards. The 10 is therefore in the parent's units, not in world
    // units.
    const Vector3 target = Lua("return place('Discard').position").As<Vector3>();
    const Handle<Transform> parent = stolen->GetTransform().Parent();
    EXPECT_THAT(stolen->GetTransform().LocalPosition(),
                kiln::test::IsNear(parent->InverseTransformPoint(target) + Vector3(0, 10, 0)));
    EXPECT_THAT(stolen->GetTransform().LocalEulerAngles(), kiln::test::IsNear(Vector3(0, 0, 0)));
    EXPECT_NE((*gulls)[1].FxID, 0) << "the first record of seat 2";
    EXPECT_EQ((*gulls)[2].FxID, 0);
    EXPECT_EQ(ChildrenOf("DrawColor"), "Gull");
    EXPECT_EQ(Lua("return place('DrawColor'):GetChild(0):GetComponent(SkeletonGraphic).player:GetCurrent(0)"
                  ".animationName")
                  .ToString(),
              "Fly");
    EXPECT_EQ(HeardAfter(1), "done");
    EXPECT_EQ(ChildrenOf("DrawColor"), "");
    EXPECT_THAT(TakeErrors(), ElementsAre("[CrapsMoveCardFrame] Error: CardIdx -1 is out of range!"))
        << "an index past the list does nothing, a negative one is reported";
}

// One record carries both cards for seat 2: type 110 with uid 61 and type 203 with uid 62. The
// checks fall inside successive clips: 0.35 seconds in the setup (0.3 to 0.4), 0.55 in the
// animation (0.5 to 0.6), and 0.65 in the step that adds the cards (0.6 to 0.7).
TEST_F(BossSkillStepsTest, TheSeagullShowsItsCardsAndBringsThemIntoTheHand) {
    const auto gulls = std::make_shared<std::vector<SeagullSkillTimelineInfo>>(
        std::vector<SeagullSkillTimelineInfo>{{2, 110, 61, 203, 62, 0}});
    CardTableMgr::SetTimelineArg(Name::BossSkillTimeline_SeagullsAddCard, gulls);
    Play("Steps/Gull");
    StepSeconds(0.35f);
    content.FinishLoads();
    // A Lua global, because the later calls are separate chunks and could not see a local.
    Lua("gull = place('DrawColor'):GetChild(0)");
    EXPECT_TRUE(Lua("return gull:Find('A').gameObject.activeSelf and gull:Find('B').gameObject.activeSelf").As<bool>());
    EXPECT_EQ(
        Lua("local sprite = gull:Find('A'):GetComponent(UIImage).sprite return sprite and sprite.name").ToString(),
        Lua("local _, _, front = CardResHelper.GetCardFrontRes(110) return mgr:GetUseCardRes(front)").ToString())
        << "the first card of the record is on bone A";
    StepSeconds(0.2f);
    EXPECT_TRUE(Lua("return gull:GetComponent(Animator):GetBool('Steal')").As<bool>());
    StepSeconds(0.1f);
    EXPECT_TRUE(Lua("return hands[2]:PeekCard(61) ~= nil and hands[2]:PeekCard(62) ~= nil").As<bool>())
        << "both cards joined the hand";
    EXPECT_THAT(HeardAfter(1), testing::EndsWith("done"));
}

}  // namespace
}  // namespace zib::test
