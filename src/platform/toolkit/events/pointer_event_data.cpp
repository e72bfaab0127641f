/*
 * Describes to the reflection system the two types that travel with an event: what was hit at a
 * screen point, and the state of one pointer. The pointer's state holds two such hits, one for the
 * present position and one for the press, and its two camera properties are read from them.
 */
#include "platform/toolkit/events/pointer_event_data.h"

#include "platform/reflect/class.h"

namespace kiln {

// A result without an object stands for a miss. `GraphicRaycaster` leaves `worldPosition` at zero
// when the point does not meet the graphic's plane, and `distance` at 0 when the canvas has no
// event camera, so neither zero tells a hit from a miss.
void RaycastResult::Describe(Class<RaycastResult>& type) {
    type.Summary("A graphic under a screen point.")
        .Field("gameObject", &RaycastResult::gameObject)
        .Doc("The `GameObject` hit; nil when nothing was.")
        .Field("eventCamera", &RaycastResult::eventCamera)
        .Doc("The `Camera` of the hit canvas; nil in an overlay.")
        .Field("screenPosition", &RaycastResult::screenPosition)
        .Doc("The screen point that was tested, in pixels.")
        .Field("worldPosition", &RaycastResult::worldPosition)
        .Doc("Where it meets the graphic's plane, in the world.")
        .Field("distance", &RaycastResult::distance)
        .Doc("How far the hit canvas lies from its camera.")
        .Field("sortingLayer", &RaycastResult::sortingLayer)
        .Doc("The sorting layer's value of the canvas that was hit.")
        .Field("sortingOrder", &RaycastResult::sortingOrder)
        .Doc("The sorting order of the canvas that was hit.");
}

// `PointerTracker` hands the same instance to every handler, so what a handler writes here steers
// the later steps. If one turns `useDragThreshold` off during `InitializePotentialDrag`, the next
// move begins the drag however short it is; if it changes `pointerDrag` there, the new object gets
// the begin, the drag and the end.
void PointerEventData::Describe(Class<PointerEventData>& type) {
    // The two cameras are registered with a getter alone, as they follow from the stored hits.
    // `enterEventCamera` can change with each move, while `pressEventCamera` keeps its value from
    // one press to the next, since a release does not clear the press hit.
    type.Summary("The state of one finger or mouse button, as its handlers see it. Positions are screen pixels.")
        .Constructor<>()
        .Doc("The state of a pointer that has done nothing yet.")
        .Field("pointerId", &PointerEventData::pointerId)
        .Doc("The finger; or -1, -2 and -3 for the mouse's buttons.")
        .Field("button", &PointerEventData::button)
        .Doc("Which mouse button it is, a `PointerEventData.InputButton`; a finger counts as the left one.")
        .Field("position", &PointerEventData::position)
        .Doc("Where the pointer is, in screen pixels.")
        .Field("delta", &PointerEventData::delta)
        .Doc("How far the pointer moved since its last event, in pixels.")
        .Field("pressPosition", &PointerEventData::pressPosition)
        .Doc("Where it was pressed, in screen pixels.")
        .Field("scrollDelta", &PointerEventData::scrollDelta)
        .Doc("How far the wheel turned in this event.")
        .Field("pointerCurrentRaycast", &PointerEventData::pointerCurrentRaycast)
        .Doc("The `RaycastResult` under the pointer now.")
        .Field("pointerPressRaycast", &PointerEventData::pointerPressRaycast)
        .Doc("The `RaycastResult` under the pointer when it was pressed.")
        .Field("pointerEnter", &PointerEventData::pointerEnter)
        .Doc("What the pointer is over.")
        .Field("pointerPress", &PointerEventData::pointerPress)
        .Doc("What got the press, and gets the release.")
        .Field("pointerClick", &PointerEventData::pointerClick)
        .Doc("What gets the click when the release is over it too.")
        .Field("pointerDrag", &PointerEventData::pointerDrag)
        .Doc("What gets the drag. A handler may hand it on by changing this.")
        .Field("dragging", &PointerEventData::dragging)
        .Doc("Whether a drag is under way.")
        .Field("eligibleForClick", &PointerEventData::eligibleForClick)
        .Doc("Whether the release may still make a click: no drag has begun since the press.")
        .Field("useDragThreshold", &PointerEventData::useDragThreshold)
        .Doc("Whether a drag waits for the press to move past the threshold; a handler may turn that off.")
        .Property("pressEventCamera", &PointerEventData::PressEventCamera)
        .Doc("The `Camera` of the canvas that was hit at the press; nil in an overlay.")
        .Property("enterEventCamera", &PointerEventData::EnterEventCamera)
        .Doc("The `Camera` of the canvas under the pointer now; nil in an overlay.");
}

KILN_CLASS(RaycastResult);
KILN_CLASS(PointerEventData);
// The order matters beyond the names: `PointerTracker` casts a number worked out from the
// pointer's id to this type, so -2 becomes 1, which is `Right`, and -3 becomes 2, which is
// `Middle`.
KILN_ENUM(PointerEventData::InputButton, Left, Right, Middle);
KILN_ENUM_SUMMARY(PointerEventData::InputButton, "The mouse buttons.",
                  "Left: The left button of the mouse, and any finger on a touch screen.",
                  "Right: The right button of the mouse.", "Middle: The middle button, or the wheel pressed.");

}  // namespace kiln
