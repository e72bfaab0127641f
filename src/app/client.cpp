#include "app/client.h"

#include "app/app_main.h"
#include "app/error_overlay.h"
#include "app/error_watch.h"
#include "app/frame_pacer.h"
#include "app/wiring.h"
#include "core/config/game_util.h"
#include "core/scripts/lua_app.h"
#include "launcher/screens/boot_ui.h"
#include "platform/base/builtin.h"
#include "platform/base/log.h"
#include "platform/base/math/random.h"
#include "platform/base/pending_work.h"
#include "platform/base/scope.h"
#include "platform/device/application.h"
#include "platform/device/input_replay.h"
#include "platform/device/settings.h"
#include "platform/device/window.h"
#include "platform/reflect/json.h"
#include "platform/render/rendering.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "platform/script/lua_env.h"

namespace zib {
namespace {

using namespace kiln;

constexpr char kBootScene[] = "boot.scene";
const Setting<double> kWaitSeconds("scriptedRun.waitSeconds", 5,
                                   "in a run with `--frames`, `--fixed-delta` or `--input`, the longest that a frame "
                                   "waits at its end for the background work that is under way; 0 waits for nothing");

/// How long start-up may stand still after an error before the boot screen says what it is stuck on.
constexpr float kStallSeconds = 2;

/// Watches start-up from frame to frame: stops it at the first content that cannot be read, and says what holds it up.
class StartUp {
public:
    StartUp(Handle<AppMain> entry, const ErrorWatch& watch, std::optional<int64_t> frames)
        : m_Entry(std::move(entry)), m_Watch(watch), m_Frames(frames) {}

    bool HasFinished() const { return m_HasFinished; }
    /// Finished, or never will.
    bool IsOver() const { return m_HasFinished || !m_Entry || m_IsStopped; }

    void Update() {
        m_HasFinished = m_HasFinished || (m_Entry && m_Entry->IsStartFinished());
        if (IsOver()) return;
        if (m_Watch.BadContent().empty() && !m_Entry->HasStartFailed()) return ShowWhenStuck();
        // A template that cannot be read leaves the loader waiting for ever; a script error ends it anyway.
        m_IsStopped = true;
        m_Entry->AbandonStartUp();
        ShowStartUpError(Reason());
    }

    /// What kept start-up from finishing.
    std::string Failure() const {
        const std::string reason = Reason();
        const std::string failure = m_Frames ? Format("start-up did not finish in {0} frames", Time::FrameCount())
                                             : std::string("start-up did not finish");
        return reason.empty() ? failure : Format("{0}: {1}", failure, reason);
    }

private:
    /// An error may be one that start-up gets over; one that start-up stands still after is what holds it up.
    void ShowWhenStuck() {
        const std::string& error = m_Watch.FirstErrorSinceStep();
        if (error != m_Noticed) {
            m_Noticed = error;
            m_NoticedAt = Time::Unscaled();
            m_IsShown = false;
        }
        if (m_IsShown || error.empty() || Time::Unscaled() - m_NoticedAt < kStallSeconds) return;
        m_IsShown = true;
        ShowStartUpError(error);
    }

    /// Empty when start-up only ran out of frames.
    std::string Reason() const {
        if (!m_Watch.BadContent().empty()) return m_Watch.BadContent();
        if (m_IsStopped && !m_Watch.LatestError().empty()) return m_Watch.LatestError();
        if (!m_Entry) return "the entry object is gone";
        if (!m_Watch.FirstErrorSinceStep().empty()) return m_Watch.FirstErrorSinceStep();
        if (Application::IsQuitRequested()) return "the application was asked to quit first";
        return "";
    }

    const Handle<AppMain> m_Entry;
    const ErrorWatch& m_Watch;
    const std::optional<int64_t> m_Frames;
    bool m_HasFinished = false;
    bool m_IsStopped = false;
    std::string m_Noticed;
    float m_NoticedAt = 0;
    bool m_IsShown = false;
};

void RunFrames(const ClientOptions& options, StartUp& startUp, ErrorWatch& watch) {
    // Publish builds keep their errors in the log.
    std::optional<ErrorOverlay> overlay;
    if (GameUtil::IsDevelopMode()) overlay.emplace();
    // Frames that are counted or replayed must not depend on how fast this machine loads or how soon a server answers.
    const bool isScripted = options.frames || options.fixedDelta || !options.input.empty();
    if (isScripted) PendingWork::AwaitFrom(kWaitSeconds.Get());
    FramePacer pacer(!options.fixedDelta || Window::IsShown());

    for (int64_t frame = 1;; ++frame) {
        Frame::Step(options.fixedDelta);
        startUp.Update();
        const std::vector<std::string> laterErrors = watch.TakeLaterErrors();
        if (overlay) overlay->Show(laterErrors);
        // Nobody is there to close a window, and nothing else would end the run.
        const bool isStuck = !startUp.HasFinished() && startUp.IsOver() && !Window::IsShown() && !options.frames;
        if (Application::IsQuitRequested() || frame == options.frames || isStuck) return;
        pacer.WaitForNextFrame();
    }
}

/// From the first frame on, so that nothing has seen the machine's clock before. Effects draw from the shared
/// generator, which then starts from the clock too, so that a run that names its clock draws the same numbers every
/// time.
void UseSteppedClock(int64_t utcMilliseconds) {
    Time::UseSteppedClock(utcMilliseconds);
    Random::Shared() = Random(static_cast<uint64_t>(utcMilliseconds));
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
    if (options.fixedDelta) UseSteppedClock(options.clock.value_or(Time::UtcMilliseconds()));
    Application::Open(options.package, options.data);
    if (!options.input.empty()) InputReplay::Play(options.input);
    ErrorWatch& watch = ErrorWatch::Install();
    std::string failure;
    {
        const ScopeExit quit([] {
            Frame::Quit();
            // Start-up may have ended before the log knew its level.
            Log::ReleasePrinting([](LogType) { return true; });
            // The entry object has done this, unless a script has replaced its quit.
            LuaApp::DestroyLuaApp();
        });
        if (!options.headless && !Window::Show("Zib")) Log::Warning("There is no display; running off screen.");
        Log::HoldPrinting();

        Boot();
        LuaEnv::SetWarnsOfAbsentMembers(options.strict || GameUtil::IsDevelopMode());
        const Handle<AppMain> entry = World::FindFirst<AppMain>();
        watch.Follow(entry);
        StartUp startUp(entry, watch, options.frames);
        RunFrames(options, startUp, watch);
        if (!startUp.HasFinished()) failure = startUp.Failure();
        if (!options.screenshot.empty()) Rendering::SaveScreenshot(options.screenshot);
    }
    if (!failure.empty()) throw Error("{0}", failure);
    if (options.strict && watch.Count() > 0) {
        const int64_t count = watch.Count();
        throw Error("{0} {1} logged, and --strict fails the run", count,
                    count == 1 ? "error or exception was" : "errors or exceptions were");
    }
}

}  // namespace zib
