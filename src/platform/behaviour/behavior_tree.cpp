/*
 * Runs a behaviour tree by walking its layout recursively from the root on each tick. The layout
 * is constant and shared, while `m_States` holds this component's state for each task at the same
 * index. A run begins in `EnableBehavior`, which lists the tree with a manager, and finishes in
 * `Tick` when the root ends or in `DisableBehavior`. Tasks can call back into the component during
 * a tick, so each start, stop and swap raises `m_Generation`; a tick compares it with the number
 * it began with, and unwinds without touching the states once they differ.
 */
#include "platform/behaviour/behavior_tree.h"

#include "platform/base/log.h"
#include "platform/base/scope.h"
#include "platform/behaviour/behavior_manager.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"

namespace kiln {
namespace {

using enum TaskStatus;
using Role = TaskShape::Role;

}  // namespace

void BehaviorTree::SetExternalBehavior(Ref<BehaviorTreeAsset> asset) {
    // Comes before the swap, so that running or paused tasks get their `OnEnd` while their layout
    // and states still belong together.
    DisableBehavior();
    m_Asset = std::move(asset);
    ++m_Generation;
}

void BehaviorTree::EnableBehavior() {
    if (m_Enabled) return;
    // After a pause the old layout and states are kept, and the running tasks go on. Otherwise the
    // layout is fetched and the states start afresh, one for each task.
    if (!m_Paused || !m_Layout) {
        // An asset that was made empty, not read from a file, has nothing to run.
        if (!m_Asset || m_Asset->TaskCount() == 0) return;
        m_Layout = m_Asset->Layout();
        m_States.assign(m_Layout->tasks.size(), TaskState());
    }
    ++m_Generation;
    m_Paused = false;
    m_Enabled = true;
    m_Status = Running;
    m_Manager = GetComponentInParent<BehaviorManager>(true);
    if (!m_Manager) m_Manager = BehaviorManager::Current();
    m_Manager->Add(*this);
}

void BehaviorTree::DisableBehavior(bool pause) {
    // A pause needs an enabled tree. A plain disable also goes ahead on a paused one, whose tasks
    // are still running and have to be ended.
    if (!m_Enabled && (pause || !m_Paused)) return;
    ++m_Generation;
    Unlist();
    m_Enabled = false;
    if (pause) {
        m_Paused = true;
        return;
    }
    m_Paused = false;
    m_Status = Inactive;
    EndRunningTasks();
}

void BehaviorTree::Tick() {
    // Stops a task from ticking its own run again, but lets a new run through. If a run has
    // generation 2, a nested tick finds 2 in both fields and returns; once a task has disabled and
    // enabled the tree, the generation is 4 and the nested tick goes on.
    if (!m_Enabled || m_TickingGeneration == m_Generation) return;
    // A task may start this tree anew, which ticks it again from inside this tick; that is a run of its own.
    const ScopedValue ticking(m_TickingGeneration, m_Generation);
    // A task may restart the tree with another asset, which replaces `m_Layout`. This copy keeps
    // the nodes alive until the recursion has unwound.
    const std::shared_ptr<const TreeLayout> layout = m_Layout;
    const uint64_t generation = m_Generation;
    const TaskStatus status = Run(*layout, 0, generation);
    // When the generation has moved on, the flags and the status belong to whoever moved it, and
    // must not be overwritten here.
    if (m_Generation != generation || status == Running) return;

    ++m_Generation;
    Unlist();
    m_Enabled = false;
    m_Status = status;
}

// Returns `Inactive` when the run was interrupted, so a caller has to check `interrupted` before
// it uses the status or the states.
TaskStatus BehaviorTree::Run(const TreeLayout& layout, int32_t index, uint64_t generation) {
    const TaskNode& node = layout.tasks[index];
    const TaskShape& shape = *node.kind->shape;
    const auto interrupted = [&] { return m_Generation != generation; };
    // A task's start and update may call scripts, which may change this tree, its asset and its states: they work on a
    // copy of the state, which goes back only when the run is still the same.
    const auto call = [&](auto hook) {
        TaskState state = m_States[index];
        bool failed = false;
        try {
            hook(state);
        } catch (const std::exception& error) {
            Log::Error("{0}: the task \"{1}\" of kind {2} failed: {3}", layout.name, node.name, node.kind->name, error);
            failed = true;
        }
        // After an interruption `m_States` may have been reset, or refilled for a layout with
        // fewer tasks, where `index` would be out of range.
        if (!interrupted()) m_States[index] = state;
        return !failed;
    };

    // A task that is still running from an earlier tick skips its start and goes straight on to
    // its update or its children.
    if (m_States[index].status != Running) {
        m_States[index] = TaskState{.status = Running};
        const bool started = call([&](TaskState& state) { shape.OnStart(node, state, *this); });
        if (interrupted()) return Inactive;
        if (!started) return End(layout, index, Failure);
    }

    if (shape.GetRole() == Role::Action) {
        // Stands when `OnUpdate` throws, so a failing action ends with `Failure` and its parent
        // carries on from there.
        TaskStatus status = Failure;
        call([&](TaskState& state) { status = shape.OnUpdate(node, state, *this); });
        if (interrupted()) return Inactive;
        return status == Running ? Running : End(layout, index, status);
    }

    // Goes on to the next child within the same tick as long as children end at once. A running
    // child leaves the loop before `OnChildExecuted`, so the next tick comes back to the same
    // child.
    while (shape.CanExecute(node, m_States[index])) {
        const size_t child = shape.GetRole() == Role::Decorator ? 0 : static_cast<size_t>(m_States[index].child);
        // A negative `child` turns into a huge `size_t`, so it ends the loop as well.
        if (child >= node.children.size()) break;
        const TaskStatus status = Run(layout, node.children[child], generation);
        if (interrupted()) return Inactive;
        if (status == Running) return Running;
        shape.OnChildExecuted(node, m_States[index], status);
    }
    const TaskStatus status = shape.OverrideStatus(node, m_States[index]);
    return status == Running ? Running : End(layout, index, status);
}

TaskStatus BehaviorTree::End(const TreeLayout& layout, int32_t index, TaskStatus status) {
    // `OnEnd` still sees the state that the task finished with; the reset has to come after it.
    layout.tasks[index].kind->shape->OnEnd(layout.tasks[index], m_States[index]);
    m_States[index] = TaskState();
    return status;
}

void BehaviorTree::EndRunningTasks() {
    if (!m_Layout) return;
    // Children stand after their parents, so walking backwards ends the deepest first.
    for (size_t index = m_States.size(); index-- > 0;) {
        if (m_States[index].status == Running) End(*m_Layout, static_cast<int32_t>(index), Inactive);
    }
}

void BehaviorTree::Unlist() {
    // Empties `m_Manager` before the removal, which is also how a pass under way in the manager
    // learns that the tree has left. A manager that has gone needs no removal.
    if (const Handle<BehaviorManager> manager = std::exchange(m_Manager, nullptr)) manager->Remove(*this);
}

void BehaviorTree::OnEnable() {
    // Disabling the component pauses the tree, so enabling it again takes up the paused run
    // instead of starting from the root.
    if (startWhenEnabled) EnableBehavior();
}

void BehaviorTree::Describe(Class<BehaviorTree>& type) {
    type.Summary(
            "Runs one tree asset, one tick at a time, when its `BehaviorManager` ticks. Each component keeps the state "
            "of its own tasks, so many may run one asset.")
        .StoredProperty("externalBehavior", &BehaviorTree::m_Asset, &BehaviorTree::SetExternalBehavior)
        .Doc("Ends what runs; the next enable runs the new asset.")
        .StoredField("startWhenEnabled", &BehaviorTree::startWhenEnabled)
        .Doc("Whether enabling the component enables the tree.")
        .Property("isPaused", &BehaviorTree::IsPaused)
        .Doc("Whether it was disabled with a pause, so that the next enable goes on where its tasks stand.")
        .Property("executionStatus", &BehaviorTree::ExecutionStatus)
        .Doc("How the last run of the root ended; running while it goes on, inactive before the first.")
        .Method("EnableBehavior", &BehaviorTree::EnableBehavior)
        .Doc("Does nothing without an asset, and while enabled.")
        .Method("DisableBehavior", &BehaviorTree::DisableBehavior, {false})
        .Doc("Stops ticking the tree; with `pause` its tasks keep where they stand, otherwise the running ones end.",
             {"pause"});
}

KILN_CLASS(BehaviorTree, Behaviour);

}  // namespace kiln
