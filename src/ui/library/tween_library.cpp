/*
 * Builds tweens for scripts: of position, scale, rotation, colour, alpha, fill, text, plain
 * numbers and animator speed. A typical call resolves `obj` to a transform or component, writes
 * the start value if there is one, creates the tween towards the end value and runs it through
 * `Playback::ApplyTo`, which sets ease, loops, auto-kill, delay and play in one place. In these
 * calls a target that cannot be resolved gives an empty tween, and the `caller` text goes along
 * for the complaint. The functions share no state of their own, as what is chosen about a tween
 * lives in the tween. `DescribeTweens` binds the functions to their script names.
 */
#include "ui/library/tween_library.h"

#include "platform/animation/animator.h"
#include "platform/reflect/class.h"
#include "platform/render/camera.h"
#include "platform/toolkit/canvas/canvas_group.h"
#include "platform/toolkit/graphics/image.h"
#include "platform/toolkit/graphics/text.h"
#include "platform/tween/graphic_tweens.h"
#include "ui/ui_manager.h"

namespace zib {

using namespace kiln;

namespace {

/// What the callers choose about a tween. The defaults are the tween's own.
struct Playback {
    // Works on the tween behind the handle, which is why a const `Tween` can be set up and then
    // returned.
    Tween ApplyTo(const Tween& tween) const {
        tween.SetEase(ease).SetLoops(loop, loopType).SetAutoKill(isAutoKill).SetDelay(delay);
        // Has to come after `SetEase(ease)`: the curve replaces the named ease, so when a caller
        // gives both, the curve wins.
        if (curve) tween.SetEase(*curve);
        // Play comes last, once the settings are in place. Without `isAutoPlay` the tween is
        // returned with no call to `Play`, and starting it is left to whoever holds it.
        return isAutoPlay ? tween.Play() : tween;
    }

    // The order of the fields matters. Many callers fill them by position, as in `{curve, ease,
    // loop, isAutoKill, isAutoPlay, delay}`, and swapping two fields of the same type, such as the
    // two flags, would still compile and change what those callers mean. Empty means that `ease`
    // applies.
    std::optional<Curve> curve;
    Ease ease = Ease::Unset;
    // How many times the tween runs in all, so 1 plays it once without a repeat. `Kiln_TwynText`
    // uses -1 for a tween that repeats without end.
    int loop = 1;
    bool isAutoKill = true;
    bool isAutoPlay = false;
    // Seconds before the tween starts to move. It does not hold back a start value, which `FromTo`
    // and `Rotate` write during the call.
    float delay = 0;
    // Last, so a caller that fills the fields by position has to give `delay` too in order to
    // reach it.
    LoopType loopType = LoopType::Restart;
};

// Takes what a script has at hand and goes by way of its game object. Null comes back when there
// is no object, and the callers turn that into an empty tween. `caller` is the name handed to
// `Expect` for its complaint.
Handle<Transform> TransformOf(AnyObject obj, std::string_view caller) {
    const auto object = Expect<GameObject>(GameObjectOf(obj), caller);
    return object ? &object->GetTransform() : nullptr;
}

// Can come up empty at two points: there is no object, or the object has a transform that is not a
// `RectTransform`. The second `Expect` covers the latter, so the cast is not tried on a missing
// transform.
Handle<RectTransform> RectOf(AnyObject obj, std::string_view caller) {
    const Handle<Transform> transform = TransformOf(obj, caller);
    return transform ? Expect(transform.As<RectTransform>(), caller) : nullptr;
}

/// Writes `start`, then tweens the same property to `end`. Gives an empty tween for a missing target.
template <class Target, class Set, class T>
Tween FromTo(const Handle<Target>& target, Set set, Tween (*tweenTo)(Target&, T, float), T start, T end, float duration,
             const Playback& playback) {
    // Leaves before anything is written or created. `{}` is the empty tween.
    if (!target) return {};
    // The start is written now, not when the tween begins. With a `delay` of 2 the target jumps to
    // `start` at once, stays there for two seconds and then moves. The write also has to come
    // before `tweenTo`, which is given the end alone and so depends on the target for where it
    // starts.
    std::invoke(set, *target, start);
    // `Target` and `T` settle which overload is meant, so `TweenAlpha` can serve a `Graphic` in
    // one call and a `CanvasGroup` in another. `start` and `end` have to be of the same type for
    // this to compile.
    return playback.ApplyTo(tweenTo(*target, end, duration));
}

// An empty `start` turns from the rotation that the transform has. `mode` decides how `end` is
// read: with a start of 30 degrees about z and an end of 90, `RotateMode::Fast` finishes at 90,
// while `RotateMode::LocalAxisAdd` turns by 90 more and finishes at 120.
Tween Rotate(const Handle<Transform>& transform, std::optional<Vector3> start, Vector3 end, float duration,
             RotateMode mode, const Playback& playback) {
    if (!transform) return {};
    // Comes before the tween is created, so that a turn by an added amount counts from this
    // rotation and not from the one before the call.
    if (start) transform->SetLocalEulerAngles(*start);
    return playback.ApplyTo(TweenLocalRotation(*transform, end, duration, mode));
}

/// Moves the anchored position along one axis.
Tween Slide(const Handle<Transform>& transform, int axis, float to, float duration, const Playback& playback) {
    // The tween is for the whole vector, so the other axis gets an end value too: the one it has
    // at this moment. From (10, 20), axis 0 and `to` 50 give the end (50, 20). Axis 0 is x and
    // axis 1 is y.
    if (!transform) return {};
    RectTransform& rect = transform->GetRectTransform();
    Vector2 end = rect.AnchoredPosition();
    end[axis] = to;
    return playback.ApplyTo(TweenAnchoredPosition(rect, end, duration));
}

// Script lists count from 1, so `count` 3 reads the keys 1, 2 and 3. A `count` of zero or less
// gives an empty list.
std::vector<Vector3> Waypoints(const Table& table, int64_t count) {
    std::vector<Vector3> points;
    for (int64_t key = 1; key <= count; ++key) points.push_back(table[key].As<Vector3>());
    return points;
}

// Takes the whole list, with the table's own length as the count.
std::vector<Vector3> Waypoints(const Table& table) {
    return Waypoints(table, static_cast<int64_t>(table.Length()));
}

}  // namespace

// Only fills in a delay of 0, so changes to how the move works belong in `Kiln_TwynMoveWithDelay`.
Tween UITweenLibrary::Kiln_TwynMove(AnyObject obj, Vector3 startValue, Vector3 endValue, float duration,
                                    EaseCurve curve, Ease ease, int loop, bool isAutoKill, bool isAutoPlay) {
    return Kiln_TwynMoveWithDelay(obj, startValue, endValue, duration, 0, curve, ease, loop, isAutoKill, isAutoPlay);
}

// Positions here are relative to the parent; the world position has its own pair of functions. The
// loop type is left out of the list and stays `LoopType::Restart`, so each further loop begins at
// the start value again.
Tween UITweenLibrary::Kiln_TwynMoveWithDelay(AnyObject obj, Vector3 startValue, Vector3 endValue, float duration,
                                             float delay, EaseCurve curve, Ease ease, int loop, bool isAutoKill,
                                             bool isAutoPlay) {
    return FromTo(TransformOf(obj, "Kiln_TwynMove"), &Transform::SetLocalPosition, TweenLocalPosition, startValue,
                  endValue, duration, {curve, ease, loop, isAutoKill, isAutoPlay, delay});
}

Tween UITweenLibrary::Kiln_TwynMoveNoStartValue(AnyObject obj, Vector3 endValue, float duration, Ease ease,
                                                bool isAutoKill, bool isAutoPlay, float delay) {
    const Handle<Transform> transform = TransformOf(obj, "Kiln_TwynMove");
    // Naming the fields lets `curve`, `loop` and `loopType` keep their defaults. The names have to
    // follow the order in which `Playback` declares them.
    const Playback playback{.ease = ease, .isAutoKill = isAutoKill, .isAutoPlay = isAutoPlay, .delay = delay};
    // No start is written, so the object does not jump when this is called. The `nullptr` becomes
    // an empty tween, like the `{}` of the other functions.
    return transform ? playback.ApplyTo(TweenLocalPosition(*transform, endValue, duration)) : nullptr;
}

Tween UITweenLibrary::Kiln_TwynMoveWorldPosition(AnyObject obj, Vector3 startValue, Vector3 endValue, float duration,
                                                 EaseCurve curve, Ease ease, int loop, bool isAutoKill,
                                                 bool isAutoPlay) {
    return Kiln_TwynMoveWorldPositionWithDelay(obj, startValue, endValue, duration, 0, curve, ease, loop, isAutoKill,
                                               isAutoPlay);
}

// Differs from `Kiln_TwynMoveWithDelay` in the pair that it passes on. The setter and the tween
// have to speak of the same property: a local setter with a world tween would start the object in
// the wrong place as soon as its parent is moved, turned or scaled.
Tween UITweenLibrary::Kiln_TwynMoveWorldPositionWithDelay(AnyObject obj, Vector3 startValue, Vector3 endValue,
                                                          float duration, float delay, EaseCurve curve, Ease ease,
                                                          int loop, bool isAutoKill, bool isAutoPlay) {
    return FromTo(TransformOf(obj, "Kiln_TwynMoveWorldPosition"), &Transform::SetPosition, TweenPosition, startValue,
                  endValue, duration, {curve, ease, loop, isAutoKill, isAutoPlay, delay});
}

// The list ends at `isAutoPlay`, so `delay` stays 0 and the loop type stays at its default.
Tween UITweenLibrary::Kiln_TwynScale(AnyObject obj, Vector3 startValue, Vector3 endValue, float duration,
                                     EaseCurve curve, Ease ease, int loop, bool isAutoKill, bool isAutoPlay) {
    return FromTo(TransformOf(obj, "Kiln_TwynScale"), &Transform::SetLocalScale, TweenScale, startValue, endValue,
                  duration, {curve, ease, loop, isAutoKill, isAutoPlay});
}

Tween UITweenLibrary::Kiln_TwynScaleWithDelay(AnyObject obj, Vector3 startValue, Vector3 endValue, float duration,
                                              float delay, EaseCurve curve, Ease ease, int loop, bool isAutoKill,
                                              bool isAutoPlay) {
    return FromTo(TransformOf(obj, "Kiln_TwynMove"), &Transform::SetLocalScale, TweenScale, startValue, endValue,
                  duration, {curve, ease, loop, isAutoKill, isAutoPlay, delay});
}

// `RotateMode::Fast` makes `endValue` the rotation to arrive at, and the turn takes the shorter
// way: from 350 degrees to 10 it covers 20 degrees and not 340.
Tween UITweenLibrary::Kiln_TwynRotate(AnyObject obj, Vector3 startValue, Vector3 endValue, float duration,
                                      EaseCurve curve, Ease ease, int loop, bool isAutoKill, bool isAutoPlay) {
    return Rotate(TransformOf(obj, "Kiln_TwynRotate"), startValue, endValue, duration, RotateMode::Fast,
                  {curve, ease, loop, isAutoKill, isAutoPlay});
}

// Here `endValue` is an amount to turn by, not a rotation to arrive at, so 360 about one axis is a
// full turn. `std::nullopt` stands for the curve, because the fields after it are filled by
// position.
Tween UITweenLibrary::Kiln_TwynRotateAdd(AnyObject obj, Vector3 startValue, Vector3 endValue, float duration, Ease ease,
                                         int loop, bool isAutoKill, bool isAutoPlay) {
    return Rotate(TransformOf(obj, "Kiln_TwynRotateAdd"), startValue, endValue, duration, RotateMode::LocalAxisAdd,
                  {std::nullopt, ease, loop, isAutoKill, isAutoPlay});
}

// The caller picks `rotateMode`, and with it whether `endValue` is a rotation to arrive at or an
// amount to add. The start is set during the call and does not wait for `delay`.
Tween UITweenLibrary::Kiln_TwynLocalRotWithDelay(AnyObject obj, Vector3 startValue, Vector3 endValue, float duration,
                                                 float delay, RotateMode rotateMode, Ease ease, int loop,
                                                 bool isAutoKill, bool isAutoPlay) {
    return Rotate(TransformOf(obj, "Kiln_TwynMove"), startValue, endValue, duration, rotateMode,
                  {std::nullopt, ease, loop, isAutoKill, isAutoPlay, delay});
}

// The empty start makes the present rotation the beginning of the first loop. `loopType` says how
// the next loop goes on from there. `isAutoPlay` keeps its default of false, so no `Play` is
// called here.
Tween UITweenLibrary::Kiln_TwynLocalRotLoop(AnyObject obj, Vector3 endValue, float duration, int loop,
                                            LoopType loopType) {
    return Rotate(TransformOf(obj, "Kiln_TwynMove"), std::nullopt, endValue, duration, RotateMode::Fast,
                  {.loop = loop, .loopType = loopType});
}

// Sets `Ease::Linear` by name, which gives an even speed; the remaining settings are the defaults
// of `Playback`.
Tween UITweenLibrary::KilnTwynLocalRotate(AnyObject obj, Vector3 endValue, float duration) {
    return Rotate(TransformOf(obj, "KilnTwynLocalRotate"), std::nullopt, endValue, duration, RotateMode::Fast,
                  {.ease = Ease::Linear});
}

// Takes the transform itself, so the lookup and its complaint are skipped. It also bypasses
// `Playback`: besides the ease, the tween keeps the settings that it was created with.
Tween UITweenLibrary::Kiln_TwynLocalMove(Transform& transform, Vector3 endValue, float duration) {
    return TweenLocalPosition(transform, endValue, duration).SetEase(Ease::Linear);
}

// The counterpart of `Kiln_TwynLocalMove` for the scale, with the same direct target and the same
// single setting.
Tween UITweenLibrary::KilnTwynLocalScale(Transform& transform, Vector3 endValue, float duration) {
    return TweenScale(transform, endValue, duration).SetEase(Ease::Linear);
}

// A punch springs back to where it began, so there is an amount and no end value. `Playback` is
// not applied either: `count` and `ratio` go to the punch and are not loops of the tween.
Tween UITweenLibrary::Kiln_TwynPunchScale(AnyObject obj, Vector3 punch, float duration, int count, float ratio) {
    const Handle<Transform> transform = TransformOf(obj, "Kiln_TwynPunchScale");
    return transform ? TweenPunchScale(transform->GetRectTransform(), punch, duration, count, ratio) : nullptr;
}

Tween UITweenLibrary::Kiln_RectTwynMove(AnyObject obj, Vector3 startValue, Vector3 endValue, float duration,
                                        EaseCurve curve, Ease ease, int loop, bool isAutoKill, bool isAutoPlay) {
    return Kiln_RectTwynMoveWithDelay(obj, startValue, endValue, duration, 0, curve, ease, loop, isAutoKill,
                                      isAutoPlay);
}

// Needs a `RectTransform`, unlike the moves of the local position: an object with a plain
// transform gives an empty tween. The anchored position counts from the anchors, so the same
// numbers can mean another place than in `Kiln_TwynMove`.
Tween UITweenLibrary::Kiln_RectTwynMoveWithDelay(AnyObject obj, Vector3 startValue, Vector3 endValue, float duration,
                                                 float delay, EaseCurve curve, Ease ease, int loop, bool isAutoKill,
                                                 bool isAutoPlay) {
    return FromTo(RectOf(obj, "Kiln_RectTwynMove"), &RectTransform::SetAnchoredPosition3D, TweenAnchoredPosition3D,
                  startValue, endValue, duration, {curve, ease, loop, isAutoKill, isAutoPlay, delay});
}

// Moves from where the object is, and y stays at its value from the time of the call. See `Slide`
// for the end value.
Tween UITweenLibrary::Kiln_TwynAnchorMoveX(AnyObject obj, float x, float duration, float delay, Ease ease) {
    return Slide(TransformOf(obj, "Kiln_TwynLocalMoveX"), 0, x, duration, {.ease = ease, .delay = delay});
}

Tween UITweenLibrary::Kiln_TwynAnchorMoveY(AnyObject obj, float y, float duration, float delay) {
    return Slide(TransformOf(obj, "Kiln_TwynAnchorMoveY"), 1, y, duration, {.delay = delay});
}

// `loopType` matters here because `Slide` sets no start: each loop is measured from where the
// object is when the tween starts.
Tween UITweenLibrary::Kiln_TwynAnchorMoveYLoop(AnyObject obj, float y, float duration, int loop, LoopType loopType) {
    return Slide(TransformOf(obj, "Kiln_TwynAnchorMoveYLoop"), 1, y, duration, {.loop = loop, .loopType = loopType});
}

// Takes the full list. `isAutoPlay` is not among the choices and stays false.
Tween UITweenLibrary::Kiln_TwynPath(AnyObject obj, const Table& pathList, float duration, PathType pathType, Ease ease,
                                    int loop, bool isAutoKill) {
    const Handle<RectTransform> rect = RectOf(obj, "Kiln_TwynPath");
    const Playback playback{.ease = ease, .loop = loop, .isAutoKill = isAutoKill};
    return rect ? playback.ApplyTo(TweenPath(*rect, Waypoints(pathList), duration, pathType)) : nullptr;
}

// `num` and not the table's length says how much of the list is used: with `num` 2, a list of five
// points gives the first two.
Tween UITweenLibrary::Kiln_DoPathMoveWithDelay(AnyObject obj, Vector3 startValue, const Table& pathList, int num,
                                               float duration, float delay, EaseCurve curve, Ease ease, int loop,
                                               bool isAutoKill, bool isAutoPlay, PathType pathType) {
    const Handle<RectTransform> rect = RectOf(obj, "Kiln_RectTwynMove");
    if (!rect) return {};
    // The points are read before the object is moved, so an exception while reading them would
    // leave it where it was.
    std::vector<Vector3> points = Waypoints(pathList, num);
    // The start is an anchored position, while the path below runs through local positions. The
    // two agree only where the anchors and the parent make them agree, so the list cannot be taken
    // to continue from the same numbers.
    rect->SetAnchoredPosition3D(startValue);
    const Playback playback{curve, ease, loop, isAutoKill, isAutoPlay, delay};
    return playback.ApplyTo(TweenLocalPath(*rect, points, duration, pathType));
}

// With no target the function returns before `onComplate` is attached, so the callback does not
// run in that case.
Tween UITweenLibrary::Kiln_TwynLocalMovePath(AnyObject obj, const Table& path, float duration, Action onComplate,
                                             bool autoPlay) {
    const Handle<Transform> transform = TransformOf(obj, "Kiln_TwynLocalMovePath");
    if (!transform) return {};
    // The callback is attached before `ApplyTo`, which may call `Play`, so the tween does not
    // start without it.
    const Tween tween = TweenLocalPath(*transform, Waypoints(path), duration).OnComplete(std::move(onComplate));
    // A `Playback` made on the spot: `autoPlay` is the caller's choice, and the other settings are
    // the defaults.
    return Playback{.isAutoPlay = autoPlay}.ApplyTo(tween);
}

// Works on the `Graphic` that belongs to `obj` and changes that one graphic;
// `Kiln_TwynFadeWithDelay` does the same for a canvas group. Loops and `isAutoPlay` are not
// offered and stay at 1 and false.
Tween UITweenLibrary::Kiln_TwynAlpha(AnyObject obj, float startValue, float endValue, float duration, float delay,
                                     EaseCurve curve, Ease ease) {
    return FromTo(Expect(ComponentOf<Graphic>(obj), "Kiln_TwynColor"), &Graphic::SetAlpha, TweenAlpha, startValue,
                  endValue, duration, {.curve = curve, .ease = ease, .delay = delay});
}

// Colours include alpha, so `startValue` and `endValue` decide the transparency as well. To leave
// the colour alone, use `Kiln_TwynAlpha` or `Kiln_TwynFade`.
Tween UITweenLibrary::Kiln_TwynColor(AnyObject obj, Color startValue, Color endValue, float duration, EaseCurve curve,
                                     Ease ease, int loop, bool isAutoKill, bool isAutoPlay) {
    return FromTo(Expect(ComponentOf<Graphic>(obj), "Kiln_TwynColor"), &Graphic::SetColor, TweenColor, startValue,
                  endValue, duration, {curve, ease, loop, isAutoKill, isAutoPlay});
}

Tween UITweenLibrary::Kiln_TwynFade(AnyObject obj, float startValue, float endValue, float duration, EaseCurve curve,
                                    Ease ease, int loop, LoopType loopType, bool isAutoKill, bool isAutoPlay) {
    // A null `obj` is reported here and goes no further. An object that is there but has no
    // `Graphic` passes this test and is caught by `Expect` below.
    if (obj.IsNull()) {
        TweenLog::Error("Kiln_TwynColor: obj == null");
        return {};
    }
    // The 0 is the delay. It has to be written out because `loopType` is the field after it.
    return FromTo(Expect(ComponentOf<Graphic>(obj), "Kiln_TwynColor"), &Graphic::SetAlpha, TweenAlpha, startValue,
                  endValue, duration, {curve, ease, loop, isAutoKill, isAutoPlay, 0, loopType});
}

// The `CanvasGroup` type of the target picks the matching `TweenAlpha`. A group's alpha applies to
// what lies below it, so one tween fades a whole panel.
Tween UITweenLibrary::Kiln_TwynFadeWithDelay(AnyObject obj, float startValue, float endValue, float duration,
                                             float delay, Ease ease, int loop, bool isAutoKill, bool isAutoPlay) {
    return FromTo(Expect(ComponentOf<CanvasGroup>(obj), "Kiln_TwynFadeWithDelay"), &CanvasGroup::SetAlpha, TweenAlpha,
                  startValue, endValue, duration, {std::nullopt, ease, loop, isAutoKill, isAutoPlay, delay});
}

// Fades from the present alpha, so a fade that is called in the middle of another does not jump
// back to a fixed start.
Tween UITweenLibrary::Kiln_TwynFade_CanvasGroup(AnyObject obj, float endValue, float duration, float delay,
                                                bool isAutoPlay) {
    const auto group = Expect(ComponentOf<CanvasGroup>(obj), "Kiln_TwynFade_CanvasGroup");
    const Playback playback{.isAutoPlay = isAutoPlay, .delay = delay};
    return group ? playback.ApplyTo(TweenAlpha(*group, endValue, duration)) : nullptr;
}

// `obj` has to be the image itself. It is cast and not searched for, so passing the image's game
// object does not do, unlike in the functions that use `ComponentOf`.
Tween UITweenLibrary::Kiln_DoFillAmountTween(AnyObject obj, float startValue, float endValue, float duration,
                                             float delay, EaseCurve curve, Ease ease, int loop, bool isAutoKill,
                                             bool isAutoPlay) {
    return FromTo(Expect(obj.As<Image>(), "Kiln_DoFillAmountTween"), &Image::SetFillAmount, TweenFillAmount, startValue,
                  endValue, duration, {curve, ease, loop, isAutoKill, isAutoPlay, delay});
}

// Casts `obj` as `Kiln_DoFillAmountTween` does, so the text component itself is needed. With -1
// loops the tween does not complete by itself: it goes on until it is stopped.
Tween UITweenLibrary::Kiln_TwynText(AnyObject obj, std::string text, float duration) {
    const auto label = Expect(obj.As<Text>(), "Kiln_TwynColor");
    return label ? TweenTyping(*label, std::move(text), duration).SetLoops(-1) : nullptr;
}

Tween UITweenLibrary::Kiln_TwynFloat(Callback<void(float)> setter, float from, float to, float duration, float delay) {
    // Tested before the tween exists, so a missing setter is raised in the script that made the
    // call and not later, while the tween runs.
    if (!setter) throw ArgumentError("there is no setter");
    // Plays without being asked, unlike `Kiln_TwynFloat2`, which leaves that to `isAutoPlay`.
    return Tween::Between(from, to, duration, std::move(setter)).SetDelay(delay).Play();
}

// The general form for numbers: there is no target, and what a value changes is up to `action`.
// `startValue` is not written during the call, so a caller that needs it in place at once sets it
// first, as `Kiln_DoAnimatorSpeedTween` does.
Tween UITweenLibrary::Kiln_TwynFloat2(Callback<void(float)> action, float startValue, float endValue, float duration,
                                      EaseCurve curve, Ease ease, int loop, bool isAutoKill, bool isAutoPlay) {
    const Playback playback{curve, ease, loop, isAutoKill, isAutoPlay};
    return playback.ApplyTo(Tween::Between(startValue, endValue, duration, std::move(action)));
}

Tween UITweenLibrary::Kiln_DoAnimatorSpeedTween(Animator& ani, float startValue, float endValue, float duration,
                                                EaseCurve curve, Ease ease, int loop, bool isAutoKill,
                                                bool isAutoPlay) {
    // `Kiln_TwynFloat2` does not write the start during the call. Without this line the animator
    // would keep its old speed until the tween's first step.
    ani.SetSpeed(startValue);
    return Kiln_TwynFloat2(Bind(&ani, &Animator::SetSpeed), startValue, endValue, duration, curve, ease, loop,
                           isAutoKill, isAutoPlay);
}

// The main camera is looked up during the call, so it has to be there by then. The tween stays
// with that camera's transform. The three strengths are the reach along x, y and z.
Tween UITweenLibrary::Kiln_TwynShakeCarmera(float duration, float strengthX, float strengthY, float strengthZ,
                                            int vibrato, float randomness) {
    return TweenShakePosition(Camera::Main()->GetTransform(), duration, {strengthX, strengthY, strengthZ}, vibrato,
                              randomness);
}

// Takes the curve as a raw `Value` so that the key goes into the object that the script holds. A
// parameter of type `Curve` by value would change a copy.
void UITweenLibrary::Kiln_AddKeyframe(const Value& curve, float time, float value, float inTangent, float outTangent,
                                      float inWeight, float outWeight) {
    // Nil is logged and ignored, while a value of another type throws below.
    if (curve.IsNil()) return Log::Error("curve is null");
    // Has to stand before the cast: the address alone does not say what lies there, and
    // `static_cast` does not check. The type has to be exactly `Curve`.
    if (curve.Type() != &TypeOf<Curve>()) throw ArgumentError("expected Curve, got {0}", curve.KindName());
    static_cast<Curve*>(curve.Address())->AddKey({time, value, inTangent, outTangent, inWeight, outWeight});
}

// The `Tween` is a short-lived handle; the callback is kept by the tweener and outlasts it.
void UITweenLibrary::Kiln_RegisterTweenCompleted(Tweener& tweener, Action callback) {
    Tween{tweener}.OnComplete(std::move(callback));
}

// The sequence starts empty and is returned for the script to fill. The handle serves to set the
// callback, as in `Kiln_RegisterTweenCompleted`.
Ref<Sequence> UITweenLibrary::Kiln_CreateSequence(Action onComplete) {
    const Ref<Sequence> sequence = Sequence::Create();
    Tween{sequence}.OnComplete(std::move(onComplete));
    return sequence;
}

// Counts from the start of the sequence and not from the tween before, so inserted tweens may
// overlap: one of 2 seconds at 0 and another at 1 run together for a second.
void UITweenLibrary::Kiln_Insert2Sequence(Sequence& seq, float atPosition, const Tween& tween) {
    seq.Insert(atPosition, tween);
}

void UITweenLibrary::Kiln_InsertCallBack2Sequence(Sequence& seq, float atPosition, Action callback) {
    seq.InsertCallback(atPosition, std::move(callback));
}

// The strings are the names that scripts use, so renaming a C++ function leaves scripts working as
// long as its string stays. Each list of parameter names has to follow the order of the function's
// own parameters, so a parameter that is added or moved needs the same change here.
void UITweenLibrary::DescribeTweens(Class<UIManager>& type) {
    type.Static("Kiln_TwynMove", &Kiln_TwynMove)
        .Doc("Sets the local position to `startValue`, then tweens it to `endValue` over `duration` seconds.",
             {"obj", "startValue", "endValue", "duration", "curve", "ease", "loop", "isAutoKill", "isAutoPlay"})
        .Static("Kiln_TwynMoveWithDelay", &Kiln_TwynMoveWithDelay)
        .Doc("As `Kiln_TwynMove`, starting after `delay` seconds.")
        .Doc(
            {"obj", "startValue", "endValue", "duration", "delay", "curve", "ease", "loop", "isAutoKill", "isAutoPlay"})
        .Static("Kiln_TwynMoveNoStartValue", &Kiln_TwynMoveNoStartValue)
        .Doc("Tweens the local position from where it is to `endValue`, after `delay` seconds.",
             {"obj", "endValue", "duration", "ease", "isAutoKill", "isAutoPlay", "delay"})
        .Static("Kiln_TwynMoveWorldPosition", &Kiln_TwynMoveWorldPosition)
        .Doc("Sets the world position to `startValue`, then tweens it to `endValue` over `duration` seconds.",
             {"obj", "startValue", "endValue", "duration", "curve", "ease", "loop", "isAutoKill", "isAutoPlay"})
        .Static("Kiln_TwynMoveWorldPositionWithDelay", &Kiln_TwynMoveWorldPositionWithDelay)
        .Doc("As `Kiln_TwynMoveWorldPosition`, starting after `delay` seconds.")
        .Doc(
            {"obj", "startValue", "endValue", "duration", "delay", "curve", "ease", "loop", "isAutoKill", "isAutoPlay"})
        .Static("Kiln_TwynScale", &Kiln_TwynScale)
        .Doc("Sets the local scale to `startValue`, then tweens it to `endValue` over `duration` seconds.",
             {"obj", "startValue", "endValue", "duration", "curve", "ease", "loop", "isAutoKill", "isAutoPlay"})
        .Static("Kiln_TwynScaleWithDelay", &Kiln_TwynScaleWithDelay)
        .Doc("As `Kiln_TwynScale`, starting after `delay` seconds.")
        .Doc(
            {"obj", "startValue", "endValue", "duration", "delay", "curve", "ease", "loop", "isAutoKill", "isAutoPlay"})
        .Static("Kiln_TwynRotate", &Kiln_TwynRotate)
        .Doc("Sets the local rotation to `startValue` (degrees), then turns it the short way to `endValue`.",
             {"obj", "startValue", "endValue", "duration", "curve", "ease", "loop", "isAutoKill", "isAutoPlay"})
        .Static("Kiln_TwynRotateAdd", &Kiln_TwynRotateAdd)
        .Doc("Sets the local rotation to `startValue` (degrees), then turns it by `endValue` more about its own axes.",
             {"obj", "startValue", "endValue", "duration", "ease", "loop", "isAutoKill", "isAutoPlay"})
        .Static("Kiln_TwynLocalRotWithDelay", &Kiln_TwynLocalRotWithDelay)
        .Doc(
            "Sets the local rotation to `startValue` (degrees), then turns it to `endValue` in `rotateMode`, after "
            "`delay` seconds.",
            {"obj", "startValue", "endValue", "duration", "delay", "rotateMode", "ease", "loop", "isAutoKill",
             "isAutoPlay"})
        .Static("Kiln_TwynLocalRotLoop", &Kiln_TwynLocalRotLoop)
        .Doc("Turns the local rotation from where it is to `endValue` (degrees), `loop` times in `loopType`.",
             {"obj", "endValue", "duration", "loop", "loopType"})
        .Static("KilnTwynLocalRotate", &KilnTwynLocalRotate)
        .Doc("Turns the local rotation evenly from where it is to `endValue` (degrees).",
             {"obj", "endValue", "duration"})
        .Static("Kiln_TwynLocalMove", &Kiln_TwynLocalMove)
        .Doc("Moves the local position evenly from where it is to `endValue`.", {"transform", "endValue", "duration"})
        .Static("KilnTwynLocalScale", &KilnTwynLocalScale)
        .Doc("Scales evenly from where it is to `endValue`.", {"transform", "endValue", "duration"})
        .Static("Kiln_TwynPunchScale", &Kiln_TwynPunchScale)
        .Doc("Punches the scale by `punch` and springs back, `count` times, `ratio` the elasticity from 0 to 1.",
             {"obj", "punch", "duration", "count", "ratio"})
        .Static("Kiln_RectTwynMove", &Kiln_RectTwynMove)
        .Doc("Sets the anchored position to `startValue`, then tweens it to `endValue` over `duration` seconds.",
             {"obj", "startValue", "endValue", "duration", "curve", "ease", "loop", "isAutoKill", "isAutoPlay"})
        .Static("Kiln_RectTwynMoveWithDelay", &Kiln_RectTwynMoveWithDelay)
        .Doc("As `Kiln_RectTwynMove`, starting after `delay` seconds.")
        .Doc(
            {"obj", "startValue", "endValue", "duration", "delay", "curve", "ease", "loop", "isAutoKill", "isAutoPlay"})
        .Static("Kiln_TwynAnchorMoveX", &Kiln_TwynAnchorMoveX)
        .Doc("Tweens the anchored x to `x`, after `delay` seconds.", {"obj", "x", "duration", "delay", "ease"})
        .Static("Kiln_TwynAnchorMoveY", &Kiln_TwynAnchorMoveY)
        .Doc("Tweens the anchored y to `y`, after `delay` seconds.", {"obj", "y", "duration", "delay"})
        .Static("Kiln_TwynAnchorMoveYLoop", &Kiln_TwynAnchorMoveYLoop)
        .Doc("Tweens the anchored y to `y`, `loop` times in `loopType`.", {"obj", "y", "duration", "loop", "loopType"})
        .Static("Kiln_TwynPath", &Kiln_TwynPath)
        .Doc("Through world positions.", {"obj", "pathList", "duration", "pathType", "ease", "loop", "isAutoKill"})
        .Static("Kiln_DoPathMoveWithDelay", &Kiln_DoPathMoveWithDelay)
        .Doc("From an anchored position, through the first `num` local positions.",
             {"obj", "startValue", "pathList", "num", "duration", "delay", "curve", "ease", "loop", "isAutoKill",
              "isAutoPlay", "pathType"})
        .Static("Kiln_TwynLocalMovePath", &Kiln_TwynLocalMovePath)
        .Doc("Moves the local position through the points of `path` in order; `onComplate` runs at the end.",
             {"obj", "path", "duration", "onComplate", "autoPlay"})
        .Static("Kiln_TwynAlpha", &Kiln_TwynAlpha)
        .Doc("Sets the graphic's alpha to `startValue`, then tweens it to `endValue`, after `delay` seconds.",
             {"obj", "startValue", "endValue", "duration", "delay", "curve", "ease"})
        .Static("Kiln_TwynColor", &Kiln_TwynColor)
        .Doc("Sets the graphic's colour to `startValue`, then tweens it to `endValue`.",
             {"obj", "startValue", "endValue", "duration", "curve", "ease", "loop", "isAutoKill", "isAutoPlay"})
        .Static("Kiln_TwynFade", &Kiln_TwynFade)
        .Doc("Sets the graphic's alpha to `startValue`, then tweens it to `endValue`, `loop` times in `loopType`.",
             {"obj", "startValue", "endValue", "duration", "curve", "ease", "loop", "loopType", "isAutoKill",
              "isAutoPlay"})
        .Static("Kiln_TwynFadeWithDelay", &Kiln_TwynFadeWithDelay)
        .Doc("Sets the canvas group's alpha to `startValue`, then tweens it to `endValue`, after `delay` seconds.",
             {"obj", "startValue", "endValue", "duration", "delay", "ease", "loop", "isAutoKill", "isAutoPlay"})
        .Static("Kiln_TwynFade_CanvasGroup", &Kiln_TwynFade_CanvasGroup)
        .Doc("Tweens the canvas group's alpha from where it is to `endValue`, after `delay` seconds.",
             {"obj", "endValue", "duration", "delay", "isAutoPlay"})
        .Static("Kiln_DoFillAmountTween", &Kiln_DoFillAmountTween)
        .Doc("`obj` is an image.", {"obj", "startValue", "endValue", "duration", "delay", "curve", "ease", "loop",
                                    "isAutoKill", "isAutoPlay"})
        .Static("Kiln_TwynText", &Kiln_TwynText)
        .Doc("Types into the text component `obj`, over and over.", {"obj", "text", "duration"})
        .Static("Kiln_TwynFloat", &Kiln_TwynFloat)
        .Doc(
            "Tweens a number from `from` to `to`, handing each value to `setter`; it plays at once. Throws without a "
            "setter.",
            {"setter", "from", "to", "duration", "delay"})
        .Static("Kiln_TwynFloat2", &Kiln_TwynFloat2)
        .Doc("Tweens a number from `startValue` to `endValue`, handing each value to `action`.",
             {"action", "startValue", "endValue", "duration", "curve", "ease", "loop", "isAutoKill", "isAutoPlay"})
        .Static("Kiln_DoAnimatorSpeedTween", &Kiln_DoAnimatorSpeedTween)
        .Doc("Sets the animator's speed to `startValue`, then tweens it to `endValue`.",
             {"ani", "startValue", "endValue", "duration", "curve", "ease", "loop", "isAutoKill", "isAutoPlay"})
        .Static("Kiln_TwynShakeCarmera", &Kiln_TwynShakeCarmera)
        .Doc("Shakes the camera that is tagged as the main one, not the UI's.",
             {"duration", "strengthX", "strengthY", "strengthZ", "vibrato", "randomness"})
        .Static("Kiln_AddKeyframe", &Kiln_AddKeyframe)
        .Doc("Changes the script's own `Curve`.",
             {"curve", "time", "value", "inTangent", "outTangent", "inWeight", "outWeight"})
        .Static("Kiln_KillTweener", &Kiln_KillTweener)
        .Doc("Stops the tween; with `bComplete`, it jumps to its end and runs its completion first.",
             {"obj", "bComplete"})
        .Static("Kiln_RegisterTweenCompleted", &Kiln_RegisterTweenCompleted)
        .Doc("Sets what runs when the tween completes.", {"tweener", "callback"})
        .Static("Kiln_CreateSequence", &Kiln_CreateSequence)
        .Doc("A new empty sequence; `onComplete` runs when it completes.", {"onComplete"})
        .Static("Kiln_Append2Sequence", &Kiln_Append2Sequence)
        .Doc("Adds the tween at the sequence's end.", {"seq", "tween"})
        .Static("Kiln_Insert2Sequence", &Kiln_Insert2Sequence)
        .Doc("Adds the tween to the sequence at `atPosition` seconds from its start.", {"seq", "atPosition", "tween"})
        .Static("Kiln_InsertCallBack2Sequence", &Kiln_InsertCallBack2Sequence)
        .Doc("Adds a call at `atPosition` seconds from the sequence's start.", {"seq", "atPosition", "callback"})
        .Static("Kiln_KillSequence", &Kiln_KillSequence)
        .Doc("Stops the sequence; with `bComplete`, it jumps to its end first.", {"seq", "bComplete"});
}

}  // namespace zib
