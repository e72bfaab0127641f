#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/base/callback.h"
#include "platform/base/ordered_map.h"
#include "platform/reflect/value.h"
#include "sdk/utils/simple_object_pool.h"

namespace zib::ZEPH::Scripts::Android::Utils {

/// The parameters that travel with a queued task.
using Dictionary = kiln::OrderedMap<std::string, kiln::Value>;

/// The SDK bridge's worker "BILogThread": runs queued actions one at a time, in the order queued, off the caller's
/// thread. Distinct from the client's own `AsyncThreadTask`. Once it is aborted, or its loop has failed, actions run at
/// once on the caller's thread.
class AsyncThreadTask {
public:
    static constexpr char kThreadName[] = "BILogThread";
    static constexpr int kPoolSize = 100;

    /// Takes the task's own copy of the parameters, or null.
    using TaskAction = kiln::Callback<void(const Dictionary* data)>;

    /// Starts the thread.
    AsyncThreadTask();
    AsyncThreadTask(const AsyncThreadTask&) = delete;
    /// Aborts.
    ~AsyncThreadTask();

    /// Any thread. Queues the action with a private copy of `param`, or runs it at once when the worker is gone.
    void AsyncRun(TaskAction action, const Dictionary* param);
    /// Drops what is queued and stops the thread, and waits for it unless called from it. Later actions run at once.
    void Abort();

    bool IsRunning() const;
    int PooledDictionaries() const { return _dicPool.CountHeld(); }

private:
    struct Task {
        TaskAction Action;
        std::shared_ptr<Dictionary> Data;
    };

    void WorkProc();
    /// The next task, or null when stopped or out of work.
    std::shared_ptr<Task> TakeTask();
    void Signal();
    /// False when stopped.
    bool Wait();

    // Recursive: an action that runs inline under it may queue again.
    mutable std::recursive_mutex _mQueueLock;
    std::deque<std::shared_ptr<Task>> _mQueueTasks;

    // The event lives as long as the object, because `AsyncRun` and `Abort` may signal it while the loop ends.
    std::mutex _mEventLock;
    std::condition_variable _mWaitHandle;
    bool _mIsSignalled = false;

    std::atomic<bool> _mIsThreadAbort = false;
    std::atomic<bool> _mHasEnded = false;
    SimpleObjectPool<Dictionary> _dicPool{kPoolSize};
    SimpleObjectPool<Task> _taskPool{kPoolSize};
    /// Shared with the loop: an action may let go of the last hold on what owns this worker, which then ends inside
    /// the action, and the loop must touch nothing of it after that.
    std::shared_ptr<std::atomic<bool>> _mAlive = std::make_shared<std::atomic<bool>>(true);
    std::thread _mTaskThread;
};

}  // namespace zib::ZEPH::Scripts::Android::Utils

namespace zib::sdk {
namespace utils = ZEPH::Scripts::Android::Utils;
}  // namespace zib::sdk
