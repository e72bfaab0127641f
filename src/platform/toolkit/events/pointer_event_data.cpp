#include "platform/toolkit/events/pointer_event_data.h"

#include "platform/reflect/class.h"

namespace kiln {

void RaycastResult::Describe(Class<RaycastResult>& type) {
    type.Field("gameObject", &RaycastResult::gameObject)
        .Field("eventCamera", &RaycastResult::eventCamera)
        .Field("screenPosition", &RaycastResult::screenPosition)
        .Field("worldPosition", &RaycastResult::worldPosition)
        .Field("distance", &RaycastResult::distance)
        .Field("sortingLayer", &RaycastResult::sortingLayer)
        .Field("sortingOrder", &RaycastResult::sortingOrder);
}

void PointerEventData::Describe(Class<PointerEventData>& type) {
    type.Constructor<>()
        .Field("pointerId", &PointerEventData::pointerId)
        .Field("button", &PointerEventData::button)
        .Field("position", &PointerEventData::position)
        .Field("delta", &PointerEventData::delta)
        .Field("pressPosition", &PointerEventData::pressPosition)
        .Field("scrollDelta", &PointerEventData::scrollDelta)
        .Field("pointerCurrentRaycast", &PointerEventData::pointerCurrentRaycast)
        .Field("pointerPressRaycast", &PointerEventData::pointerPressRaycast)
        .Field("pointerEnter", &PointerEventData::pointerEnter)
        .Field("pointerPress", &PointerEventData::pointerPress)
        .Field("pointerClick", &PointerEventData::pointerClick)
        .Field("pointerDrag", &PointerEventData::pointerDrag)
        .Field("dragging", &PointerEventData::dragging)
        .Field("eligibleForClick", &PointerEventData::eligibleForClick)
        .Field("useDragThreshold", &PointerEventData::useDragThreshold)
        .Property("pressEventCamera", &PointerEventData::PressEventCamera)
        .Property("enterEventCamera", &PointerEventData::EnterEventCamera);
}

KILN_CLASS(RaycastResult);
KILN_CLASS(PointerEventData);
KILN_ENUM(PointerEventData::InputButton, Left, Right, Middle);

}  // namespace kiln
