#pragma once

#include <string>
#include <vector>

#include "platform/base/async/routine.h"
#include "platform/base/object.h"
#include "platform/base/pool.h"
#include "platform/reflect/fwd.h"
#include "platform/scene/frame.h"

namespace kiln {

class Behaviour;
class GameObject;
class RectTransform;
class Transform;

/// A part of one scene object, which owns it. Made by `GameObject::AddComponent`; its constructor cannot reach the
/// object yet, and its destructor no longer can. The templates are defined in game_object.h.
class Component : public Object {
public:
    static void Describe(Class<Component>& type);

    /// Throws once the component has been destroyed.
    GameObject& GetGameObject() const;
    Transform& GetTransform() const;
    /// Throws when the object has a plain transform.
    RectTransform& GetRectTransform() const;
    std::string_view Name() const;
    std::string ToString() const override;

    template <class T>
    Handle<T> GetComponent() const;
    template <class T>
    Handle<T> GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const;

protected:
    void TearDown() override;

private:
    friend class Behaviour;
    friend class GameObject;
    friend class TreeBuilder;

    virtual Behaviour* AsBehaviour() { return nullptr; }

    GameObject* m_Owner = nullptr;
};

/// A component with a life cycle. An exception ends only the callback that threw it, and is logged.
///
/// `OnWake` comes once, when the object is first active in the hierarchy, and `OnEnable` right after it: both inside
/// the call that instantiated or activated the object, or added the component. `OnStart` comes once, before the first
/// update. `OnDisable` always precedes `OnDestroy`, which comes only to a behaviour that woke.
class Behaviour : public Component {
public:
    static void Describe(Class<Behaviour>& type);

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` on, and false again from `OnDisable` on.
    bool IsActiveAndEnabled() const { return m_Live; }
    /// True from `OnWake` on.
    bool IsAwake() const { return m_Phase != Phase::Asleep; }
    /// Sends `OnWake` now, even on an inactive object, for one that is used before it is first active; `OnEnable`
    /// waits for the object. Nothing for one that has woken, or is part of a template.
    void Wake();

    /// Runs the routine to its first wait. It ends when the object is deactivated or this is destroyed, so it may use
    /// `this` freely; disabling does not end it. On an inactive object an error is logged and nothing starts.
    RoutineHandle StartRoutine(const Routine& routine);
    void StopAllRoutines();

protected:
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    /// A clip has just written one of this behaviour's fields.
    virtual void OnAnimated() {}

    // These come to an awake behaviour on an active object, enabled or not.
    /// This object or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}
    /// A direct child was added, removed or moved among its siblings.
    virtual void OnChildrenChanged() {}
    /// The rect transform's size or pivot has changed.
    virtual void OnRectChanged() {}
    /// A direct child was switched on or off, or has another size or pivot.
    virtual void OnChildLayoutChanged() {}

    /// Asks for `OnStage` in that stage of every frame in which this is active and enabled. The stage calls its
    /// behaviours in the order in which they joined; one that joins while the stage runs is first called in the next
    /// frame. Leaving and joining again is cheap, so a behaviour with nothing to do can leave until it has.
    void JoinStage(Stage stage);
    void LeaveStage(Stage stage) { m_Stages &= ~BitOf(stage); }
    virtual void OnStage(Stage /*stage*/) {}

    void TearDown() override;

private:
    friend class ClipMixer;
    friend class Frame;
    friend class GameObject;
    friend class RectTransform;
    friend class Schedule;
    friend class World;

    enum class Phase : uint8_t { Asleep, Waking, Awake, Retired };

    static constexpr uint16_t BitOf(Stage stage) { return 1 << static_cast<int>(stage); }

    // Override these freely. They are private so that no override can call them: a behaviour that has none leaves the
    // stage at its first call and costs nothing from then on.
    virtual void OnUpdate() { LeaveStage(Stage::Update); }
    virtual void OnLateUpdate() { LeaveStage(Stage::LateUpdate); }

    Behaviour* AsBehaviour() final { return this; }
    /// Sends the callbacks that the object's activity and the enabled flag call for. Safe to re-enter.
    void Reconcile();
    /// Disables, and sends `OnDestroy`. False when that had been done before.
    bool Retire();

    std::vector<RoutineHandle, PoolAllocator<RoutineHandle>> m_Routines;
    uint16_t m_Stages = BitOf(Stage::Update) | BitOf(Stage::LateUpdate);
    uint16_t m_Listed = 0;
    Phase m_Phase = Phase::Asleep;
    bool m_Enabled = true;
    bool m_Live = false;
    bool m_Started = false;
    bool m_Retiring = false;
};

}  // namespace kiln
