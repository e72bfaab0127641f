#include "launcher/states/zidare_state.h"

#include "launcher/zidare.h"

namespace zib {

void ZidareState::Run(const kiln::Routine& routine) {
    // Noted before it runs, because its first step may already end the state.
    m_Routines.emplace_back(routine.State());
    m_Zidare.StartRoutine(routine);
}

void ZidareState::TearDown() {
    for (const kiln::RoutineHandle& routine : std::exchange(m_Routines, {})) routine.Stop();
}

}  // namespace zib
