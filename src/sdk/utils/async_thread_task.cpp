/*
 * Runs queued actions one by one on a worker thread. `AsyncRun` puts a pooled task in the queue
 * and signals; the loop wakes, empties the queue and returns tasks and dictionaries to their
 * pools. The queue and the wake-up event have separate locks, and neither is held while the worker
 * runs an action.
 */
#include "sdk/utils/async_thread_task.h"

#include "core/log/debugger.h"
#include "platform/base/thread.h"
#include "sdk/common/zeph_debug.h"

namespace zib::ZEPH::Scripts::Android::Utils {

using sdk::ZephDebug;

// The thread is declared last, so the locks, queue and pools that the loop uses exist before it
// starts.
AsyncThreadTask::AsyncThreadTask() : _mTaskThread([this] { WorkProc(); }) {}

// The flag falls before `Abort`, because when an action destroys this object on the worker, the
// loop resumes afterwards and must see it.
AsyncThreadTask::~AsyncThreadTask() {
    *_mAlive = false;
    Abort();
}

bool AsyncThreadTask::IsRunning() const {
    const std::scoped_lock lock(_mQueueLock);
    return _mTaskThread.joinable() && !_mHasEnded;
}

void AsyncThreadTask::AsyncRun(TaskAction action, const Dictionary* param) {
    {
        const std::scoped_lock lock(_mQueueLock);
        if (!_mTaskThread.joinable() || _mHasEnded) {
            // The action gets the caller's own dictionary here, not a copy.
            action(param);
            return;
        }
        std::shared_ptr<Dictionary> copy;
        if (param) {
            copy = _dicPool.Get();
            for (const auto& [key, value] : *param) (*copy)[key] = value;
        }
        std::shared_ptr<Task> task = _taskPool.Get();
        task->Action = std::move(action);
        task->Data = std::move(copy);
        _mQueueTasks.push_back(std::move(task));
    }
    Signal();
}

void AsyncThreadTask::Abort() {
    std::thread ending;
    {
        const std::scoped_lock lock(_mQueueLock);
        if (!_mTaskThread.joinable()) return;
        ZephDebug::Log("Call AsyncThreadTask Abort");
        _mIsThreadAbort = true;
        _mQueueTasks.clear();
        // Moving the thread out under the lock makes a second `Abort` return early. The join waits
        // until the lock is free, since the worker needs it in `TakeTask`.
        ending = std::move(_mTaskThread);
    }
    Signal();
    if (ending.get_id() == std::this_thread::get_id()) {
        ending.detach();
    } else {
        ending.join();
    }
}

void AsyncThreadTask::Signal() {
    const std::scoped_lock lock(_mEventLock);
    _mIsSignalled = true;
    _mWaitHandle.notify_one();
}

bool AsyncThreadTask::Wait() {
    std::unique_lock lock(_mEventLock);
    _mWaitHandle.wait(lock, [this] { return _mIsSignalled; });
    _mIsSignalled = false;
    return !_mIsThreadAbort;
}

std::shared_ptr<AsyncThreadTask::Task> AsyncThreadTask::TakeTask() {
    const std::scoped_lock lock(_mQueueLock);
    if (_mIsThreadAbort || _mQueueTasks.empty()) return nullptr;
    std::shared_ptr<Task> task = std::move(_mQueueTasks.front());
    _mQueueTasks.pop_front();
    return task;
}

void AsyncThreadTask::WorkProc() {
    kiln::SetThreadName(kThreadName);
    const std::shared_ptr<std::atomic<bool>> alive = _mAlive;
    try {
        while (Wait()) {
            // Signals do not add up: three tasks queued before the worker wakes leave one signal,
            // so each wake-up must drain the queue.
            while (const std::shared_ptr<Task> task = TakeTask()) {
                try {
                    task->Action(task->Data.get());
                } catch (const std::exception& failure) {
                    // Neither the task nor its dictionary goes back to its pool.
                    Debugger::LogErrorFormat("AsyncThreadTask Run Exception: {0}", failure.what());
                    if (!*alive) return;
                    continue;
                }
                // The action ended this worker's owner, and with it this object: the thread was let go.
                if (!*alive) return;
                if (task->Data) {
                    // `AsyncRun` only adds keys, so leftovers would leak into a later task's
                    // parameters.
                    task->Data->clear();
                    _dicPool.Release(std::move(task->Data));
                }
                task->Action = {};
                _taskPool.Release(task);
            }
        }
    } catch (const std::exception& failure) {
        Debugger::LogErrorFormat("WorkProcess Exception: {0}", failure.what());
        ZephDebug::Log("DetachCurrentThread AsyncThreadTask End");
    }
    _mHasEnded = true;
    ZephDebug::Log("AsyncThreadTask End");
}

}  // namespace zib::ZEPH::Scripts::Android::Utils
