#include "platform/base/log.h"
#include "table/card_table_mgr.h"
#include "table/player_table.h"

// How cards come into a seat's hand: the deal, draws from the pile (to the hand, or through the middle row), the card
// drawn to be seen, the rebuilt hand of a resumed game, and the report that a draw has ended.

namespace zib {

using namespace kiln;

const CardBezierFlyCtrlData* PlayerTable::GetBezierInfo(MoveToTableType moveType) const {
    if (const auto found = flyToHandCtrlMap.find(moveType); found != flyToHandCtrlMap.end()) return &found->second;
    Log::Error("GetBezierInfo error, not find catch time info of moveType - {0}", moveType);
    return nullptr;
}

void PlayerTable::DescribeDrawing(Class<PlayerTable>& type) {
    type.Method("GetBezierInfo", [](const PlayerTable& self, MoveToTableType moveType) {
        const CardBezierFlyCtrlData* const found = self.GetBezierInfo(moveType);
        return found ? std::optional(*found) : std::nullopt;
    });
}

}  // namespace zib
