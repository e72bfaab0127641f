/*
 * Drives coroutines pass by pass. A runner advances each routine, which asks its current wait
 * whether it is over and, if so, resumes the frame. A failure is kept in the state until the
 * runner logs it or `Nesting` rethrows it into the parent. A frame must not be destroyed while it
 * runs, so `Stop` then only marks the routine, and `Advance` frees the frame on its way out.
 */
#include "platform/base/async/routine.h"

#include "platform/base/error.h"
#include "platform/base/immortal.h"
#include "platform/base/log.h"

namespace kiln {

RoutineState::~RoutineState() {
    Stop();
}

void RoutineState::Claim() {
    if (std::exchange(m_Claimed, true)) throw ArgumentError("a routine can be started only once");
}

void RoutineState::Advance(RoutinePass pass) {
    if (m_Finished || m_Running) return;
    // A handle that is set but no longer resolves means a destroyed owner; a null one means there
    // never was an owner.
    if (!m_Owner.IsNull() && !m_Owner) {
        Stop();
        return;
    }
    // Asking the wait counts as running: it steps nested routines and conditions, which may stop this one.
    m_Running = true;
    try {
        // Without a wait the routine has not started, and its first step belongs to `Update`.
        const bool due = m_Wait ? m_Wait->IsOver(pass) : pass == RoutinePass::Update;
        if (due && !m_Finished) {
            // The wait lives in the coroutine's frame and may be gone once that resumes.
            m_Wait = nullptr;
            m_Frame.resume();
        }
    } catch (const std::exception&) {
        m_Failure = std::current_exception();
    }
    m_Running = false;
    if (m_Finished || m_Failure || m_Frame.done()) Stop();
}

void RoutineState::Stop() {
    m_Finished = true;
    if (const auto nested = std::exchange(m_Nested, nullptr)) nested->Stop();
    if (!m_Running) FreeFrame();
}

void RoutineState::FreeFrame() {
    m_Wait = nullptr;
    if (const auto frame = std::exchange(m_Frame, nullptr)) frame.destroy();
}

Routine Routine::promise_type::get_return_object() {
    auto made = Make<RoutineState>(std::coroutine_handle<promise_type>::from_promise(*this));
    state = made.Get();
    state->m_Owner = const_cast<Object*>(owner);
    return Routine(std::move(made));
}

bool Routine::Nesting::await_suspend(std::coroutine_handle<promise_type> frame) {
    RoutineState& parent = *frame.promise().state;
    // A parent stopped during its current step suspends here without starting the nested routine.
    if (parent.m_Finished) return true;
    m_Nested->Claim();
    parent.m_Nested = m_Nested;
    parent.m_Wait = this;
    // Steps the nested routine at once. If it finishes in that step, false lets the parent go on
    // without suspending, unless the parent was stopped meanwhile.
    return !IsOver(RoutinePass::Update) || parent.m_Finished;
}

void Routine::Nesting::await_resume() {
    if (m_Nested->m_Failure) std::rethrow_exception(std::exchange(m_Nested->m_Failure, nullptr));
}

bool Routine::Nesting::IsOver(RoutinePass pass) {
    m_Nested->Advance(pass);
    return m_Nested->m_Finished;
}

OperationWait::~OperationWait() {
    // Reached with work pending when the waiting routine's frame is freed early.
    if (m_Operation && !m_Operation->IsDone()) m_Operation->Abandon();
}

void RoutineHandle::Stop() const {
    // A copy, because freeing the routine's frame may free this handle.
    if (const auto state = m_State) state->Stop();
}

void RoutineRunner::StepNow(const RoutineHandle& routine) {
    Advance(*routine.State(), RoutinePass::Update);
}

RoutineHandle RoutineRunner::Enqueue(const Routine& routine) {
    routine.State()->Claim();
    m_Routines.push_back(routine.State());
    return RoutineHandle(routine.State());
}

void RoutineRunner::Run(RoutinePass pass) {
    // Indexed, because a step may enqueue and reallocate the vector. With three routines, one
    // added during the pass lands at index 3 and is left for the next.
    for (size_t i = 0, count = m_Routines.size(); i < count; ++i) {
        if (RoutineState* const state = m_Routines[i].Get()) Advance(*state, pass);
    }
    std::erase_if(m_Routines, [](const Ref<RoutineState>& state) { return !state || state->IsFinished(); });
}

void RoutineRunner::StopAll() {
    // The size is read afresh, so routines enqueued while others stop are stopped too.
    for (size_t i = 0; i < m_Routines.size(); ++i) RoutineHandle(m_Routines[i]).Stop();
}

void RoutineRunner::Advance(RoutineState& state, RoutinePass pass) {
    state.Advance(pass);
    if (state.m_Failure) Log::Exception(std::exchange(state.m_Failure, nullptr));
}

RoutineRunner& StepRunner::Runner() {
    struct Steps : RoutineRunner {};
    return Immortal<Steps>();
}

bool WaitForAll::IsOver(RoutinePass pass) {
    return pass == RoutinePass::Update &&
           std::none_of(m_Routines.begin(), m_Routines.end(), [](const RoutineHandle& r) { return r.IsRunning(); });
}

bool WaitForAny::IsOver(RoutinePass pass) {
    return pass == RoutinePass::Update &&
           (m_Routines.empty() ||
            std::any_of(m_Routines.begin(), m_Routines.end(), [](const RoutineHandle& r) { return !r.IsRunning(); }));
}

}  // namespace kiln
