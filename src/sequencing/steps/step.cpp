/*
 * Implements what the step kinds share: looking up scene objects, hosting routines, logging and
 * loading effects. `CreatePlayable` fills the context through `Keep` before `OnBuild` runs, and
 * later lookups read that table, not the director. Hosted routines are stopped at the graph's
 * stop, or at the latest by the destructor.
 */
#include "sequencing/steps/step.h"

#include "core/log/debugger.h"
#include "core/util/utilities.h"

namespace zib {

using namespace kiln;

Handle<GameObject> StepContext::Resolve(const ExposedReference& reference) const {
    const auto found = m_References.find(reference.key);
    return found == m_References.end() ? nullptr : found->second;
}

void StepContext::Keep(const ExposedReference& reference) {
    // An unbound reference has an empty key; storing nothing for it makes `Resolve` answer null.
    if (reference.key.empty() || !m_Director) return;
    m_References[reference.key] = reference.Resolve(*m_Director);
}

int StepContext::CallAndRetInt(const std::string& name, int argument) const {
    return Utilities::TryParseInt(CallAndRet(name, argument));
}

RoutineHandle StepBehaviour::Host(const Routine& routine) {
    const Handle<PlayableDirector>& director = m_Context.Director();
    if (!director) return {};
    RoutineHandle handle = director->StartRoutine(routine);
    // Finished routines are dropped at each call, so the list does not grow over a long play. One
    // that ends within `StartRoutine` is never listed.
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
    // Catches routines still listed when the behaviour goes; they may use `this`.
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

bool StepBehaviour::ResolveObjPath(const Handle<GameObject>& authored, std::string_view path) {
    m_Bound = authored;
    // A missing `authored` also returns true, with nothing bound, and `LoadEffect` reports it.
    if (path.empty() || !authored) return true;
    const Handle<Transform> child = authored->GetTransform().Find(path);
    m_Bound = child ? Handle<GameObject>(child->GetGameObject()) : nullptr;
    if (!m_Bound) LogStepError(Format("ObjPath {0} is not found under {1}!", path, authored->Name()));
    return bool(m_Bound);
}

bool StepBehaviour::InRange(int index, size_t count, std::string_view what) const {
    // The sign is tested before the cast, which would turn -1 into a huge number.
    if (index >= 0 && static_cast<size_t>(index) < count) return true;
    LogStepError(Format("{0} {1} is out of range!", what, index));
    return false;
}

std::optional<int> StepBehaviour::LoadEffect(const SpawnFields& fields, Vector3 scale) {
    if (!m_Bound) {
        LogStepError("BindObject is null!");
        return std::nullopt;
    }
    FXEffectManager& effects = FXEffectManager::Instance();
    const int id = effects.GetNewInstanceId();
    if (id == 0) {
        LogStepError("GetNewInstanceId Fail!");
        return std::nullopt;
    }
    // The load may end after the play, or the graph, is over; the behaviour stays until it has.
    const auto loaded = [self = Ref<StepBehaviour>(this)](int fxId, const Handle<GameObject>& effect) {
        // A failed load gives no object, so the hook is not called.
        if (effect) self->OnEffectLoaded(fxId, effect);
    };
    return effects.LoadFX(id, fields.FxPath, Owner(m_Bound), fields.PosOffset, fields.Rotation, scale,
                          fields.Layer._layer, loaded);
}

}  // namespace zib
