#include "app/client.h"

#include "app/app_main.h"
#include "app/frame_pacer.h"
#include "app/wiring.h"
#include "core/config/game_util.h"
#include "core/scripts/lua_app.h"
#include "launcher/screens/boot_ui.h"
#include "platform/assets/background.h"
#include "platform/base/builtin.h"
#include "platform/base/log.h"
#include "platform/base/scope.h"
#include "platform/device/application.h"
#include "platform/device/input_replay.h"
#include "platform/device/window.h"
#include "platform/reflect/json.h"
#include "platform/render/rendering.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"

namespace zib {
namespace {

using namespace kiln;

constexpr char kBootScene[] = "boot.scene";

/// Returns whether start-up finished.
bool RunFrames(const ClientOptions& options) {
    const Handle<AppMain> entry = World::FindFirst<AppMain>();
    // Frames that are counted or replayed must not depend on how fast this machine loads.
    const bool isScripted = options.frames || options.fixedDelta || !options.input.empty();
    BackgroundLoading::SetLockstep(isScripted);
    FramePacer pacer(
        {.awaitsBackgroundWork = isScripted, .followsFrameRate = !options.fixedDelta || Window::IsShown()});

    bool hasStarted = false;
    for (int64_t frame = 1;; ++frame) {
        Frame::Step(options.fixedDelta);
        hasStarted = hasStarted || (entry && entry->IsStartFinished());
        const bool cannotStart = !hasStarted && (!entry || entry->HasStartFailed());
        // Nobody is there to close a window, and nothing else would end the run.
        const bool isStuck = cannotStart && !Window::IsShown() && !options.frames;
        if (Application::IsQuitRequested() || frame == options.frames || isStuck) return hasStarted;
        pacer.WaitForNextFrame();
    }
}

}  // namespace

void Boot() {
    LoadBuildSettings();
    // A version that is no number is refused here, and not by every line of the log.
    GameUtil::GameVersionNumber();
    FillSlots();
    World::LoadScene("Boot", *ReadTemplate(ParseJson(BuiltinFile::Find(kBootScene).value()), kBootScene));
    CreateBootUI();
}

void RunClient(const ClientOptions& options) {
    Application::Open(options.package, options.data);
    if (!options.input.empty()) InputReplay::Play(options.input);
    const ScopeExit quit([] {
        Frame::Quit();
        // The entry object has done this, unless a script has replaced its quit.
        LuaApp::DestroyLuaApp();
    });
    if (!options.headless && !Window::Show("Zib")) Log::Warning("There is no display; running off screen.");

    Boot();
    const bool hasStarted = RunFrames(options);
    if (!options.screenshot.empty()) Rendering::SaveScreenshot(options.screenshot);
    if (!hasStarted) throw Error("start-up did not finish in {0} frames", Time::FrameCount());
}

}  // namespace zib
