#include "support/table/table.h"
#include "table/card_table_mgr.h"
#include "table/player_table.h"

namespace zib::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HandTest : public TableTest {
protected:
    void SetUp() override { OpenTable(); }
};

TEST_F(HandTest, DealtCardsLieOnTheFan) {
    Deal(1, {312, 110, 1, 410, 215}, 1);
    Lua(R"(
        local hand = hands[1]
        assert(hand:GetHandCardCt() == 5)
        local order = {}
        for i, card in ipairs(hand:GetHandCard()) do order[i] = card.CardInfo.CardType end
        assert(table.concat(order, ' ') == '1 110 215 312 410', table.concat(order, ' '))
    )");
}

}  // namespace
}  // namespace zib::test
