#include "sequencing/steps/fields.h"

namespace zib {

void CustomLayerField::Describe(kiln::Class<CustomLayerField>& type) {
    type.StoredField("_layer", &CustomLayerField::_layer).Constructor();
}

KILN_CLASS(CustomLayerField);

}  // namespace zib
