#pragma once

#include <vector>

#include "platform/toolkit/events/pointer_event_data.h"

namespace kiln {

/// Finds what lies under a screen point, for the event system. Each kind hits its own sort of thing.
class Raycaster : public Behaviour {
public:
    static void Describe(Class<Raycaster>& type);

    /// The enabled ones, in the order in which they were enabled.
    static const std::vector<Handle<Raycaster>>& All();

    /// Adds what lies under the screen point.
    virtual void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kiln
