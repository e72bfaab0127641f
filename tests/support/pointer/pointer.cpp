/*
 * Injects input events and steps the engine one frame after each, so that an event is handled
 * before the next arrives. The gestures are built from `Press`, `MoveTo` and `Release`, which
 * share `m_Position`: a move starts, and a release happens, where the pointer was last left. All
 * of them end in the `Send` that takes a whole event.
 */
#include "support/pointer/pointer.h"

#include "platform/toolkit/canvas/canvas.h"
#include "platform/toolkit/events/event_system.h"
#include "platform/toolkit/events/graphic_raycaster.h"

namespace kiln::test {

Vector2 ScreenCenterOf(const GameObject& object) {
    // Brings pending layout up to date first; otherwise the rectangle read below could be an old
    // one.
    Canvas::ForceUpdateCanvases();
    const Canvas* const canvas = Canvas::Above(&object);
    const RectTransform& rect = object.GetRectTransform();
    const Vector3 center = rect.TransformPoint({rect.GetRect().Center(), 0});
    return RectTransformUtility::WorldToScreenPoint(canvas ? canvas->EventCamera() : nullptr, center);
}

Handle<GameObject> CreateCanvas() {
    // A second canvas shares the event system that is already at work.
    if (!EventSystem::Current()) GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    const Handle<GameObject> canvas = GameObject::Create("Canvas");
    canvas->AddComponent<GraphicRaycaster>();
    return canvas;
}

void Pointer::Press(Vector2 position) {
    m_Position = position;
    Send(InputEventType::MouseDown, InputEventType::TouchDown);
}

void Pointer::MoveTo(Vector2 position, int frames) {
    const Vector2 from = m_Position;
    for (int frame = 1; frame <= frames; ++frame) {
        // Interpolates from the fixed start, not from the last position, so the steps are equal:
        // from 0 to 10 in four frames gives 2.5, 5, 7.5 and 10. With zero frames nothing is sent
        // and the pointer stays.
        m_Position = Lerp(from, position, static_cast<float>(frame) / static_cast<float>(frames));
        Send(InputEventType::MouseMove, InputEventType::TouchMove);
    }
}

void Pointer::Release() {
    Send(InputEventType::MouseUp, InputEventType::TouchUp);
}

void Pointer::Click(Vector2 position) {
    Press(position);
    Release();
}

void Pointer::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

void Pointer::Scroll(Vector2 position, Vector2 notches) {
    m_Position = position;
    Send({.type = InputEventType::Scroll, .position = position, .scroll = notches});
}

void Pointer::Type(const std::string& text) {
    Send({.type = InputEventType::Text, .text = text});
}

// The held key goes down first and comes up last, so it spans both events of the other key.
void Pointer::PressKey(KeyCode key, KeyCode held) {
    if (held != KeyCode::None) Send({.type = InputEventType::KeyDown, .key = held});
    Send({.type = InputEventType::KeyDown, .key = key});
    Send({.type = InputEventType::KeyUp, .key = key});
    if (held != KeyCode::None) Send({.type = InputEventType::KeyUp, .key = held});
}

void Pointer::Send(InputEventType byMouse, InputEventType byFinger) {
    const bool isMouse = m_Finger == kMouse;
    // `kMouse` only selects the kind of event; the mouse's events carry the id 0.
    Send({.type = isMouse ? byMouse : byFinger, .position = m_Position, .id = isMouse ? 0 : m_Finger});
}

void Pointer::Send(const InputEvent& event) {
    Input::Inject(event);
    m_Engine.Step();
}

}  // namespace kiln::test
