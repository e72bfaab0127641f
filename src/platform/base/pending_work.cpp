/*
 * Keeps one list of all pending work, which workers mark busy or finished and the main thread
 * waits on at the end of a frame. One mutex guards the list and the flags of its members, and
 * `quieter` wakes the waiting thread when work finishes or goes away. Work that outlasts the
 * patience is given up for good.
 */
#include "platform/base/pending_work.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/base/clock.h"
#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace kiln {

struct PendingList {
    // Needs `mutex` held, as does `GiveUp`.
    bool IsAwaitingAny() const {
        return std::ranges::any_of(members,
                                   [](const PendingWork* work) { return work->m_IsBusy && !work->m_IsGivenUp; });
    }

    /// Marks what is still busy, and names it.
    std::vector<std::string> GiveUp() {
        std::vector<std::string> names;
        for (PendingWork* const work : members) {
            // Only busy work is marked, and work marked earlier is skipped, so each is named once
            // at most.
            if (!work->m_IsBusy || std::exchange(work->m_IsGivenUp, true)) continue;
            names.push_back(work->m_What);
        }
        return names;
    }

    void SetBusy(PendingWork& work, bool isBusy) {
        const std::scoped_lock lock(mutex);
        work.m_IsBusy = isBusy;
        if (!isBusy) quieter.notify_all();
    }

    std::mutex mutex;
    std::condition_variable quieter;
    std::vector<PendingWork*> members;
    /// Read and written on the main thread only.
    double patience = 0;
};

namespace {

PendingList& List() {
    return Immortal<PendingList>();
}

}  // namespace

PendingWork::PendingWork(std::string what, bool isBusy) : m_What(std::move(what)), m_IsBusy(isBusy) {
    const std::scoped_lock lock(List().mutex);
    List().members.push_back(this);
}

PendingWork::~PendingWork() {
    PendingList& list = List();
    const std::scoped_lock lock(list.mutex);
    std::erase(list.members, this);
    // The work that went may have been the last one awaited.
    list.quieter.notify_all();
}

void PendingWork::Finish() {
    List().SetBusy(*this, false);
}

void PendingWork::Resume() {
    // Leaves `m_IsGivenUp` as it is: work once given up is not awaited again after it resumes.
    List().SetBusy(*this, true);
}

bool PendingWork::IsAwaited() {
    return List().patience > 0;
}

void PendingWork::AwaitFrom(double patienceSeconds) {
    List().patience = std::max(patienceSeconds, 0.0);
}

void PendingWork::AwaitAll() {
    PendingList& list = List();
    if (!IsAwaited()) return;
    std::unique_lock lock(list.mutex);
    const std::chrono::duration<double> patience(list.patience);
    // The wait lets go of the mutex, so that `Finish` can take it, and returns at once when
    // nothing is awaited.
    if (list.quieter.wait_for(lock, patience, [&] { return !list.IsAwaitingAny(); })) return;
    // Still under the lock, so work that finished in time is not named. The names are copies,
    // since the work may be gone once the lock is released, and logging then holds up no worker.
    const std::vector<std::string> names = list.GiveUp();
    lock.unlock();
    Log::Notice("Frame {0} goes on without waiting any longer for {1}: it took more than {2} s", Time::FrameCount(),
                Join(names, ", "), list.patience);
}

}  // namespace kiln
