#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <variant>

#include "platform/base/clock.h"
#include "platform/base/pending_work.h"

namespace kiln {

/// The numbers are how many files are read at a time.
enum class LoadingPriority { Normal = 2, High = 4 };

/// The threads that read and decode content. They start on demand and are joined at quit. Used from the main thread.
class BackgroundLoading {
public:
    static LoadingPriority Priority();
    static void SetPriority(LoadingPriority priority);

    /// `job` must not throw. One that has not begun at quit is dropped.
    static void Post(std::function<void()> job);
};

/// Work on the loading threads, and its result. Dropping it does not wait.
template <class T>
class Job {
public:
    Job() = default;

    /// `what` names it when it keeps a scripted run waiting too long.
    explicit Job(std::function<T()> work, std::string what = "a load") {
        const auto task = std::make_shared<std::packaged_task<Outcome()>>([work = std::move(work)]() -> Outcome {
            try {
                return work();
            } catch (const std::exception&) {
                return std::current_exception();
            }
        });
        m_Result = task->get_future();
        BackgroundLoading::Post([task, pending = std::make_shared<PendingWork>(std::move(what))] {
            (*task)();
            pending->Finish();
        });
    }

    /// True from the start until `Take`.
    explicit operator bool() const { return m_Result.valid(); }

    /// In a scripted run, never in the frame that began it, so that the frame's end has waited for it.
    bool IsReady() const {
        if (PendingWork::IsAwaited() && Time::FrameCount() <= m_Frame) return false;
        return m_Result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    /// Waits for the result, or throws what the work threw.
    T Take() {
        Outcome outcome = m_Result.get();
        if (const auto* failure = std::get_if<std::exception_ptr>(&outcome)) std::rethrow_exception(*failure);
        return std::get<T>(std::move(outcome));
    }

private:
    /// A failure travels as a value, so that it is handed over whole and the two threads never share it.
    using Outcome = std::variant<T, std::exception_ptr>;

    std::future<Outcome> m_Result;
    int64_t m_Frame = Time::FrameCount();
};

}  // namespace kiln
