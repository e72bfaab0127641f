/*
 * Filters pointer events before the script hears of them. Each pointer handler asks `Takes`, which
 * refuses events while the button is not interactable and hands those in the hole to what lies
 * below. A click must then also come at least `clickCd` after the last accepted one.
 */
#include "widgets/controls/ui_button.h"

#include "core/util/utilities.h"
#include "platform/reflect/class.h"

namespace zib {

using kiln::EventKind;

void UIButton::OnEnable() {
    Button::OnEnable();
    lastClickTime = 0;
}

void UIButton::OnPropertyChange(PropertyObject& obj) {
    if (obj.PropertyType == DynamicPropertyType::Interactable) return SetInteractable(FlagOf(obj));
    if (obj.PropertyType != DynamicPropertyType::ButtonPassThroughRect) return;
    PassThroughRect = V4Of(obj);
    _passThroughRect.Set(PassThroughRect);
}

bool UIButton::Takes(kiln::PointerEventData& event, EventKind kind) {
    // Comes before the hole, so a button that is not interactable passes nothing on.
    if (!IsInteractable()) return false;
    if (!_passThroughRect.Contains(GetTransform(), event)) return true;
    PassThroughArea::Pass(event, kind, /*onlyTop=*/true);
    return false;
}

void UIButton::OnPointerDown(kiln::PointerEventData& event) {
    if (Takes(event, EventKind::PointerDown)) Raise(DynamicPropertyType::OnPointerDown);
}

void UIButton::OnPointerUp(kiln::PointerEventData& event) {
    if (Takes(event, EventKind::PointerUp)) Raise(DynamicPropertyType::OnPointerUp);
}

void UIButton::OnPointerClick(kiln::PointerEventData& event) {
    if (!Takes(event, EventKind::PointerClick)) return;
    const double now = Utilities::GetClientUTCTimeSecond();
    // A dropped click does not restart the wait: with 0.4, after a click at 10.0 one at 10.3 is
    // dropped and one at 10.5 counts. `abs` keeps a clock set far back from blocking clicks until
    // it catches up.
    if (static_cast<float>(std::abs(now - lastClickTime)) < clickCd) return;
    lastClickTime = now;

    Button::OnPointerClick(event);
    // A click listener may destroy the button, and then nothing of it may be used.
    if (IsDestroyed()) return;
    if (!BindMeta) BindMeta = GetComponentInParent<UIMeta>(/*includeInactive=*/true);
    Raise(DynamicPropertyType::Click, GetGameObject());
}

void UIButton::Describe(kiln::Class<UIButton>& type) {
    type.Summary(
        "A button that reports to the script, drops clicks that follow each other too closely, and can have a hole "
        "through which the pointer reaches what is below. It shows no pressed state: that is `UGUIScaleEffectUnit`'s "
        "job.");
    DescribeBinding(type)
        .StoredField("PassThroughRect", &UIButton::PassThroughRect)
        .Doc("As last received.")
        .StoredField("clickCd", &UIButton::clickCd)
        .Doc("Real seconds.");
}

KILN_CLASS(UIButton, kiln::Button);

}  // namespace zib
