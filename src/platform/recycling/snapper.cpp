#include "platform/recycling/snapper.h"

#include "platform/reflect/class.h"

namespace kiln {

void Snapper::Describe(Class<Snapper>& type) {
    type.Summary(
            "Settles a recycling view on an item once a fling has slowed down: the item nearest the viewport's snap "
            "point is brought there. The view it belongs to names it in its settings and drives it.")
        .Field("SnappingEndedOrCancelled", &Snapper::SnappingEndedOrCancelled)
        .Doc("Once per snap, when it has arrived or a drag or another scroll has cut it short, with the item's index.")
        .StoredField("snapWhenSpeedFallsBelow", &Snapper::snapWhenSpeedFallsBelow)
        .Doc("The speed, in units a second, below which the view snaps.")
        .StoredField("viewportSnapPivot", &Snapper::viewportSnapPivot)
        .Doc("Where in the viewport the item comes to rest: 0 its start, 0.5 its middle.")
        .StoredField("itemSnapPivot", &Snapper::itemSnapPivot)
        .Doc("Which point of the item rests there.")
        .StoredField("snapDuration", &Snapper::snapDuration)
        .Doc("How long the view takes to settle on the item, in seconds.");
}

KILN_CLASS(Snapper, Behaviour);

}  // namespace kiln
