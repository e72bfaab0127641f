#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>

#include "core/scripts/lua_host_manager.h"
#include "core/tasks/async_thread_task.h"
#include "platform/device/application.h"
#include "platform/web/web_request.h"

namespace zib {
namespace {

using namespace kiln;
using namespace std::chrono_literals;

constexpr auto kShortestPause = 1ms;
constexpr auto kPatienceWithThreads = 5s;
/// Short, because a server may never answer, and it takes frames to notice that.
constexpr auto kPatienceWithRequests = 100ms;

template <class IsBusy>
void Await(std::chrono::milliseconds patience, IsBusy isBusy) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (isBusy() && !Application::IsQuitRequested() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(kShortestPause);
}

void AwaitBackgroundWork() {
    Await(kPatienceWithThreads, [] { return !AsyncThreadTask::Shared().IsIdle(); });
    if (LuaHostManager::m_LuaEnv) return;
    Await(kPatienceWithRequests, [] {
        WebRequest::PumpAll();
        return WebRequest::IsAnyUnderway();
    });
}

}  // namespace

void FramePacer::WaitForNextFrame() {
    if (m_Options.awaitsBackgroundWork) AwaitBackgroundWork();
    // A frame that ran late is not made up for by hurrying the next ones.
    m_FrameStart = std::max(m_FrameStart + Period(), Clock::now());
    std::this_thread::sleep_until(m_FrameStart);
}

FramePacer::Clock::duration FramePacer::Period() const {
    const int rate = Application::TargetFrameRate();
    // A replay or a count of frames off screen waits only for the work that it awaits, and then goes on at once.
    return m_Options.followsFrameRate && rate > 0 ? Clock::duration(1s) / rate : Clock::duration::zero();
}

}  // namespace zib
