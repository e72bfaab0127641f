/*
 * Gives the UI's scripts static entry points to the tween engine, with no state of its own: a
 * target or a setter comes in, and the animation goes back to the caller as a `Tween`. That handle
 * is what a caller later kills or puts into a sequence. A sequence is created first, then filled
 * by the append and insert functions, and ended by `Kiln_KillSequence`. Parameter lists differ
 * between siblings, both in order and in what they leave out, so compare them before changing a
 * call from one function to another.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/tween/sequence.h"
#include "platform/tween/transform_tweens.h"
#include "ui/lookup.h"

namespace kiln {
// A forward declaration is enough, because `Animator` is only taken by reference in this header.
class Animator;
}

namespace zib {

// Named only as the argument of `Class<UIManager>&`, so this header need not include the manager's
// own.
class UIManager;

/// The tween functions of `UIManager`. Each writes its start value at once, makes one tween and returns it; for a
/// missing target it logs and returns an empty one. A curve that has keys replaces the ease; -1 loops for ever.
class UITweenLibrary {
public:
    using Tween = kiln::Tween;
    using Ease = kiln::Ease;
    using Vector3 = kiln::Vector3;
    using EaseCurve = const std::optional<kiln::Curve>&;

    // `obj` is a scene object, or any component on it.
    static Tween Kiln_TwynMove(AnyObject obj, Vector3 startValue, Vector3 endValue, float duration, EaseCurve curve,
                               Ease ease, int loop, bool isAutoKill, bool isAutoPlay);
    // The delay follows the duration here, while `Kiln_TwynMoveNoStartValue` takes it last.
    static Tween Kiln_TwynMoveWithDelay(AnyObject obj, Vector3 startValue, Vector3 endValue, float duration,
                                        float delay, EaseCurve curve, Ease ease, int loop, bool isAutoKill,
                                        bool isAutoPlay);
    // With no start value there is nothing to write before the tween begins. The delay stands
    // after two flags: a delay of 0.5 passed in the place of `isAutoKill` still compiles, because
    // a float converts to bool, and arrives as true.
    static Tween Kiln_TwynMoveNoStartValue(AnyObject obj, Vector3 endValue, float duration, Ease ease, bool isAutoKill,
                                           bool isAutoPlay, float delay);
    // Takes the same parameter types in the same order as `Kiln_TwynMove`, so the compiler cannot
    // tell when one is called in place of the other.
    static Tween Kiln_TwynMoveWorldPosition(AnyObject obj, Vector3 startValue, Vector3 endValue, float duration,
                                            EaseCurve curve, Ease ease, int loop, bool isAutoKill, bool isAutoPlay);
    static Tween Kiln_TwynMoveWorldPositionWithDelay(AnyObject obj, Vector3 startValue, Vector3 endValue,
                                                     float duration, float delay, EaseCurve curve, Ease ease, int loop,
                                                     bool isAutoKill, bool isAutoPlay);
    static Tween Kiln_TwynScale(AnyObject obj, Vector3 startValue, Vector3 endValue, float duration, EaseCurve curve,
                                Ease ease, int loop, bool isAutoKill, bool isAutoPlay);
    static Tween Kiln_TwynScaleWithDelay(AnyObject obj, Vector3 startValue, Vector3 endValue, float duration,
                                         float delay, EaseCurve curve, Ease ease, int loop, bool isAutoKill,
                                         bool isAutoPlay);
    static Tween Kiln_TwynRotate(AnyObject obj, Vector3 startValue, Vector3 endValue, float duration, EaseCurve curve,
                                 Ease ease, int loop, bool isAutoKill, bool isAutoPlay);
    // No curve can be given, so `ease` is the only choice of pacing; the argument after the
    // duration is the ease, not the curve as in `Kiln_TwynRotate`.
    static Tween Kiln_TwynRotateAdd(AnyObject obj, Vector3 startValue, Vector3 endValue, float duration, Ease ease,
                                    int loop, bool isAutoKill, bool isAutoPlay);
    // The rotate mode takes the place that the curve has in `Kiln_TwynScaleWithDelay`.
    static Tween Kiln_TwynLocalRotWithDelay(AnyObject obj, Vector3 startValue, Vector3 endValue, float duration,
                                            float delay, kiln::RotateMode rotateMode, Ease ease, int loop,
                                            bool isAutoKill, bool isAutoPlay);
    // Offers neither ease nor flags, so a caller that needs those has to use another of the
    // rotations.
    static Tween Kiln_TwynLocalRotLoop(AnyObject obj, Vector3 endValue, float duration, int loop,
                                       kiln::LoopType loopType);
    // The name has no underscore after `Kiln`, and neither has `KilnTwynLocalScale`; callers have
    // to spell it this way.
    static Tween KilnTwynLocalRotate(AnyObject obj, Vector3 endValue, float duration);
    // A reference cannot stand for a missing target, so the rule of logging and returning an empty
    // tween has no case here: the caller must already hold a transform that exists. The same goes
    // for `KilnTwynLocalScale`.
    static Tween Kiln_TwynLocalMove(kiln::Transform& transform, Vector3 endValue, float duration);
    static Tween KilnTwynLocalScale(kiln::Transform& transform, Vector3 endValue, float duration);
    static Tween Kiln_TwynPunchScale(AnyObject obj, Vector3 punch, float duration, int count, float ratio);
    static Tween Kiln_RectTwynMove(AnyObject obj, Vector3 startValue, Vector3 endValue, float duration, EaseCurve curve,
                                   Ease ease, int loop, bool isAutoKill, bool isAutoPlay);
    static Tween Kiln_RectTwynMoveWithDelay(AnyObject obj, Vector3 startValue, Vector3 endValue, float duration,
                                            float delay, EaseCurve curve, Ease ease, int loop, bool isAutoKill,
                                            bool isAutoPlay);
    // Unlike its counterpart for y, this one takes an ease.
    static Tween Kiln_TwynAnchorMoveX(AnyObject obj, float x, float duration, float delay, Ease ease);
    static Tween Kiln_TwynAnchorMoveY(AnyObject obj, float y, float duration, float delay);
    // The loop count stands where `Kiln_TwynAnchorMoveY` has its delay. Both are numbers, so -1
    // means endless looping here but would be a delay of -1 there.
    static Tween Kiln_TwynAnchorMoveYLoop(AnyObject obj, float y, float duration, int loop, kiln::LoopType loopType);

    /// Through world positions.
    static Tween Kiln_TwynPath(AnyObject obj, const kiln::Table& pathList, float duration, kiln::PathType pathType,
                               Ease ease, int loop, bool isAutoKill);
    /// From an anchored position, through the first `num` local positions.
    static Tween Kiln_DoPathMoveWithDelay(AnyObject obj, Vector3 startValue, const kiln::Table& pathList, int num,
                                          float duration, float delay, EaseCurve curve, Ease ease, int loop,
                                          bool isAutoKill, bool isAutoPlay, kiln::PathType pathType);
    // The callback is handed over at creation, so no later call to `Kiln_RegisterTweenCompleted`
    // is needed for it.
    static Tween Kiln_TwynLocalMovePath(AnyObject obj, const kiln::Table& path, float duration, kiln::Action onComplate,
                                        bool autoPlay);

    // `obj` is a graphic, or a scene object that has one.
    static Tween Kiln_TwynAlpha(AnyObject obj, float startValue, float endValue, float duration, float delay,
                                EaseCurve curve, Ease ease);
    static Tween Kiln_TwynColor(AnyObject obj, kiln::Color startValue, kiln::Color endValue, float duration,
                                EaseCurve curve, Ease ease, int loop, bool isAutoKill, bool isAutoPlay);
    // The loop type sits between the loop count and the two flags, which `Kiln_TwynColor` has side
    // by side.
    static Tween Kiln_TwynFade(AnyObject obj, float startValue, float endValue, float duration, EaseCurve curve,
                               Ease ease, int loop, kiln::LoopType loopType, bool isAutoKill, bool isAutoPlay);
    // `obj` is a canvas group, or a scene object that has one.
    static Tween Kiln_TwynFadeWithDelay(AnyObject obj, float startValue, float endValue, float duration, float delay,
                                        Ease ease, int loop, bool isAutoKill, bool isAutoPlay);
    // Has no start value, so a caller that needs a fixed starting alpha should use
    // `Kiln_TwynFadeWithDelay`.
    static Tween Kiln_TwynFade_CanvasGroup(AnyObject obj, float endValue, float duration, float delay, bool isAutoPlay);
    /// `obj` is an image.
    static Tween Kiln_DoFillAmountTween(AnyObject obj, float startValue, float endValue, float duration, float delay,
                                        EaseCurve curve, Ease ease, int loop, bool isAutoKill, bool isAutoPlay);
    /// Types into the text component `obj`, over and over.
    static Tween Kiln_TwynText(AnyObject obj, std::string text, float duration);

    // There is no target object: the setter is the only link to whatever changes, and the tween
    // hands it each value.
    static Tween Kiln_TwynFloat(kiln::Callback<void(float)> setter, float from, float to, float duration, float delay);
    // Differs from `Kiln_TwynFloat` in taking a curve, an ease, loops and flags, but no delay.
    static Tween Kiln_TwynFloat2(kiln::Callback<void(float)> action, float startValue, float endValue, float duration,
                                 EaseCurve curve, Ease ease, int loop, bool isAutoKill, bool isAutoPlay);
    // The animator comes by reference, so the caller must have resolved it before the call.
    static Tween Kiln_DoAnimatorSpeedTween(kiln::Animator& ani, float startValue, float endValue, float duration,
                                           EaseCurve curve, Ease ease, int loop, bool isAutoKill, bool isAutoPlay);
    /// Shakes the camera that is tagged as the main one, not the UI's.
    static Tween Kiln_TwynShakeCarmera(float duration, float strengthX, float strengthY, float strengthZ, int vibrato,
                                       float randomness);

    /// Changes the script's own `Curve`.
    static void Kiln_AddKeyframe(const kiln::Value& curve, float time, float value, float inTangent, float outTangent,
                                 float inWeight, float outWeight);

    // `obj` can be the empty tween that a maker returned for a missing target; it goes to
    // `Tween::Kill` without a test, so that function has to cope with it.
    static void Kiln_KillTweener(const Tween& obj, bool bComplete) { obj.Kill(bComplete); }
    static void Kiln_RegisterTweenCompleted(kiln::Tweener& tweener, kiln::Action callback);
    // Returns the sequence itself, not a `Tween`, because the functions that fill it need a
    // `Sequence`.
    static kiln::Ref<kiln::Sequence> Kiln_CreateSequence(kiln::Action onComplete);
    // Takes no position, unlike the two insert functions, so here the order of the calls matters.
    static void Kiln_Append2Sequence(kiln::Sequence& seq, const Tween& tween) { seq.Append(tween); }
    static void Kiln_Insert2Sequence(kiln::Sequence& seq, float atPosition, const Tween& tween);
    static void Kiln_InsertCallBack2Sequence(kiln::Sequence& seq, float atPosition, kiln::Action callback);
    // Takes a pointer, where the other sequence functions take a reference, and wraps it in a
    // temporary `Tween`, so that sequences and single tweens end through the same `Kill`.
    static void Kiln_KillSequence(kiln::Sequence* seq, bool bComplete) { Tween(seq).Kill(bComplete); }

protected:
    // Protected, so apart from this class only one derived from it can call this to add the
    // functions to the description of `UIManager`.
    static void DescribeTweens(kiln::Class<UIManager>& type);
};

}  // namespace zib
