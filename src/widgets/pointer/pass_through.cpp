/*
 * Forwards pointer events from a widget to what lies below it. The three pointer handlers go
 * through `PassOn`, which asks the area whether the event's position lies in it and then sends the
 * event on through `UIManager`. A script property replaces the area at run time.
 */
#include "widgets/pointer/pass_through.h"

#include "platform/reflect/class.h"
#include "platform/render/camera.h"
#include "ui/ui_manager.h"

namespace zib {

using kiln::EventKind;

bool PassThroughArea::Contains(const kiln::Transform& plane, const kiln::PointerEventData& event) const {
    // The screen point is projected onto the widget's plane with the press camera. When that
    // yields no point, the event counts as outside.
    const auto point =
        kiln::RectTransformUtility::ScreenPointToWorldPoint(plane, event.position, event.PressEventCamera());
    return point && m_Rect.Contains(kiln::Vector2(*point));
}

void PassThroughArea::Pass(kiln::PointerEventData& event, EventKind kind, bool onlyTop) {
    if (kind == EventKind::PointerClick) UIManager::PassEvent(event, EventKind::Submit, onlyTop);
    UIManager::PassEvent(event, kind, onlyTop);
}

void PassEventRaycaster::OnPropertyChange(PropertyObject& obj) {
    if (obj.PropertyType != DynamicPropertyType::PassEventEffectRect) return;
    EffectRect = V4Of(obj);
    _effectRect.Set(EffectRect);
}

void PassEventRaycaster::PassOn(kiln::PointerEventData& event, EventKind kind) {
    // With no rectangle set the whole object lets events through, and a script returns to that by
    // sending a value equal to the default rectangle.
    if (!_effectRect.IsSet() || _effectRect.Contains(GetTransform(), event))
        PassThroughArea::Pass(event, kind, OnlyTop);
}

void PassEventRaycaster::Describe(kiln::Class<PassEventRaycaster>& type) {
    type.Summary(
        "Lets presses and clicks through its object: all of them, or those in the rectangle that a script has set.");
    DescribeBinding(type)
        .StoredField("EffectRect", &PassEventRaycaster::EffectRect)
        .Doc("As last received.")
        .StoredField("OnlyTop", &PassEventRaycaster::OnlyTop)
        .Doc("Otherwise every target below gets the event.");
}

KILN_CLASS(PassEventRaycaster, kiln::Behaviour);

}  // namespace zib
