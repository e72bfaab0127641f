#include "platform/recycling/snapper.h"

#include "platform/reflect/class.h"

namespace kiln {

void Snapper::Describe(Class<Snapper>& type) {
    type.Field("SnappingEndedOrCancelled", &Snapper::SnappingEndedOrCancelled)
        .StoredField("snapWhenSpeedFallsBelow", &Snapper::snapWhenSpeedFallsBelow)
        .StoredField("viewportSnapPivot", &Snapper::viewportSnapPivot)
        .StoredField("itemSnapPivot", &Snapper::itemSnapPivot)
        .StoredField("snapDuration", &Snapper::snapDuration);
}

KILN_CLASS(Snapper, Behaviour);

}  // namespace kiln
