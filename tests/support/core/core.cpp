/*
 * Puts the client's process-wide parts around an engine and takes them down again. The constructor
 * fills the platform slots with functions that record into the fixture's lists, loads the
 * configuration, and makes a "Boot" object whose components run timers, Lua and posted tasks with
 * the frames. The destructor undoes this in the order that running code needs.
 */
#include "support/core/core.h"

#include "core/config/game_util.h"
#include "core/scripts/lua_host_manager.h"
#include "core/slots.h"
#include "core/tasks/async_thread_task.h"
#include "core/tasks/main_thread_task.h"
#include "core/tasks/routine_starter.h"
#include "core/tasks/tick_mgr.h"
#include "platform/reflect/json.h"
#include "platform/scene/world.h"

namespace zib::test {
namespace {

using namespace kiln;

/// The entry object's share of a frame, and of the quit.
class Driver final : public Behaviour {
    void OnUpdate() override {
        // Whole milliseconds: a frame of 1/60 second, 16.67 ms, counts as 16.
        TickMgr::OnTick(Truncate<uint32_t>(Time::Delta() * 1000));
        LuaHostManager::Tick();
    }

    // No task may still be running on the worker when the scene is destroyed.
    void OnQuit() override { AsyncThreadTask::Shared().WaitUntilIdle(); }
};

}  // namespace

Core::Core() {
    Slots::CustomEventForBI.Fill([this](const std::string& name, const std::string& json) {
        analytics.push_back({name, TryParseJson(json)});
    });
    // Goes through the slot above, so that these events land in `analytics` too.
    Slots::LogGameBI.Fill(
        [](const std::string& name, const Table& fields) { Slots::CustomEventForBI(name, ToJson(fields)); });
    Slots::OpenSchemeUrl.Fill([this](const std::string& url, const auto&) { openedUrls.push_back(url); });
    Slots::UploadFile.Fill([this](const std::string& bytes, ZephFileType) { uploadedFiles.push_back(bytes); });

    GameUtil::LoadEngineConfig();
    TickMgr::Init(33);
    const Handle<GameObject> boot = GameObject::Create("Boot");
    // Otherwise a change of scene would destroy the object, and timers and Lua would stop.
    World::KeepAcrossScenes(*boot);
    boot->AddComponent<Driver>();
    boot->AddComponent<MainThreadTask>();
    boot->AddComponent<RoutineStarter>();
}

Core::~Core() {
    // Not left to `~Engine`, which runs when the lists are already gone: the quit callbacks may
    // still send events or run Lua. The call there then does nothing.
    Quit();
    LuaHostManager::DisposeLuaEnv();
    // The slots outlive this fixture, and nothing may reach its lists once they are gone.
    Slots::CustomEventForBI.Fill(nullptr);
    Slots::OpenSchemeUrl.Fill(nullptr);
    Slots::UploadFile.Fill(nullptr);
}

LuaEnv& Core::Env() {
    // The base's `m_Env` stays empty, so `Engine::Step` ticks no environment and `Driver` alone
    // does.
    return LuaHostManager::m_LuaEnv ? *LuaHostManager::m_LuaEnv : *LuaHostManager::CreateLuaEnv();
}

std::vector<Value> Core::Sent(std::string_view name) const {
    std::vector<Value> bodies;
    for (const AnalyticsEvent& event : analytics) {
        if (event.name == name) bodies.push_back(event.body);
    }
    return bodies;
}

std::vector<std::string> Core::FunnelSteps() const {
    std::vector<std::string> names;
    for (const Value& body : Sent("deviceload")) names.push_back(body["load_name"].ToString());
    return names;
}

void Core::FinishBackgroundWork() {
    // Waiting comes first: what a task posts after the step would stay for a later frame.
    AsyncThreadTask::Shared().WaitUntilIdle();
    Step();
}

}  // namespace zib::test
