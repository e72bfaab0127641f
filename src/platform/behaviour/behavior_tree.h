#pragma once

#include <memory>
#include <vector>

#include "platform/behaviour/behavior_tree_asset.h"
#include "platform/scene/component.h"

namespace kiln {

class BehaviorManager;

/// Runs one tree asset, one tick at a time, when its `BehaviorManager` ticks. Each component keeps the state of its own
/// tasks, so many may run one asset.
///
/// A running tree is enabled: its manager lists it. A pause keeps where the tasks stand, and the next enable goes on
/// from there; any other disable ends the running tasks, and the next enable starts from the root. A tree whose root
/// has ended disables itself. A task may disable this tree, or give it another asset, while it is being ticked: the
/// tick then ends at once, and the tasks above that one learn nothing of it.
class BehaviorTree final : public Behaviour {
public:
    static void Describe(Class<BehaviorTree>& type);

    const Ref<BehaviorTreeAsset>& ExternalBehavior() const { return m_Asset; }
    /// Ends what runs; the next enable runs the new asset.
    void SetExternalBehavior(Ref<BehaviorTreeAsset> asset);

    /// Does nothing without an asset, and while enabled.
    void EnableBehavior();
    void DisableBehavior(bool pause = false);
    bool IsEnabled() const { return m_Enabled; }
    bool IsPaused() const { return m_Paused; }
    /// How the last run of the root ended; running while it goes on, inactive before the first.
    TaskStatus ExecutionStatus() const { return m_Status; }

    /// Advances the running tasks. Instant tasks that follow each other all run within one tick.
    void Tick();

    /// Whether enabling the component enables the tree.
    bool startWhenEnabled = true;

private:
    friend class BehaviorManager;

    void OnEnable() override;
    void OnDisable() override { DisableBehavior(true); }
    void OnDestroy() override { DisableBehavior(); }

    TaskStatus Run(const TreeLayout& layout, int32_t index, uint64_t generation);
    /// Ends a task with its status, if it is still this run's.
    TaskStatus End(const TreeLayout& layout, int32_t index, TaskStatus status);
    void EndRunningTasks();
    void Unlist();

    Ref<BehaviorTreeAsset> m_Asset;
    std::shared_ptr<const TreeLayout> m_Layout;
    std::vector<TaskState> m_States;
    Handle<BehaviorManager> m_Manager;
    /// Counts the starts, stops and swaps, so that a tick learns when a task has done one of them.
    uint64_t m_Generation = 1;
    /// The generation that a tick is under way for; 0 for none.
    uint64_t m_TickingGeneration = 0;
    TaskStatus m_Status = TaskStatus::Inactive;
    bool m_Enabled = false;
    bool m_Paused = false;
};

}  // namespace kiln
