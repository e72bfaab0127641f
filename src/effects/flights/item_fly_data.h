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
            .Doc("How far out each inner control point lies, as shares of the distance: a list of `Vector2`.")
            .StoredField("scaleValue", &ItemFlyDataRef::scaleValue)
            .Doc("The scale that the item takes on the way.")
            .StoredField("speedCureve", &ItemFlyDataRef::speedCureve)
            .Doc("The `Curve` that eases the flight; nil flies at an even pace.")
            .StoredField("duration", &ItemFlyDataRef::duration)
            .Doc("The seconds that a flight takes.")
            .StoredField("radius", &ItemFlyDataRef::radius)
            .Doc("The radius of the half circle on which copies appear.")
            .StoredField("childOffest", &ItemFlyDataRef::childOffest)
            .Doc("Its x shifts the half circle down, and its y toward the destination.")
            .StoredField("childShowSpace", &ItemFlyDataRef::childShowSpace)
            .Doc("The seconds between the appearances of copies.")
            .StoredField("childFlyWait", &ItemFlyDataRef::childFlyWait)
            .Doc("The seconds before the first copy flies.")
            .StoredField("childFlySpace", &ItemFlyDataRef::childFlySpace)
            .Doc("The seconds between the flights of copies.")
            .StoredField("itemFlyWait", &ItemFlyDataRef::itemFlyWait)
            .Doc("The seconds between the flights of items.")
            .StoredField("startFlyWait", &ItemFlyDataRef::startFlyWait)
            .Doc("The seconds before every flight.")
            .StoredField("disEnableWait", &ItemFlyDataRef::disEnableWait)
            .Doc("The seconds from the arrival to the end notification.");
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
