#include "platform/reflect/async.h"

#include "platform/base/immortal.h"
#include "platform/base/scope.h"
#include "platform/reflect/class.h"

namespace kiln {
namespace {

/// The error that a script's `Catch` handler is being told of.
struct Handling {
    std::exception_ptr error;
};

void DescribeRoutine(Class<RoutineState>& type) {
    type.Property("isDone", &RoutineState::IsFinished).Method("Stop", &RoutineState::Stop);
}

void DescribeOperation(Class<Operation>& type) {
    type.Property("isDone", &Operation::IsDone).Property("progress", &Operation::Progress);
}

void DescribeStepRunner(Class<StepRunner>& type) {
    type.Static("Start", &StepRunner::Start);
}

}  // namespace

std::exception_ptr Crossing<std::exception_ptr>::FromValue(const Value& value) {
    if (value.IsNil()) return nullptr;
    const std::exception_ptr& handled = Immortal<Handling>().error;
    return value == ToValue(handled) ? handled : std::make_exception_ptr(Error(value.ToString()));
}

Promise<Value> ScriptPromise::Then(const Function& onResolved) const {
    return m_Promise.Then([onResolved](const Value& value) { onResolved.Call(value); });
}

Promise<> ScriptPromise::Catch(const Function& onRejected) const {
    return m_Promise.Catch([onRejected](const std::exception_ptr& error) {
        const ScopedValue handling(Immortal<Handling>().error, error);
        onRejected.Call(error);
    });
}

void ScriptPromise::Describe(Class<ScriptPromise>& type) {
    type.Method("Then", &ScriptPromise::Then).Method("Catch", &ScriptPromise::Catch);
}

KILN_CLASS(ScriptPromise);
KILN_CLASS_WITH(DescribeRoutine, RoutineState);
KILN_CLASS_WITH(DescribeOperation, Operation);
KILN_CLASS_WITH(DescribeStepRunner, StepRunner);

}  // namespace kiln
