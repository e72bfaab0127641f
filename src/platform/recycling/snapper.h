#pragma once

#include "platform/base/callback.h"
#include "platform/scene/component.h"

namespace kiln {

/// Settles a recycling view on an item once a fling has slowed down: the item nearest the viewport's snap point is
/// brought there. The view it belongs to names it in its settings and drives it.
class Snapper final : public Behaviour {
public:
    static void Describe(Class<Snapper>& type);

    /// Once per snap, when it has arrived or a drag or another scroll has cut it short, with the item's index.
    Callback<void(int32_t)> SnappingEndedOrCancelled;

    /// Below this speed, in units a second, the view snaps.
    float snapWhenSpeedFallsBelow = 300;
    /// Where in the viewport the item comes to rest: 0 its start, 0.5 its middle.
    float viewportSnapPivot = 0.5f;
    /// Which point of the item rests there.
    float itemSnapPivot = 0.5f;
    float snapDuration = 0.3f;
};

}  // namespace kiln
