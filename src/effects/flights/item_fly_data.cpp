#include "effects/flights/item_fly_data.h"

#include "effects/flights/flight_support.h"
#include "platform/base/log.h"

namespace zib {

using namespace kiln;

const ItemFlyDataRef* ItemFlyData::Find(int id) {
    const Ref<ItemFlyData>& data = FlightSettings<ItemFlyData>(ITEM_FLY_DATA_PATH);
    const ItemFlyDataRef* const found = data ? FindIn(data->itemFlyDataDic, id) : nullptr;
    if (!found) Log::Error("not find ItemFlyDataRef of id:{0}!!", id);
    return found;
}

void ItemFlyData::Describe(Class<ItemFlyData>& type) {
    type.Summary("The fly types by their ids.").Stored("itemFlyDataDic", &ItemFlyData::itemFlyDataDic);
}

KILN_CLASS(ItemFlyDataRef);
KILN_SUMMARY(ItemFlyDataRef, "One way for items to fly. Times are seconds.");
KILN_CLASS(ItemFlyData, Asset);

}  // namespace zib
