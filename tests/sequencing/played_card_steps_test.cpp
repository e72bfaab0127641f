/*
 * Plays the timelines that act on a card just played or on a list of cards, and checks effects,
 * positions, animator parameters and the calls made to the scripts. Steps find their cards in two
 * ways: through the last played card held by the effect player, or through facts such as
 * CardObjectList and CurPlayerIdx. Tests set these before Play and empty the record of script
 * calls after dealing where the exact calls matter. Several steps must report their end even when
 * they have nothing to move, since the game's next state waits on that call.
 */
#include "platform/animation/animator.h"
#include "table/player_table.h"
#include "table_steps.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::HasSubstr;
using Name = EffectArgName;

class PlayedCardStepsTest : public TableStepsTest {
protected:
    // LastCardSpawnFxFrameAsset leaves its effect in place unless AutoDestroy is set, so the two
    // clips of LastCard.asset cover both cases. Fall.asset differs between its clips just in the
    // reason, and Animators.asset mixes "True" with "true" and ends with a value that cannot be
    // read.
    void SetUp() override {
        OpenSteps({
            {"Assets/Res/Steps/LastCard.asset", Timeline(R"(
                [0, 0.5, {"type": "LastCardSpawnFxFrameAsset", "FxPath": "Assets/Res/Fx/Steps/Plain.prefab",
                          "Scale": [1, 1, 1], "AutoDestroy": true}],
                [0, 1, {"type": "LastCardSpawnFxFrameAsset", "FxPath": "Assets/Res/Fx/Steps/Head.prefab",
                        "PosOffset": [0, 30, 0], "Scale": [2, 2, 2]}])")},
            {"Assets/Res/Steps/NumDiscardAll.asset", Timeline(R"(
                [0, 0.5, {"type": "NumDiscardAllShowFrameAsset", "BindObject": "Middle",
                          "EffPath": "Assets/Res/Fx/Steps/Plain.prefab"}],
                [0.5, 0.5, {"type": "NotifyToNextStateFrameAsset"}])",
                                                              R"(["Middle", "Triangle"])")},
            {"Assets/Res/Steps/DiscardAll.asset", Timeline(R"(
                [0, 0.1, {"type": "DiscardAllMoveUpFrameAsset", "MoveTime": 0.2, "IntervalInit": 0.1, "TargetScale": 1,
                          "IsRandomIndex": true, "PosYList": [150, 160, 170, 180]}],
                [1.5, 0.1, {"type": "DiscardAllFallFrameAsset", "MoveTime": 0.2, "IntervalInit": 0.1, "reason": 7}])")},
            {"Assets/Res/Steps/Fall.asset", Timeline(R"(
                [0, 0.1, {"type": "DiscardAllFallFrameAsset", "reason": 7}],
                [0.1, 0.1, {"type": "DiscardAllFallFrameAsset", "reason": -1}])")},
            {"Assets/Res/Steps/Animators.asset", Timeline(R"(
                [0, 0.1, {"type": "CardListPlayAnimatorFrameAsset", "ValueType": "Bool", "State": "IsFromMiddle",
                          "Value": "True", "State2": "IsDragPlay", "Value2": "true", "CardLight": true}],
                [0, 0.1, {"type": "LastCardPlayAnimatorFrameAsset", "ValueType": "Trigger", "State": "Catch"}],
                [0.1, 0.1, {"type": "LastCardPlayAnimatorFrameAsset", "State": "IsDragPlay", "Value": "maybe"}])")},
            {"Assets/Res/Steps/PassCards.asset", Timeline(R"([0, 0.1, {"type": "PassColorCardMid2HandFrameAsset"}])")},
            {"Assets/Res/Steps/PassColor.asset", Timeline(R"(
                [0, 0.5, {"type": "PassColorMoveSpine2HeadFrameAsset"}])")},
        });
    }
};

TEST_F(PlayedCardStepsTest, EffectsOnThePlayedCardStayUnlessTheirClipTakesThemAway) {
    Deal(2, {110}, 40);
    const Handle<Card> card = PlayerTable::GetPlayerTabBySiteId(2)->PeekCard(40);
    const Handle<GameObject> object(card->GetGameObject());
    // The steps get their card from here and not from a fact, so this has to come before Play.
    Effects().SetLastPlayCard(card);
    Play("Discard", "Assets/Res/Steps/LastCard.asset");
    StepSeconds(0.05f);
    content.FinishLoads();
    EXPECT_EQ(EffectsUnder(object), "Plain Head");
    // Effects are added after the card's own children, and Head after Plain, so the last child is
    // the head.
    const Transform& head = card->GetTransform().Child(card->GetTransform().ChildCount() - 1);
    EXPECT_EQ(head.LocalPosition(), Vector3(0, 30, 0));
    EXPECT_EQ(head.LocalScale(), Vector3(2));
    // At 0.65 s the first clip, 0.5 long, has ended and taken Plain along. Head's clip ends at 1
    // s, and the check after that shows it still there.
    EXPECT_EQ(AskedAfter(0.6f), "");
    EXPECT_EQ(EffectsUnder(object), "Head");
    EXPECT_EQ(AskedAfter(1), "done");
    EXPECT_EQ(EffectsUnder(object), "Head");

    // Clearing also forgets the last played card, so each of the two clips logs one failure and
    // the timeline still finishes.
    CardTableMgr::GetCardEffectIns()->ClearAllEffect();
    Play("Discard", "Assets/Res/Steps/LastCard.asset");
    EXPECT_EQ(AskedAfter(2), "done");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[GetLastPlayCard]Fail"), HasSubstr("[GetLastPlayCard]Fail")));
}

TEST_F(PlayedCardStepsTest, ANumberDiscardAllShowsOnItsCardAndRemovesTheTemporaryCopyWhenTheTimelineStops) {
    // Makes two cards with the same id, 50. The first goes to the pile and is turned by 30
    // degrees, the second is handed over as a temporary copy. The turn tells them apart: an effect
    // at 30 degrees took its angle from the card in the pile.
    Lua(R"(local mgr = CardTableMgr.Instance
           piled = mgr:InstantiateCard(Card(112, 50, 0), false)
           mgr:DespawnCard(piled)
           piled.RtSelf.localEulerAngles = Vector3(0, 0, 30)
           copy = mgr:InstantiateCard(Card(112, 50, 0), false)
           mgr:DespawnTmpCard(copy))");
    const auto copy = Lua("return copy").As<Handle<Card>>();
    Asked();
    Set(Name::CardUID, 50);
    Play("Discard", "Assets/Res/Steps/NumDiscardAll.asset");
    StepSeconds(0.05f);
    content.FinishLoads();
    EXPECT_EQ(EffectsAt("Triangle"), "Plain");
    EXPECT_NEAR(Node("Triangle")->GetTransform().Child(0).LocalEulerAngles().z, 30, 0.01) << "turned as its card";
    // At 0.65 s the effect's clip is over and the clip after it has called DoNextState. The effect
    // and the copy go with the stop of the whole timeline, not with their clip.
    EXPECT_EQ(AskedAfter(0.6f), "DoNextState");
    EXPECT_EQ(EffectsAt("Triangle"), "Plain") << "the effect stays while the timeline plays";
    EXPECT_TRUE(copy && !copy->IsInPool());
    EXPECT_EQ(AskedAfter(1), "done");
    EXPECT_EQ(EffectsAt("Triangle"), "");
    // The copy may have been destroyed or put back into the pool; either counts as removed.
    EXPECT_TRUE(!copy || copy->IsInPool()) << "the copy is gone";
    EXPECT_TRUE(CardTableMgr::Current().PeekCard(50)) << "the card in the pile stays";
}

TEST_F(PlayedCardStepsTest, ThePassColourSkeletonFliesToTheSeatAndComesBackWithTheClipsEnd) {
    Transform& node = CardTableMgr::Current().PassColorSpineGo->GetTransform();
    // Noted before the flight, because the node itself is moved and has to be put back exactly
    // here when the clip ends.
    const Vector3 home = node.LocalPosition();
    Set(Name::CurPlayerIdx, 2);
    Play("Discard", "Assets/Res/Steps/PassColor.asset");
    // 0.45 s of a 0.5 s clip: the skeleton is within one unit of the seat, and the return has not
    // happened yet.
    StepSeconds(0.45f);
    EXPECT_NEAR(glm::length(node.Position() - Node("View2/PassColor")->GetTransform().Position()), 0, 1);
    EXPECT_EQ(AskedAfter(0.5f), "done");
    EXPECT_EQ(node.LocalPosition(), home);
    // The clip starts at 0 and lasts 0.5, so the number logged matches its length.
    EXPECT_THAT(Logged(), testing::Contains("[PassColorMoveSpine2HeadFrame] Start 0.5"));
}

// The rise comes at 0 and the fall at 1.5 s, and the 2.55 s of each round cover both. The reason 7
// set on the fall clip comes back as the last part of its report.
TEST_F(PlayedCardStepsTest, ASideSeatsDiscardAllRisesWithThePlayedCardFirstAndOnceThenFallsAndReports) {
    Deal(2, {110, 202, 301}, 40);
    Asked();
    const Handle<PlayerTable> hand = PlayerTable::GetPlayerTabBySiteId(2);
    const Handle<Card> played = hand->PeekCard(42);
    Effects().SetLastPlayCard(played);
    // The list is shared with the timeline, so the card that the rise step puts in front can be
    // seen here. It starts with 40 and 41, without the played 42.
    const auto cards =
        std::make_shared<std::vector<Handle<Card>>>(std::vector<Handle<Card>>{hand->PeekCard(40), hand->PeekCard(41)});
    Set(Name::CardObjectList, cards);
    Set(Name::CurPlayerIdx, 2);
    // The second play meets a list that already holds the played card; adding it again would make
    // the size 4.
    for (int play = 0; play < 2; ++play) {
        Play("Discard", "Assets/Res/Steps/DiscardAll.asset");
        StepSeconds(0.05f);
        ASSERT_EQ(cards->size(), 3) << "the played card joins the list once";
        EXPECT_EQ(cards->front(), played);
        EXPECT_THAT(AskedAfter(2.5f), testing::EndsWith("OnStateAnimEnd:3:7")) << "the fall's report";
    }
    EXPECT_EQ(hand->GetHandCardCt(), 0);
}

// No list and no played card are set. The clip with reason 7 reports all the same and the one with
// -1 stays silent, so exactly one call comes before "done".
TEST_F(PlayedCardStepsTest, AFallWithNothingToFallStillReportsUnlessItsReasonIsNegative) {
    Play("Discard", "Assets/Res/Steps/Fall.asset");
    EXPECT_EQ(AskedAfter(1), "OnStateAnimEnd:3:7 done");
}

// State goes to the cards at even places and State2 to those at odd ones: 60 and 62 get
// IsFromMiddle, 61 gets IsDragPlay. The played card is 62, so the steps for a single card act on
// the last of the three.
TEST_F(PlayedCardStepsTest, AnimatorStepsAlternateTwoParametersOverTheCardsAndSetThePlayedCards) {
    Deal(1, {110, 202, 301}, 60);
    const Handle<PlayerTable> hand = PlayerTable::GetPlayerTabBySiteId(1);
    std::vector<Handle<Card>> cards;
    for (const int uid : {60, 61, 62}) cards.push_back(hand->PeekCard(uid));
    // The timeline gets a copy of the list, so the indices used by flag stay valid whatever the
    // steps do to theirs.
    Set(Name::CardObjectList, std::make_shared<std::vector<Handle<Card>>>(cards));
    Set(Name::CurPlayerIdx, 1);
    Effects().SetLastPlayCard(cards[2]);
    Play("Discard", "Assets/Res/Steps/Animators.asset");
    EXPECT_EQ(AskedAfter(0.5f), "done");
    const auto flag = [&](int i, const char* name) {
        return cards[i]->GetGameObject().GetComponent<Animator>()->GetBool(name);
    };
    EXPECT_TRUE(flag(0, "IsFromMiddle") && flag(2, "IsFromMiddle") && flag(1, "IsDragPlay"));
    EXPECT_FALSE(flag(1, "IsFromMiddle") || flag(0, "IsDragPlay"));
    EXPECT_TRUE(cards[0]->GetIsHighlight() && cards[1]->GetIsHighlight());
    EXPECT_TRUE(flag(2, "Catch")) << "the played card's trigger";
    // The value "maybe" cannot be read, so the step logs it and leaves the parameter as it was.
    EXPECT_FALSE(flag(2, "IsDragPlay"));
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("[LastCardPlayAnimatorFrame] Error: Value \"maybe\" of IsDragPlay does not read as its kind!"));
}

// With PlayerCrapState set, each passed card is reported with its seat and id, in the order of the
// list. Two of the three cards leave, so one remains.
TEST_F(PlayedCardStepsTest, PassedCardsLeaveAHandUnderTheCrabsForbid) {
    Deal(3, {110, 202, 301}, 70);
    Asked();
    Set(Name::CurPlayerIdx, 3);
    Set(Name::PassColorCardList, Ints({70, 71}));
    Set(Name::PlayerCrapState, true);
    Play("Zib", "Assets/Res/Steps/PassCards.asset");
    EXPECT_EQ(AskedAfter(0.5f), "CrapRemoveAddCard:3:70 CrapRemoveAddCard:3:71 done");
    EXPECT_EQ(PlayerTable::GetPlayerTabBySiteId(3)->GetHandCardCt(), 1);
}

}  // namespace
}  // namespace zib::test
