/*
 * Plays, draws, discards, passes and returns cards through Lua calls, steps simulated time, and
 * compares the end reports with the exact text expected. The reports are filtered out of the log
 * of queries by a Lua helper that the fixture defines. A test reads them once to show that nothing
 * has ended yet and again to show what ended since, so where it reads is part of what it checks.
 */
#include "support/table/table.h"

// Every sequence of the table tells the scripts that it has ended, with "OnStateAnimEnd" and the kind of animation:
// the rules wait for these reports to go on, so a missed one stalls the game.

namespace zib::test {
namespace {

class SequenceReportTest : public TableTest {
protected:
    void SetUp() override {
        OpenTable();
        // The pattern is anchored only at the start, so a word with a kind and a reason, such as
        // OnStateAnimEnd:3:4, is kept whole. With no report the result is an empty string.
        Lua(R"(-- The reports among the queries asked since the last call.
               function Reports()
                   local reports = {}
                   for word in Asked():gmatch('%S+') do
                       if word:find('^OnStateAnimEnd') then reports[#reports + 1] = word end
                   end
                   return table.concat(reports, ' ')
               end)");
    }

    std::string Reports() { return Lua("return Reports()").ToString(); }
};

TEST_F(SequenceReportTest, TheFirstCardOfAGameReportsWithoutAKind) {
    Lua("mgr:RandomCard2Table(110)");
    content.FinishLoads();
    StepSeconds(0.5f);
    EXPECT_EQ(Reports(), "OnStateAnimEnd");
}

TEST_F(SequenceReportTest, APlayedCardReportsWhenItLandsOnThePileUnlessATimelineShowsThePlay) {
    // The last argument of Deal is the uid of the first card: 110, 211 and 312 become 20, 21 and
    // 22.
    Deal(2, {110, 211, 312}, 20);
    Lua("hands[2]:PlayCard(21, false, true, false, false, false)  hands[2]:PlayCard(22, false, true, false, false, "
        "true)");
    content.FinishLoads();
    StepSeconds(0.3f);
    EXPECT_EQ(Reports(), "") << "still flying";
    StepSeconds(0.5f);
    EXPECT_EQ(Reports(), "OnStateAnimEnd:1") << "once: the timeline's own step reports the other";
}

TEST_F(SequenceReportTest, ADiscardAllReportsWhenItsCardsHaveFallenWithItsReason) {
    Deal(2, {110, 211, 312, 413}, 20);
    Lua(R"(hands[2]:FillDiscardAll(21)
           hands[2]:FillDiscardAll(23)
           hands[2]:FillDiscardAllEnd(4))");
    StepSeconds(1);
    EXPECT_EQ(Reports(), "") << "rising, then waiting";
    StepSeconds(4);
    // Kind 3, then the reason 4 given to FillDiscardAllEnd: one report for two cards, and two of
    // the four dealt stay.
    EXPECT_EQ(Reports(), "OnStateAnimEnd:3:4");
    EXPECT_EQ(Lua("return hands[2]:GetHandCardCt()").As<int>(), 2);
}

TEST_F(SequenceReportTest, ADrawReportsOnceForItsBatchWithItsCause) {
    Deal(1, {110, 211}, 1);
    // The two catches differ in their seventh argument, which is true only for the last card.
    // Together they give one report, and the hand grows from two cards to four.
    Lua(R"(local cause = EnumCatchCardCause.eDrawCards
           hands[1]:CatchOneCard2Hands(312, 0, 1, {}, 10, 2, false, MoveToTableType.PipeToHand, '', 0, 0, false,
                                       cause, false)
           hands[1]:CatchOneCard2Hands(413, 0, 1, {}, 11, 2, true, MoveToTableType.PipeToHand, '', 0, 0, false,
                                       cause, false))");
    content.FinishLoads();
    StepSeconds(2);
    EXPECT_EQ(Reports(), "OnStateAnimEnd:2:3");
    EXPECT_EQ(Lua("return hands[1]:GetHandCardCt()").As<int>(), 4);
}

// A pass reports when its cards reach the middle, and again when they have entered the receiving hand.
TEST_F(SequenceReportTest, APassReportsInTheMiddleAndInTheReceivingHand) {
    Deal(2, {110, 202, 301}, 20);
    Deal(3, {111}, 30);
    Lua("hands[2]:DoPassColorOpt(3, 0, {[21] = true})");
    StepSeconds(3);
    EXPECT_EQ(Reports(), "OnStateAnimEnd");
    Lua("hands[3]:DoPassColorCardEnter2Hand({21}, false)");
    StepSeconds(2);
    // The same text is a second report, because the reading above has already taken the first.
    EXPECT_EQ(Reports(), "OnStateAnimEnd");
    EXPECT_EQ(Lua("return hands[3]:GetHandCardCt()").As<int>(), 2);
}

TEST_F(SequenceReportTest, ReturnedCardsReportAsADrawWithTheirReason) {
    Lua(R"(for i, type in ipairs({110, 202, 301, 312}) do
               mgr:DespawnCard(hands[3]:SpawnCard(Card(type, 60 + i, 3), true, false))
           end
           mgr:CheckUnUsedCards({62})
           hands[2]:DoBackCards(0, false, 5))");
    StepSeconds(4);
    EXPECT_EQ(Reports(), "OnStateAnimEnd:2:5");
    EXPECT_EQ(Lua("return hands[2]:GetHandCardCt()").As<int>(), 1);
}

// Scripts that answer every question with the wrong kind: the sequences still run to their reports.
TEST_F(SequenceReportTest, EverySequenceEndsWhenEveryAnswerIsOfTheWrongKind) {
    for (const char* wrong : {"{}", "7"}) {
        // In Lua, __index answers only for names absent from the table, so an answer set directly
        // in it would still win.
        Lua(std::string("setmetatable(answers, {__index = function() return ") + wrong + " end})");
        Deal(2, {110, 211, 312, 413, 514}, 20);
        Lua("mgr:RandomCard2Table(110)");
        content.FinishLoads();
        StepSeconds(0.5f);
        Lua("hands[2]:PlayCard(21, false, true, false, false, false)");
        content.FinishLoads();
        StepSeconds(1);
        Lua(R"(local cause = EnumCatchCardCause.eDrawCards
               hands[2]:CatchOneCard2Hands(312, 0, 2, {}, 40, 1, true, MoveToTableType.PipeToHand, '', 0, 0, false,
                                           cause, false))");
        content.FinishLoads();
        StepSeconds(2);
        Lua("hands[2]:FillDiscardAll(22) hands[2]:FillDiscardAllEnd(4)");
        StepSeconds(5);
        Lua("hands[2]:DoPassColorOpt(3, 0, {[23] = true})");
        StepSeconds(3);
        Lua("hands[2]:DoBackCards(0, false, 5)");
        StepSeconds(4);
        // One reading covers the whole round, so the order counts too: first card, play, draw,
        // discard, pass, return.
        EXPECT_EQ(Reports(),
                  "OnStateAnimEnd OnStateAnimEnd:1 OnStateAnimEnd:2:3 OnStateAnimEnd:3:4 OnStateAnimEnd "
                  "OnStateAnimEnd:2:5")
            << wrong;
        // The next round deals uids 20 to 24 again, so the hands and the pile are emptied first.
        Lua("for seat = 1, 4 do hands[seat]:LeavePlay() end CardTableMgr.ClearDiscardPipe()");
    }
}

}  // namespace
}  // namespace zib::test
