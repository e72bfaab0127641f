/*
 * Owns the SDL window with its OpenGL ES context and turns SDL's events into `InputEvent`s. `Show`
 * opens a window for the user, while `RequireContext` makes a hidden one off screen if there is no
 * context yet; both build it with `Open` and clean up a failure with `Close`. While a window is
 * shown, `PumpEvents` feeds `Input` and `Screen`, and `SwapBuffers` presents the frame. The
 * clipboard follows the same state: SDL's when a window is shown, a string of the program's own
 * otherwise.
 */
#include "platform/device/window.h"

#include <cstdlib>
#include <memory>
#include <optional>

#include <SDL.h>

#include "platform/base/immortal.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/reflect/class.h"
#include "platform/scene/frame.h"

namespace kiln {
namespace {

constexpr const char* kOffScreenDriver = "offscreen";

// Keys whose SDL codes are not the same number as their `KeyCode`. Two SDL keys may share one: the
// keypad's Enter counts as `Return`, and the Back key as `Escape`.
constexpr std::pair<SDL_Keycode, KeyCode> kNamedKeys[] = {
    {SDLK_UP, KeyCode::UpArrow},        {SDLK_DOWN, KeyCode::DownArrow},    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},    {SDLK_HOME, KeyCode::Home},         {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},     {SDLK_PAGEDOWN, KeyCode::PageDown}, {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RSHIFT, KeyCode::RightShift}, {SDLK_LCTRL, KeyCode::LeftControl}, {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LALT, KeyCode::LeftAlt},      {SDLK_RALT, KeyCode::RightAlt},     {SDLK_KP_ENTER, KeyCode::Return},
    {SDLK_AC_BACK, KeyCode::Escape},
};

// `context` can be set while `isShown` is false: that is the off-screen case. Code that only needs
// to draw asks for the context; code that deals with the user asks for `isShown`.
struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool isShown = false;
    bool hasClosed = false;
    // True from the start, so the first `TakeDamage` reports that the window needs drawing.
    bool isDamaged = true;
    std::optional<int> swapInterval;
    std::string clipboard;
};

State& TheState() {
    return Immortal<State>();
}

// Undoes whatever part of opening has succeeded, in reverse order: the context, its window, then
// the video subsystem. The handles are nulled as they are released, so a second call finds nothing
// to release twice.
void Close() {
    State& state = TheState();
    if (state.context) SDL_GL_DeleteContext(std::exchange(state.context, nullptr));
    if (state.window) SDL_DestroyWindow(std::exchange(state.window, nullptr));
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    state.isShown = false;
}

const FrameTask kClose(Stage::Shutdown, [] {
    Close();
    // Set here and not in `Close`, which also runs after a failed attempt to open; after such a
    // failure `RequireContext` may still try again.
    TheState().hasClosed = true;
});

// The attributes must be set ahead of `SDL_CreateWindow`, which uses them to choose the window's
// format. On failure a window without a context may remain, and the caller must call `Close`.
bool Open(const char* title, int width, int height, Uint32 flags) {
    State& state = TheState();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Masks draw into the stencil, in render textures and, when the screen takes the window's size, in the window.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    state.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    flags | SDL_WINDOW_OPENGL);
    if (state.window) state.context = SDL_GL_CreateContext(state.window);
    return state.context != nullptr;
}

/// SDL falls back by itself on drivers that show nothing.
bool DriverHasDisplay() {
    // Needs the video subsystem to be running: without it SDL gives null, from which no
    // `string_view` may be made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != kOffScreenDriver && driver != "dummy" && driver != "evdev";
}

void ReportSize() {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(TheState().window, &size.x, &size.y);
    Screen::SetNativeSize(size.x, size.y);
}

/// From 0..1 of the window, counted from its top.
Vector2 FromFraction(Vector2 fraction) {
    // Scales to the picture, not the window, and turns y over. A quarter of the way down a picture
    // 720 high gives y = 540.
    return Vector2(fraction.x, 1 - fraction.y) * Screen::Size();
}

// Goes through a fraction of the window, so the result is right when the picture has another size.
// In a window of 1280x720 with a picture of 640x360, the point (0, 0) becomes (0.25, 359.75).
Vector2 FromWindowPoint(int x, int y) {
    glm::ivec2 size;
    SDL_GetWindowSize(TheState().window, &size.x, &size.y);
    // Without the half pixel the window's top row would land at y = height, just outside the
    // picture.
    const Vector2 middleOfPixel = Vector2(x, y) + 0.5f;
    return FromFraction(middleOfPixel / Vector2(size));
}

void NoteWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        // Falls through because a resized window must be drawn again as well.
        case SDL_WINDOWEVENT_SIZE_CHANGED: ReportSize(); [[fallthrough]];
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED: TheState().isDamaged = true; break;
        default: break;
    }
}

KeyCode KeyOf(SDL_Keycode code) {
    for (const auto& [named, key] : kNamedKeys) {
        if (named == code) return key;
    }
    // SDL's codes up to Delete are ASCII with lower-case letters, as are those of `KeyCode`, so
    // they carry over unchanged: `SDLK_a` is 97, as is `KeyCode::A`. A higher code that is not in
    // the table gives `None`.
    return code <= SDLK_DELETE ? static_cast<KeyCode>(code) : KeyCode::None;
}

std::optional<InputEvent> Translate(const SDL_WindowEvent& event) {
    using enum InputEventType;
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return InputEvent{.type = Focus, .on = true};
        case SDL_WINDOWEVENT_FOCUS_LOST: return InputEvent{.type = Focus, .on = false};
        default: return std::nullopt;
    }
}

InputEvent Translate(const SDL_MouseButtonEvent& event) {
    // SDL counts left 1, middle 2, right 3, while `Input` wants 0, 2 and 1. Further buttons just
    // move down by one, so SDL's 4 becomes 3.
    const int button = event.button == SDL_BUTTON_RIGHT ? 1 : event.button == SDL_BUTTON_MIDDLE ? 2 : event.button - 1;
    const bool isDown = event.state == SDL_PRESSED;
    return {isDown ? InputEventType::MouseDown : InputEventType::MouseUp, FromWindowPoint(event.x, event.y), button};
}

InputEvent Translate(const SDL_TouchFingerEvent& event, InputEventType type) {
    // SDL's finger ids have 64 bits; the mask keeps the low 31, so the id fits an `int` and is not
    // negative. The position is already a fraction of the window.
    return {type, FromFraction({event.x, event.y}), static_cast<int>(event.fingerId & INT32_MAX)};
}

std::optional<InputEvent> Translate(const SDL_Event& event) {
    using enum InputEventType;
    switch (event.type) {
        case SDL_MOUSEMOTION: return InputEvent{MouseMove, FromWindowPoint(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return Translate(event.button);
        case SDL_MOUSEWHEEL:
            return InputEvent{.type = Scroll,
                              .position = FromWindowPoint(event.wheel.mouseX, event.wheel.mouseY),
                              .scroll = {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN: return Translate(event.tfinger, TouchDown);
        case SDL_FINGERMOTION: return Translate(event.tfinger, TouchMove);
        case SDL_FINGERUP: return Translate(event.tfinger, TouchUp);
        case SDL_KEYDOWN: return InputEvent{.type = KeyDown, .key = KeyOf(event.key.keysym.sym)};
        case SDL_KEYUP: return InputEvent{.type = KeyUp, .key = KeyOf(event.key.keysym.sym)};
        case SDL_TEXTINPUT: return InputEvent{.type = Text, .text = event.text.text};
        case SDL_WINDOWEVENT: return Translate(event.window);
        case SDL_APP_WILLENTERBACKGROUND: return InputEvent{.type = Pause, .on = true};
        case SDL_APP_DIDENTERFOREGROUND: return InputEvent{.type = Pause, .on = false};
        case SDL_QUIT: return InputEvent{.type = InputEventType::Close};
        default: return std::nullopt;
    }
}

}  // namespace

bool Window::Show(const std::string& title, bool evenUnseen) {
    State& state = TheState();
    // Any context ends the matter here, so after `RequireContext` has made one off screen, this
    // opens no window and returns false.
    if (state.context) return state.isShown;

    // Keeps SDL from making mouse events out of touches; `Input` itself shows the first finger as
    // the primary button, so a tap would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The age of the window's buffer is told through EGL, which SDL would otherwise use on X11 only without GLX.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // With no compositor named, asking for one only makes a system library print an error of its own.
    if (!std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    // The order matters: the driver's name is known only after the subsystem has started, and a
    // window is opened only if that driver can show it or `evenUnseen` waives the question.
    state.isShown = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && (evenUnseen || DriverHasDisplay()) &&
                    Open(title.c_str(), Screen::NativeWidth(), Screen::NativeHeight(), SDL_WINDOW_RESIZABLE);
    if (!state.isShown) {
        Close();
        return false;
    }
    // No `Text` events are wanted until `SetTextEntry` asks for them.
    SDL_StopTextInput();
    // The system may give the window another size than the one asked for.
    ReportSize();
    return true;
}

bool Window::IsShown() {
    return TheState().isShown;
}

void Window::RequireContext() {
    if (HasContext()) return;
    // After the shutdown stage a late caller gets an error instead of a new context that nothing
    // would close.
    if (TheState().hasClosed) throw Error("the graphics device has been closed");

    // The override priority makes this win over the driver list from `Show` and over the
    // environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffScreenDriver, SDL_HINT_OVERRIDE);
    // Nobody reads the events off screen, so SDL must not turn an interrupt into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && Open("", 1, 1, SDL_WINDOW_HIDDEN)) return;
    // Read before `Close`, whose own SDL calls may replace the message.
    const std::string reason = SDL_GetError();
    Close();
    throw Error("OpenGL ES 3 is not available: {0}", reason);
}

bool Window::HasContext() {
    return TheState().context != nullptr;
}

void Window::SwapBuffers() {
    State& state = TheState();
    if (!state.isShown) return;
    const int interval = QualitySettings::VSyncCount();
    // The interval is passed to SDL only when it changes. `swapInterval` starts empty, which
    // differs from every number, so the first swap always sets it.
    if (std::exchange(state.swapInterval, interval) != interval) SDL_GL_SetSwapInterval(interval);
    // Only `kNeverSleep` holds the screen awake; it is checked at each swap, so a change takes
    // effect with the next frame shown.
    const bool maySleep = Screen::SleepTimeout() != Screen::kNeverSleep;
    maySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    SDL_GL_SwapWindow(state.window);
}

bool Window::TakeDamage() {
    // Reading clears the flag, so whoever takes the damage must do the drawing; a second call
    // gives false until the next window event that raises it.
    return std::exchange(TheState().isDamaged, false);
}

void Window::PumpEvents() {
    if (!IsShown()) return;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Comes before the translation, and one window event may matter to both. A new size
        // reaches `Screen` at once, so positions of later events in the same loop are scaled to
        // it.
        if (event.type == SDL_WINDOWEVENT) NoteWindowEvent(event.window);
        if (auto translated = Translate(event)) Input::Inject(std::move(*translated));
    }
}

void Window::SetTextEntry(bool active) {
    if (IsShown()) active ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::string Clipboard::Text() {
    if (!Window::IsShown()) return TheState().clipboard;
    // SDL hands over a buffer that the caller must release with `SDL_free`; the pointer does so
    // after the text has been copied into the result.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    // Kept even when a window is shown, so `Text` can still give the program's last text once
    // there is no window.
    TheState().clipboard = text;
    if (Window::IsShown()) SDL_SetClipboardText(text.c_str());
}

void Clipboard::Describe(Class<Clipboard>& type) {
    type.Summary("The system's clipboard; without a window, one of the program's own.")
        .StaticProperty("text", &Text, &SetText)
        .Doc("The text on the clipboard; setting it puts the text there.");
}

KILN_CLASS(Clipboard);

}  // namespace kiln
