#pragma once

#include "platform/behaviour/task.h"

namespace zib {

/// The action that every bot task of that kind is: its update gives the status of `DoAction`.
class DoActionBase : public kiln::TaskShape {
public:
    Role GetRole() const final { return Role::Action; }

    kiln::TaskStatus OnUpdate(const kiln::TaskNode& node, kiln::TaskState& state, kiln::BehaviorTree& tree) const final;

protected:
    virtual kiln::TaskStatus DoAction(const kiln::TaskNode& /*node*/) const { return kiln::TaskStatus::Failure; }
};

/// A gate over one child: `DoDetector`, asked once each time the task starts, decides whether the child runs, and the
/// child's status becomes the task's. The state's `first` is the condition's status, `second` the child's.
class PassDetectorBase : public kiln::TaskShape {
public:
    Role GetRole() const final { return Role::Decorator; }

    void OnStart(const kiln::TaskNode& node, kiln::TaskState& state, kiln::BehaviorTree& tree) const final;
    bool CanExecute(const kiln::TaskNode& node, const kiln::TaskState& state) const final;
    void OnChildExecuted(const kiln::TaskNode& node, kiln::TaskState& state, kiln::TaskStatus child) const final;
    kiln::TaskStatus OverrideStatus(const kiln::TaskNode& node, const kiln::TaskState& state) const final;
    void OnEnd(const kiln::TaskNode& node, kiln::TaskState& state) const final;

protected:
    virtual bool DoDetector(const kiln::TaskNode& /*node*/) const { return false; }
};

/// The one shape of all the bots' actions: it calls the script function that the kind names with the task's arguments,
/// and succeeds when that answers true. A kind that names none succeeds without calling anything.
class ScriptAction final : public DoActionBase {
protected:
    kiln::TaskStatus DoAction(const kiln::TaskNode& node) const override;
};

/// The one shape of all the bots' detectors: the script function's answer is the condition.
class ScriptDetector final : public PassDetectorBase {
protected:
    bool DoDetector(const kiln::TaskNode& node) const override;
};

/// Calls the kind's script function with the task's arguments in order. A list of texts goes as one text,
/// "[a,b]" of its entries that are not empty, or nil when there are none; any other list as a list.
bool CallScriptOf(const kiln::TaskNode& node);

}  // namespace zib
