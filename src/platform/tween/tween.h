#pragma once

#include "platform/base/callback.h"
#include "platform/base/math/curve.h"
#include "platform/reflect/value.h"
#include "platform/tween/ease.h"

namespace kiln {

enum class LoopType { Restart, Yoyo, Incremental };

/// One change over time. Code holds it as a `Tween`; a new kind of tween derives from it.
class Tweener : public Object {
public:
    static void Describe(Class<Tweener>& type);

protected:
    explicit Tweener(float duration) : m_Duration(duration > 0 ? duration : 0) {}

    /// The delay is over: this is where the start value is read.
    virtual void Begin() {}
    /// `progress` is eased, so it may leave 0..1; an incremental loop counts on past 1. The first `cycle` is 0.
    virtual void Apply(float progress, int cycle) = 0;
    /// Puts back what was there when the tween began.
    virtual void ShowStart() { Apply(0, 0); }
    /// Lets go of callbacks, which may hold this tween.
    virtual void OnKilled() {}

    float m_Duration;
    Ease m_Ease = Ease::Unset;
    LoopType m_LoopType = LoopType::Restart;
    Callback<void(int)> m_OnWaypoint;

private:
    friend class Sequence;
    friend class Tween;
    friend class TweenList;

    /// Of all loops, without the delay; infinite for an endless tween.
    double TotalDuration() const;
    bool HasLostSubject() const { return !m_Subject.IsNull() && !m_Subject; }
    void Advance(float delta);
    /// Shows the state at `time` after the delay. An exception is logged and kills the tween.
    void Seek(double time);
    void Show(double time);
    void Complete();
    /// Calls the completion, once for each time through.
    void Finish();
    /// Back to before the delay, without any of the calls on the way.
    void Rewind();
    void Kill();

    Handle<Object> m_Target;
    Handle<Object> m_Subject;
    Curve m_Curve;
    Action m_OnUpdate;
    Action m_OnComplete;
    double m_Elapsed = 0;  ///< The delay included.
    float m_Delay = 0;
    int m_Loops = 1;
    bool m_AutoKill = true;
    bool m_Playing = true;
    bool m_Begun = false;
    bool m_Completing = false;
    bool m_Complete = false;
    bool m_Killed = false;
    bool m_Nested = false;
};

/// Names a tween. It may be empty, and everything on it is harmless once the tween has been killed.
///
/// Tweens play by themselves, on game time, in the order of their making, from the next `Stage::Tweens` on. The last
/// step writes the exact end, and the tween is then killed. One whose subject is destroyed ends without completing.
///
/// In a frame, behaviours' updates, and so the movers that step there, come before every tween: a completion sees
/// where the movers have put their objects in that frame. Tweens on one property write in the order of their making,
/// so the newest wins; one made during a pass, by a completion among others, first plays on the next. A duration of 0
/// completes on the next pass, never inside the call. A completion set later replaces the earlier one, and killing
/// by target calls none.
class Tween {
public:
    Tween() = default;
    Tween(std::nullptr_t) {}
    explicit Tween(Ref<Tweener> tweener) : m_Tweener(std::move(tweener)) {}

    /// Sets a new tween going. It ends with `subject`, which is also its target.
    static Tween Start(const Ref<Tweener>& tweener, const Handle<Object>& subject = {});

    /// Calls `step` with the eased progress.
    static Tween Progress(float duration, Callback<void(float)> step, const Handle<Object>& subject = {});
    /// Counts in whole numbers, each the nearest to the eased value, and passes on each number as it is reached.
    static Tween Count(int from, int to, float duration, Callback<void(int)> set);
    /// From one value to another.
    template <class T>
    static Tween Between(T from, T to, float duration, std::type_identity_t<Callback<void(T)>> set);
    /// From what `get` gives when the delay is over.
    template <class T>
    static Tween To(std::type_identity_t<Callback<T()>> get, std::type_identity_t<Callback<void(T)>> set, T end,
                    float duration);
    /// The same on an object's property, with the object as the subject.
    template <class Owner, class Get, class Set, class T>
    static Tween Property(Owner& owner, Get get, Set set, T end, float duration) {
        return To<T>(Bind(&owner, get), Bind(&owner, set), end, duration).SetSubject(owner);
    }

    /// Kills the tweens that have this target, and returns how many there were.
    static int KillAllOf(const Handle<Object>& target, bool complete = false);
    static int ActiveCount();

    Tween SetEase(Ease ease) const;
    /// Replaces the ease while the curve has keys. Its time is stretched so that its last key falls on the tween's end.
    Tween SetEase(const Curve& curve) const;
    /// Less than 0 repeats for ever.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween SetDelay(float seconds) const;
    /// Without it a completed tween stays, and can be restarted.
    Tween SetAutoKill(bool autoKill) const;
    /// Sets what the tween ends with, and makes that its target.
    Tween SetSubject(const Handle<Object>& subject) const;
    /// Sets what `KillAllOf` finds the tween by; null for nothing.
    Tween SetTarget(const Handle<Object>& target) const;
    // Each replaces the earlier one.
    Tween OnComplete(Action callback) const;
    Tween OnUpdate(Action callback) const;
    /// A path reports the index of each waypoint as it sets out toward it.
    Tween OnWaypoint(Callback<void(int)> callback) const;

    Tween Play() const;
    Tween Pause() const;
    Tween Restart() const;
    /// Jumps to the end and calls the completion. Does nothing to an endless tween.
    void Complete() const;
    void Kill(bool complete = false) const;

    /// True until the tween is killed.
    bool IsActive() const { return m_Tweener && !m_Tweener->m_Killed; }
    bool IsPlaying() const { return IsActive() && m_Tweener->m_Playing; }
    bool IsComplete() const { return IsActive() && m_Tweener->m_Complete; }
    // Over all loops, without the delay.
    float Duration() const;
    float Elapsed() const;

    /// False only for an empty handle.
    explicit operator bool() const { return static_cast<bool>(m_Tweener); }
    const Ref<Tweener>& State() const { return m_Tweener; }

private:
    template <class T>
    class ValueTweener;

    template <class T>
    Tween With(T Tweener::*field, std::type_identity_t<T> value) const;

    Ref<Tweener> m_Tweener;
};

template <>
struct Crossing<Tween> : WrapperCrossing<Tween, Tweener, &Tween::State> {
    static constexpr std::string_view kName = "tween";
};

template <class T>
class Tween::ValueTweener final : public Tweener {
public:
    ValueTweener(Callback<T()> get, Callback<void(T)> set, T start, T end, float duration)
        : Tweener(duration), m_Get(std::move(get)), m_Set(std::move(set)), m_Start(start), m_End(end) {}

private:
    void Begin() override {
        if (m_Get) m_Start = m_Get();
    }

    void Apply(float progress, int) override {
        if (m_Set) m_Set(LerpUnclamped(m_Start, m_End, progress));
    }

    void OnKilled() override {
        m_Get = nullptr;
        m_Set = nullptr;
    }

    Callback<T()> m_Get;
    Callback<void(T)> m_Set;
    T m_Start;
    T m_End;
};

template <class T>
Tween Tween::Between(T from, T to, float duration, std::type_identity_t<Callback<void(T)>> set) {
    return Start(Make<ValueTweener<T>>(nullptr, std::move(set), from, to, duration));
}

template <class T>
Tween Tween::To(std::type_identity_t<Callback<T()>> get, std::type_identity_t<Callback<void(T)>> set, T end,
                float duration) {
    return Start(Make<ValueTweener<T>>(std::move(get), std::move(set), T(), end, duration));
}

}  // namespace kiln
