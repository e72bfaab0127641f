#pragma once

#include <vector>

#include "platform/toolkit/events/pointer_event_data.h"

namespace kiln {

/// Lets the pointer hit the graphics of the canvas on its object. A nested canvas needs one of its own.
class GraphicRaycaster : public Behaviour {
public:
    static void Describe(Class<GraphicRaycaster>& type);

    /// The enabled ones.
    static const std::vector<Handle<GraphicRaycaster>>& All();

    /// Adds what lies under the screen point, topmost first.
    virtual void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results);

    /// Passes over graphics that show their backs.
    bool ignoreReversedGraphics = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kiln
