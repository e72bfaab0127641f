#pragma once

#include <span>

#include "platform/scene/transform.h"
#include "platform/tween/tween.h"

// Each of these has the transform as its subject and target.

namespace kiln {

enum class RotateMode {
    Fast,           ///< To the angles, each the shortest way.
    FastBeyond360,  ///< To the angles as they are written, with any full turns.
    WorldAxisAdd,   ///< By the angles, about the parent's axes.
    LocalAxisAdd,   ///< By the angles, about the object's own axes.
};

enum class PathType { Linear, CatmullRom };

Tween TweenPosition(Transform& transform, Vector3 end, float duration);
Tween TweenLocalPosition(Transform& transform, Vector3 end, float duration);
Tween TweenScale(Transform& transform, Vector3 end, float duration);
/// Moves along the parent's y axis alone.
Tween TweenLocalMoveY(Transform& transform, float end, float duration);
Tween TweenLocalRotation(Transform& transform, Vector3 degrees, float duration, RotateMode mode = RotateMode::Fast);
/// To world angles. The additive modes turn about the world's axes and the object's own.
Tween TweenRotation(Transform& transform, Vector3 degrees, float duration, RotateMode mode = RotateMode::Fast);
Tween TweenAnchoredPosition(RectTransform& transform, Vector2 end, float duration);
Tween TweenAnchoredPosition3D(RectTransform& transform, Vector3 end, float duration);
Tween TweenSizeDelta(RectTransform& transform, Vector2 end, float duration);

/// Springs out by `punch` and dies down to where it began, swinging `vibrato` times a second. With an `elasticity` of 1
/// it swings as far the other way, with 0 not at all.
Tween TweenPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
/// Jolts the local position `vibrato` times a second, ever less, and ends where it began. Each jolt goes opposite the
/// last one, give or take `randomness` degrees.
Tween TweenShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                         float randomness = 90);

/// From where the transform is through the waypoints, at an even speed before easing. A curved stretch is measured in
/// `resolution` pieces.
Tween TweenPath(Transform& transform, std::span<const Vector3> worldPoints, float duration,
                PathType type = PathType::Linear, int resolution = 10);
Tween TweenLocalPath(Transform& transform, std::span<const Vector3> points, float duration,
                     PathType type = PathType::Linear, int resolution = 10);

}  // namespace kiln
