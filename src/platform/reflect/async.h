#pragma once

#include "platform/base/async/promise.h"
#include "platform/base/async/routine.h"
#include "platform/reflect/value.h"

// Routines and promises as scripts see them. Include this where a description mentions one.

namespace kiln {

template <>
struct Crossing<Routine> : WrapperCrossing<Routine, RoutineState, &Routine::State> {
    static constexpr std::string_view kName = "routine";
};

template <>
struct Crossing<RoutineHandle> : WrapperCrossing<RoutineHandle, RoutineState, &RoutineHandle::State> {
    static constexpr std::string_view kName = "routine";
};

/// An error reaches a script as its message, and a script raises one by giving a text. A `Catch` handler that hands
/// its message back hands back the error itself, class and all.
template <>
struct Crossing<std::exception_ptr> {
    static constexpr std::string_view kName = "error";
    static Value ToValue(const std::exception_ptr& error) { return error ? Value(MessageOf(error)) : Value(); }
    static std::exception_ptr FromValue(const Value& value);
    static Fit Fits(const Value& value) { return value.IsText() || value.IsNil() ? Fit::Good : Fit::None; }
};

/// `promise:Then(function(value) end):Catch(function(message) end)`
class ScriptPromise final : public Object {
public:
    static void Describe(Class<ScriptPromise>& type);

    explicit ScriptPromise(Promise<Value> promise) : m_Promise(std::move(promise)) {}

private:
    Promise<Value> Then(const Function& onResolved) const;
    Promise<> Catch(const Function& onRejected) const;

    Promise<Value> m_Promise;
};

/// Promises go to scripts, and do not come back.
template <class T>
struct Crossing<Promise<T>> {
    static constexpr std::string_view kName = "promise";
    static Promise<T> FromValue(const Value&) { return {}; }
    static Fit Fits(const Value&) { return Fit::None; }

    static Value ToValue(const Promise<T>& promise) {
        return Make<ScriptPromise>(promise.Then([](const T& result) -> Value {
            if constexpr (std::is_same_v<T, Nothing>) {
                return {};
            } else {
                return result;
            }
        }));
    }
};

}  // namespace kiln
