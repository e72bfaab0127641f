/*
 * Seats play cards singly, as a discard of many or through a buff, and the clock is stepped until
 * the reports, the discard stack and the positions can be checked. Queries empties the record of
 * all names, not just the one asked for, so a test that needs two names takes the whole record
 * once. OnGameEnd between the parts of a test clears the running timeline, so that the next check
 * starts without one.
 */
#include "platform/base/async/routine.h"
#include "support/table/table.h"
#include "table/card.h"
#include "table/player_table.h"

namespace zib::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PlayTest : public TableTest {
protected:
    // The static flag is shared by all cards, so it is set anew for each test. The Lua vibration
    // function is replaced by a recorder that keeps the delay alone, and playing asks whether the
    // host has a timeline asset, not how far it has run.
    void SetUp() override {
        OpenTable();
        Card::s_DiscardNegativeAngle = true;
        Lua(R"(
            vibrations = {}
            function g_VibrateTrigFunc(type, count, gap, delay) vibrations[#vibrations + 1] = delay end
            function X(card) return card.gameObject:GetComponent(RectTransform).anchoredPosition.x end
            function playing(name)
                local director = window.transform:Find('Hosts/' .. name):GetComponent(PlayableDirector)
                return director ~= nil and director.playableAsset ~= nil
            end
        )");
    }

    /// The queries of a name since the last call.
    std::vector<std::string> Queries(std::string_view name) {
        std::vector<std::string> found;
        // The views from Split point into this string, so it has to live through the loop, and the
        // hits are copied because it ends with the call.
        const std::string asked = Lua("return Asked()").ToString();
        for (const std::string_view query : kiln::Split(asked, " ")) {
            if (query.starts_with(name)) found.emplace_back(query);
        }
        return found;
    }
};

// Uid 99 is in no hand, so its play moves nothing and reports nothing. The last argument tells
// whether a timeline will report the landing; with true, the hand's own flight ends in silence.
TEST_F(PlayTest, APlayShownWithoutATimelineReportsItsLandingItself) {
    Deal(1, {110, 112, 114}, 1);
    Lua("hands[1]:PlayCard(2, false, true, false, false, false)  hands[1]:PlayCard(99, false, true, false, false, "
        "false)");
    EXPECT_EQ(Lua("return hands[1]:GetHandCardCt()").As<int>(), 2);
    StepSeconds(0.6f);
    EXPECT_THAT(Queries("OnStateAnimEnd"), ElementsAre("OnStateAnimEnd:1"));
    Lua("hands[1]:PlayCard(3, false, true, false, false, true)");
    StepSeconds(0.6f);
    EXPECT_THAT(Queries("OnStateAnimEnd"), IsEmpty()) << "the timeline reports";
    Lua(R"(
        local last = CardTableMgr.Instance:PeekCardOnTop()
        assert(last.CardInfo.CardUid == 3 and CardTableMgr.GetDiscardStackCt() == 2)
        assert(hands[1]:GetLastCardMoveOffsetTime(1, false) == 0.5 and hands[1]:GetLastCardMoveOffsetTime(9, false) == 0)
        hands[1]:PrePlayCard(1, false, true)
        assert(hands[1]:GetHandCard()[1].CardState == EnumCardState.PreDiscarded and hands[1]:GetHandCardCt() == 1)
    )");
}

TEST_F(PlayTest, DiscardAllRisesPausesAndFallsWithShrinkingGapsAndReportsOnce) {
    // A, then B and C by sort key: 112 sorts before 113.
    Deal(2, {110, 115, 113, 112, 111, 114}, 1);
    // Uid 6 is not collected and stays in the hand, and 99 matches nothing. The gaps run 0.1,
    // 0.08, 0.06, 0.04 and then 0.03, because 0.02 would fall below Interval_Min.
    Lua(R"(
        byUid = {}
        for _, card in ipairs(hands[2]:GetHandCard()) do byUid[card.CardInfo.CardUid] = card end
        hands[2].DiscardAllMove2Center.MoveTime = 0.4
        hands[2].DiscardAllMove2Center.Interval_Init = 0.1
        hands[2].DiscardAllMove2Center.Interval_Decrease = 0.02
        hands[2].DiscardAllMove2Center.Interval_Min = 0.03
        for _, uid in ipairs({2, 3, 4, 1, 5, 99}) do hands[2]:FillDiscardAll(uid) end
        hands[2]:FillDiscardAllEnd(8)
        hands[2]:FillDiscardAllEnd(9)
    )");
    // Rise 0.1, 0.08, 0.06, 0.04, 0.03 in whole frames, a pause of 1 s, the same fall and its 0.4 s.
    const float rise = (6 + 5 + 4 + 3 + 2) / 60.0f;
    // The frames add up to 20, or 0.33 s. Another 0.5 s covers the last card's move of 0.4 s and
    // ends inside the pause, when the five cards stand still from -160 to 160.
    StepSeconds(rise + 0.5f);
    Lua(R"(
        local cards = byUid
        -- The last played card leads (uid 2, the first collected), then 113, 112, 110, 111 sorted: 1 4 3 5.
        local order = {2, 1, 5, 4, 3}
        for slot, uid in ipairs(order) do
            assert(math.abs(X(cards[uid]) - 80 * (slot - 3)) < 1, uid .. ' at ' .. X(cards[uid]))
        end
        assert(hands[2]:GetHandCardCt() == 1, 'the rising cards left the hand')
        assert(#vibrations == 5 and vibrations[1] == 49 and vibrations[5] == 49)
    )");
    // This stops 0.05 s short of the end, which lies 2 x rise + 1 + 0.4 s after the start; the
    // next 0.2 s crosses it.
    StepSeconds(1 + rise + 0.4f - 0.1f - 0.45f);
    EXPECT_THAT(Queries("OnStateAnimEnd"), IsEmpty());
    StepSeconds(0.2f);
    const auto asked = Lua("return Asked()").ToString();
    EXPECT_THAT(Queries("OnStateAnimEnd"), IsEmpty()) << "already taken";
    EXPECT_THAT(asked, HasSubstr("OnStateAnimEnd:3:8"));
    // Splitting on a name gives one piece more than it occurs, so 2 means once.
    EXPECT_EQ(kiln::Split(asked, "DoPlayCardEffect").size(), 2) << "the table's play effect once, for index 0";
    EXPECT_EQ(Lua("return CardTableMgr.GetDiscardStackCt()").As<int>(), 5);
    StepSeconds(0.5f);
    EXPECT_THAT(Queries("OnStateAnimEnd"), IsEmpty()) << "the second start was ignored";
}

TEST_F(PlayTest, ARiseInReverseAndAQuietFallFromTheTimelineSteps) {
    Deal(2, {110, 111, 112, 113}, 1);
    // The last argument reverses the row: with four cards 80 apart, index 0 goes to slot 3 at x =
    // 120 and index 3 to slot 0 at -120. The global keeps the cards within reach of the C++ part.
    Lua(R"(
        vibrations = {}
        local cards = hands[2]:GetHandCard()
        local list = {cards[1], cards[2], cards[3], cards[4]}
        rising = list
        hands[2]:StartRoutine(hands[2]:DoDiscardAllMoveUp(list, 0.2, 0.05, 0, 0.05, false, 0, 1, nil, '', true))
    )");
    StepSeconds(0.5f);
    Lua(R"(
        assert(X(rising[1]) > X(rising[4]), 'index 0 went to slot 3')
        assert(math.abs(X(rising[1]) - 120) < 1 and math.abs(X(rising[4]) + 120) < 1)
    )");
    PlayerTable& hand = *PlayerTable::GetPlayerTabBySiteId(2);
    std::vector<kiln::Handle<Card>> cards;
    for (int i = 1; i <= 4; ++i) cards.push_back(Lua(kiln::Format("return rising[{0}]", i)).As<kiln::Handle<Card>>());
    kiln::StepRunner::Start(hand.DoDiscardAllFall(cards, 0.2f, 0.05f, 0, 0.05f, false, true, -1));
    StepSeconds(1);
    EXPECT_THAT(Queries("OnStateAnimEnd"), IsEmpty()) << "a negative reason reports nothing";
    EXPECT_EQ(Lua("return CardTableMgr.GetDiscardStackCt()").As<int>(), 0) << "numbered cards are destroyed";
}

TEST_F(PlayTest, ABuffPlaysItsTimelineAndThenItsCardThroughIt) {
    Deal(1, {110, 112}, 1);
    Lua("CardTableMgr.PlayShowDevourEffect(EnumBuff.Devour, true)");
    content.FinishLoads();
    EXPECT_TRUE(Lua("return playing('Buff')").As<bool>()) << "a delay of 0.05 is not waited, and no card is played";
    // This buff brings seat 1, uid 2 and a wait of 0.2 s, so finishing the loads now starts
    // nothing. Its timeline is asked for once the wait is over, which needs a second round of
    // loads at 0.25 s.
    Lua("CardTableMgr.OnGameEnd()  CardTableMgr.PlayShowDevourEffect(EnumBuff.Devour, false, 1, 2, 0.2)");
    content.FinishLoads();
    EXPECT_FALSE(Lua("return playing('Buff')").As<bool>());
    StepSeconds(0.25f);
    content.FinishLoads();
    EXPECT_TRUE(Lua("return playing('Buff')").As<bool>());
    EXPECT_EQ(Lua("return hands[1]:GetHandCardCt()").As<int>(), 1);
    StepSeconds(0.35f);
    EXPECT_THAT(Queries("OnStateAnimEnd"), ElementsAre("OnStateAnimEnd:1")) << "after the buff's flight of 0.3 s";
    EXPECT_EQ(Lua("return CardTableMgr.GetDiscardStackCt()").As<int>(), 0) << "the card was destroyed as it landed";

    Lua("CardTableMgr.OnGameEnd()  mgr:RecoverDiscard(1, 1, 1, 1, 5, 110, 0, 0, true, false)");
    content.FinishLoads();
    EXPECT_TRUE(Lua("return playing('Buff')").As<bool>()) << "a resumed devoured top card starts its buff";
}

}  // namespace
}  // namespace zib::test
