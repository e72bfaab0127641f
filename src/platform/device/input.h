#pragma once

#include <span>
#include <string>

#include "platform/base/math/math.h"
#include "platform/reflect/fwd.h"

namespace kiln {

/// Letters and digits have their lower-case ASCII codes.
enum class KeyCode {
    // clang-format off
    None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
    Alpha0 = '0', Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127, UpArrow, DownArrow, RightArrow, LeftArrow, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    // clang-format on
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    static void Describe(Class<Touch>& type);

    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class InputEventType {
    MouseMove,
    MouseDown,
    MouseUp,
    Scroll,
    TouchDown,
    TouchMove,
    TouchUp,
    KeyDown,  ///< Comes again while the key repeats.
    KeyUp,
    Text,
    Focus,
    Pause,
    Close,
};

/// Something that the user or the system did. Positions are screen pixels.
struct InputEvent {
    InputEventType type = InputEventType::MouseMove;
    Vector2 position;  ///< Of the mouse or the finger; also for `Scroll`.
    int id = 0;        ///< The mouse button (0 primary, 1 secondary, 2 middle), or the finger.
    Vector2 scroll;    ///< Notches; up and right are positive.
    KeyCode key = KeyCode::None;
    std::string text;
    bool on = false;  ///< For `Focus` and `Pause`.
};

/// The mouse, the fingers and the keys as they are in this frame. `...Down` and `...Up` are true for one frame, and
/// both are when a press and its release fall in the same one. The first finger also shows as the primary mouse button.
class Input {
public:
    static void Describe(Class<Input>& type);

    /// Takes effect in the next frame's input stage, exactly as an event of the window does.
    static void Inject(InputEvent event);
    /// This frame's events, in order. A finger makes no mouse events.
    static std::span<const InputEvent> Events();

    static Vector2 MousePosition();
    static Vector2 MouseScrollDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    /// A lifted finger stays for one frame. Every finger shows as `Began` for a frame first, however short the tap.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    /// Throws `RangeError`.
    static Touch GetTouch(int index);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    static bool HasFocus();
};

}  // namespace kiln
