#pragma once

#include "platform/device/input.h"
#include "platform/toolkit/events/pointer_event_data.h"

// A behaviour takes an event by implementing its interface, and gets it while it is active and enabled. A pointer event
// goes to the nearest object, from the one that was hit upward, that takes it, and there to every handler.

namespace kiln {

/// Enter and exit come to every object from the one that was hit up to the top.
struct IPointerEnterHandler {
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};

struct IPointerExitHandler {
    virtual void OnPointerExit(PointerEventData& event) = 0;
};

struct IPointerDownHandler {
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

/// Comes to the object that got the press, or else to the one that would get the click.
struct IPointerUpHandler {
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

struct IPointerClickHandler {
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

/// The drag target is the nearest object with this handler; the next three come to it alone.
struct IDragHandler {
    virtual void OnDrag(PointerEventData& event) = 0;
};

/// Comes with the press.
struct IInitializePotentialDragHandler {
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};

struct IBeginDragHandler {
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

struct IEndDragHandler {
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

struct IScrollHandler {
    virtual void OnScroll(PointerEventData& event) = 0;
};

/// A press selects the nearest object with this handler, if it wants that, and deselects any other.
struct ISelectHandler {
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

/// The return key, on a selected object that has no key handler.
struct ISubmitHandler {
    virtual void OnSubmit() = 0;
};

/// Keys that go down, and text that is entered, while the object is selected.
struct IKeyHandler {
    virtual void OnKey(const InputEvent& event) = 0;
};

/// Decides, while enabled, whether the graphics on and below its object can be hit at a point. Its reach ends at a
/// canvas that overrides the sorting. The camera is null in an overlay.
struct IRaycastFilter {
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) = 0;
};

}  // namespace kiln
