/*
 * Drives the SDL window without a visible display and checks what reaches Input, Screen and
 * Application. Open must come first in a test that sends events; Send then pushes one SDL event
 * and steps a frame, so its effect can be read straight afterwards.
 */
#include "platform/device/window.h"

#include <SDL.h>

#include "platform/device/application.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "support/engine/engine.h"

namespace kiln::test {
namespace {

class WindowTest : public EngineTest {
protected:
    /// A window of 200 by 100 that nobody sees.
    void Open() {
        // SDL reads this variable when its video part starts, so it has to be set before Show.
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        Screen::SetNativeSize(200, 100);
        ASSERT_TRUE(Window::Show("Test", true));
        Step();
    }

    // The union's members share their leading type field, so a caller fills in just the member
    // that fits its event. SDL copies what is pushed, so the local may go.
    void Send(SDL_Event event) {
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        Step();
    }
};

TEST_F(WindowTest, WithoutADisplayTheWindowIsRefusedAndAContextCanStillBeHad) {
    setenv("SDL_VIDEODRIVER", "x11,offscreen", true);
    // Without DISPLAY the x11 driver cannot connect, which leaves the offscreen one.
    unsetenv("DISPLAY");
    EXPECT_FALSE(Window::Show("Test"));
    Window::RequireContext();
    EXPECT_TRUE(Window::HasContext() && !Window::IsShown());
}

TEST_F(WindowTest, PointersArriveInScreenPixelsFromTheBottomLeft) {
    Open();
    Screen::SetResolution(100, 50);
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED, .x = 20, .y = 9}});
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // The window is twice the resolution and the pixel's centre counts: x is 20.5 / 2 = 10.25, and
    // y, turned upside down, is 50 - 9.5 / 2 = 45.25.
    EXPECT_THAT(Input::MousePosition(), IsNear(Vector2(10.25f, 45.25f)));
    Send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1.5f}});
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, -1.5f));

    // The resolution keeps its half share and becomes 200 by 200. Finger positions are fractions
    // of the window from the top, so y is (1 - 0.25) * 200 = 150.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 400, 400);
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 3, .x = 0.5f, .y = 0.25f}});
    EXPECT_EQ(Screen::Size(), Vector2(200, 200));
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 150));
}

TEST_F(WindowTest, KeysTextFocusAndClosingReachTheProgram) {
    Open();
    // A key without a KeyCode of its own, here F1, still makes an event, with None.
    for (const auto& [code, key] : {std::pair(SDLK_q, KeyCode::Q),
                                    {SDLK_LEFT, KeyCode::LeftArrow},
                                    {SDLK_AC_BACK, KeyCode::Escape},
                                    {SDLK_F1, KeyCode::None}}) {
        Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}});
        EXPECT_EQ(At(Input::Events(), 0).key, key);
    }
    Window::SetTextEntry(true);
    Send({.text = {.type = SDL_TEXTINPUT, .text = "中"}});
    EXPECT_EQ(At(Input::Events(), 0).text, "中");

    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_FALSE(Input::HasFocus());
    Send({.type = SDL_QUIT});
    EXPECT_TRUE(Application::IsQuitRequested());
}

}  // namespace
}  // namespace kiln::test
