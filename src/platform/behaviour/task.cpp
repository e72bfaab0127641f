/*
 * Supplies the four basic task shapes and the registry that finds a kind of task by its name. The
 * registrations at the end bind each shape to a name and its fields. A composite or decorator
 * shape never runs a child itself: its caller asks CanExecute, reports the child's result to
 * OnChildExecuted and at last takes OverrideStatus, while the progress stays in the TaskState that
 * is passed in.
 */
#include "platform/behaviour/task.h"

#include <algorithm>

#include "platform/base/clock.h"
#include "platform/base/immortal.h"
#include "platform/base/ordered_map.h"
#include "platform/reflect/class.h"

namespace kiln {
namespace {

using enum TaskStatus;

struct Registry {
    TextMap<TaskKind> byName;
};

/// Runs its children in turn until one fails.
class SequenceShape final : public TaskShape {
public:
    Role GetRole() const override { return Role::Composite; }

    // Until a child has ended, second is Inactive and only the child count can stop the sequence.
    // When the second of three children fails, child is 2 and second is Failure, so the third does
    // not run. Without children this is false at once, and OverrideStatus gives Success.
    bool CanExecute(const TaskNode& node, const TaskState& state) const override {
        return state.child < static_cast<int32_t>(node.children.size()) && state.second != Failure;
    }

    void OnChildExecuted(const TaskNode&, TaskState& state, TaskStatus child) const override {
        state.second = child;
        ++state.child;
    }

    TaskStatus OverrideStatus(const TaskNode&, const TaskState& state) const override {
        return state.second == Failure ? Failure : Success;
    }
};

/// Runs its children in turn until one succeeds.
class SelectorShape final : public TaskShape {
public:
    Role GetRole() const override { return Role::Composite; }

    // Here second holds the latest child's result, so one success ends the run although children
    // remain. Without children, OverrideStatus gives Failure.
    bool CanExecute(const TaskNode& node, const TaskState& state) const override {
        return state.child < static_cast<int32_t>(node.children.size()) && state.second != Success;
    }

    void OnChildExecuted(const TaskNode&, TaskState& state, TaskStatus child) const override {
        state.second = child;
        ++state.child;
    }

    TaskStatus OverrideStatus(const TaskNode&, const TaskState& state) const override {
        return state.second == Success ? Success : Failure;
    }
};

/// Runs its child once, and turns success into failure and failure into success.
class InverterShape final : public TaskShape {
public:
    Role GetRole() const override { return Role::Decorator; }

    // Inactive means that the child has not ended yet; a recorded result closes this gate and so
    // limits the child to one run.
    bool CanExecute(const TaskNode&, const TaskState& state) const override { return state.second == Inactive; }
    void OnChildExecuted(const TaskNode&, TaskState& state, TaskStatus child) const override { state.second = child; }

    TaskStatus OverrideStatus(const TaskNode&, const TaskState& state) const override {
        return state.second == Success ? Failure : Success;
    }
};

/// Succeeds once its seconds of game time have passed since it started.
class WaitShape final : public TaskShape {
public:
    Role GetRole() const override { return Role::Action; }

    void OnStart(const TaskNode&, TaskState& state, BehaviorTree&) const override { state.since = Time::PreciseNow(); }

    // Started at 12.5 with 1 second to wait, it keeps running until the clock reads 13.5; with 0
    // it succeeds at its first update. Index 0 is the place of "seconds" in the kind's field list,
    // so a field put before it would change what is read.
    TaskStatus OnUpdate(const TaskNode& node, TaskState& state, BehaviorTree&) const override {
        return Time::PreciseNow() - state.since >= node.arguments[0].Number() ? Success : Running;
    }
};

// One constant object can serve many nodes and trees, because a shape writes only to the TaskState
// it is given.
const SequenceShape kSequence;
const SelectorShape kSelector;
const InverterShape kInverter;
const WaitShape kWait;

}  // namespace

// The kind's name and meaning are views, so their text must outlive the registry, as literals do.
// Failures throw; the constant result lets the call stand as an initializer.
bool TaskKind::Register(TaskKind kind) {
    if (!kind.shape) throw ArgumentError("the task kind \"{0}\" has no shape", kind.name);
    // An existing entry is not overwritten, so a duplicate name throws and the first kind stays.
    if (!Immortal<Registry>().byName.emplace(kind.name, kind).second) {
        throw ArgumentError("two kinds of task are named \"{0}\"", kind.name);
    }
    return true;
}

const TaskKind* TaskKind::Find(std::string_view name) {
    return FindIn(Immortal<Registry>().byName, name);
}

std::vector<const TaskKind*> TaskKind::All() {
    std::vector<const TaskKind*> kinds;
    // Bound by reference, so that the pointers lead to the registry's own entries and not to loop
    // copies.
    for (const auto& [name, kind] : Immortal<Registry>().byName) kinds.push_back(&kind);
    std::ranges::sort(kinds, {}, &TaskKind::name);
    return kinds;
}

KILN_REGISTRATION = TaskKind::Register(
    {.name = "Sequence",
     .shape = &kSequence,
     .meaning = "Runs its children in turn until one fails; it fails when one did, and succeeds otherwise."});
KILN_REGISTRATION = TaskKind::Register(
    {.name = "Selector",
     .shape = &kSelector,
     .meaning = "Runs its children in turn until one succeeds; it succeeds when one did, and fails otherwise."});
KILN_REGISTRATION = TaskKind::Register(
    {.name = "Inverter",
     .shape = &kInverter,
     .meaning = "Runs its child once, and turns its success into failure and its failure into success."});
KILN_REGISTRATION = TaskKind::Register({.name = "Wait",
                                        .shape = &kWait,
                                        .fields = {{.name = "seconds",
                                                    .type = TaskFieldType::Number,
                                                    .fallback = 1.0,
                                                    .meaning = "of game time, from the task's start"}},
                                        .meaning = "Keeps running until its seconds have passed, then succeeds."});

KILN_ENUM(TaskStatus, Inactive, Failure, Success, Running);
KILN_ENUM_SUMMARY(TaskStatus,
                  "Where a task stands. A task that is not running is inactive; one that has ended says how.",
                  "Inactive: Not started yet, or stopped before it ended; a tree that was disabled for good reads so.",
                  "Failure: It ended and failed; a tree whose root fails stops there.",
                  "Success: It ended and succeeded; a tree whose root succeeds stops there.",
                  "Running: Under way: it is ticked again at its tree's next tick.");

}  // namespace kiln
