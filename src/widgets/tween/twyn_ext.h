#pragma once

#include "platform/scene/game_object.h"
#include "platform/tween/tween.h"

namespace kiln {
class Graphic;
}

namespace zib {

/// Tweens that scripts call as methods of the thing they move. They end with that thing but have no target, so
/// killing its tweens does not stop them.
class TwynExt {
public:
    static void Describe(kiln::Class<TwynExt>& type);

    static kiln::Tween DOAnchorMove(kiln::RectTransform& transform, kiln::Vector2 end, float duration);
    // These hold the other coordinate at what it is now.
    static kiln::Tween DOAnchorMoveX(kiln::RectTransform& transform, float end, float duration);
    static kiln::Tween DOAnchorMoveY(kiln::RectTransform& transform, float end, float duration);
    /// From the present height: `start` is not used.
    static kiln::Tween DOSizeY(kiln::RectTransform& transform, float start, float end, float duration);
    /// The object's canvas group; no tween when it has none.
    static kiln::Tween DoFade(kiln::GameObject& object, float start, float end, float duration);
    static kiln::Tween DOFade(kiln::Graphic& graphic, float start, float end, float duration);
    /// Round to `endAngle`, in radians, facing away from the centre.
    static kiln::Tween DOEllipseMove(kiln::RectTransform& transform, float endAngle, kiln::Vector3 center,
                                     float xRadius, float yRadius, float duration);
    static kiln::Tween DOUpMove(kiln::Transform& transform, kiln::Vector3 end, float duration);
};

}  // namespace zib
