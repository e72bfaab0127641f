#pragma once

#include <string>

#include "platform/device/input.h"
#include "support/engine/engine.h"

namespace kiln::test {

/// The middle of a scene object's rectangle, in screen pixels.
Vector2 ScreenCenterOf(const GameObject& object);

/// An overlay canvas that takes hits, with an event system unless one is at work. A local unit is a screen pixel.
Handle<GameObject> CreateCanvas();

/// A user's hand. It goes through `Input`, as the window does, and steps a frame after each event.
class Pointer {
public:
    static constexpr int kMouse = -1;

    /// The mouse, or the finger with that id.
    explicit Pointer(Engine& engine, int finger = kMouse) : m_Engine(engine), m_Finger(finger) {}

    void Press(Vector2 position);
    /// In that many equal steps.
    void MoveTo(Vector2 position, int frames = 1);
    void Release();

    void Click(Vector2 position);
    void Click(const GameObject& object) { Click(ScreenCenterOf(object)); }
    /// Lets go while still moving, so that a scroll view coasts on.
    void Drag(Vector2 from, Vector2 to, int frames = 10);
    /// Up and right are positive.
    void Scroll(Vector2 position, Vector2 notches);

    void Type(const std::string& text);
    /// Presses and releases the key, with `held` down meanwhile.
    void PressKey(KeyCode key, KeyCode held = KeyCode::None);

private:
    void Send(InputEventType byMouse, InputEventType byFinger);
    void Send(const InputEvent& event);

    Engine& m_Engine;
    int m_Finger;
    Vector2 m_Position;
};

}  // namespace kiln::test
