#pragma once

#include "platform/toolkit/events/raycaster.h"

namespace kiln {

/// Lets the pointer hit the enabled 2D colliders that the camera on its object sees; without a camera, those of an
/// overlay, whose world is the screen. A collider inside a canvas is ranked with that canvas's graphics.
class Physics2DRaycaster final : public Raycaster {
public:
    static void Describe(Class<Physics2DRaycaster>& type);

    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) override;

    /// The layers whose colliders it hits: all but "Ignore Raycast", unless set otherwise.
    int eventMask = ~(1 << 2);
};

}  // namespace kiln
