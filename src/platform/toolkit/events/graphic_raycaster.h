#pragma once

#include <vector>

#include "platform/toolkit/events/raycaster.h"

namespace kiln {

/// Lets the pointer hit the graphics of the canvas on its object. A nested canvas needs one of its own.
class GraphicRaycaster : public Raycaster {
public:
    static void Describe(Class<GraphicRaycaster>& type);

    /// Adds what lies under the screen point, topmost first.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) override;

    /// Passes over graphics that show their backs.
    bool ignoreReversedGraphics = true;
};

}  // namespace kiln
