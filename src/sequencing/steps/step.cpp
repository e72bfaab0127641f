#include "sequencing/steps/step.h"

#include "core/log/debugger.h"

namespace zib {

using namespace kiln;

Handle<GameObject> StepContext::Resolve(const ExposedReference& reference) const {
    const auto found = m_References.find(reference.key);
    return found == m_References.end() ? nullptr : found->second;
}

void StepContext::Keep(const ExposedReference& reference) {
    if (reference.key.empty() || !m_Director) return;
    m_References[reference.key] = reference.Resolve(*m_Director);
}

RoutineHandle StepBehaviour::Host(const Routine& routine) {
    const Handle<PlayableDirector>& director = m_Context.Director();
    if (!director) return {};
    RoutineHandle handle = director->StartRoutine(routine);
    std::erase_if(m_Routines, [](const RoutineHandle& kept) { return !kept.IsRunning(); });
    if (handle.IsRunning()) m_Routines.push_back(handle);
    return handle;
}

void StepBehaviour::OnGraphStop() {
    // Taken first: stopping one may end the play of another step.
    const std::vector<RoutineHandle> running = std::move(m_Routines);
    for (const RoutineHandle& routine : running) routine.Stop();
}

StepBehaviour::~StepBehaviour() {
    for (const RoutineHandle& routine : m_Routines) routine.Stop();
}

std::string StepBehaviour::Name() const {
    return TypeInfo::Of(*this).Name();
}

void StepBehaviour::LogStart() const {
    Debugger::LogFormat("[{0}] Start {1}", Name(), Duration());
}

void StepBehaviour::LogStepError(std::string_view what) const {
    Debugger::LogErrorFormat("[{0}] Error: {1}", Name(), what);
}

}  // namespace zib
