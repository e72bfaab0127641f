#pragma once

#include <coroutine>
#include <exception>
#include <vector>

#include "platform/base/clock.h"
#include "platform/base/object.h"
#include "platform/base/pool.h"

namespace kiln {

/// The moments of a frame at which waiting routines are looked at.
enum class RoutinePass { Update, EndOfFrame };

class Wait;

/// One run of a coroutine: what `Routine` and `RoutineHandle` refer to.
class RoutineState final : public Object {
public:
    explicit RoutineState(std::coroutine_handle<> frame) : m_Frame(frame) {}
    ~RoutineState() override;

    bool IsFinished() const { return m_Finished; }
    /// Ends the routine and those nested in it. One that is running goes on to its next wait and ends there.
    void Stop();

private:
    friend class Routine;
    friend class RoutineRunner;
    friend class Wait;

    /// Throws when the routine has been started before.
    void Claim();
    /// Resumes the routine when what it waits for is over.
    void Advance(RoutinePass pass);
    void FreeFrame();

    std::coroutine_handle<> m_Frame;
    /// What the routine ends with; null for none.
    Handle<Object> m_Owner;
    Wait* m_Wait = nullptr;
    Ref<RoutineState> m_Nested;
    std::exception_ptr m_Failure;
    bool m_Claimed = false;
    bool m_Running = false;
    bool m_Finished = false;
};

/// The base of what a routine can `co_await`.
class Wait {
public:
    bool await_ready() { return false; }
    void await_resume() {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        frame.promise().state->m_Wait = this;
    }

    virtual bool IsOver(RoutinePass pass) = 0;

protected:
    ~Wait() = default;
};

/// A coroutine that goes on frame by frame. Calling the function makes it, unstarted; a `Behaviour` or the `StepRunner`
/// starts it, once.
///
/// `co_await` on a `Routine` runs it nested: at once, with its exceptions passed up, and it is stopped with its parent.
/// Parameters go by value, and no capturing lambda is itself a coroutine.
///
/// A routine that is a method of an object, or takes one by reference or pointer, ends with that object: its first
/// such, for a method the object itself. Whatever runs it, it is not resumed once that object has been destroyed, so
/// it may use the object freely, though it waits a frame before its first step.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        // Routines come and go with every sequence: their frames are taken from `MemoryPool::Common()`, as their
        // states are, being objects.
        static void* operator new(size_t size) { return MemoryPool::Common().Allocate(size); }
        static void operator delete(void* memory, size_t size) noexcept { MemoryPool::Common().Free(memory, size); }

        promise_type() = default;
        /// Of a method, `first` is the object.
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&... rest) {
            TakeOwner(first);
            (TakeOwner(rest), ...);
        }

        Routine get_return_object();
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { state->m_Failure = std::current_exception(); }

        RoutineState* state = nullptr;
        /// Until the state is made.
        const Object* owner = nullptr;

    private:
        template <class T>
        void TakeOwner(T& parameter) {
            using Pointee = std::remove_pointer_t<T>;
            if (owner) return;
            if constexpr (std::is_base_of_v<Object, T>) {
                owner = &parameter;
            } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_cv_t<Pointee>>) {
                owner = parameter;
            }
        }
    };

    class Nesting final : public Wait {
    public:
        explicit Nesting(Ref<RoutineState> nested) : m_Nested(std::move(nested)) {}
        bool await_suspend(std::coroutine_handle<promise_type> frame);
        void await_resume();
        bool IsOver(RoutinePass pass) override;

    private:
        Ref<RoutineState> m_Nested;
    };

    Routine() = default;
    explicit Routine(Ref<RoutineState> state) : m_State(std::move(state)) {}

    const Ref<RoutineState>& State() const { return m_State; }
    Nesting operator co_await() const { return Nesting(m_State); }

private:
    Ref<RoutineState> m_State;
};

/// Waits until the next frame.
class NextFrame final : public Wait {
public:
    bool IsOver(RoutinePass pass) override { return pass == RoutinePass::Update && Time::FrameCount() > m_Frame; }

private:
    int64_t m_Frame = Time::FrameCount();
};

/// Waits until this frame has been drawn.
class EndOfFrame final : public Wait {
public:
    bool IsOver(RoutinePass pass) override { return pass == RoutinePass::EndOfFrame; }
};

/// Waits that much game time, and at least until the next frame.
class Seconds final : public Wait {
public:
    explicit Seconds(float seconds) : m_End(Time::PreciseNow() + seconds) {}
    bool IsOver(RoutinePass pass) override { return m_Frame.IsOver(pass) && !(Time::PreciseNow() < m_End); }

private:
    NextFrame m_Frame;
    double m_End;
};

/// Waits until the condition holds, asking once a frame. Does not wait when it holds already.
template <class Condition>
class Until final : public Wait {
public:
    explicit Until(Condition condition) : m_Condition(std::move(condition)) {}
    bool await_ready() { return m_Condition(); }
    bool IsOver(RoutinePass pass) override { return pass == RoutinePass::Update && m_Condition(); }

private:
    Condition m_Condition;
};

/// Work that goes on in the background and is polled from the main thread: a web request, a bundle being opened.
/// A routine waits for one with `co_await` on its `Ref`.
class Operation : public Object {
public:
    virtual bool IsDone() const = 0;
    /// 0..1.
    virtual float Progress() const { return IsDone() ? 1 : 0; }
    /// The routine that was waiting for this has been stopped.
    virtual void Abandon() {}
};

class OperationWait final : public Wait {
public:
    explicit OperationWait(Ref<Operation> operation) : m_Operation(std::move(operation)) {}
    OperationWait(const OperationWait&) = delete;
    ~OperationWait();

    bool await_ready() { return m_Operation->IsDone(); }
    bool IsOver(RoutinePass pass) override { return pass == RoutinePass::Update && m_Operation->IsDone(); }

private:
    Ref<Operation> m_Operation;
};

template <std::derived_from<Operation> T>
OperationWait operator co_await(const Ref<T>& operation) {
    return OperationWait(operation);
}

/// Names a started routine. It may be empty, and stays usable after the routine has ended. `co_await` on it waits for
/// that end, however it comes; stopping the waiter leaves the routine alone.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineState> state) : m_State(std::move(state)) {}

    bool IsRunning() const { return m_State && !m_State->IsFinished(); }
    void Stop() const;
    const Ref<RoutineState>& State() const { return m_State; }

    auto operator co_await() const {
        return Until([handle = *this] { return !handle.IsRunning(); });
    }

private:
    Ref<RoutineState> m_State;
};

/// Waits until every one of the routines has ended, however each ends. Does not wait when none is running.
class WaitForAll final : public Wait {
public:
    explicit WaitForAll(std::vector<RoutineHandle> routines) : m_Routines(std::move(routines)) {}
    bool await_ready() { return IsOver(RoutinePass::Update); }
    bool IsOver(RoutinePass pass) override;

private:
    std::vector<RoutineHandle> m_Routines;
};

/// Waits until one of the routines has ended; the others go on. Does not wait when one has ended already, or there are
/// none.
class WaitForAny final : public Wait {
public:
    explicit WaitForAny(std::vector<RoutineHandle> routines) : m_Routines(std::move(routines)) {}
    bool await_ready() { return IsOver(RoutinePass::Update); }
    bool IsOver(RoutinePass pass) override;

private:
    std::vector<RoutineHandle> m_Routines;
};

/// Advances a set of routines. An exception ends its routine and is logged.
class RoutineRunner {
public:
    /// Leaves the first step to the next pass.
    RoutineHandle Enqueue(const Routine& routine);
    /// Runs a routine that has just been enqueued to its first wait.
    static void StepNow(const RoutineHandle& routine);
    /// Routines added during a pass wait for the next one.
    void Run(RoutinePass pass);
    void StopAll();

private:
    static void Advance(RoutineState& state, RoutinePass pass);

    std::vector<Ref<RoutineState>> m_Routines;
};

/// Runs routines that belong to no scene object, one step a frame.
class StepRunner {
public:
    /// The first step comes with the runner's next pass, never inside this call.
    static RoutineHandle Start(const Routine& routine) { return Runner().Enqueue(routine); }
    static RoutineRunner& Runner();
};

}  // namespace kiln
