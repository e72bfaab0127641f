#include "platform/toolkit/controls/button.h"

namespace kiln {

void Button::OnPointerClick(PointerEventData& event) {
    if (event.IsPrimary()) Press();
}

void Button::Press() {
    if (IsUsable()) onClick.Invoke();
}

void Button::Describe(Class<Button>& type) {
    type.StoredField("onClick", &Button::onClick);
}

KILN_CLASS(Button, Selectable);

}  // namespace kiln
