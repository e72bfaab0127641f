/*
 * Turns the toolkit's drag events into property events for whatever is bound to the widget. One
 * widget passes on each step, the other at most one step of a drag, guarded by a flag that is
 * reset as a drag begins and ends.
 */
#include "widgets/pointer/drag_widgets.h"

#include "platform/reflect/class.h"
#include "platform/render/camera.h"

namespace zib {

void UIDrag::OnPropertyChange(PropertyObject& obj) {
    throw kiln::Error("UIDrag: the property kind {0} is not implemented", obj.PropertyType);
}

// The parent is looked up on the first step that needs it and then kept. A step whose pointer
// position has no point in the parent's plane raises nothing.
void UIDrag::OnDrag(kiln::PointerEventData& event) {
    if (!RootTrans) return Raise(DynamicPropertyType::OnDrag, event.delta);
    if (!parentRect) parentRect = RootTrans->Parent();
    const auto point =
        kiln::RectTransformUtility::ScreenPointToLocalPoint(*parentRect, event.position, event.EnterEventCamera());
    if (point) Raise(DynamicPropertyType::OnDrag, *point);
}

// Steps are judged singly and never added up. With a sensitivity of 5, sideways steps of 3, 4, -6
// and 9 report only -6, whose sign gives the direction.
void UIPanelDrag::OnDrag(kiln::PointerEventData& event) {
    if (haveTrigger || std::abs(event.delta.x) < sensitivity) return;
    // Set before the event is raised, so a handler that leads back here cannot report the same
    // drag twice.
    haveTrigger = true;
    Raise(DynamicPropertyType::OnDrag, event.delta.x);
}

void UIDrag::Describe(kiln::Class<UIDrag>& type) {
    type.Summary(
        "Reports every step of a drag: the pointer's movement, or with `RootTrans` its place in that object's parent.");
    DescribeBinding(type)
        .StoredField("RootTrans", &UIDrag::RootTrans)
        .Doc("With it, each step reports the pointer's place in that object's parent rather than the movement.");
}

void UIPanelDrag::Describe(kiln::Class<UIPanelDrag>& type) {
    type.Summary("Reports a swipe: of each drag, the first step that moves far enough sideways.");
    DescribeBinding(type).StoredField("sensitivity", &UIPanelDrag::sensitivity).Doc("Pixels in one step.");
}

KILN_CLASS(UIDrag, kiln::Behaviour);
KILN_CLASS(UIPanelDrag, kiln::Behaviour);

}  // namespace zib
