/*
 * Runs queued actions on one thread that each object owns. `AsyncRun` appends to the queue and
 * wakes `Work`, which takes actions from the front until a stop is asked for and the queue is
 * empty. One mutex guards the queue and both flags. One condition variable serves the worker as
 * well as `WaitUntilIdle`, hence `notify_all`.
 */
#include "core/tasks/async_thread_task.h"

#include <atomic>

#include "platform/base/log.h"
#include "platform/base/thread.h"
#include "platform/reflect/class.h"
#include "platform/scene/frame.h"

namespace zib {
namespace {

using namespace kiln;

std::atomic<bool> s_SharedStarted = false;

// For a program without the entry object.
const FrameTask kJoinShared(Stage::Shutdown, [] {
    if (s_SharedStarted) AsyncThreadTask::Shared().WaitThreadStop();
});

}  // namespace

AsyncThreadTask& AsyncThreadTask::Shared() {
    // The reference is never destroyed, so no static destructor joins the thread at exit. The flag
    // below keeps the shutdown task from starting a worker just to stop it.
    static const auto& shared = *new Ref<AsyncThreadTask>(Make<AsyncThreadTask>());
    s_SharedStarted = true;
    return *shared;
}

AsyncThreadTask::AsyncThreadTask() : m_TaskThread([this] { Work(); }) {}

AsyncThreadTask::~AsyncThreadTask() {
    WaitThreadStop();
}

void AsyncThreadTask::AsyncRun(Action task) {
    const std::scoped_lock lock(m_Mutex);
    if (!task || m_HasEnded) return;
    // Only the step from empty to filled resumes, to pair with the one `Finish` when `Work`
    // empties the queue. An action that queues another finds its own entry still there.
    if (m_QueueTasks.empty()) m_Pending.Resume();
    m_QueueTasks.push_back(std::move(task));
    m_WaitHandle.notify_all();
}

bool AsyncThreadTask::IsIdle() const {
    const std::scoped_lock lock(m_Mutex);
    return m_QueueTasks.empty();
}

void AsyncThreadTask::WaitUntilIdle() const {
    std::unique_lock lock(m_Mutex);
    m_WaitHandle.wait(lock, [this] { return m_QueueTasks.empty(); });
}

void AsyncThreadTask::Stop() {
    const std::scoped_lock lock(m_Mutex);
    m_IsThreadStop = true;
    m_WaitHandle.notify_all();
}

void AsyncThreadTask::WaitThreadStop() {
    Stop();
    if (m_TaskThread.joinable()) m_TaskThread.join();
}

void AsyncThreadTask::Work() {
    SetThreadName("AsyncThreadTask");
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_WaitHandle.wait(lock, [this] { return m_IsThreadStop || !m_QueueTasks.empty(); });
        // A stop alone does not end the loop: what is queued runs first, including what the
        // running action adds.
        if (m_QueueTasks.empty()) break;
        Action task = std::move(m_QueueTasks.front());
        lock.unlock();
        Guarded(task);
        // What the action holds goes outside the lock too: its destructors may queue more.
        task = nullptr;
        lock.lock();
        m_QueueTasks.pop_front();
        if (!m_QueueTasks.empty()) continue;
        m_WaitHandle.notify_all();
        m_Pending.Finish();
    }
    m_HasEnded = true;
}

// Without `AsyncRun`: a script's function must stay on the main thread.
void AsyncThreadTask::Describe(Class<AsyncThreadTask>& type) {
    type.Summary(
            "A background thread that runs actions one at a time, in the order given. An action's exception is logged.")
        .Method("Stop", &AsyncThreadTask::Stop)
        .Doc("Lets the thread end once it has run all that is queued.")
        .Method("WaitThreadStop", &AsyncThreadTask::WaitThreadStop)
        .Doc("`Stop`, and waits for that end.");
}

KILN_CLASS(AsyncThreadTask);

}  // namespace zib
