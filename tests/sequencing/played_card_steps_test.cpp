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
            {"Assets/Res/Steps/PassColor.asset", Timeline(R"(
                [0, 0.5, {"type": "PassColorMoveSpine2HeadFrameAsset"}])")},
        });
    }
};

TEST_F(PlayedCardStepsTest, EffectsOnThePlayedCardStayUnlessTheirClipTakesThemAway) {
    Deal(2, {110}, 40);
    const Handle<Card> card = PlayerTable::GetPlayerTabBySiteId(2)->PeekCard(40);
    const Handle<GameObject> object(card->GetGameObject());
    Effects().SetLastPlayCard(card);
    Play("Discard", "Assets/Res/Steps/LastCard.asset");
    StepSeconds(0.05f);
    content.FinishLoads();
    EXPECT_EQ(EffectsUnder(object), "Plain Head");
    const Transform& head = card->GetTransform().Child(card->GetTransform().ChildCount() - 1);
    EXPECT_EQ(head.LocalPosition(), Vector3(0, 30, 0));
    EXPECT_EQ(head.LocalScale(), Vector3(2));
    EXPECT_EQ(AskedAfter(0.6f), "");
    EXPECT_EQ(EffectsUnder(object), "Head");
    EXPECT_EQ(AskedAfter(1), "done");
    EXPECT_EQ(EffectsUnder(object), "Head");

    CardTableMgr::GetCardEffectIns()->ClearAllEffect();
    Play("Discard", "Assets/Res/Steps/LastCard.asset");
    EXPECT_EQ(AskedAfter(2), "done");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[GetLastPlayCard]Fail"), HasSubstr("[GetLastPlayCard]Fail")));
}

TEST_F(PlayedCardStepsTest, ANumberDiscardAllShowsOnItsCardAndRemovesTheTemporaryCopyWhenTheTimelineStops) {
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
    EXPECT_EQ(AskedAfter(0.6f), "DoNextState");
    EXPECT_EQ(EffectsAt("Triangle"), "Plain") << "the effect stays while the timeline plays";
    EXPECT_TRUE(copy && !copy->IsInPool());
    EXPECT_EQ(AskedAfter(1), "done");
    EXPECT_EQ(EffectsAt("Triangle"), "");
    EXPECT_TRUE(!copy || copy->IsInPool()) << "the copy is gone";
    EXPECT_TRUE(CardTableMgr::Current().PeekCard(50)) << "the card in the pile stays";
}

TEST_F(PlayedCardStepsTest, ThePassColourSkeletonFliesToTheSeatAndComesBackWithTheClipsEnd) {
    Transform& node = CardTableMgr::Current().PassColorSpineGo->GetTransform();
    const Vector3 home = node.LocalPosition();
    Set(Name::CurPlayerIdx, 2);
    Play("Discard", "Assets/Res/Steps/PassColor.asset");
    StepSeconds(0.45f);
    EXPECT_NEAR(glm::length(node.Position() - Node("View2/PassColor")->GetTransform().Position()), 0, 1);
    EXPECT_EQ(AskedAfter(0.5f), "done");
    EXPECT_EQ(node.LocalPosition(), home);
    EXPECT_THAT(Logged(), testing::Contains("[PassColorMoveSpine2HeadFrame] Start 0.5"));
}

}  // namespace
}  // namespace zib::test
