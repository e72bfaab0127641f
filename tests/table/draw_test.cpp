/*
 * Runs draws, deals and resumed hands, and checks when a seat reports the end of a draw, in what
 * order its cards end up and where they lie. The script function Draw hands a batch over card by
 * card with the last one marked, the seat works through its queue as time is stepped, and Reports
 * then picks the finished draws out of the queries the table has sent. A report names the seat and
 * the reason given with the draw, as in OnStateAnimEnd:2:7. Most checks read uids, since these
 * show both which cards are in the hand and how they are sorted.
 */
#include "support/table/table.h"
#include "table/card.h"
#include "table/player_table.h"

namespace zib::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DrawTest : public TableTest {
protected:
    void SetUp() override {
        OpenTable();
        // This counter is static and outlives a table, so a count left by an earlier test would
        // carry over into this one.
        Card::_MoveCard2TableNum = 0;
        // The vibration function is replaced by one that records only the delay, so the length of
        // the list is the number of vibrations.
        Lua(R"(
            vibrations = {}
            function g_VibrateTrigFunc(type, count, gap, delay) vibrations[#vibrations + 1] = delay end
            -- Draws a batch of cards of these types to a seat, with uids from `first` on.
            function Draw(seat, types, first, kind, reason, options)
                options = options or {}
                for i, type in ipairs(types) do
                    hands[seat]:CatchOneCard2Hands(type, 0, seat, {}, first + i - 1, #types, i == #types, kind, '',
                                                   0, 0, false, reason, options.check or false)
                end
            end
            function Uids(seat)
                local uids = {}
                for i, card in ipairs(hands[seat]:GetHandCard()) do uids[i] = card.CardInfo.CardUid end
                return table.concat(uids, ' ')
            end
        )");
    }

    /// The draw reports since the last call.
    std::vector<std::string> Reports() {
        std::vector<std::string> reports;
        const std::string asked = Lua("return Asked()").ToString();
        // Each query is only a view of text, so the matching ones are copied into strings of their
        // own before they are returned.
        for (const std::string_view query : kiln::Split(asked, " ")) {
            if (query.starts_with("OnStateAnimEnd")) reports.emplace_back(query);
        }
        return reports;
    }
};

TEST_F(DrawTest, EachBatchWaitsItsTimingAndReportsOnceWhenItsLastCardHasFlown) {
    struct Row {
        int count;
        int kind;
        float wait;   ///< After each card.
        float extra;  ///< The check mark's 0.2 + 0.5 + 0.5 s.
    };
    const Row rows[] = {
        {3, 1, 0.05f + 0.1f, 0},   // cross + expand
        {5, 1, 0.02f + 0.1f, 0},   // quick cross + 0.1
        {5, 2, 0.02f + 0.04f, 0},  // the middle row keeps quick cross + quick expand
        {5, 2, 0.02f + 0.04f, 1.2f}, {1, 1, 0.05f + 0.1f, 0},
    };
    // A wait lasts whole frames.
    const auto frames = [](float seconds) { return std::ceil(seconds / kFrame - 0.001f) * kFrame; };
    int uid = 0;
    for (const Row& row : rows) {
        // Empties the seat and the record of vibrations, so the counts at the end of the row
        // belong to this batch alone.
        Lua("vibrations = {}  hands[2]:LeavePlay()");
        SetGlobal("types", kiln::Table::NewList(std::vector<kiln::Value>(static_cast<size_t>(row.count), 110)));
        // Doubled braces come out of Format as single ones and make the options table. The uids go
        // on from row to row, with batches starting at 1, 4, 9, 14 and 19, so no card repeats an
        // earlier uid.
        Lua(kiln::Format("Draw(2, types, {0}, {1}, 7, {{check = {2}}})", uid + 1, row.kind,
                         row.extra > 0 ? "true" : "false"));
        uid += row.count;
        Step();
        // For five cards into the middle row with the check mark this is five waits of 0.06 s,
        // each rounded up to whole frames, plus 1.2 s, so at least 1.5 s. The report must be
        // absent 0.05 s before that time and present 0.05 s after it.
        const float seconds = static_cast<float>(row.count) * frames(row.wait) + row.extra;
        StepSeconds(seconds - 0.05f);
        content.FinishLoads();
        EXPECT_THAT(Reports(), IsEmpty()) << row.count << " of kind " << row.kind;
        StepSeconds(0.1f);
        EXPECT_THAT(Reports(), ElementsAre("OnStateAnimEnd:2:7")) << row.count << " of kind " << row.kind;
        // A batch vibrates once for each card, but a single card drawn alone does not vibrate.
        EXPECT_EQ(Lua("return #vibrations").As<int>(), row.count > 1 ? row.count : 0);
        EXPECT_EQ(Lua("return hands[2]:GetHandCardCt()").As<int>(), row.count);
        const bool sized = Lua("local cards = hands[2]:GetHandCard()  "
                               "return cards[#cards].transform:Find('Count').gameObject.activeSelf")
                               .As<bool>();
        EXPECT_EQ(sized, row.kind == 1) << "a draw into the hand shows its size on the last card";
    }
    EXPECT_FALSE(Lua("return hands[2].drawColEffId ~= 0").As<bool>()) << "the check mark is unloaded";
}

TEST_F(DrawTest, ADrawThatStartsWhileOneRunsJoinsItAndIsReportedOnce) {
    // Both batches are queued before any time passes. The second keeps neither its reason 9 nor
    // its own kind: its card follows as the third of the hand, and the one report carries reason
    // 4.
    Lua("Draw(2, {110, 111}, 1, MoveToTableType.PipeToHand, 4)  Draw(2, {112}, 3, MoveToTableType.PipeToMid, 9)");
    StepSeconds(1);
    EXPECT_THAT(Reports(), ElementsAre("OnStateAnimEnd:2:4"));
    EXPECT_EQ(Lua("return Uids(2)").ToString(), "1 2 3");
    Lua("assert(hands[2]:GetHandCard()[3].transform.parent == hands[2].transform, 'it flew with the first kind')");
}

TEST_F(DrawTest, AKindWithoutTimingEndsTheDrawAndTheNextDrawStillRuns) {
    Lua("Draw(2, {110}, 1, MoveToTableType.HandToMid, 3)");
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not find catch time info of moveType - HandToMid")));
    EXPECT_THAT(Reports(), IsEmpty()) << "no report";
    // If the failed draw had left the seat marked as drawing, this one would only join it and
    // never be reported.
    Lua("Draw(2, {111}, 2, MoveToTableType.PipeToHand, 5)");
    StepSeconds(0.5f);
    EXPECT_THAT(Reports(), ElementsAre("OnStateAnimEnd:2:5")) << "the seat draws again";
}

TEST_F(DrawTest, CardsFromTheMiddleGatherMiddleFirstAndOnlyTheQueuedOnesLeaveTheHand) {
    // Seat 2 holds two cards and then three from the middle row, of which the draw names two and one unknown uid.
    Deal(2, {110, 111, 112, 113, 114}, 1);
    // The cards are set 100 apart, so a card that has left its place is easy to tell: uid 4 starts
    // at x = 400 and uid 5 at 500.
    Lua(R"(
        for i, card in ipairs(hands[2]:GetHandCard()) do card.gameObject:GetComponent(RectTransform).anchoredPosition = Vector2(100 * i, 0) end
        for i, uid in ipairs({4, 5, 99}) do
            hands[2]:CatchOneCard2Hands(0, 0, 2, {}, uid, 3, i == 3, MoveToTableType.MidToHand, '', 0, 0, false, 6, false)
        end
    )");
    // c = 5 - 1.5 - 0.5 = 3: card 4 (index 3) starts at once, card 5 (index 4) 0.05 s later.
    StepSeconds(0.03f);
    // Lua counts from 1, so cards[4] is the card with index 3. After 0.03 s it is on its way,
    // while the next one still waits for its 0.05 s.
    Lua(R"(
        local cards = hands[2]:GetHandCard()
        local x4, x5 = cards[4].gameObject:GetComponent(RectTransform).anchoredPosition.x,
                       cards[5].gameObject:GetComponent(RectTransform).anchoredPosition.x
        assert(x4 ~= 400 and x5 == 500, x4 .. ' ' .. x5)
    )");
    StepSeconds(1.3f);
    EXPECT_EQ(Lua("return Uids(2)").ToString(), "1 2 3 4 5")
        << "the queued cards left the hand and came back, no other";
    EXPECT_THAT(Reports(), ElementsAre("OnStateAnimEnd:2:6"));
    EXPECT_EQ(Lua("return vibrations[1]").As<int>(), 300) << "after the flight time, in milliseconds";
}

TEST_F(DrawTest, ASortedHandSendsADrawnCardToItsOwnSlot) {
    Deal(1, {110, 112, 114}, 1);
    Lua("Draw(1, {113}, 9, MoveToTableType.PipeToHand, 1)");
    StepSeconds(0.6f);
    // Type 113 belongs between 112 and 114, so uid 9 comes before uid 3 although it was drawn
    // last.
    EXPECT_EQ(Lua("return Uids(1)").ToString(), "1 2 9 3");
    // Index 2 of four cards at 6 degrees each stands at 6 * (2 - 1.5) = 3 degrees, which is about
    // 78 to the right of the centre on a radius of 1500.
    Lua(R"(
        local drawn = hands[1]:GetHandCard()[3]
        local slot = CardTableMgr.CalcCardTransform(2, 4, 6, 45, 1500, 0, true, false)
        local place = drawn.gameObject:GetComponent(RectTransform).anchoredPosition
        assert(math.abs(place.x - slot.x) < 0.5 and math.abs(place.y - slot.y) < 0.5, place.x .. ' ' .. slot.x)
        assert(drawn.CardState == EnumCardState.InHand)
    )");
    // An action card goes after the numbers, and cards of one type go by uid.
    Lua("Draw(1, {101, 110}, 4, MoveToTableType.PipeToHand, 1)");
    StepSeconds(0.8f);
    // The new cards are 101 with uid 4 and 110 with uid 5. Uid 5 follows uid 1, which has the same
    // type, and the action card goes to the end.
    EXPECT_EQ(Lua("return Uids(1)").ToString(), "1 5 2 9 3 4");
}

TEST_F(DrawTest, TheDealGoesOnWhileCardsAreQueuedAndLaysTheHandOutOnce) {
    Lua("for uid = 1, 3 do hands[1]:InitOneCard2Table(110 + uid, 1, {}, uid) end");
    StepSeconds(0.2f + 0.5f);
    Lua("hands[1]:InitOneCard2Table(110, 1, {}, 4)");
    // The late card is only queued by the call and joins the hand when its turn comes, so there
    // are still three.
    EXPECT_EQ(Lua("return hands[1]:GetHandCardCt()").As<int>(), 3);
    StepSeconds(1.5f);
    EXPECT_EQ(Lua("return Uids(1)").ToString(), "4 1 2 3") << "the late card was dealt, and the hand sorted";
    Lua("for _, card in ipairs(hands[1]:GetHandCard()) do assert(card.CardState == EnumCardState.InHand) end");
}

TEST_F(DrawTest, ACardDrawnToBeSeenWaitsInTheMiddleUntilItIsConfirmed) {
    Deal(1, {110, 114}, 1);
    Lua("hands[1]:CatchCard2See(112, 0, 1, {}, 7, '', 0)");
    Lua(R"(
        local seen = hands[1]:GetHandCard()[3]
        assert(seen.CardState == EnumCardState.InCatch2See and hands[1]:GetHandCardCt() == 3)
    )");
    StepSeconds(0.6f);
    // TryAddCardUI accepts the new uid 8 and refuses 7, which the hand already holds. It only
    // answers here, as no card 8 is in the hand afterwards. Confirming the unknown uid 99 must
    // change nothing.
    Lua(R"(
        local seen = hands[1]:GetHandCard()[3]
        local pivot = hands[1].CatchCardPivot.position
        assert((seen.transform.position - pivot).magnitude < 0.5, 'shown at the catch pivot')
        assert(hands[1]:TryAddCardUI(0, 1, {}, 8) and not hands[1]:TryAddCardUI(0, 1, {}, 7))
        hands[1]:ConfirmCard2Hand(7)
        hands[1]:ConfirmCard2Hand(99)
    )");
    StepSeconds(0.5f);
    // Until it is confirmed the seen card stays third. Only then is it sorted in, as type 112
    // between 110 and 114.
    EXPECT_EQ(Lua("return Uids(1)").ToString(), "1 7 2");
    // The hand is 1 7 2 and the list names 1 and 2, so the second message is about uid 7, the card
    // that the list leaves out.
    Lua("hands[1]:ConfirmCard2Table(99)  hands[1]:TryRemoveCardUI(3, 110, {1, 2})");
    EXPECT_THAT(TakeErrors(), ElementsAre("no card in confirm ConfirmCard2Table",
                                          HasSubstr("playerIdx:1, cardUid:7, cardType:112, lastPlayerIdx:3")));
}

TEST_F(DrawTest, AResumedHandIsLaidOutWithItsLastCard) {
    // The fifth argument marks the last card. Until it is true the cards are only collected, and
    // the first one still lies at x = 0.
    Lua(R"(
        hands[1]:RecoverOneCard(114, 1, {}, 1, false, 0)
        hands[1]:RecoverOneCard(515, 1, {}, 2, false, 3)
        local x = hands[1]:GetHandCard()[1].gameObject:GetComponent(RectTransform).anchoredPosition.x
        assert(x == 0, x)
        hands[1]:RecoverOneCard(110, 1, {}, 3, true, 0)
    )");
    EXPECT_EQ(Lua("return Uids(1)").ToString(), "3 1 2");
    // The order is right at once, but the places are read after a frame. The first of three cards
    // then lies to the left of the centre.
    Step();
    Lua("assert(hands[1]:GetHandCard()[1].gameObject:GetComponent(RectTransform).anchoredPosition.x < 0)");
}

}  // namespace
}  // namespace zib::test
