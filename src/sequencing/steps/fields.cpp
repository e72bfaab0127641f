/*
 * Describes the layer record to the reflection system as a class of its own, because settings hold
 * it as a member, while the other shared records are bases described into the deriving class.
 */
#include "sequencing/steps/fields.h"

namespace zib {

void CustomLayerField::Describe(kiln::Class<CustomLayerField>& type) {
    type.Summary(
            "The engine layer given to a spawned effect and all its children; 0 leaves the template's own layers. A "
            "record of its own so that the authoring tool can offer a picker.")
        .StoredField("_layer", &CustomLayerField::_layer)
        .Doc("The engine layer given to the effect and all its children; 0 leaves the template's own layers.")
        .Constructor()
        .Doc("Layer 0, which keeps the template's layers.");
}

KILN_CLASS(CustomLayerField);

}  // namespace zib
