#pragma once

#include "platform/base/async/routine.h"
#include "resources/owner.h"

namespace zib {

/// Owners with a deadline. Each frame looks at the first few only, so one further down waits its turn. It must last as
/// long as the process.
class TimedOwners {
public:
    static constexpr size_t ownerTimeOutFrameLimit = 10;

    explicit TimedOwners(kiln::Callback<void(const Owner&)> onExpired) : m_OnExpired(std::move(onExpired)) {}

    /// An owner that has a deadline already keeps its place.
    void Add(const Owner& owner, int32_t seconds);
    void Remove(const Owner& owner) { _timeOutOwnerTimes.erase(owner); }

private:
    kiln::Routine Check();

    kiln::Callback<void(const Owner&)> m_OnExpired;
    kiln::OrderedMap<Owner, double> _timeOutOwnerTimes;  ///< In seconds since 1970.
    std::vector<Owner> m_TmpDestroyList;
    bool timeOutListEmpty = true;  ///< No check is running.
};

}  // namespace zib
