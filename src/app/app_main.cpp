/*
 * Starts the client and carries it from frame to frame to its end. Waking publishes the entry
 * object and loads the engine configuration; starting then launches one routine that awaits the
 * launcher, the resource loader and the Lua loader in turn. Until that routine sets m_StartFinish,
 * the per-frame update drives neither sockets nor timers nor Lua. Scripts can replace methods by
 * name: a native method first looks in a process-wide table, and a replacement found there does
 * the work instead.
 */
#include "app/app_main.h"

#include "core/analytics/device_custom.h"
#include "core/config/data_paths.h"
#include "core/config/engine_config.h"
#include "core/config/game_util.h"
#include "core/log/debugger.h"
#include "core/quality/frame_rate.h"
#include "core/quality/quality_manager.h"
#include "core/scripts/core_lib.h"
#include "core/scripts/lua_app.h"
#include "core/scripts/lua_host_manager.h"
#include "core/slots.h"
#include "core/tasks/tick_mgr.h"
#include "core/util/utilities.h"
#include "core/web/ip_country_service_mgr.h"
#include "launcher/server_setting.h"
#include "launcher/zidare.h"
#include "net/socket_mgr.h"
#include "platform/base/immortal.h"
#include "platform/base/ordered_map.h"
#include "platform/device/application.h"
#include "platform/device/input.h"
#include "platform/device/preferences.h"
#include "platform/device/screen.h"
#include "platform/reflect/async.h"
#include "resources/app_resource_loader.h"
#include "resources/resource_manager.h"
#include "resources/usage/record_res_usage_manager.h"

namespace zib {
namespace {

using namespace kiln;
using Corvane::Engine::Network::SocketMgr;

constexpr uint32_t kDefaultTickInterval = 33;
constexpr int kLowQualityFrameRate = 30;
// Percentages of each side, not of the pixel count: 80 leaves 64 percent of the pixels, and 72
// about 52.
constexpr int kLowResolutionPercent = 80;
constexpr int kLowestResolutionPercent = 72;

// Override accepts just these names, and each is looked up by a CallOverride below under the same
// spelling. A new overridable method needs its name in both places, or Override throws for it.
constexpr std::string_view kOverridable[] = {"Constructor", "get_Instance", "set_Instance", "get_asyncThreadTask",
                                             "OnWake",      "OnStart",      "OnUpdate",     "OnLateUpdate",
                                             "OnFocus",     "OnPause",      "OnQuit",       "StartGame",
                                             "StartZidare", "OnEnterGame"};

struct Overrides {
    TextMap<Function> byMethod;
    /// Where they came from: they end with it.
    Handle<LuaEnv> env;
};

/// What the script's replacement of the method returned; nothing when it has none.
template <class... Args>
std::optional<Value> CallOverride(std::string_view method, const Args&... args) {
    const auto& [byMethod, env] = ProcessState<Overrides>();
    // Functions from an earlier Lua environment are passed over, even before the next Override
    // clears them out.
    const Function* const replacement = env == LuaHostManager::m_LuaEnv ? FindIn(byMethod, method) : nullptr;
    // An empty function counts as no replacement. Callers test whether the optional holds a Value,
    // not what the Value is, so a replacement that returns nil or false still keeps the native
    // body from running.
    if (!replacement || !*replacement) return std::nullopt;
    // The call goes through a copy, because the script may call Override from inside it and so
    // overwrite or clear the entry that the pointer refers to.
    return Function(*replacement).Call(args...);
}

Routine RunLauncher() {
    co_await ServerSetting::Inst().LoadServerSetting();
    IPCountryServiceMgr::Instance().StartLoadIPInfo();
    co_await Zidare::Inst->ZidareGame();
}

Routine SpareWeakDevices() {
    if (QualityManager::GetQualityLevel() > QualityLevel::Low) co_return;
    QualitySettings::SetVSyncCount(0);
    Application::SetTargetFrameRate(kLowQualityFrameRate);
    co_await NextFrame();

    // Multiplying before dividing matters in whole numbers, as 80 / 100 would be 0. A 1920 by 1080
    // screen becomes 1536 by 864 at Low and 1382 by 777 below it. The factor applies to the
    // current size, so running this twice would shrink the screen twice.
    const bool isLowest = QualityManager::GetQualityLevel() < QualityLevel::Low;
    const int percent = isLowest ? kLowestResolutionPercent : kLowResolutionPercent;
    Screen::SetResolution(Screen::Width() * percent / 100, Screen::Height() * percent / 100,
                          FullScreenMode::ExclusiveFullScreen);
}

}  // namespace

void AppMain::Override(std::string_view method, Function replacement) {
    if (std::ranges::count(kOverridable, method) == 0) throw ArgumentError("AppMain has no method \"{0}\"", method);
    auto& [byMethod, env] = ProcessState<Overrides>();
    // The exchange records the current environment and hands back the former one. If they differ,
    // the former one's functions are dropped before the new one goes in, so the table never mixes
    // two environments.
    if (std::exchange(env, LuaHostManager::m_LuaEnv) != LuaHostManager::m_LuaEnv) byMethod.clear();
    byMethod[std::string(method)] = std::move(replacement);
}

Handle<AppMain> AppMain::Instance() {
    const auto result = CallOverride("get_Instance");
    return result ? result->As<Handle<AppMain>>() : s_Instance;
}

void AppMain::SetInstance(AppMain& entry) {
    if (CallOverride("set_Instance", entry)) return;
    s_Instance = entry;
    Slots::IsEntryObjectAwake = true;
}

// Without a replacement this dereferences Instance(), so the object must have woken. A script that
// replaces get_Instance thereby also decides whose worker is returned.
Ref<AsyncThreadTask> AppMain::asyncThreadTask() {
    const auto result = CallOverride("get_asyncThreadTask");
    return result ? result->As<Ref<AsyncThreadTask>>() : Instance()->m_AsyncThreadTask;
}

AppMain::AppMain() {
    CallOverride("Constructor", this);
}

void AppMain::OnWake() {
    if (CallOverride("OnWake", this)) return;
    DeviceCustom::Instance().SetDeviceState(DeviceLoadType::eStart);
    SetInstance(*this);
    Preferences::SetInt("multipleRewardAdsSwitch", 0);
    GameUtil::SetDefaultCulture();
    Debugger::Init();
    // Has to come before the frame rate is set, which reads EngineConfig::Instance.
    GameUtil::LoadEngineConfig();
    GameUtil::SetScreenNeverSleep();
    Application::SetTargetFrameRate(EngineConfig::Instance->performanceSetting.DefaultFPS);
    LuaHostManager::DisposeLuaEnv();
    Debugger::LogWarning(Format("{0},{1},{2}", CClientVersion::g_ClientBranch, CClientVersion::g_ClientMainType,
                                CClientVersion::g_VersionInfo));
    m_IsDebugBuild = Application::IsDebugBuild();
}

void AppMain::OnStart() {
    if (CallOverride("OnStart", this)) return;
    World::KeepAcrossScenes(GetGameObject());
    CoreLib::core_Init();
    CoreLib::core_SetAppPath(Application::DataPath(), DataPaths::BasePersistentDataPath());
    // The handle is kept because IsStarting, HasStartFailed and AbandonStartUp all work from it.
    m_Starting = StartRoutine(StartGame());
}

Routine AppMain::StartGame() {
    const auto result = CallOverride("StartGame", this);
    return result ? result->As<Routine>() : RunStartUp();
}

// A replacement stands in for the launcher step alone: RunStartUp awaits whichever routine comes
// back, then goes on with resources and Lua.
Routine AppMain::StartZidare() {
    const auto result = CallOverride("StartZidare", this);
    return result ? result->As<Routine>() : RunLauncher();
}

// A failure in any nested routine ends this one too, and start-up stays unfinished.
Routine AppMain::RunStartUp() {
    DeviceCustom::Instance().SetDeviceState(DeviceLoadType::eLoading, DeviceLoadState::eSucc);
    // OnUpdate returns early while this is false, so code awaited before it turns true gets no
    // socket updates or timer ticks from there.
    m_StartFinish = false;
    SocketMgr::Inst().Init();
    TickMgr::Init(kDefaultTickInterval);
    co_await StartZidare();

    Debugger::LogWarning("[AppLoading]Log DetailLoadType=RecordResUsageManager.Init");
    RecordResUsageManager::Instance()->Init();
    Debugger::LogWarning("[AppLoading]Log DetailLoadType=ResourceManager.Initialize");
    ResourceManager::Instance().Initialize(Utilities::IsUseAssetBundleEditor());
    co_await AppResourceLoader::Instance().LoadCoroutine();

    co_await LuaApp::StartLuaLoader();
    // Set before the quality step, so that OnUpdate already does its full work during the frame
    // that step waits for. A failure in that step no longer counts in HasStartFailed.
    m_StartFinish = true;
    co_await SpareWeakDevices();
}

// Sockets, timers and Lua run in that order. A frame of 16.7 ms with m_GameTimerSacle at 2 gives
// 33.4, and the timers get 33.
void AppMain::OnUpdate() {
    if (CallOverride("OnUpdate", this)) return;
    if (m_IsDebugBuild) GameDebugUtil::Inst().Tick();
    if (!m_StartFinish || m_PauseGame) return;
    if (Input::GetKeyDown(KeyCode::Escape) && m_luaOnEscape) m_luaOnEscape();
    SocketMgr::Inst().Update();
    // The fraction of a millisecond is dropped, and a negative scale counts as 0.
    TickMgr::OnTick(Truncate<uint32_t>(Time::Delta() * 1000 * static_cast<float>(m_GameTimerSacle)));
    LuaHostManager::Tick();
}

// Neither m_StartFinish nor m_PauseGame holds this back, so the callback can run during start-up
// too.
void AppMain::OnLateUpdate() {
    if (!CallOverride("OnLateUpdate", this) && m_luaOnLateUpdate) m_luaOnLateUpdate();
}

void AppMain::OnFocus(bool hasFocus) {
    if (!CallOverride("OnFocus", this, hasFocus) && m_LuaOnApplicationFocus) m_LuaOnApplicationFocus(hasFocus);
}

// Passes the event on and leaves m_PauseGame alone: a paused application does not by itself hold
// back the work in OnUpdate.
void AppMain::OnPause(bool paused) {
    if (!CallOverride("OnPause", this, paused) && m_LuaOnApplicationPause) m_LuaOnApplicationPause(paused);
}

void AppMain::OnQuit() {
    if (CallOverride("OnQuit", this)) return;
    // Each step runs whatever the others do, and its failure is logged as a warning.
    Guarded([] { DeviceCustom::Instance().OnAppQuit(); }, LogType::Warning);
    Guarded([] { SocketMgr::Inst().Destory(); }, LogType::Warning);
    Guarded(&Preferences::Save, LogType::Warning);
    if (m_LuaOnApplicationQuit) Guarded(m_LuaOnApplicationQuit, LogType::Warning);
    // Only now, so that the log lines and commits of the scripts' callback are written too.
    Guarded([this] { m_AsyncThreadTask->WaitThreadStop(); }, LogType::Warning);
    Guarded(&LuaApp::DestroyLuaApp, LogType::Warning);
    // The counterpart of core_Init in OnStart, left until Lua has been taken down.
    CoreLib::core_Destroy();
}

void AppMain::OnEnterGame() {
    if (CallOverride("OnEnterGame", this)) return;
    // The field is emptied before Commit runs, so a second call finds null and does nothing, even
    // one made from within Commit.
    if (const Ref<BILoadingItem> item = std::exchange(m_EnterGameLogItem, nullptr)) item->Commit(true);
}

// The quoted names are what scripts use, spellings such as m_GameTimerSacle included, so renaming
// a C++ member must leave its string alone.
void AppMain::Describe(Class<AppMain>& type) {
    type.Summary(
            "The entry object. It runs start-up, drives the network, the timers and Lua in every frame, hands the "
            "application's events to the scripts, and takes everything down in order at quit.")
        .Static("Override", &Override)
        .Doc(
            "Replaces a method by a script's function, which gets the object (unless the method is static) and the "
            "arguments; an empty function puts the method back. The names are those of the methods below, "
            "\"Constructor\", \"get_Instance\", \"set_Instance\" and \"get_asyncThreadTask\"; any other is an "
            "`ArgumentError`.",
            {"method", "replacement"})
        .StaticProperty("Instance", &Instance)
        .Doc("The entry object, once it has woken; nil before.")
        .StaticProperty("asyncThreadTask", &asyncThreadTask)
        .Doc("The entry object's background thread, which runs actions one at a time, in order.")
        .StoredField("m_EditorGameVer", &AppMain::m_EditorGameVer)
        .Doc("The game version that an editor run reports; not read by this client.")
        .StoredField("m_EditorZidare", &AppMain::m_EditorZidare)
        .Doc("A develop build patches itself as a published one does.")
        .StoredField("m_PauseGame", &AppMain::m_PauseGame)
        .Doc("Holds back the Escape key, the network, the timers and Lua's tick.")
        .StoredField("m_EditorSimNotach", &AppMain::m_EditorSimNotach)
        .Doc("An editor run's simulated notch; not read by this client.")
        .StoredField("m_GameTimerSacle", &AppMain::m_GameTimerSacle)
        .Doc("Multiplies the time that the timers see.")
        .Field("m_LuaOnApplicationFocus", &AppMain::m_LuaOnApplicationFocus)
        .Doc("Called with true or false when the app gains or loses the focus.")
        .Field("m_LuaOnApplicationPause", &AppMain::m_LuaOnApplicationPause)
        .Doc("Called with true when the app is paused, and false when it resumes.")
        .Field("m_LuaOnApplicationQuit", &AppMain::m_LuaOnApplicationQuit)
        .Doc("Called when the app quits.")
        .Field("m_luaOnEscape", &AppMain::m_luaOnEscape)
        .Doc("Called when the Escape key is pressed, unless the game is paused.")
        .Field("m_luaOnLateUpdate", &AppMain::m_luaOnLateUpdate)
        .Doc("Called at the end of every frame.")
        .Field("m_EnterGameLogItem", &AppMain::m_EnterGameLogItem)
        .Doc("The start-up's analytics record.")
        .Method("OnEnterGame", &AppMain::OnEnterGame)
        .Doc("Commits the timing of the way into the game, once, if one is running.");
}

KILN_CLASS(AppMain, Behaviour);

}  // namespace zib
