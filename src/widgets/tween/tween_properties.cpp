/*
 * Turns one vector into either an immediate write or a tween: the leading components are the end
 * value and the last one the seconds. The anchored move goes through `TwynExt`, the other three
 * through the platform's own transform tweens.
 */
#include "widgets/tween/tween_properties.h"

#include "platform/tween/transform_tweens.h"
#include "widgets/tween/twyn_ext.h"

namespace zib {

using kiln::Tween;
using kiln::Vector2;
using kiln::Vector3;

void ApplyTweenSize(kiln::RectTransform& transform, Vector3 value) {
    // The negated test sends a NaN time to the immediate write too. (100, 40, 0) sets 100 by 40 at
    // once; (100, 40, 0.5) takes half a second.
    if (!(value.z > 0)) return transform.SetSizeDelta(Vector2(value));
    Tween::KillAllOf(transform);
    kiln::TweenSizeDelta(transform, Vector2(value), value.z);
}

void ApplyTweenAnchorPos(kiln::RectTransform& transform, kiln::Vector4 value, kiln::Ease ease) {
    Tween::KillAllOf(transform);
    if (!(value.w > 0)) return transform.SetAnchoredPosition(Vector2(value));
    TwynExt::DOAnchorMove(transform, Vector2(value), value.w).SetEase(ease);
}

void ApplyTweenPosition(kiln::Transform& transform, kiln::Vector4 value) {
    Tween::KillAllOf(transform);
    if (!(value.w > 0)) return transform.SetPosition(Vector3(value));
    kiln::TweenPosition(transform, Vector3(value), value.w);
}

void ApplyTweenScale(kiln::Transform& transform, kiln::Vector4 value) {
    Tween::KillAllOf(transform);
    if (!(value.w > 0)) return transform.SetLocalScale(Vector3(value));
    kiln::TweenScale(transform, Vector3(value), value.w);
}

Tween TweenLinearly(float from, float to, float duration, kiln::Callback<void(float)> show) {
    return Tween::Between(from, to, duration, std::move(show)).SetEase(kiln::Ease::Linear);
}

}  // namespace zib
