/*
 * Turns the bots' tree tasks into script calls. `ScriptAction` and `ScriptDetector` both go
 * through `CallScriptOf`, which converts a node's arguments by field type and asks
 * `ZibPlayInterfaceMgr`. The answer becomes an action's status or opens a detector's gate. What a
 * run must remember lives in `TaskState`, since the shapes are const and shared between nodes.
 */
#include "sequencing/bots/bot_task_bases.h"

#include "sequencing/bots/zib_play_interface_mgr.h"

namespace zib {

using namespace kiln;
using enum TaskStatus;

namespace {

/// The entries that are not empty, in brackets and unquoted; nil when there are none.
Value JoinParams(const Table& params) {
    std::string joined;
    for (size_t i = 1; i <= params.Length(); ++i) {
        const Value entry = params[i];
        if (entry.IsNil() || entry.Text().empty()) continue;
        // The first entry kept opens the bracket: "a", "", "b" gives "[a,b]".
        joined += joined.empty() ? "[" : ",";
        joined += entry.Text();
    }
    if (joined.empty()) return {};
    return joined + "]";
}

/// What a list that the file left out passes: an empty list of the scripts' own.
const Value& EmptyList() {
    static const Value empty = Table::NewList();
    return empty;
}

// `arguments` and the kind's `fields` run in parallel, so one index serves both.
Value ArgumentOf(const TaskNode& node, size_t index) {
    const Value& argument = node.arguments[index];
    switch (node.kind->fields[index].type) {
        case TaskFieldType::TextList: return argument.IsNil() ? Value() : JoinParams(argument.As<Table>());
        case TaskFieldType::IntegerList: return argument.IsNil() ? EmptyList() : argument;
        default: return argument;
    }
}

}  // namespace

bool CallScriptOf(const TaskNode& node) {
    Values arguments;
    for (size_t i = 0; i < node.arguments.size(); ++i) arguments.Add(ArgumentOf(node, i));
    return ZibPlayInterfaceMgr::Instance().CallInterface(node.kind->data, arguments).Or(false);
}

TaskStatus DoActionBase::OnUpdate(const TaskNode& node, TaskState&, BehaviorTree&) const {
    return DoAction(node);
}

void PassDetectorBase::OnStart(const TaskNode& node, TaskState& state, BehaviorTree&) const {
    state.first = DoDetector(node) ? Success : Failure;
}

bool PassDetectorBase::CanExecute(const TaskNode&, const TaskState& state) const {
    // Once the child has ended in `Success` or `Failure`, `second` stops it from running again.
    return state.first != Failure && (state.second == Inactive || state.second == Running);
}

void PassDetectorBase::OnChildExecuted(const TaskNode&, TaskState& state, TaskStatus child) const {
    state.second = child;
}

TaskStatus PassDetectorBase::OverrideStatus(const TaskNode&, const TaskState& state) const {
    return state.first == Failure ? Failure : state.second;
}

// A `second` left at `Success` would keep the child from running at the next start.
void PassDetectorBase::OnEnd(const TaskNode&, TaskState& state) const {
    state.first = Inactive;
    state.second = Inactive;
}

TaskStatus ScriptAction::DoAction(const TaskNode& node) const {
    if (node.kind->data.empty()) return Success;
    return CallScriptOf(node) ? Success : Failure;
}

bool ScriptDetector::DoDetector(const TaskNode& node) const {
    return CallScriptOf(node);
}

}  // namespace zib
