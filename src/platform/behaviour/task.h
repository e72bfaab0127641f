#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/value.h"

namespace kiln {

class BehaviorTree;
class EnumInfo;

/// Where a task stands. A task that is not running is inactive; one that has ended says how.
enum class TaskStatus : uint8_t { Inactive, Failure, Success, Running };

/// What changes while one task of a tree runs. The tree component keeps one for each task; the shapes give the fields
/// their meaning.
struct TaskState {
    TaskStatus status = TaskStatus::Inactive;
    /// A composite's next child.
    int32_t child = 0;
    TaskStatus first = TaskStatus::Inactive;
    TaskStatus second = TaskStatus::Inactive;
    double since = 0;
};

/// How a task's argument is written in a tree file, and what it becomes.
enum class TaskFieldType : uint8_t { Bool, Integer, Number, Text, IntegerList, TextList };

/// One argument of a kind of task: the name under which a tree file gives it, and the value when it does not.
struct TaskField {
    std::string_view name;
    TaskFieldType type = TaskFieldType::Bool;
    Value fallback;
    /// For an integer, or a list of them, that a file may also give by member names: `&enumInfoOf<E>`.
    const EnumInfo* const* members = nullptr;
    /// What the argument is for, as a phrase, for the reference.
    std::string_view meaning;
};

struct TaskNode;

/// What a family of tasks does. One shape serves many kinds, which differ only in their data. Shapes hold no state of
/// their own: what changes lives in the `TaskState` that each call is given.
///
/// A composite or a decorator runs its children by this protocol: while `CanExecute`, the child at `state.child` (a
/// decorator's only child) runs; each time one ends, `OnChildExecuted` hears how; once it may not go on,
/// `OverrideStatus` gives the task's own status.
class TaskShape {
public:
    enum class Role : uint8_t { Action, Composite, Decorator };

    virtual ~TaskShape() = default;
    virtual Role GetRole() const = 0;

    virtual void OnStart(const TaskNode& /*node*/, TaskState& /*state*/, BehaviorTree& /*tree*/) const {}
    /// Of an action. Running keeps it for the next tick.
    virtual TaskStatus OnUpdate(const TaskNode& /*node*/, TaskState& /*state*/, BehaviorTree& /*tree*/) const {
        return TaskStatus::Failure;
    }
    /// Also when a tree is stopped while the task runs.
    virtual void OnEnd(const TaskNode& /*node*/, TaskState& /*state*/) const {}

    virtual bool CanExecute(const TaskNode& /*node*/, const TaskState& /*state*/) const { return false; }
    virtual void OnChildExecuted(const TaskNode& /*node*/, TaskState& /*state*/, TaskStatus /*child*/) const {}
    virtual TaskStatus OverrideStatus(const TaskNode& /*node*/, const TaskState& state) const { return state.second; }
};

/// A kind of task as tree files name it. The engine gives a few; the game registers its own, in a source file:
///
///     KILN_REGISTRATION = TaskKind::Register({.name = "Wait", .shape = &waitShape, .fields = {{"seconds", ...}}});
struct TaskKind {
    static bool Register(TaskKind kind);
    /// Null for a name that nobody has registered.
    static const TaskKind* Find(std::string_view name);
    /// In the order of their names, for the reference.
    static std::vector<const TaskKind*> All();

    std::string_view name;
    const TaskShape* shape = nullptr;
    std::vector<TaskField> fields;
    /// What the shape needs to tell this kind from the others that share it, such as the script function it calls.
    std::string_view data;
    /// What a task of this kind does, in a line, for the reference.
    std::string_view meaning;
};

/// One task of a tree asset, shared by every component that runs the asset.
struct TaskNode {
    const TaskKind* kind = nullptr;
    std::string name;
    /// In the order of the kind's fields.
    std::vector<Value> arguments;
    /// Indices into the asset's tasks.
    std::vector<int32_t> children;
};

}  // namespace kiln
