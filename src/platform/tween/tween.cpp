/*
 * Runs tweens once a frame and carries out the calls made on their handles. The list passes the
 * frame's time step to its tweens; Advance adds it to the elapsed time, Seek guards the step and
 * ends the tween, and Show turns the time into a loop number and an eased progress for Apply. The
 * killed flag is what all of them share: a killed tween ignores setters and steps, and the list
 * drops it after the next pass. Callbacks may kill, complete or restart the tween that is calling
 * them, so Finish and Kill set their flags before they call out.
 */
#include "platform/tween/tween.h"

#include <optional>

#include "platform/base/clock.h"
#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/base/scope.h"
#include "platform/reflect/class.h"
#include "platform/scene/frame.h"

namespace kiln {

/// The tweens that run by themselves, in the order of their making.
class TweenList {
public:
    static std::vector<Ref<Tweener>>& All() { return Immortal<TweenList>().m_Tweeners; }

    static void Advance() {
        auto& all = All();
        // The count is taken before the loop, so a tween added by a callback waits for the next
        // pass. Indices are used because such an addition may reallocate the vector.
        for (size_t i = 0, count = all.size(); i < count; ++i) {
            if (IsListed(all[i])) all[i]->Advance(Time::Delta());
        }
        // Erasing waits until the loop is over, so that no index shifts during it.
        std::erase_if(all, std::not_fn(IsListed));
    }

    static void KillAll() {
        // The list is emptied first, so whatever a kill sets off cannot change the vector being
        // walked.
        for (const Ref<Tweener>& tweener : std::exchange(All(), {})) Tween(tweener).Kill();
    }

    // A nested tween counts as unlisted, so the next pass drops it from the list without killing
    // it.
    static bool IsListed(const Ref<Tweener>& tweener) { return tweener && !tweener->m_Killed && !tweener->m_Nested; }

private:
    std::vector<Ref<Tweener>> m_Tweeners;
};

namespace {

const FrameTask kAdvance(Stage::Tweens, &TweenList::Advance);
const FrameTask kKillAtQuit(Stage::Shutdown, &TweenList::KillAll);

}  // namespace

double Tweener::TotalDuration() const {
    return m_Loops < 0 ? INFINITY : static_cast<double>(m_Duration) * m_Loops;
}

void Tweener::Advance(float delta) {
    // This comes before the test for pausing, so a paused tween also ends when its subject is
    // destroyed.
    if (HasLostSubject()) return Kill();
    if (!m_Playing) return;
    m_Elapsed += delta;
    // Until the delay is over nothing is shown and Begin does not run. With a delay of 0.5 and 0.6
    // elapsed, the tween is shown at 0.1.
    if (m_Elapsed >= m_Delay) Seek(m_Elapsed - m_Delay);
}

void Tweener::Seek(double time) {
    if (m_Killed) return;
    const bool atEnd = time >= TotalDuration();
    if (!atEnd) m_Complete = false;
    // A step that throws kills the tween here, and its completion is not called.
    if (HasLostSubject() || !Guarded([&] { Show(time); })) return Kill();
    if (atEnd) Finish();
}

void Tweener::Complete() {
    if (m_Killed || m_Complete || m_Loops < 0) return;
    // A step that completes its own tween does so again from the last step.
    if (m_Completing) return Finish();
    const ScopedValue completing(m_Completing, true);
    Seek(TotalDuration());
}

// Works once for each time through, since the flag stays set until Rewind or an earlier Seek
// clears it. Playing and elapsed are set before the callback, so that a restart made inside it is
// not overwritten.
void Tweener::Finish() {
    if (m_Killed || std::exchange(m_Complete, true)) return;
    m_Playing = false;
    m_Elapsed = m_Delay + TotalDuration();
    if (m_OnComplete) Guarded(m_OnComplete);
    // The completion may have restarted it.
    if (m_AutoKill && m_Complete && !m_Nested) Kill();
}

void Tweener::Show(double time) {
    if (!std::exchange(m_Begun, true)) Begin();
    // A duration of 0 counts as the end even in an endless tween, which also keeps the divisions
    // below from dividing by 0.
    const bool atEnd = time >= TotalDuration() || m_Duration == 0;
    // With a duration of 2 and 3 loops, time 5 gives cycle 2 and t 0.5. Time 6 would give cycle 3,
    // so the end is pinned to cycle 2 with t 1.
    const int cycle = atEnd ? std::max(m_Loops - 1, 0) : Truncate(time / m_Duration);
    float t = atEnd ? 1 : Clamp01(static_cast<float>(time / m_Duration - cycle));
    // Odd cycles run backwards, so a yoyo with 2 loops ends on t 0, at its start value.
    if (m_LoopType == LoopType::Yoyo && cycle % 2 == 1) t = 1 - t;

    // The last step at t 1 takes the ease instead of the curve, so a curve whose last key is not 1
    // still lands on the end value.
    const bool followsCurve = !m_Curve.keys.empty() && !(atEnd && t == 1);
    const float progress = followsCurve ? m_Curve.Evaluate(t * m_Curve.EndTime()) : Eased(m_Ease, t);
    // From 10 to 20, cycle 2 at progress 0.5 passes 2.5, which an unclamped lerp turns into 35.
    Apply(m_LoopType == LoopType::Incremental ? progress + static_cast<float>(cycle) : progress, cycle);
    if (m_OnUpdate) m_OnUpdate();
}

// Begun stays set, so the start value read the first time is kept and not read again. A tween that
// never began has nothing to put back.
void Tweener::Rewind() {
    m_Elapsed = 0;
    m_Complete = false;
    if (!m_Begun || m_Killed) return;
    if (HasLostSubject() || !Guarded([this] { ShowStart(); })) Kill();
}

void Tweener::Kill() {
    // Setting the flag first makes a second call return at once, even one made while the callbacks
    // are being released.
    if (std::exchange(m_Killed, true)) return;
    m_OnComplete = m_OnUpdate = nullptr;
    m_OnWaypoint = nullptr;
    OnKilled();
}

Tween Tween::Start(const Ref<Tweener>& tweener, const Handle<Object>& subject) {
    TweenList::All().push_back(tweener);
    return Tween(tweener).SetSubject(subject);
}

Tween Tween::Progress(float duration, Callback<void(float)> step, const Handle<Object>& subject) {
    return Between(0.0f, 1.0f, duration, std::move(step)).SetSubject(subject);
}

Tween Tween::Count(int from, int to, float duration, Callback<void(int)> set) {
    const auto step = [from, to, set = std::move(set), shown = std::optional<int>()](float progress) mutable {
        // Doubles hold every int exactly, where floats do not beyond 2^24.
        const int number = RoundToInt(LerpUnclamped(static_cast<double>(from), static_cast<double>(to), progress));
        // The first number is passed on because the optional starts empty. From 0 to 3, progress
        // 0.4 and then 0.45 both round to 1, and the second makes no call.
        if (std::exchange(shown, number) == number) return;
        if (set) set(number);
    };
    return Between(0.0f, 1.0f, duration, std::move(step));
}

int Tween::KillAllOf(const Handle<Object>& target, bool complete) {
    // A null target would otherwise match the tweens that have no target.
    if (target.IsNull()) return 0;
    int killed = 0;
    const auto& all = TweenList::All();
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        if (!TweenList::IsListed(all[i]) || all[i]->m_Target != target) continue;
        Tween(all[i]).Kill(complete);
        ++killed;
    }
    return killed;
}

int Tween::ActiveCount() {
    // Paused tweens count, and so do completed ones that are kept.
    return static_cast<int>(std::ranges::count_if(TweenList::All(), TweenList::IsListed));
}

// The setters go through here: on an empty or killed handle the value is dropped, and the handle
// is returned so that calls can be chained. The type comes from the field alone, which lets a
// value such as {} convert to it.
template <class T>
Tween Tween::With(T Tweener::*field, std::type_identity_t<T> value) const {
    if (IsActive()) (*m_Tweener).*field = std::move(value);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    // The curve has to be cleared, because Show prefers one with keys to the ease.
    return With(&Tweener::m_Ease, ease).With(&Tweener::m_Curve, {});
}

Tween Tween::SetEase(const Curve& curve) const {
    return With(&Tweener::m_Curve, curve);
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    // 0 becomes 1 loop, and -5 becomes -1, which is endless.
    return With(&Tweener::m_Loops, loops == 0 ? 1 : std::max(loops, -1)).With(&Tweener::m_LoopType, type);
}

Tween Tween::SetDelay(float seconds) const {
    return With(&Tweener::m_Delay, seconds > 0 ? seconds : 0);
}

Tween Tween::SetAutoKill(bool autoKill) const {
    return With(&Tweener::m_AutoKill, autoKill);
}

Tween Tween::SetSubject(const Handle<Object>& subject) const {
    // This overwrites the target, so a different target has to be set after the subject.
    return With(&Tweener::m_Subject, subject).SetTarget(subject);
}

Tween Tween::SetTarget(const Handle<Object>& target) const {
    return With(&Tweener::m_Target, target);
}

Tween Tween::OnComplete(Action callback) const {
    return With(&Tweener::m_OnComplete, std::move(callback));
}

Tween Tween::OnUpdate(Action callback) const {
    return With(&Tweener::m_OnUpdate, std::move(callback));
}

Tween Tween::OnWaypoint(Callback<void(int)> callback) const {
    return With(&Tweener::m_OnWaypoint, std::move(callback));
}

Tween Tween::Play() const {
    return With(&Tweener::m_Playing, !IsComplete());
}

Tween Tween::Pause() const {
    return With(&Tweener::m_Playing, false);
}

Tween Tween::Restart() const {
    // The copy keeps the tween alive if putting back the start value replaces this handle.
    const Tween held = *this;
    if (IsActive()) held.m_Tweener->Rewind();
    return held.Play();
}

void Tween::Complete() const {
    // A copy, because the completion may replace this handle.
    if (const Ref<Tweener> tweener = m_Tweener) tweener->Complete();
}

void Tween::Kill(bool complete) const {
    const Tween held = *this;
    if (complete) held.Complete();
    // Completing may have killed it already, and then this does nothing.
    if (held) held.m_Tweener->Kill();
}

float Tween::Duration() const {
    return IsActive() ? static_cast<float>(m_Tweener->TotalDuration()) : 0;
}

float Tween::Elapsed() const {
    return IsActive() ? static_cast<float>(std::max(m_Tweener->m_Elapsed - m_Tweener->m_Delay, 0.0)) : 0;
}

namespace {

/// A method of `Tween` as a method of the object that scripts hold.
template <class R, class... Args>
struct Lifter {
    template <R (Tween::*kMethod)(Args...) const>
    static R Call(Tweener& self, Args... args) {
        return (Tween(self).*kMethod)(args...);
    }
};

// Has no body: it is used only inside decltype, to deduce the result and argument types from a
// method pointer.
template <class R, class... Args>
Lifter<R, Args...> LifterOf(R (Tween::*)(Args...) const);

template <auto kMethod>
constexpr auto kLifted = &decltype(LifterOf(kMethod))::template Call<kMethod>;

}  // namespace

void Tweener::Describe(Class<Tweener>& type) {
    type.Summary("One change over time. Code holds it as a `Tween`; a new kind of tween derives from it.")
        .Method("SetEase", kLifted<Overload<Ease>(&Tween::SetEase)>)
        .Doc("Shapes the progress with one of the `Ease` curves.", {"ease"})
        .Method("SetEase", kLifted<Overload<const Curve&>(&Tween::SetEase)>)
        .Doc(
            "Replaces the ease while the curve has keys. Its time is stretched so that its last key falls on the "
            "tween's end.",
            {"curve"})
        .Method("SetLoops", kLifted<&Tween::SetLoops>, {LoopType::Restart})
        .Doc("Less than 0 repeats for ever.", {"loops", "type"})
        .Method("SetDelay", kLifted<&Tween::SetDelay>)
        .Doc("The seconds to wait before the tween starts; below 0 counts as 0.", {"seconds"})
        .Method("SetAutoKill", kLifted<&Tween::SetAutoKill>, {true})
        .Doc("Without it a completed tween stays, and can be restarted.", {"autoKill"})
        .Method("OnComplete", kLifted<&Tween::OnComplete>)
        .Doc("Calls this at the end, once each time through; it replaces an earlier one.", {"callback"})
        .Method("OnUpdate", kLifted<&Tween::OnUpdate>)
        .Doc("Calls this after each step that the tween shows; it replaces an earlier one.", {"callback"})
        .Method("Play", kLifted<&Tween::Play>)
        .Doc("Lets a paused tween go on; one that is complete stays so.")
        .Method("Pause", kLifted<&Tween::Pause>)
        .Doc("Holds the tween where it is.")
        .Method("Restart", kLifted<&Tween::Restart>)
        .Doc("Goes back to before the delay, without the calls on the way, and plays.")
        .Method("Complete", kLifted<&Tween::Complete>)
        .Doc("Jumps to the end and calls the completion. Does nothing to an endless tween.")
        .Method("Kill", kLifted<&Tween::Kill>)
        .Doc("Ends the tween; with `complete` it first jumps to its end and calls its completion.", {"complete"})
        .Method("IsActive", kLifted<&Tween::IsActive>)
        .Doc("True until the tween is killed.")
        .Method("IsPlaying", kLifted<&Tween::IsPlaying>)
        .Doc("Whether it is alive and not paused.")
        .Method("IsComplete", kLifted<&Tween::IsComplete>)
        .Doc("Whether it is alive and has reached its end.")
        .Method("Duration", kLifted<&Tween::Duration>)
        .Doc("The seconds of all its loops, without the delay; 0 once it has been killed.")
        .Method("Elapsed", kLifted<&Tween::Elapsed>)
        .Doc("The seconds played since the delay ended; 0 once it has been killed.")
        .Static("KillAllOf", &Tween::KillAllOf)
        .Doc("Kills the tweens that have this target, and returns how many there were.", {"target", "complete"});
}

KILN_CLASS(Tweener);
KILN_ENUM(LoopType, Restart, Yoyo, Incremental);
KILN_ENUM_SUMMARY(LoopType, "How a tween loops.", "Restart: Each loop starts again from the start value.",
                  "Yoyo: Every other loop plays backwards, from the end value to the start.",
                  "Incremental: Each loop goes on from where the last one ended, adding the change once more.");

}  // namespace kiln
