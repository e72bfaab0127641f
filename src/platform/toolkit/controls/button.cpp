/*
 * Funnels primary pointer clicks and submits into Press, which calls the listeners of onClick only
 * while the button is usable.
 */
#include "platform/toolkit/controls/button.h"

namespace kiln {

void Button::OnPointerClick(PointerEventData& event) {
    if (event.IsPrimary()) Press();
}

void Button::Press() {
    if (IsUsable()) onClick.Invoke();
}

void Button::Describe(Class<Button>& type) {
    type.Summary("A selectable that calls its listeners when it is clicked.")
        .StoredField("onClick", &Button::onClick)
        .Doc("Calls its listeners, without arguments, each time the button is clicked while it is interactable.");
}

KILN_CLASS(Button, Selectable);

}  // namespace kiln
