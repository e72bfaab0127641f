/*
 * Checks how injected or replayed events become input state frame by frame, and how the screen
 * resolution follows the display. Events are queued first and take effect in a later Step, after
 * which the state is read through C++ or Lua. An edge, such as a key going down, belongs to the
 * one frame that took its event in, so the order of Inject, Step and check matters.
 */
#include "platform/device/input.h"

#include "platform/base/files.h"
#include "platform/device/application.h"
#include "platform/device/input_replay.h"
#include "platform/device/screen.h"
#include "platform/device/settings.h"
#include "support/engine/engine.h"

namespace kiln::test {
namespace {

using enum InputEventType;
using InputTest = EngineTest;

TEST_F(InputTest, EdgesLastOneFrameAndARepeatingKeyMakesNone) {
    Input::Inject({.type = KeyDown, .key = KeyCode::Escape});
    // Press and release fall in one frame: both edges show, the button does not count as held, and
    // the position is that of the later event.
    Input::Inject({MouseDown, {3, 4}, 1});
    Input::Inject({MouseUp, {5, 6}, 1});
    Step();
    Lua(R"(assert(Input.GetKeyDown(KeyCode.Escape) and Input.mousePosition == Vector2(5, 6))
           assert(Input.GetMouseButtonDown(1) and Input.GetMouseButtonUp(1) and not Input.GetMouseButton(1))
           assert(not Input.GetMouseButton(-1) and not Input.GetKey(100000)))");
    // No KeyUp came in between, so this is a repeat: the key stays held without a second down
    // edge.
    Input::Inject({.type = KeyDown, .key = KeyCode::Escape});
    Step();
    Lua("assert(Input.GetKey(KeyCode.Escape) and not Input.GetKeyDown(KeyCode.Escape) and not "
        "Input.GetMouseButtonUp(1))");
}

TEST_F(InputTest, EvenTheShortestTapsGoThroughTheirPhases) {
    // All three events wait before the first Step, yet each frame takes one change of phase. Taken
    // together, they would hide the first tap.
    for (const InputEventType type : {TouchDown, TouchUp, TouchDown}) Input::Inject({type, {1, 1}, 7});
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Stationary}) {
        Step();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, phase);
        EXPECT_EQ(Input::GetMouseButton(0), phase != TouchPhase::Ended);
    }
    Input::Inject({TouchDown, {50, 50}, 8});
    Input::Inject({TouchMove, {4, 5}, 7});
    Input::Inject({TouchMove, {60, 60}, 8});
    Step();
    // Finger 7 went from (1, 1) to (4, 5).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(3, 4));
    EXPECT_EQ(Input::MousePosition(), Vector2(4, 5)) << "only the first finger is the mouse";
    EXPECT_THROW(Input::GetTouch(2), RangeError);
}

TEST_F(InputTest, AReplayDeliversEachEventInItsFrame) {
    const std::string path = Directory() / "input.json";
    WriteFile(path, R"([{"frame": 3, "type": "Close"}, {"frame": 2, "type": "MouseDown", "position": [8, 9]},
                        {"frame": 2, "type": "KeyDown", "key": "Return"}, {"frame": 2, "type": "Focus", "on": false}])");
    // Replay frames count from Play, so these five steps do not use up frame 2.
    Step(5);
    InputReplay::Play(path);
    Step();
    EXPECT_TRUE(Input::Events().empty());
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0) && Input::GetKeyDown(KeyCode::Return) && !Input::HasFocus());
    EXPECT_EQ(Input::MousePosition(), Vector2(8, 9));
    EXPECT_FALSE(Application::IsQuitRequested());
    Step();
    EXPECT_TRUE(Application::IsQuitRequested());

    // The message counts items from 1.
    WriteFile(path, R"([{}, {"type": "Wave"}])");
    EXPECT_THAT([&] { InputReplay::Play(path); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("input.json: item 2: type")));
}

TEST_F(InputTest, ALoweredResolutionKeepsItsShareOfTheDisplay) {
    Settings::Set("screen.safeInsets", Vector4(100, 0, 0, 20));
    Screen::SetNativeSize(1000, 500);
    Lua("Screen.SetResolution(800, 400)");
    Screen::SetNativeSize(2000, 1000);
    Lua("assert(Screen.width == 1600 and Screen.height == 800)");
    // The share is 800 / 1000 = 0.8, so the insets of 100 and 20 become 80 and 16, which leaves
    // 1600 - 80 = 1520 by 800 - 16 = 784.
    EXPECT_EQ(Screen::SafeArea(), (Rect{80, 0, 1520, 784}));
}

}  // namespace
}  // namespace kiln::test
