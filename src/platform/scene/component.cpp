/*
 * Ties components to the scene object that owns them and moves behaviours through their life
 * cycle. Changes in the object's activity, the enabled flag and destruction meet in `Reconcile`,
 * which compares the wanted state with `m_Phase` and `m_Live` and sends the callbacks that are
 * due. Both fields change before the callback runs, so a callback may switch, deactivate or
 * destroy its own behaviour. A behaviour that goes live is handed to `Schedule`, which starts it
 * and calls it in its stages.
 */
#include "platform/scene/component.h"

#include "platform/base/log.h"
#include "platform/reflect/async.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"
#include "platform/scene/schedule.h"
#include "platform/scene/world.h"

namespace kiln {

GameObject& Component::GetGameObject() const {
    if (!m_Owner || IsDestroyed()) throw NullReferenceError("this {0} is on no scene object", ClassName());
    return *m_Owner;
}

Transform& Component::GetTransform() const {
    return GetGameObject().GetTransform();
}

RectTransform& Component::GetRectTransform() const {
    return GetGameObject().GetRectTransform();
}

std::string_view Component::Name() const {
    return GetGameObject().Name();
}

// Falls back to the class name where `Name` would throw, so a destroyed component can still be
// named in a log message.
std::string Component::ToString() const {
    return m_Owner && !IsDestroyed() ? Format("{0} ({1})", Name(), ClassName()) : ClassName();
}

void Component::TearDown() {
    if (m_Owner && !IsDestroyed()) m_Owner->RemoveComponent(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    // Only a real change is noted. `Reconcile` runs either way and sends nothing when no callback
    // is due.
    if (std::exchange(m_Enabled, enabled) != enabled && m_Owner) World::NoteSwitch(*m_Owner);
    Reconcile();
}

RoutineHandle Behaviour::StartRoutine(const Routine& routine) {
    if (m_Retiring || !GetGameObject().ActiveInHierarchy()) {
        Log::Error("A routine cannot start on {0}, which is inactive", *this);
        return {};
    }
    std::erase_if(m_Routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before its first step, which may deactivate the object.
    const RoutineHandle started = m_Routines.emplace_back(Schedule::Routines().Enqueue(routine));
    // `started` is a copy because this step may start more routines or stop them all, which
    // reallocates or empties the list.
    RoutineRunner::StepNow(started);
    return started;
}

void Behaviour::StopAllRoutines() {
    // The member is emptied before the first stop, so a routine started meanwhile goes into a
    // fresh list and the loop is not disturbed.
    for (const RoutineHandle& handle : std::exchange(m_Routines, {})) handle.Stop();
}

void Behaviour::JoinStage(Stage stage) {
    m_Stages |= BitOf(stage);
    // A behaviour that is not live needs nothing more: `Reconcile` adds it with its current
    // `m_Stages` when it goes live.
    if (m_Live) Schedule::Add(*this);
}

void Behaviour::Reconcile() {
    const auto isActive = [this] { return !m_Retiring && m_Owner && !IsDestroyed() && m_Owner->ActiveInHierarchy(); };
    if (m_Phase == Phase::Asleep && isActive()) {
        m_Phase = Phase::Waking;
        Guarded([this] { OnWake(); });
        // The phase is no longer `Waking` if `OnWake` destroyed the behaviour: `Retire` has then
        // set `Retired`, which must not be overwritten.
        if (m_Phase == Phase::Waking) m_Phase = Phase::Awake;
    }
    // This stands ahead of the early return because a disabled behaviour may have routines
    // running. Deactivating its object leaves `m_Live` false as before, yet must end them.
    if (!isActive()) StopAllRoutines();

    const bool live = m_Phase == Phase::Awake && m_Enabled && isActive();
    // `m_Live` is stored before the callback. If `OnEnable` calls `SetEnabled(false)`, the nested
    // call finds true, stores false and sends `OnDisable`; the outer call has nothing left to do.
    if (live == std::exchange(m_Live, live)) return;
    if (live) Schedule::Add(*this);
    Guarded([&] { live ? OnEnable() : OnDisable(); });
}

void Behaviour::Wake() {
    if (m_Phase != Phase::Asleep || m_Retiring || !m_Owner || IsDestroyed() || m_Owner->IsTemplate()) return;
    m_Phase = Phase::Waking;
    Guarded([this] { OnWake(); });
    if (m_Phase == Phase::Waking) m_Phase = Phase::Awake;
    // Sends `OnEnable` at once if the object is already active and the behaviour enabled;
    // otherwise a later call does.
    Reconcile();
}

bool Behaviour::Retire() {
    if (std::exchange(m_Retiring, true)) return false;
    // With `m_Retiring` set the behaviour counts as inactive, so this stops its routines and, if
    // it was live, sends `OnDisable` ahead of `OnDestroy`. One still asleep gets neither callback.
    Reconcile();
    if (IsAwake()) {
        m_Phase = Phase::Retired;
        Guarded([this] { OnDestroy(); });
    }
    return true;
}

void Behaviour::TearDown() {
    Retire();
    Component::TearDown();
}

void Component::Describe(Class<Component>& type) {
    type.Summary(
            "A part of one scene object, which owns it. Made by `GameObject::AddComponent`; its constructor cannot "
            "reach the object yet, and its destructor no longer can. The templates are defined in game_object.h.")
        .Property("gameObject", &Component::GetGameObject)
        .Doc("The `GameObject` that the component is on; throws once the component has been destroyed.")
        .Property("transform", &Component::GetTransform)
        .Doc("The `Transform` of the component's object.")
        .Property("name", &Component::Name,
                  [](Component& self, std::string name) { self.GetGameObject().SetName(name); })
        .Doc("The object's name.")
        .Property("tag", [](Component& self) { return self.GetGameObject().Tag(); })
        .Doc("The object's tag.");
    GameObject::DescribeSearches(type);
}

void Behaviour::Describe(Class<Behaviour>& type) {
    type.Summary("A component with a life cycle. An exception ends only the callback that threw it, and is logged.")
        .StoredProperty("enabled", &Behaviour::m_Enabled, &Behaviour::SetEnabled)
        .Doc("Whether the behaviour takes part in the frame's callbacks.")
        .Property("isActiveAndEnabled", &Behaviour::IsActiveAndEnabled)
        .Doc("True from `OnEnable` on, and false again from `OnDisable` on.")
        .Method("StartRoutine", &Behaviour::StartRoutine)
        .Doc(
            "Runs the routine to its first wait. It ends when the object is deactivated or this is destroyed, so it "
            "may use `this` freely; disabling does not end it. On an inactive object an error is logged and nothing "
            "starts.",
            {"routine"})
        .Method("StopRoutine", [](Behaviour&, const RoutineHandle& routine) { routine.Stop(); })
        .Doc("Stops one routine that this behaviour started.", {"routine"})
        .Method("StopAllRoutines", &Behaviour::StopAllRoutines)
        .Doc("Stops every routine that this behaviour started.");
}

KILN_CLASS(Component);
KILN_CLASS(Behaviour, Component);

}  // namespace kiln
