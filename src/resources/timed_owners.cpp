/*
 * Gives owners a deadline and runs a single routine, started by `Add` when none is running and
 * ending once the map is empty, that removes late owners and reports them.
 */
#include "resources/timed_owners.h"

#include "core/util/utilities.h"
#include "platform/base/log.h"

namespace zib {

void TimedOwners::Add(const Owner& owner, int32_t seconds) {
    _timeOutOwnerTimes[owner] = Utilities::GetClientUTCTimeSecond() + seconds;
    if (std::exchange(timeOutListEmpty, false)) kiln::StepRunner::Start(Check());
}

kiln::Routine TimedOwners::Check() {
    while (!_timeOutOwnerTimes.empty()) {
        const double now = Utilities::GetClientUTCTimeSecond();
        auto entry = _timeOutOwnerTimes.begin();
        for (size_t seen = 0; seen < ownerTimeOutFrameLimit && entry != _timeOutOwnerTimes.end(); ++seen, ++entry) {
            // Only collected here, because erasing would invalidate the iterator.
            if (entry->second <= now) m_TmpDestroyList.push_back(entry->first);
        }
        for (; !m_TmpDestroyList.empty(); m_TmpDestroyList.pop_back()) {
            // Removed before the callback, so that a callback may add the owner again with a new
            // deadline.
            Remove(m_TmpDestroyList.back());
            kiln::Guarded([this] { m_OnExpired(m_TmpDestroyList.back()); });
        }
        co_await kiln::NextFrame();
    }
    timeOutListEmpty = true;
}

}  // namespace zib
