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
    type.Property("isDone", &RoutineState::IsFinished)
        .Doc("Whether the routine has ended, by finishing, failing or being stopped.")
        .Method("Stop", &RoutineState::Stop)
        .Doc("Ends the routine and those nested in it. One that is running goes on to its next wait and ends there.");
}

void DescribeOperation(Class<Operation>& type) {
    type.Property("isDone", &Operation::IsDone)
        .Doc("Whether the work has ended, done or failed.")
        .Property("progress", &Operation::Progress)
        .Doc("0..1.");
}

void DescribeStepRunner(Class<StepRunner>& type) {
    type.Static("Start", &StepRunner::Start)
        .Doc("The first step comes with the runner's next pass, never inside this call.", {"routine"});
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
    type.Summary("`promise:Then(function(value) end):Catch(function(message) end)`")
        .Method("Then", &ScriptPromise::Then)
        .Doc(
            "Calls `onResolved` with the result once it is there; the promise it answers ends when that has run, and "
            "carries a failure on to its `Catch`.",
            {"onResolved"})
        .Method("Catch", &ScriptPromise::Catch)
        .Doc(
            "Calls `onRejected` with the error's message if the work failed, and answers a promise that ends when it "
            "has run.",
            {"onRejected"});
}

KILN_CLASS(ScriptPromise);
KILN_CLASS_WITH(DescribeRoutine, RoutineState);
KILN_SUMMARY(RoutineState, "One run of a coroutine: what `Routine` and `RoutineHandle` refer to.");
KILN_CLASS_WITH(DescribeOperation, Operation);
KILN_SUMMARY(Operation,
             "Work that goes on in the background and is polled from the main thread: a web request, a bundle being "
             "opened. A routine waits for one with `co_await` on its `Ref`.");
KILN_CLASS_WITH(DescribeStepRunner, StepRunner);
KILN_SUMMARY(StepRunner, "Runs routines that belong to no scene object, one step a frame.");

}  // namespace kiln
