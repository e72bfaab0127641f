#pragma once

#include <memory>
#include <utility>

namespace kiln {

/// The process's one `T`, made on first use and never destroyed, so that it may be used while other statics are being
/// made or torn down. `T` is typically a struct private to one source file that gathers its state.
///
/// It suits what belongs to the process: descriptions, threads, devices, caches of the platform. What a run of the
/// scripts fills (their registrations, waiters and handlers) is a `ProcessState` instead.
template <class T>
T& Immortal() {
    static T* const instance = new T();
    return *instance;
}

/// Calls `reset` at every `ResetProcessState`, in turn with the states first used before the first such call; calling
/// it again with the same function changes nothing. For state of a run of the scripts that cannot be a `ProcessState`,
/// such as a member of a singleton that other threads test.
void AtProcessStateReset(void (*reset)());

namespace detail {

template <class T>
struct StateSlot {
    static inline std::unique_ptr<T> current;

    static void Reset() {
        // The new state is in place before the old one goes, so that what its destruction calls sees the new one.
        std::unique_ptr<T> old = std::exchange(current, std::make_unique<T>());
        old.reset();
    }
};

}  // namespace detail

/// The process's one `T`, as `Immortal` gives it, which `ResetProcessState` makes anew. The reference is good until
/// then.
template <class T>
T& ProcessState() {
    static const bool registered = [] {
        detail::StateSlot<T>::current = std::make_unique<T>();
        AtProcessStateReset(&detail::StateSlot<T>::Reset);
        return true;
    }();
    (void)registered;
    return *detail::StateSlot<T>::current;
}

/// Makes every `ProcessState` anew, in the order in which they were first used, so that a second Lua environment in the
/// process starts as the first did. Main thread only, and never under a call that uses one of them.
void ResetProcessState();

}  // namespace kiln
