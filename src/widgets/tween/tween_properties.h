#pragma once

#include "platform/scene/transform.h"
#include "platform/tween/tween.h"

// The tweening property kinds that several widgets take. The value's last component is the time; without any, the
// change is made at once.

namespace zib {

/// Kills the transform's tweens only when it starts one.
void ApplyTweenSize(kiln::RectTransform& transform, kiln::Vector3 value);
// These kill the transform's tweens first.
void ApplyTweenAnchorPos(kiln::RectTransform& transform, kiln::Vector4 value, kiln::Ease ease = kiln::Ease::Unset);
void ApplyTweenPosition(kiln::Transform& transform, kiln::Vector4 value);
void ApplyTweenScale(kiln::Transform& transform, kiln::Vector4 value);

/// A number that runs at an even pace, as counters and progress displays want it.
kiln::Tween TweenLinearly(float from, float to, float duration, kiln::Callback<void(float)> show);

}  // namespace zib
