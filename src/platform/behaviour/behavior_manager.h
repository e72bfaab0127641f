#pragma once

#include <deque>
#include <vector>

#include "platform/behaviour/behavior_tree.h"

namespace kiln {

/// Ticks the enabled trees: every frame, or only when asked. A tree joins the manager on its object or the nearest
/// ancestor that has one; else the first manager that woke, or a new one.
class BehaviorManager final : public Behaviour {
public:
    enum class UpdateIntervalType : uint8_t { EveryFrame, Manual };

    static void Describe(Class<BehaviorManager>& type);

    /// The first manager that woke and has not gone, or else a new one on an object of its own.
    static Handle<BehaviorManager> Current();

    UpdateIntervalType UpdateInterval() const { return m_UpdateInterval; }
    void SetUpdateInterval(UpdateIntervalType interval);

    /// Ticks each tree that was enabled when the tick began and still is, in the order in which they were enabled. A
    /// tree that a task ticks again from inside its own tick is passed over.
    void Tick();
    bool IsBehaviorEnabled(const BehaviorTree* tree) const;
    size_t EnabledCount() const { return m_Trees.size(); }

private:
    friend class BehaviorTree;

    void Add(BehaviorTree& tree);
    void Remove(const BehaviorTree& tree);

    void OnWake() override;
    void OnDestroy() override;
    void OnUpdate() override;

    static inline Handle<BehaviorManager> s_Current;

    std::vector<Handle<BehaviorTree>> m_Trees;
    /// One list for each depth of nested ticks, kept so that ticking allocates nothing.
    std::deque<std::vector<Handle<BehaviorTree>>> m_Snapshots;
    size_t m_Depth = 0;
    UpdateIntervalType m_UpdateInterval = UpdateIntervalType::EveryFrame;
};

}  // namespace kiln
