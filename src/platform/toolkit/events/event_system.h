#pragma once

#include <vector>

#include "platform/toolkit/events/handlers.h"

namespace kiln {

class PointerTracker;

/// Turns the frame's input into events for the objects under the pointers, before the update. Without an enabled one
/// there are no events; of several, the one that was enabled first is at work. A pointer's moves that follow each other
/// within a frame count as one.
///
/// A press that moves past the threshold over a drag target begins a drag, and no click follows. When that target is
/// not the pressed object, the press is released there and then. A release sends up first, then click or end drag.
class EventSystem final : public Behaviour {
public:
    static void Describe(Class<EventSystem>& type);

    EventSystem();
    ~EventSystem() override;

    /// Null when none is enabled.
    static Handle<EventSystem> Current();
    /// Everything that the enabled raycasters hit at a screen point, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    /// The same into a list of the caller's, which it empties first.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& hits);

    Handle<GameObject> CurrentSelectedGameObject() const { return m_Selected; }
    void SetSelectedGameObject(const Handle<GameObject>& object);
    /// As of that pointer's last event.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    int pixelDragThreshold = 10;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFocus(bool hasFocus) override;

    static void ProcessFrame();
    void ProcessMouse(const InputEvent& input);
    void ProcessTouch(const InputEvent& input);
    void ProcessKey(const InputEvent& input);
    Ref<PointerTracker> PointerFor(int pointerId, Vector2 position);
    Ref<PointerTracker> MovePointer(int pointerId, Vector2 position, const RaycastResult& hit);
    void Press(PointerTracker& pointer);
    /// Ends every press and drag, without a click.
    void CancelPointers();

    static const FrameTask s_Task;

    std::vector<Ref<PointerTracker>> m_Pointers;
    Handle<GameObject> m_Selected;
};

}  // namespace kiln
