/*
 * Keeps a list of the enabled behaviour trees and advances them, one pass for each `Tick`. A tree
 * adds itself when it is enabled and takes itself off when it is disabled or its root ends, so the
 * list can change in the middle of a pass, and `Tick` walks a copy. In the `EveryFrame` mode the
 * pass comes from the update stage; in the `Manual` mode the manager leaves that stage and waits
 * for a call. A static handle holds the manager for trees that find none above them: waking fills
 * it if it is empty, and destruction empties it again.
 */
#include "platform/behaviour/behavior_manager.h"

#include "platform/base/scope.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"

namespace kiln {

Handle<BehaviorManager> BehaviorManager::Current() {
    if (s_Current) return s_Current;
    const Handle<BehaviorManager> manager = GameObject::Create("BehaviorManager")->AddComponent<BehaviorManager>();
    s_Current = manager;
    return manager;
}

void BehaviorManager::SetUpdateInterval(UpdateIntervalType interval) {
    m_UpdateInterval = interval;
    if (interval == UpdateIntervalType::EveryFrame) {
        JoinStage(Stage::Update);
    } else {
        LeaveStage(Stage::Update);
    }
}

void BehaviorManager::Tick() {
    // A tree's task may tick again, and each depth walks a list of its own.
    if (m_Snapshots.size() <= m_Depth) m_Snapshots.emplace_back();
    // This reference must survive a nested tick that appends another list. A deque's
    // `emplace_back` leaves references to its elements valid, where a vector's could move them.
    std::vector<Handle<BehaviorTree>>& snapshot = m_Snapshots[m_Depth];
    snapshot.assign(m_Trees.begin(), m_Trees.end());
    {
        const ScopedValue depth(m_Depth, m_Depth + 1);
        for (const Handle<BehaviorTree>& tree : snapshot) {
            // A tree that ran earlier in this pass may have disabled, destroyed or re-homed this
            // one. `Unlist` empties `m_Manager`, so the comparison passes over a tree that has
            // left since the copy was made.
            if (tree && tree->m_Manager.Get() == this) tree->Tick();
        }
    }
    // Drops the handles but keeps the capacity for the next pass at this depth.
    snapshot.clear();
}

bool BehaviorManager::IsBehaviorEnabled(const BehaviorTree* tree) const {
    return tree && std::ranges::any_of(m_Trees, [tree](const Handle<BehaviorTree>& held) { return held == tree; });
}

void BehaviorManager::Add(BehaviorTree& tree) {
    m_Trees.emplace_back(&tree);
}

void BehaviorManager::Remove(const BehaviorTree& tree) {
    std::erase_if(m_Trees, [&tree](const Handle<BehaviorTree>& held) { return held == &tree; });
}

void BehaviorManager::OnWake() {
    if (!s_Current) s_Current = this;
    // The field's value alone joins no stage; going through the setter makes the stored interval
    // take effect.
    SetUpdateInterval(m_UpdateInterval);
}

void BehaviorManager::OnDestroy() {
    // Another manager may hold the place, and must keep it when this one goes.
    if (s_Current.Get() == this) s_Current = nullptr;
    m_Trees.clear();
}

void BehaviorManager::OnUpdate() {
    Tick();
}

void BehaviorManager::Describe(Class<BehaviorManager>& type) {
    type.Summary(
            "Ticks the enabled trees: every frame, or only when asked. A tree joins the manager on its object or the "
            "nearest ancestor that has one; else the first manager that woke, or a new one.")
        .StoredProperty("updateInterval", &BehaviorManager::m_UpdateInterval, &BehaviorManager::SetUpdateInterval)
        .Doc("Whether it ticks every frame or only when `Tick` is called, a `BehaviorManager.UpdateIntervalType`.")
        .Method("Tick", &BehaviorManager::Tick)
        .Doc(
            "Ticks each tree that was enabled when the tick began and still is, in the order in which they were "
            "enabled. A tree that a task ticks again from inside its own tick is passed over.")
        .Method("IsBehaviorEnabled", &BehaviorManager::IsBehaviorEnabled)
        .Doc("Whether the tree is enabled and listed by this manager.", {"tree"});
}

using UpdateIntervalType = BehaviorManager::UpdateIntervalType;
KILN_ENUM(UpdateIntervalType, EveryFrame, Manual);
KILN_ENUM_SUMMARY(UpdateIntervalType, "Whether behaviour trees advance every frame or only when ticked.",
                  "EveryFrame: The manager ticks its trees once in every frame's update.",
                  "Manual: The trees advance only when a script calls the manager's `Tick`.");
KILN_CLASS(BehaviorManager, Behaviour);

}  // namespace kiln
