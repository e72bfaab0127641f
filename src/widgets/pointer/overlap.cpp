/*
 * Measures how much of one UI rectangle lies over another, after bringing both into world space as
 * axis-aligned rectangles.
 */
#include "widgets/pointer/overlap.h"

namespace zib {

using namespace kiln;

Rect WorldRectOf(const RectTransform& rect) {
    const Vector2 size = rect.GetRect().Size() * Vector2(rect.LossyScale());
    const Vector2 corner = Vector2(rect.Position()) - size * rect.Pivot();
    return {corner.x, corner.y, size.x, size.y};
}

float OverlapShare(const RectTransform& moving, const RectTransform& target) {
    const Rect own = WorldRectOf(moving);
    const Rect other = WorldRectOf(target);
    const Vector2 low = glm::max(own.Min(), other.Min());
    const Vector2 high = glm::min(own.Max(), other.Max());
    // Rectangles that lie apart give negative sides, and two negative sides would multiply to a
    // positive area.
    const Vector2 common = glm::max(high - low, Vector2());
    return DivideOrZero(common.x * common.y, own.width * own.height);
}

}  // namespace zib
