#include "platform/toolkit/events/pointer_event_data.h"

#include "platform/reflect/class.h"

namespace kiln {

void RaycastResult::Describe(Class<RaycastResult>& type) {
    type.Summary("A graphic under a screen point.")
        .Field("gameObject", &RaycastResult::gameObject)
        .Doc("Nil when nothing was hit.")
        .Field("eventCamera", &RaycastResult::eventCamera)
        .Doc("Nil in an overlay.")
        .Field("screenPosition", &RaycastResult::screenPosition)
        .Field("worldPosition", &RaycastResult::worldPosition)
        .Field("distance", &RaycastResult::distance)
        .Doc("Of the canvas from the camera.")
        .Field("sortingLayer", &RaycastResult::sortingLayer)
        .Field("sortingOrder", &RaycastResult::sortingOrder);
}

void PointerEventData::Describe(Class<PointerEventData>& type) {
    type.Summary("The state of one finger or mouse button, as its handlers see it. Positions are screen pixels.")
        .Constructor<>()
        .Field("pointerId", &PointerEventData::pointerId)
        .Doc("The finger; or -1, -2 and -3 for the mouse's buttons.")
        .Field("button", &PointerEventData::button)
        .Field("position", &PointerEventData::position)
        .Field("delta", &PointerEventData::delta)
        .Doc("Since this pointer's last event.")
        .Field("pressPosition", &PointerEventData::pressPosition)
        .Field("scrollDelta", &PointerEventData::scrollDelta)
        .Field("pointerCurrentRaycast", &PointerEventData::pointerCurrentRaycast)
        .Field("pointerPressRaycast", &PointerEventData::pointerPressRaycast)
        .Field("pointerEnter", &PointerEventData::pointerEnter)
        .Doc("What the pointer is over.")
        .Field("pointerPress", &PointerEventData::pointerPress)
        .Doc("What got the press, and gets the release.")
        .Field("pointerClick", &PointerEventData::pointerClick)
        .Doc("What gets the click when the release is over it too.")
        .Field("pointerDrag", &PointerEventData::pointerDrag)
        .Doc("What gets the drag. A handler may hand it on by changing this.")
        .Field("dragging", &PointerEventData::dragging)
        .Field("eligibleForClick", &PointerEventData::eligibleForClick)
        .Field("useDragThreshold", &PointerEventData::useDragThreshold)
        .Property("pressEventCamera", &PointerEventData::PressEventCamera)
        .Property("enterEventCamera", &PointerEventData::EnterEventCamera);
}

KILN_CLASS(RaycastResult);
KILN_CLASS(PointerEventData);
KILN_ENUM(PointerEventData::InputButton, Left, Right, Middle);
KILN_ENUM_SUMMARY(PointerEventData::InputButton, "The mouse buttons.");

}  // namespace kiln
