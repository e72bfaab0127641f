#pragma once

#include <string>
#include <string_view>

#include "core/analytics/bi_log_helper.h"
#include "core/tasks/async_thread_task.h"
#include "platform/scene/component.h"

namespace zib {

/// The entry object. It runs start-up, drives the network, the timers and Lua in every frame, hands the application's
/// events to the scripts, and takes everything down in order at quit.
class AppMain final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<AppMain>& type);

    /// Replaces a method by a script's function, which gets the object (unless the method is static) and the arguments;
    /// an empty function puts the method back. The names are those of the methods below, "Constructor", "get_Instance",
    /// "set_Instance" and "get_asyncThreadTask"; any other is an `ArgumentError`.
    static void Override(std::string_view method, kiln::Function replacement);

    // Both are for the main thread, from the wake on. Other code reaches the worker as `AsyncThreadTask::Shared`.
    static kiln::Handle<AppMain> Instance();
    static kiln::Ref<AsyncThreadTask> asyncThreadTask();

    AppMain();

    /// Commits the timing of the way into the game, once, if one is running.
    void OnEnterGame();

    bool IsStartFinished() const { return m_StartFinish; }
    /// The start-up routine has begun, and not finished.
    bool IsStarting() const { return m_Starting.State() && !m_StartFinish; }
    /// The start-up routine has ended without finishing.
    bool HasStartFailed() const { return m_Starting.State() && !m_Starting.IsRunning() && !m_StartFinish; }
    /// Ends the start-up routine where it stands; start-up then counts as failed.
    void AbandonStartUp() const { m_Starting.Stop(); }

    std::string m_EditorGameVer;
    bool m_EditorZidare = true;
    /// Holds back the Escape key, the network, the timers and Lua's tick.
    bool m_PauseGame = false;
    bool m_EditorSimNotach = false;
    /// Multiplies the time that the timers see.
    int m_GameTimerSacle = 1;
    kiln::Callback<void(bool)> m_LuaOnApplicationFocus;
    kiln::Callback<void(bool)> m_LuaOnApplicationPause;
    kiln::Action m_LuaOnApplicationQuit;
    kiln::Action m_luaOnEscape;
    kiln::Action m_luaOnLateUpdate;

private:
    static void SetInstance(AppMain& entry);

    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    kiln::Routine StartGame();
    kiln::Routine StartZidare();
    kiln::Routine RunStartUp();

    static inline kiln::Handle<AppMain> s_Instance;

    bool m_StartFinish = false;
    bool m_IsDebugBuild = false;
    kiln::Ref<BILoadingItem> m_EnterGameLogItem;
    kiln::Ref<AsyncThreadTask> m_AsyncThreadTask = AsyncThreadTask::Shared();
    kiln::RoutineHandle m_Starting;
};

}  // namespace zib
