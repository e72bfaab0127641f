#include "platform/base/async/routine.h"
#include "support/table/table.h"
#include "table/player_table.h"

namespace zib::test {
namespace {

using testing::WithParamInterface;

/// A seat's sequence, started from a script as the table's own code starts it, and a moment to destroy the seat at.
struct Sequence {
    const char* name;
    const char* start;
    int framesBeforeDestroying;
};

/// Seat 2 holds uids 1 to 5, seat 3 uid 30.
const Sequence kSequences[] = {
    {"deal", "for uid = 11, 14 do hands[2]:InitOneCard2Table(110 + uid, 2, {}, uid) end", 3},
    {"discardAll", "for uid = 1, 4 do hands[2]:FillDiscardAll(uid) end  hands[2]:FillDiscardAllEnd(8)", 4},
    {"passColour", "hands[2]:DoPassColorOpt(3, 0.5, {[2] = true, [4] = true, [5] = true})", 2},
    {"passColourRise", "StepRunner.Start(hands[2]:DoPassColorAllMoveUp(3, Cards(2)))", 2},
    {"discardAllRise",
     "StepRunner.Start(hands[2]:DoDiscardAllMoveUp(Cards(2), 0.2, 0.05, 0, 0.05, false, 0, 1, nil, '', true))", 2},
    // Only the timeline's step starts this one.
    {"discardAllFall", "", 2},
};

class SeatLifetime : public TableTest, public WithParamInterface<Sequence> {
protected:
    void SetUp() override {
        OpenTable();
        Deal(2, {110, 202, 301, 312, 410}, 1);
        Deal(3, {111}, 30);
        Lua(R"(
            function Cards(seat)
                local cards = {}
                for i, card in ipairs(hands[seat]:GetHandCard()) do cards[i] = card end
                return cards
            end
        )");
        Lua(GetParam().start);
        if (GetParam().name == std::string_view("discardAllFall")) {
            std::vector<kiln::Handle<Card>> cards;
            for (int i = 1; i <= 5; ++i) {
                cards.push_back(Lua(kiln::Format("return Cards(2)[{0}]", i)).As<kiln::Handle<Card>>());
            }
            kiln::StepRunner::Start(
                PlayerTable::GetPlayerTabBySiteId(2)->DoDiscardAllFall(cards, 0.2f, 0.05f, 0, 0.05f, false, true, 1));
        }
        Step(GetParam().framesBeforeDestroying);
    }
};

// Each sequence runs on a runner that outlives the seat, and touches the seat in every step: destroying the seat ends
// it, and the address sanitizer sees no use of the seat's memory.
TEST_P(SeatLifetime, ASeatDestroyedWhileItsSequenceRunsEndsIt) {
    Lua("Object.Destroy(hands[2].gameObject)");
    StepSeconds(3);
    EXPECT_EQ(Lua("return hands[3]:GetHandCardCt()").As<int>() > 0, true) << "the other seats play on";
}

TEST_P(SeatLifetime, TheWholeTableDestroyedWhileASequenceRunsEndsIt) {
    kiln::Destroy(tableObject);
    StepSeconds(3);
}

INSTANTIATE_TEST_SUITE_P(Sequences, SeatLifetime, testing::ValuesIn(kSequences),
                         [](const testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zib::test
