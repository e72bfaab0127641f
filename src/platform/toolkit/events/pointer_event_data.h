#pragma once

#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

namespace kiln {

/// A graphic under a screen point.
struct RaycastResult {
    static void Describe(Class<RaycastResult>& type);

    Handle<GameObject> gameObject;  ///< Null when nothing was hit.
    Handle<Camera> eventCamera;     ///< Null in an overlay.
    Vector2 screenPosition;
    Vector3 worldPosition;
    float distance = 0;  ///< Of the canvas from the camera.
    int sortingLayer = 0;
    int sortingOrder = 0;
};

/// The state of one finger or mouse button, as its handlers see it. Positions are screen pixels.
class PointerEventData final : public Object {
public:
    enum class InputButton { Left, Right, Middle };

    static void Describe(Class<PointerEventData>& type);

    /// A finger counts as the left button.
    bool IsPrimary() const { return button == InputButton::Left; }
    Camera* PressEventCamera() const { return pointerPressRaycast.eventCamera.Get(); }
    Camera* EnterEventCamera() const { return pointerCurrentRaycast.eventCamera.Get(); }

    int pointerId = -1;  ///< The finger; or -1, -2 and -3 for the mouse's buttons.
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;  ///< Since this pointer's last event.
    Vector2 pressPosition;
    Vector2 scrollDelta;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Handle<GameObject> pointerEnter;  ///< What the pointer is over.
    Handle<GameObject> pointerPress;  ///< What got the press, and gets the release.
    Handle<GameObject> pointerClick;  ///< What gets the click when the release is over it too.
    Handle<GameObject> pointerDrag;   ///< What gets the drag. A handler may hand it on by changing this.

    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
};

}  // namespace kiln
