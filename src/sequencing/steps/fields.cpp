#include "sequencing/steps/fields.h"

namespace zib {

void CustomLayerField::Describe(kiln::Class<CustomLayerField>& type) {
    type.Summary(
            "The engine layer given to a spawned effect and all its children; 0 leaves the template's own layers. A "
            "record of its own so that the authoring tool can offer a picker.")
        .StoredField("_layer", &CustomLayerField::_layer)
        .Constructor();
}

KILN_CLASS(CustomLayerField);

}  // namespace zib
