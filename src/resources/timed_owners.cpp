#include "resources/timed_owners.h"

#include "core/util/utilities.h"

namespace zib {

void TimedOwners::Add(const Owner& owner, int32_t seconds) {
    m_Deadlines[owner] = Utilities::GetClientUTCTimeSecond() + seconds;
    if (!m_Checking.IsRunning()) m_Checking = kiln::StepRunner::Start(Check());
}

kiln::Routine TimedOwners::Check() {
    std::vector<Owner> expired;
    while (!m_Deadlines.empty()) {
        const double now = Utilities::GetClientUTCTimeSecond();
        auto entry = m_Deadlines.begin();
        for (size_t seen = 0; seen < kOwnerTimeOutFrameLimit && entry != m_Deadlines.end(); ++seen, ++entry) {
            if (entry->second <= now) expired.push_back(entry->first);
        }
        for (; !expired.empty(); expired.pop_back()) {
            Remove(expired.back());
            m_OnExpired(expired.back());
        }
        co_await kiln::NextFrame();
    }
}

}  // namespace zib
