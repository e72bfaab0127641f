#pragma once

#include "platform/base/async/routine.h"
#include "resources/owner.h"

namespace zib {

/// Owners with a deadline. Each frame looks at the first few only, so one further down waits its turn. It must last as
/// long as the process.
class TimedOwners {
public:
    static constexpr size_t kOwnerTimeOutFrameLimit = 10;

    explicit TimedOwners(kiln::Callback<void(const Owner&)> onExpired) : m_OnExpired(std::move(onExpired)) {}

    /// An owner that has a deadline already keeps its place.
    void Add(const Owner& owner, int32_t seconds);
    void Remove(const Owner& owner) { m_Deadlines.erase(owner); }

private:
    kiln::Routine Check();

    kiln::Callback<void(const Owner&)> m_OnExpired;
    kiln::OrderedMap<Owner, double> m_Deadlines;  ///< In seconds since 1970.
    kiln::RoutineHandle m_Checking;
};

}  // namespace zib
