#include "effects/flights/flight_support.h"

#include "platform/toolkit/layout/linear_layout_group.h"

namespace zib {

void DisableParentLayout(const kiln::GameObject& object) {
    if (!object.Parent()) return;
    if (const auto layout = object.Parent()->GetComponent<kiln::HorizontalOrVerticalLayoutGroup>())
        layout->SetEnabled(false);
}

}  // namespace zib
