#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/asset.h"
#include "platform/base/math/curve.h"
#include "platform/base/math/math.h"
#include "platform/reflect/class.h"

namespace zib {

/// One way for items to fly. Times are seconds.
struct ItemFlyDataRef {
    /// Also for a class that derives from this.
    template <class T>
    static void Describe(kiln::Class<T>& type) {
        type.StoredField("rotios", &ItemFlyDataRef::rotios)
            .StoredField("scaleValue", &ItemFlyDataRef::scaleValue)
            .StoredField("speedCureve", &ItemFlyDataRef::speedCureve)
            .StoredField("duration", &ItemFlyDataRef::duration)
            .StoredField("radius", &ItemFlyDataRef::radius)
            .StoredField("childOffest", &ItemFlyDataRef::childOffest)
            .StoredField("childShowSpace", &ItemFlyDataRef::childShowSpace)
            .StoredField("childFlyWait", &ItemFlyDataRef::childFlyWait)
            .StoredField("childFlySpace", &ItemFlyDataRef::childFlySpace)
            .StoredField("itemFlyWait", &ItemFlyDataRef::itemFlyWait)
            .StoredField("startFlyWait", &ItemFlyDataRef::startFlyWait)
            .StoredField("disEnableWait", &ItemFlyDataRef::disEnableWait);
    }

    std::vector<kiln::Vector2> rotios;  ///< How far out each inner control point lies, as shares of the distance.
    float scaleValue = 1;               ///< The scale that the item takes on the way.
    std::optional<kiln::Curve> speedCureve;
    float duration = 0;
    float radius = 0;           ///< Of the half circle on which copies appear.
    kiln::Vector2 childOffest;  ///< Its x shifts the half circle down, and its y toward the destination.
    float childShowSpace = 0;   ///< Between the appearances of copies.
    float childFlyWait = 0;     ///< Before the first copy flies.
    float childFlySpace = 0;    ///< Between the flights of copies.
    float itemFlyWait = 0;      ///< Between the flights of items.
    float startFlyWait = 0;     ///< Before every flight.
    float disEnableWait = 0;    ///< From the arrival to the end notification.
};

/// The fly types by their ids.
class ItemFlyData final : public kiln::Asset {
public:
    static constexpr std::string_view ITEM_FLY_DATA_PATH = "Assets/Res/Gameplay/ItemFlyData.asset";

    static void Describe(kiln::Class<ItemFlyData>& type);

    /// Null, with an error, for an id that the asset lacks.
    static const ItemFlyDataRef* Find(int id);

private:
    std::map<int, ItemFlyDataRef> itemFlyDataDic;
};

}  // namespace zib
