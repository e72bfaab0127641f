/*
 * Starts the item effects through the scripts on a hand of three cards and checks the effects on
 * the chosen cards, their height and their type. The effect player builds a timeline from the path
 * set in SetUp or replaced by a test, and the effects appear during that build, before any time
 * passes. The clips then move or change the card, and the stop of the timeline clears the effects.
 * Card ids that the hand does not hold are logged and left out.
 */
#include "table/player_table.h"
#include "table_steps.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::HasSubstr;
using Name = EffectArgName;

class ItemUseStepsTest : public TableStepsTest {
protected:
    // Deal numbers the cards from its last argument, so seat 1 holds ids 8, 9 and 10 with the
    // types 110, 202 and 301. Most checks use card 9, which leaves its neighbours for comparison.
    void SetUp() override {
        OpenSteps({
            {"Assets/Res/Steps/PropUp.asset", Timeline(R"(
                [0, 1, {"type": "PropCardUpFrameAsset", "FxPathes": ["Assets/Res/Fx/Steps/Plain.prefab",
                        "Assets/Res/Fx/Steps/Head.prefab", "Assets/Res/Fx/Steps/Stack.prefab"]}])")},
            {"Assets/Res/Steps/Change.asset", Timeline(R"(
                [0.5, 0.5, {"type": "ChangeCardStartFrameAsset", "FxPathes": ["Assets/Res/Fx/Steps/Plain.prefab",
                            "Assets/Res/Fx/Steps/Head.prefab"]}],
                [1, 0.5, {"type": "ChangeCardEndFrameAsset"}])")},
            {"Assets/Res/Steps/ChangeType.asset", Timeline(R"([0, 0.5, {"type": "ChangeCardFrameAsset"}])")},
            {"Assets/Res/Steps/PropUpDown.asset", Timeline(R"(
                [0, 1, {"type": "PropCardUpFrameAsset", "FxPathes": ["Assets/Res/Fx/Steps/Plain.prefab"]}],
                [1, 0.5, {"type": "PropCardDownFrameAsset"}])")},
        });
        Effects().AddCardEffectPath_Prop = "Assets/Res/Steps/PropUp.asset";
        Effects().ChangeCardEffectPath = "Assets/Res/Steps/Change.asset";
        Deal(1, {110, 202, 301}, 8);
    }

    // Looks the card up on each call and dereferences it at once, so the id must be in seat 1's
    // hand.
    static Card& CardOf(int uid) { return *PlayerTable::GetPlayerTabBySiteId(1)->PeekCard(uid); }
    // Effects behind the card stand left of the bar and those before it right, so " | " means that
    // it has none.
    std::string Anchors(int uid) {
        const Card& card = CardOf(uid);
        return EffectsUnder(Handle<GameObject>(card.BackFxTrans->GetGameObject())) + " | " +
               EffectsUnder(Handle<GameObject>(card.TopFxTrans->GetGameObject()));
    }
};

TEST_F(ItemUseStepsTest, TheChosenCardsInTheHandRiseWithTheItemsEffectsFromTheBuildToTheStop) {
    Lua("CardTableMgr.GetCardEffectIns():PlayPropAddCardEffect(1, {5, 9})");
    // No time has passed yet, so whatever Anchors finds now was made by the build and not by a
    // running clip.
    content.FinishLoads();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PeekCard error: no card"))) << "uid 5 is not in the hand";
    EXPECT_EQ(Anchors(9), "Plain | Head Stack") << "the first behind the card, the others before it, when built";
    EXPECT_EQ(Anchors(8), " | ");
    StepSeconds(0.9f);
    EXPECT_NEAR(CardOf(9).GetTransform().LocalPosition().y, 500, 1) << "the card rose";
    // Cards 8 and 10 stay near the same height, the 60 leaving room for the hand's curve; a raised
    // neighbour would be far outside it.
    EXPECT_NEAR(CardOf(10).GetTransform().LocalPosition().y, CardOf(8).GetTransform().LocalPosition().y, 60);
    EXPECT_EQ(AskedAfter(0.5f), "");
    EXPECT_EQ(Anchors(9), " | ") << "the timeline's stop takes the effects away";
}

TEST_F(ItemUseStepsTest, AChangedCardShowsItsEffectsThenDropsBackIntoTheLaidOutHand) {
    // Taken before the card is lifted by hand to 400, so the later comparison shows that the end
    // clip really brought it down to its place.
    const float before = CardOf(9).GetTransform().LocalPosition().y;
    CardOf(9).GetTransform().SetLocalPosition(Vector3(0, 400, 0));
    Lua("CardTableMgr.GetCardEffectIns():PlayChangeCardTypeEffect(1, 9, 303, {})");
    content.FinishLoads();
    EXPECT_EQ(Anchors(9), "Plain | Head") << "before its clip: the effects come with the build";
    // 1.4 s is inside the end clip, which runs from 1 to 1.5, so the card is back before the
    // timeline stops.
    StepSeconds(1.4f);
    EXPECT_NEAR(CardOf(9).GetTransform().LocalPosition().y, before, 1) << "the hand is laid out again";
    EXPECT_EQ(AskedAfter(0.5f), "");
    EXPECT_EQ(Anchors(9), " | ");
    EXPECT_EQ(CardOf(9).GetCardState(), EnumCardState::InHand);

    Lua("CardTableMgr.GetCardEffectIns():PlayChangeCardTypeEffect(3, 9, 303, {})");
    content.FinishLoads();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PeekCard error: no card"), HasSubstr("PeekCard error: no card")))
        << "seat 3 holds no such card: nothing happens";
    EXPECT_EQ(AskedAfter(2), "");
}

// The clip runs from 0 to 0.5 s. At 0.3 the card is still a 202, and at 0.8 it has become a 303
// and is back in the normal hand state.
TEST_F(ItemUseStepsTest, TheChangedCardTakesItsNewTypeWhenItsClipEndsAndOnlyOnce) {
    Effects().ChangeCardEffectPath = "Assets/Res/Steps/ChangeType.asset";
    Lua("CardTableMgr.GetCardEffectIns():PlayChangeCardTypeEffect(1, 9, 303, {})");
    content.FinishLoads();
    StepSeconds(0.3f);
    EXPECT_EQ(CardOf(9).Info().CardType, 202) << "not while it changes";
    StepSeconds(0.5f);
    EXPECT_EQ(CardOf(9).Info().CardType, 303);
    EXPECT_EQ(CardOf(9).GetCardState(), EnumCardState::InHand);
}

TEST_F(ItemUseStepsTest, RaisedItemCardsDropBackIntoTheirHand) {
    Effects().AddCardEffectPath_Prop = "Assets/Res/Steps/PropUpDown.asset";
    const float before = CardOf(9).GetTransform().LocalPosition().y;
    Lua("CardTableMgr.GetCardEffectIns():PlayPropAddCardEffect(1, {9, 10})");
    content.FinishLoads();
    StepSeconds(0.45f);
    EXPECT_GT(CardOf(9).GetTransform().LocalPosition().y, before + 100) << "up";
    StepSeconds(1.5f);
    EXPECT_NEAR(CardOf(9).GetTransform().LocalPosition().y, before, 1) << "and back in the hand";
    EXPECT_EQ(CardOf(10).GetCardState(), EnumCardState::InHand);
}

}  // namespace
}  // namespace zib::test
