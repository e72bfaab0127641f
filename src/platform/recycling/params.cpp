#include "platform/recycling/params.h"

#include "platform/recycling/snapper.h"

namespace kiln {

KILN_CLASS(RecyclingParams);
KILN_CLASS(ItemTemplateParams);
KILN_CLASS(GridParams);
KILN_ENUM(RecyclingOrientation, Vertical, Horizontal);

}  // namespace kiln
