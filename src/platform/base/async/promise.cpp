/*
 * Settles promises and runs their continuations in the order of attachment. Once a promise is
 * settled, `WhenSettled` runs a continuation at once and stores nothing.
 */
#include "platform/base/async/promise.h"

#include "platform/base/error.h"

namespace kiln {

std::string MessageOf(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    }
    return {};
}

void detail::PromiseCore::Settle(std::exception_ptr failure) {
    if (std::exchange(m_Settled, true)) throw Error("a promise can be settled only once");
    m_Failure = std::move(failure);
    // Taken out of the member, so that the continuations and what they capture are freed after the
    // loop.
    for (const Action& continuation : std::exchange(m_Continuations, {})) continuation();
}

void detail::PromiseCore::Fail(std::exception_ptr failure) {
    // A null failure would count as success, and continuations would read a value that was never
    // set.
    Settle(failure ? std::move(failure) : std::make_exception_ptr(Error("a promise was rejected without a reason")));
}

void detail::PromiseCore::WhenSettled(Action continuation) {
    if (m_Settled) return continuation();
    m_Continuations.push_back(std::move(continuation));
}

}  // namespace kiln
