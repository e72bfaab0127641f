#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/base/callback.h"
#include "platform/base/pending_work.h"
#include "platform/reflect/fwd.h"

namespace zib {

/// A background thread that runs actions one at a time, in the order given. An action's exception is logged.
class AsyncThreadTask final : public kiln::Object {
public:
    static void Describe(kiln::Class<AsyncThreadTask>& type);

    /// The client's one worker, which the entry object stops at quit. Any thread.
    static AsyncThreadTask& Shared();

    AsyncThreadTask();
    ~AsyncThreadTask() override;

    /// Any thread. Once the thread has ended, the action is dropped.
    void AsyncRun(kiln::Action task);
    /// True when nothing is queued or running.
    bool IsIdle() const;
    /// Blocks until that is so. Not for an action to call.
    void WaitUntilIdle() const;

    /// Lets the thread end once it has run all that is queued.
    void Stop();
    /// `Stop`, and waits for that end.
    void WaitThreadStop();

private:
    void Work();

    mutable std::mutex m_Mutex;
    mutable std::condition_variable m_WaitHandle;
    /// The action that is running stays at the front.
    std::deque<kiln::Action> m_QueueTasks;
    bool m_IsThreadStop = false;
    bool m_HasEnded = false;
    /// Busy while anything is queued or running.
    kiln::PendingWork m_Pending{"the worker's actions", false};
    std::thread m_TaskThread;
};

}  // namespace zib
