#pragma once

#include <vector>

#include "platform/toolkit/events/pointer_event_data.h"

namespace kiln {

/// Follows one finger or mouse button through hover, press, drag and release, and sends the events for each.
class PointerTracker final : public Object {
public:
    PointerTracker(int pointerId, Vector2 position);

    PointerEventData& Data() const { return *m_Data; }
    bool IsPressed() const { return m_Pressed; }

    /// Takes the new position, and what lies there.
    void MoveTo(Vector2 position, const RaycastResult& hit);
    /// Sends exit to what is no longer under the pointer, and enter to what newly is.
    void Hover(const Handle<GameObject>& target);
    void Press();
    void Drag(float threshold);
    void Release(bool mayClick);

private:
    void BeginDrag();
    /// Whether the objects from `target` upward are the ones hovered already.
    bool IsHovering(const Handle<GameObject>& target) const;

    Ref<PointerEventData> m_Data;
    std::vector<Handle<GameObject>> m_Hovered;  ///< From the object that was hit upward.
    bool m_Pressed = false;
};

}  // namespace kiln
