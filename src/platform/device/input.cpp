/*
 * Turns queued input events into a picture of the mouse, touches and keys that holds for one
 * frame. Inject only queues; once a frame ReadEvents clears what belonged to the last frame, lets
 * the window and the replay add their events, and applies the queue in order. The getters then
 * read the shared State, so an injected event shows only after the next pass. An event that would
 * give a touch two phases in one frame stops the pass, and it and those behind it wait for the
 * next.
 */
#include "platform/device/input.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <vector>

#include "platform/base/immortal.h"
#include "platform/device/application.h"
#include "platform/device/input_replay.h"
#include "platform/device/window.h"
#include "platform/reflect/class.h"
#include "platform/scene/frame.h"

namespace kiln {
namespace {

constexpr int kPrimaryButton = 0;

/// Keys or mouse buttons, by number. A number out of range is never down.
class Buttons {
public:
    // Clears only the changes; a button that is still down stays held into the new frame.
    void BeginFrame() { m_Pressed = m_Released = {}; }

    // A report that changes nothing is dropped, so a key that repeats while held counts as pressed
    // only once. Down and up within one frame leave the button not held, with both its pressed and
    // its released bit set.
    void Set(int button, bool down) {
        if (!IsKnown(button) || m_Held[button] == down) return;
        m_Held[button] = down;
        (down ? m_Pressed : m_Released)[button] = true;
    }

    bool IsHeld(int button) const { return IsKnown(button) && m_Held[button]; }
    bool WasPressed(int button) const { return IsKnown(button) && m_Pressed[button]; }
    bool WasReleased(int button) const { return IsKnown(button) && m_Released[button]; }

private:
    static constexpr int kCount = 256;

    static bool IsKnown(int button) { return button >= 0 && button < kCount; }

    std::bitset<kCount> m_Held;
    std::bitset<kCount> m_Pressed;
    std::bitset<kCount> m_Released;
};

struct State {
    // Injected but not yet applied, oldest first; events holds those already applied in this
    // frame.
    std::vector<InputEvent> waiting;
    std::vector<InputEvent> events;
    std::vector<Touch> touches;
    // The finger that acts as the primary mouse button, or empty when none does.
    std::optional<int> mouseFinger;
    Buttons mouse;
    Buttons keys;
    Vector2 mousePosition;
    Vector2 scroll;
    bool hasFocus = true;
};

State& TheState() {
    return Immortal<State>();
}

// The pointer leads into the vector, so it holds only until a touch is added or removed. A lifted
// finger is still found until the next frame begins.
Touch* FindTouch(int finger) {
    auto& touches = TheState().touches;
    const auto found = std::ranges::find(touches, finger, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

/// A touch has one phase a frame, so its beginning and its end cannot share one.
bool MustWait(const InputEvent& event) {
    const Touch* const touch = FindTouch(event.id);
    if (!touch) return false;
    // When a finger goes down and up between two frames, the first frame shows Began and the up is
    // applied in the second, as Ended. A new touch by the same finger then waits for the third,
    // when the ended one has been removed.
    return (event.type == InputEventType::TouchUp && touch->phase == TouchPhase::Began) ||
           (event.type == InputEventType::TouchDown && touch->phase == TouchPhase::Ended);
}

void ApplyTouch(const InputEvent& event) {
    State& state = TheState();
    Touch* touch = FindTouch(event.id);
    // Only a down event creates a touch; a move or an up of an unknown finger is ignored.
    if (!touch && event.type == InputEventType::TouchDown) {
        // Taken only while no finger has the role. When that finger lifts, another that is already
        // down does not inherit it; the next new touch does.
        if (!state.mouseFinger) state.mouseFinger = event.id;
        touch = &state.touches.emplace_back(Touch{.fingerId = event.id, .position = event.position});
    }
    if (!touch) return;

    const bool lifted = event.type == InputEventType::TouchUp;
    // Adds up the steps of one frame: moves from 10 to 15 and on to 18 give 5 + 3 = 8. For a touch
    // just created the step is zero.
    touch->deltaPosition += event.position - std::exchange(touch->position, event.position);
    // Only a resting touch becomes Moved, so a move in the frame of the first contact does not
    // hide Began.
    if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
    if (lifted) touch->phase = TouchPhase::Ended;

    if (state.mouseFinger != event.id) return;
    state.mousePosition = event.position;
    // Runs for moves as well, where Set ignores the repeated down while the button is held.
    state.mouse.Set(kPrimaryButton, !lifted);
    if (lifted) state.mouseFinger.reset();
}

void Apply(const InputEvent& event) {
    using enum InputEventType;
    State& state = TheState();
    switch (event.type) {
        case MouseDown:
        // Falls through so that a click also moves the pointer to where it happened.
        case MouseUp: state.mouse.Set(event.id, event.type == MouseDown); [[fallthrough]];
        case MouseMove: state.mousePosition = event.position; break;
        case Scroll:
            state.mousePosition = event.position;
            state.scroll += event.scroll;
            break;
        case TouchDown:
        case TouchMove:
        case TouchUp: ApplyTouch(event); break;
        case KeyDown:
        case KeyUp: state.keys.Set(static_cast<int>(event.key), event.type == KeyDown); break;
        // Typed text changes no state here; it can be read from Events during this frame.
        case Text: break;
        case Focus:
            // The new value is stored before the callback runs, so HasFocus already agrees with
            // it, and a repeated report sends nothing. Pause events, in contrast, are passed on
            // each time.
            if (std::exchange(state.hasFocus, event.on) != event.on) Frame::SendFocus(event.on);
            break;
        case Pause: Frame::SendPause(event.on); break;
        case Close: Application::Quit(); break;
    }
}

// Runs before new events are applied, or presses, scrolling and lifted touches would show for a
// second frame.
void ForgetLastFrame() {
    State& state = TheState();
    state.events.clear();
    state.mouse.BeginFrame();
    state.keys.BeginFrame();
    state.scroll = {};
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    // Keeps the finger and its position, and resets the movement to zero and the phase to resting.
    for (Touch& touch : state.touches) touch = {touch.fingerId, touch.position, {}, TouchPhase::Stationary};
}

void ReadEvents() {
    ForgetLastFrame();
    Window::PumpEvents();
    InputReplay::InjectDueEvents();

    State& state = TheState();
    // By index and up to the present count, because a focus or pause callback may inject more.
    size_t taken = 0;
    // Stopping at the first event that must wait, instead of skipping it, keeps the order of
    // input. Each event is moved into events before it is applied, so a callback that injects more
    // and makes the waiting list reallocate cannot invalidate the one in use.
    for (const size_t count = state.waiting.size(); taken < count && !MustWait(state.waiting[taken]); ++taken) {
        Apply(state.events.emplace_back(std::move(state.waiting[taken])));
    }
    // Removes just the applied events; a postponed one and those injected by callbacks stay for
    // the next frame.
    state.waiting.erase(state.waiting.begin(), state.waiting.begin() + taken);
}

const FrameTask kReadEvents(Stage::Input, &ReadEvents);

}  // namespace

// The queue has no lock, so this belongs on the thread that reads the events.
void Input::Inject(InputEvent event) {
    TheState().waiting.push_back(std::move(event));
}

// A view of the frame's own list, which the next pass clears and refills; copy what has to last
// longer.
std::span<const InputEvent> Input::Events() {
    return TheState().events;
}

Vector2 Input::MousePosition() {
    return TheState().mousePosition;
}

Vector2 Input::MouseScrollDelta() {
    return TheState().scroll;
}

bool Input::GetMouseButton(int button) {
    return TheState().mouse.IsHeld(button);
}

bool Input::GetMouseButtonDown(int button) {
    return TheState().mouse.WasPressed(button);
}

bool Input::GetMouseButtonUp(int button) {
    return TheState().mouse.WasReleased(button);
}

std::span<const Touch> Input::Touches() {
    return TheState().touches;
}

// The index is a place in Touches, not a finger's id. With fingers 4 and 7 down, 7 is at index 1,
// and it moves to 0 once 4 is removed.
Touch Input::GetTouch(int index) {
    return At(Touches(), index);
}

// A code outside 0 to 255 reads as not held, because Buttons ignores numbers beyond its range.
bool Input::GetKey(KeyCode key) {
    return TheState().keys.IsHeld(static_cast<int>(key));
}

bool Input::GetKeyDown(KeyCode key) {
    return TheState().keys.WasPressed(static_cast<int>(key));
}

bool Input::GetKeyUp(KeyCode key) {
    return TheState().keys.WasReleased(static_cast<int>(key));
}

bool Input::HasFocus() {
    return TheState().hasFocus;
}

void Touch::Describe(Class<Touch>& type) {
    type.Summary("One finger on the screen in this frame: its id, position, movement and phase.")
        .Field("fingerId", &Touch::fingerId)
        .Doc("The finger's number, which it keeps while it touches.")
        .Field("position", &Touch::position)
        .Doc("Where the finger is, in screen pixels.")
        .Field("deltaPosition", &Touch::deltaPosition)
        .Doc("How far it moved since the last frame, in pixels.")
        .Field("phase", &Touch::phase)
        .Doc("Whether it began, moved, rests, lifted or was cancelled in this frame, a `TouchPhase`.");
}

// Inject, Events and HasFocus are not described here.
void Input::Describe(Class<Input>& type) {
    type.Summary(
            "The mouse, the fingers and the keys as they are in this frame. `...Down` and `...Up` are true for one "
            "frame, and both are when a press and its release fall in the same one. The first finger also shows as the "
            "primary mouse button.")
        .StaticProperty("mousePosition", &MousePosition)
        .Doc("Where the mouse is, in screen pixels, a `Vector2`.")
        .StaticProperty("mouseScrollDelta", &MouseScrollDelta)
        .Doc("How far the wheel turned in this frame, in notches; up and right are positive.")
        .StaticProperty("touchCount", &TouchCount)
        .Doc("The fingers on the screen in this frame, a lifted one included for one frame.")
        .Static("GetTouch", &GetTouch)
        .Doc("Throws `RangeError`.", {"index"})
        .Static("GetMouseButton", &GetMouseButton)
        .Doc("Whether the button is held: 0 primary, 1 secondary, 2 middle.", {"button"})
        .Static("GetMouseButtonDown", &GetMouseButtonDown)
        .Doc("Whether the button was pressed in this frame.", {"button"})
        .Static("GetMouseButtonUp", &GetMouseButtonUp)
        .Doc("Whether the button was released in this frame.", {"button"})
        .Static("GetKey", &GetKey)
        .Doc("Whether the key is held.", {"key"})
        .Static("GetKeyDown", &GetKeyDown)
        .Doc("Whether the key was pressed in this frame.", {"key"})
        .Static("GetKeyUp", &GetKeyUp)
        .Doc("Whether the key was released in this frame.", {"key"});
}

KILN_CLASS(Touch);
KILN_CLASS(Input);
KILN_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);
KILN_ENUM_SUMMARY(TouchPhase, "Where a touch stands.", "Began: The finger touched the screen in this frame.",
                  "Moved: The finger moved in this frame.",
                  "Stationary: The finger is down and has not moved in this frame.",
                  "Ended: The finger was lifted in this frame; the touch is gone in the next.",
                  "Canceled: Never given here: every touch ends as `Ended`.");
KILN_ENUM(InputEventType, MouseMove, MouseDown, MouseUp, Scroll, TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, Text,
          Focus, Pause, Close);
KILN_ENUM_SUMMARY(
    InputEventType, "The kinds of replayed input event.", "MouseMove: The mouse moved to `position`.",
    "MouseDown: The mouse button `id` (0 primary, 1 secondary, 2 middle) went down at `position`.",
    "MouseUp: The mouse button `id` came up at `position`.",
    "Scroll: The wheel turned by `scroll` notches, up and right positive, with the mouse at `position`.",
    "TouchDown: The finger `id` touched at `position`; the first finger down also acts as the primary mouse button.",
    "TouchMove: The finger `id` moved to `position`.", "TouchUp: The finger `id` was lifted at `position`.",
    "KeyDown: The key `key`, a `KeyCode`, went down.", "KeyUp: The key `key`, a `KeyCode`, came up.",
    "Text: The characters `text` were typed; a focused input field takes them.",
    "Focus: The window gained the focus (`on` true) or lost it.",
    "Pause: The app went into the background (`on` true) or came back.",
    "Close: The window was closed; the app quits.");
KILN_ENUM(KeyCode, None, Backspace, Tab, Return, Escape, Space, Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6,
          Alpha7, Alpha8, Alpha9, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Delete,
          UpArrow, DownArrow, RightArrow, LeftArrow, Home, End, PageUp, PageDown, LeftShift, RightShift, LeftControl,
          RightControl, LeftAlt, RightAlt);
KILN_ENUM_SUMMARY(KeyCode, "The keys of a keyboard; letters and digits have their lower-case ASCII codes.");

}  // namespace kiln
