/*
 * Runs posted jobs on a few threads that are started as needed. `Post` queues a job and wakes a
 * worker, which takes jobs from the front and runs them without the lock. The priority's number
 * caps how many run together, and the shutdown stage joins the threads.
 */
#include "platform/assets/background.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/immortal.h"
#include "platform/base/thread.h"
#include "platform/scene/frame.h"

namespace kiln {
namespace {

class Pool {
public:
    void Post(std::function<void()> job) {
        const std::scoped_lock lock(m_Mutex);
        m_Queue.push_back(std::move(job));
        // Starts a thread only when the work calls for one. With a limit of 2, the first job
        // starts one, a second job posted while the first is unfinished starts another, and a
        // third waits in the queue.
        if (m_Threads.size() < std::min(m_Busy + m_Queue.size(), Limit())) m_Threads.emplace_back(&Pool::Work, this);
        m_Changed.notify_one();
    }

    void Join() {
        {
            const std::scoped_lock lock(m_Mutex);
            m_Stopping = true;
            m_Queue.clear();
        }
        m_Changed.notify_all();
        // The lock is released by now, since workers need it to wake and to finish their jobs.
        // `m_Stopping` is reset only after the joins, or a worker could miss it and wait on.
        for (std::thread& thread : std::exchange(m_Threads, {})) thread.join();
        m_Stopping = false;
    }

    std::atomic<LoadingPriority> priority = LoadingPriority::Normal;

private:
    size_t Limit() const { return static_cast<size_t>(priority.load()); }

    void Work() {
        SetThreadName("Loading");
        std::unique_lock lock(m_Mutex);
        while (true) {
            // The limit is tested here too: after a change from 4 to 2, four threads may exist, of
            // which two must stay idle.
            m_Changed.wait(lock, [this] { return m_Stopping || (!m_Queue.empty() && m_Busy < Limit()); });
            if (m_Stopping) return;
            std::function<void()> job = std::move(m_Queue.front());
            m_Queue.pop_front();
            ++m_Busy;
            lock.unlock();
            // The exchange destroys the job and what it captured right here, while the mutex is
            // free, not after it is locked again.
            std::exchange(job, nullptr)();
            lock.lock();
            --m_Busy;
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<std::function<void()>> m_Queue;
    std::vector<std::thread> m_Threads;
    size_t m_Busy = 0;
    bool m_Stopping = false;
};

const FrameTask kJoin(Stage::Shutdown, [] { Immortal<Pool>().Join(); });

}  // namespace

LoadingPriority BackgroundLoading::Priority() {
    return Immortal<Pool>().priority;
}

void BackgroundLoading::SetPriority(LoadingPriority priority) {
    Immortal<Pool>().priority = priority;
}

void BackgroundLoading::Post(std::function<void()> job) {
    Immortal<Pool>().Post(std::move(job));
}

}  // namespace kiln
