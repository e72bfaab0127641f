#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/pool.h"

namespace kiln {

/// The value of a promise that has none.
struct Nothing {};

/// Whether the error is a `Kind`, or derives from it.
template <class Kind>
bool IsErrorOf(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return dynamic_cast<const Kind*>(&caught) != nullptr;
    }
    return false;
}

std::string MessageOf(const std::exception_ptr& error);

namespace detail {

/// What promises of every type share.
class PromiseCore {
public:
    bool IsSettled() const { return m_Settled; }
    const std::exception_ptr& Failure() const { return m_Failure; }
    /// Runs the continuations. Throws when the promise has been settled before.
    void Settle(std::exception_ptr failure);
    /// Settles with a failure, also when given none: there is no value for the continuations.
    void Fail(std::exception_ptr failure);
    void WhenSettled(Action continuation);

private:
    bool m_Settled = false;
    std::exception_ptr m_Failure;
    /// From the pool, like the state: a promise of a load that is under way gathers a few, and lets them go once it is
    /// settled.
    std::vector<Action, PoolAllocator<Action>> m_Continuations;
};

}  // namespace detail

/// A result that may come later, or never. Copies share it. Main thread only.
///
/// Continuations run in the order in which they were attached, inside `Resolve` or `Reject`, or inside the attaching
/// call when the promise is settled already. What a continuation throws rejects the promise that its attaching call
/// returned, so `Then(f).Catch(g)` gives `g` the errors of `f` too. A rejection that nobody catches is silent.
template <class T = Nothing>
class Promise {
public:
    using Result = T;

    static Promise Resolved(T value = {}) {
        Promise promise;
        promise.Resolve(std::move(value));
        return promise;
    }

    template <class Failure>
    static Promise Rejected(Failure failure) {
        Promise promise;
        promise.Reject(std::move(failure));
        return promise;
    }

    bool IsPending() const { return !m_State->IsSettled(); }

    void Resolve(T value = {}) const {
        const auto state = m_State;
        if (!state->IsSettled()) state->value = std::move(value);
        state->Settle(nullptr);
    }

    void Reject(std::exception_ptr failure) const { std::shared_ptr(m_State)->Fail(std::move(failure)); }

    template <std::derived_from<std::exception> Failure>
    void Reject(Failure failure) const {
        Reject(std::make_exception_ptr(std::move(failure)));
    }

    /// `onResolved(const T&)` may return nothing, which passes the value on; a new value; or a promise to follow.
    template <class F>
    auto Then(F onResolved) const {
        using Returned = std::decay_t<std::invoke_result_t<F&, const T&>>;
        if constexpr (std::is_void_v<Returned>) {
            return OnValue<T>([f = std::move(onResolved)](const T& value, const Promise& next) mutable {
                f(value);
                next.Resolve(value);
            });
        } else if constexpr (requires(Returned returned) { returned.IsPending(); }) {
            return OnValue<typename Returned::Result>(
                [f = std::move(onResolved)](const T& value, const Returned& next) mutable { f(value).Forward(next); });
        } else {
            return OnValue<Returned>(
                [f = std::move(onResolved)](const T& value, const Promise<Returned>& next) mutable {
                    next.Resolve(f(value));
                });
        }
    }

    /// The promise returned resolves once this one has resolved or its failure has been handled.
    Promise<> Catch(Callback<void(const std::exception_ptr&)> onRejected) const {
        return Continue<Nothing>([onRejected](const State& state, const Promise<>& next) {
            if (state.Failure()) onRejected(state.Failure());
            next.Resolve();
        });
    }

    /// Settles `other` the way this promise settles.
    void Forward(const Promise& other) const {
        OnValue<T>([](const T& value, const Promise& next) { next.Resolve(value); }, other);
    }

private:
    struct State : detail::PromiseCore {
        std::optional<T> value;
    };

    template <class U, class Step>
    Promise<U> Continue(Step step, Promise<U> next = {}) const {
        // The state holds its continuations, and is held by whoever runs them.
        const auto held = m_State;
        held->WhenSettled([state = held.get(), next, step = std::move(step)]() mutable {
            try {
                step(*state, next);
            } catch (const std::exception&) {
                if (next.IsPending()) next.Reject(std::current_exception());
            }
        });
        return next;
    }

    template <class U, class Step>
    Promise<U> OnValue(Step step, Promise<U> next = {}) const {
        return Continue<U>(
            [step = std::move(step)](const State& state, const Promise<U>& following) mutable {
                if (state.Failure()) return following.Reject(state.Failure());
                step(*state.value, following);
            },
            std::move(next));
    }

    /// From the common pool: a request for something that is at hand already makes a few states and lets them go at
    /// once.
    std::shared_ptr<State> m_State = std::allocate_shared<State>(PoolAllocator<State>());
};

}  // namespace kiln
