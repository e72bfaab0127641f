/*
 * Builds tweens that move, size, fade or turn a scene thing, and offers them to scripts as
 * extension methods. The functions that compute their own end values go through `Drive`, which
 * feeds a setter with interpolated values; the plain anchor move and the up move take a platform
 * tween and clear its target. `OnRect` adapts a rect transform function to a game object, so
 * `Describe` can bind both forms under one name.
 */
#include "widgets/tween/twyn_ext.h"

#include "platform/reflect/class.h"
#include "platform/toolkit/canvas/canvas_group.h"
#include "platform/toolkit/graphics/graphic.h"
#include "platform/tween/transform_tweens.h"

namespace zib {
namespace {

using kiln::GameObject;
using kiln::RectTransform;
using kiln::Tween;
using kiln::Vector2;
using kiln::Vector3;

// `set` is a member setter or a callable that takes the owner first; `Bind` joins it to the owner,
// and each interpolated value goes to it. Both ends are fixed when the tween is made.
template <class Owner, class T, class Set>
Tween Drive(Owner& owner, Set set, T from, T to, float duration) {
    return Tween::Between(from, to, duration, kiln::Bind(&owner, set)).SetSubject(owner).SetTarget(nullptr);
}

/// The same function for a scene object, on its rect transform.
template <auto kFunction, class... Args>
Tween OnRect(GameObject& object, Args... args) {
    // An object without a rect transform gives an empty tween, so a script call on a plain object
    // changes nothing.
    RectTransform* const transform = object.FindRectTransform();
    return transform ? kFunction(*transform, args...) : Tween();
}

}  // namespace

Tween TwynExt::DOAnchorMove(RectTransform& transform, Vector2 end, float duration) {
    return kiln::TweenAnchoredPosition(transform, end, duration).SetTarget(nullptr);
}

Tween TwynExt::DOAnchorMoveX(RectTransform& transform, float end, float duration) {
    // y is read once, here, and written back with every step: from (10, 40) to an end of 100 the
    // position runs to (100, 40), and a change made to y meanwhile is overwritten.
    const Vector2 start = transform.AnchoredPosition();
    return Drive(transform, &RectTransform::SetAnchoredPosition, start, Vector2(end, start.y), duration);
}

Tween TwynExt::DOAnchorMoveY(RectTransform& transform, float end, float duration) {
    // Both ends carry the same x, so this and `DOAnchorMoveX` cannot run together on one
    // transform: each would write back the coordinate that the other moves.
    const Vector2 start = transform.AnchoredPosition();
    return Drive(transform, &RectTransform::SetAnchoredPosition, start, Vector2(start.x, end), duration);
}

Tween TwynExt::DOSizeY(RectTransform& transform, float /*start*/, float end, float duration) {
    // The width is held in the same way, at its value of this moment.
    const Vector2 size = transform.SizeDelta();
    return Drive(transform, &RectTransform::SetSizeDelta, size, Vector2(size.x, end), duration);
}

Tween TwynExt::DoFade(GameObject& object, float start, float end, float duration) {
    // The alpha begins at `start`, whatever the group shows at present.
    const auto group = object.GetComponent<kiln::CanvasGroup>();
    return group ? Drive(*group, &kiln::CanvasGroup::SetAlpha, start, end, duration) : Tween();
}

Tween TwynExt::DOFade(kiln::Graphic& graphic, float start, float end, float duration) {
    // Only the alpha is replaced, on the colour as it is at that step, so a change of hue during
    // the fade is kept.
    const auto setAlpha = [](kiln::Graphic& self, float alpha) { self.SetColor(self.GetColor().WithAlpha(alpha)); };
    return Drive(graphic, setAlpha, start, end, duration);
}

Tween TwynExt::DOEllipseMove(RectTransform& transform, float endAngle, Vector3 center, float xRadius, float yRadius,
                             float duration) {
    const auto place = [=](RectTransform& self, float angle) {
        // Angle 0 lies at the centre plus (xRadius, 0), and pi / 2 at the centre plus (0,
        // yRadius).
        const Vector2 offset(xRadius * std::cos(angle), yRadius * std::sin(angle));
        self.SetAnchoredPosition(Vector2(center) + offset);
        // The offset points from the centre to the element, so using it as the up direction turns
        // the element outwards at each step.
        self.SetUp({offset, 0});
    };
    const Vector2 start = transform.AnchoredPosition() - Vector2(center);
    // `atan2` gives a start from -pi to pi, and the angle then runs straight to `endAngle`. From
    // pi / 2, an end of 0 goes back a quarter turn, while 2 pi goes on for three quarters.
    return Drive(transform, place, std::atan2(start.y, start.x), endAngle, duration);
}

Tween TwynExt::DOUpMove(kiln::Transform& transform, Vector3 end, float duration) {
    return Tween::Property(transform, &kiln::Transform::Up, &kiln::Transform::SetUp, end, duration).SetTarget(nullptr);
}

void TwynExt::Describe(kiln::Class<TwynExt>& type) {
    type.Summary(
            "Tweens that scripts call as methods of the thing they move. They end with that thing but have no target, "
            "so killing its tweens does not stop them.")
        .Extension("DOAnchorMove", &DOAnchorMove)
        .Doc("Tweens the anchored position to `end` over the seconds.", {"transform", "end", "duration"})
        .Extension("DOAnchorMove", &OnRect<DOAnchorMove, Vector2, float>)
        .Doc("The same function for a scene object, on its rect transform.", {"object", "end", "duration"})
        .Extension("DOAnchorMoveX", &DOAnchorMoveX)
        .Doc("Tweens the anchored position's x to `end` over the seconds.", {"transform", "end", "duration"})
        .Extension("DOAnchorMoveX", &OnRect<DOAnchorMoveX, float, float>)
        .Doc("The same function for a scene object, on its rect transform.", {"object", "end", "duration"})
        .Extension("DOAnchorMoveY", &DOAnchorMoveY)
        .Doc("Tweens the anchored position's y to `end` over the seconds.", {"transform", "end", "duration"})
        .Extension("DOAnchorMoveY", &OnRect<DOAnchorMoveY, float, float>)
        .Doc("The same function for a scene object, on its rect transform.", {"object", "end", "duration"})
        .Extension("DOSizeY", &DOSizeY)
        .Doc("From the present height: `start` is not used.", {"transform", "start", "end", "duration"})
        .Extension("DoFade", &DoFade)
        .Doc("The object's canvas group; no tween when it has none.", {"object", "start", "end", "duration"})
        .Extension("DOFade", &DOFade)
        .Doc("Tweens the graphic's opacity from `start` to `end` over the seconds.",
             {"graphic", "start", "end", "duration"})
        .Extension("DOEllipseMove", &DOEllipseMove)
        .Doc("Round to `endAngle`, in radians, facing away from the centre.",
             {"transform", "endAngle", "center", "xRadius", "yRadius", "duration"})
        .Extension("DOEllipseMove", &OnRect<DOEllipseMove, float, Vector3, float, float, float>)
        .Doc("The same function for a scene object, on its rect transform.",
             {"object", "endAngle", "center", "xRadius", "yRadius", "duration"})
        .Extension("DOUpMove", &DOUpMove)
        .Doc("Tweens the transform's up direction to `end` over the seconds.", {"transform", "end", "duration"})
        .Extension("DOUpMove", [](GameObject& object, Vector3 end,
                                  float duration) { return DOUpMove(object.GetTransform(), end, duration); })
        .Doc("The same function for a scene object, on its transform.", {"object", "end", "duration"});
}

KILN_CLASS(TwynExt);

}  // namespace zib
