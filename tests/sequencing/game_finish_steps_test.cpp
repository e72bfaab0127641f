/*
 * Runs the game-finish timeline the way the scripts start it and checks who gets which effect.
 * SetUp points the effect player at one timeline holding winner, flower, local-win and coin clips,
 * and deals the cards whose coins are counted. Finish passes the result of a game as script
 * arguments, and these decide which of the clips show anything. The score step is played on its
 * own, from facts set directly.
 */
#include "table/player_table.h"
#include "table_steps.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::HasSubstr;
using Name = EffectArgName;

class GameFinishStepsTest : public TableStepsTest {
protected:
    // The second clip has just one path on purpose of the error it logs, as the step wants a path
    // for each seat. The local-win clip lists the same prefab three times, so its random pick has
    // a fixed name. Seats 2 and 3 get two and three cards, the five that turn to coins.
    void SetUp() override {
        OpenSteps({
            {"Assets/Res/Steps/Finish.asset", Timeline(R"(
                [0, 2, {"type": "PlayFinishEffectFrameAsset", "OnWinPlayer": true, "OnLastPlayer": true,
                        "FxPathesBySiteIdx": ["Assets/Res/Fx/Steps/Head.prefab", "Assets/Res/Fx/Steps/Head.prefab",
                                              "Assets/Res/Fx/Steps/Stack.prefab", "Assets/Res/Fx/Steps/Plain.prefab"]}],
                [0, 1, {"type": "PlayFinishEffectFrameAsset", "OnWinPlayer": true,
                        "FxPathesBySiteIdx": ["Assets/Res/Fx/Steps/Head.prefab"]}],
                [0, 1, {"type": "PlayFinishOtherEffFrameAsset", "BindObject": "Middle", "isFlower": true,
                        "FxPaths": ["Assets/Res/Fx/Steps/Plain.prefab"], "Layer": {"_layer": 5}}],
                [0, 1, {"type": "PlayFinishOtherEffFrameAsset", "BindObject": "Middle",
                        "FxPaths": ["Assets/Res/Fx/Steps/Stack.prefab", "Assets/Res/Fx/Steps/Stack.prefab",
                                    "Assets/Res/Fx/Steps/Stack.prefab"], "AutoDestroy": false}],
                [0, 1, {"type": "PlayFinishConvertCoinFrameAsset"}])",
                                                       R"(["Middle", "Triangle"])")},
            {"Assets/Res/Steps/Score.asset", Timeline(R"([0, 0.1, {"type": "PlayFinishShowScoreFrameAsset"}])")},
        });
        Effects().FinishEffectPath = "Assets/Res/Steps/Finish.asset";
        Deal(2, {110, 202}, 20);
        Deal(3, {301, 302, 303}, 30);
    }

    static std::string_view Flag(bool value) { return value ? "true" : "false"; }

    /// The effect player's finish, from the scripts.
    void Finish(std::string_view winners, std::string_view losers, int last, bool selfWin, bool myTeamWin, bool isBon,
                bool lastBon) {
        // The winners and losers are Lua table texts such as "{2, 3}" and go in as they are. The
        // doubled braces at the end become {}, an empty table.
        Lua(
            Format("effect = CardTableMgr.GetCardEffectIns() "
                   "effect:PlayFinishEffect({0}, {1}, {2}, {3}, {4}, {5}, {6}, false, {{}})",
                   winners, losers, last, Flag(selfWin), Flag(myTeamWin), Flag(isBon), Flag(lastBon)));
        content.FinishLoads();
    }
};

// The last player is also the winner here, so seat 1 meets both conditions of the first clip and
// gets two heads. The gaps between the cards shrink by 0.02 s: 0.2, 0.18, 0.16, 0.14.
TEST_F(GameFinishStepsTest, TheWinnersHeadsTheFlowerAndTheLosersCoinsShowInTurn) {
    Finish("{1}", "{2, 3}", 1, false, true, false, false);
    StepSeconds(0.05f);
    content.FinishLoads();
    EXPECT_EQ(EffectsAt("View1/HeadFx"), "Head Head") << "the last player, who also won, gets a second effect";
    EXPECT_THAT(TakeErrors(), ElementsAre("[PlayFinishEffectFrame] Error: fxPathes count=1 is wrong!"));
    EXPECT_EQ(EffectsAt("Triangle"), "Plain") << "a team win shows the flower; a mate's win no more";
    EXPECT_EQ(Node("Triangle")->GetTransform().Child(0).GetGameObject().Layer(), 5);
    // The losers' cards, b a c d e, wait 0, 0.2, 0.38, 0.54 and 0.68 s; a and d show the coin effect.
    std::vector<int> coinsAfter;
    int texts = 0, coins = 0;
    float first = -1, last = 0;
    // Counts the effects frame by frame and notes the time of each rise. The limit of 1.2 s ends
    // the loop if a card never shows. The clock starts a little after the timeline, which does no
    // harm, since just the difference of two times is compared.
    for (float now = 0; now < 1.2f && texts < 5; now += 1 / 60.0f) {
        // The texts are counted before the coins, so a coin effect that appears in the same frame
        // as its card's text is recorded with that card included: 2 and 4 rather than 1 and 3.
        if (const int shown = CountEffects("CoinText"); shown > texts) {
            texts = shown;
            if (texts >= 2 && first < 0) first = now;
            last = now;
        }
        if (const int shown = CountEffects("Coins"); shown > coins) {
            coins = shown;
            coinsAfter.push_back(texts);
        }
        Step(1, 1 / 60.0f);
    }
    EXPECT_EQ(texts, 5);
    EXPECT_THAT(coinsAfter, ElementsAre(2, 4)) << "the coin effect shows with the second and the fourth card";
    // The second and fifth cards wait 0.2 and 0.68 s, 0.48 s apart. The tolerance of 0.04 covers
    // about two frames of 1/60 s.
    EXPECT_NEAR(last - first, 0.68f - 0.2f, 0.04f) << "from the second card to the fifth";
    StepSeconds(2);
    EXPECT_EQ(EffectsAt("View1/HeadFx"), "Head Head") << "the finish effects outlive the timeline";
    EXPECT_EQ(EffectsAt("Triangle"), "") << "the flower goes with its clip";
}

// The first pair is a loss and the second a win that is a bon; either is enough to suppress the
// flower and the coins, even with the local player passed as a winner.
TEST_F(GameFinishStepsTest, NoCelebrationAndNoCoinsForALossOrABon) {
    for (const auto& [myTeamWin, isBon] : {std::pair(false, false), {true, true}}) {
        Finish("{2}", "{2, 3}", 2, true, myTeamWin, isBon, false);
        EXPECT_EQ(AskedAfter(1.5f), "");
        EXPECT_EQ(CountEffects("CoinText") + CountEffects("Coins"), 0);
        EXPECT_EQ(EffectsAt("Triangle"), "");
        // Drops the errors of this round, such as the one for the single path, so that they do not
        // mix with those checked at the end.
        TakeErrors();
    }
    Finish("{1}", "{}", 0, true, true, false, false);
    StepSeconds(0.1f);
    content.FinishLoads();
    EXPECT_EQ(EffectsAt("Triangle"), "Plain Stack") << "the local player's win draws one of three";
    EXPECT_THAT(TakeErrors(), testing::Contains("[PlayFinishEffectFrame] Error: seat 0 is out of range!"))
        << "no last player";
    StepSeconds(1.5f);
    EXPECT_EQ(EffectsAt("Triangle"), "Stack") << "without AutoDestroy it stays";
}

TEST_F(GameFinishStepsTest, EachSeatShowsItsScoreInAPvpveGame) {
    // Dealing in SetUp may have asked the scripts already; emptying the record lets the check
    // below look at how the answer starts.
    Asked();
    for (const bool pvpve : {false, true}) {
        // The scores are the same in both rounds, so the flag alone makes the difference. A
        // negative score and a zero are shown too: four seats, four effects.
        Set(Name::IsPvpveType, pvpve);
        Set(Name::Statistics, Ints({5, -3, 0, 2}));
        Play("Finish", "Assets/Res/Steps/Score.asset");
        const std::string asked = AskedAfter(0.5f);
        EXPECT_EQ(asked.starts_with("IsLuckyNumberCard"), pvpve) << "the seats that show a score turn their cards over";
        EXPECT_THAT(asked, testing::EndsWith("done"));
        EXPECT_EQ(CountEffects("Score"), pvpve ? 4 : 0) << pvpve;
    }
}

}  // namespace
}  // namespace zib::test
