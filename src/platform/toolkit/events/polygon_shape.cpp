/*
 * Keeps a list of closed paths and tells whether a point lies within them. `OverlapPoint` and
 * `ContainsScreenPoint` each bring their point into the object's local plane and leave the answer
 * to `ContainsLocalPoint`.
 */
#include "platform/toolkit/events/polygon_shape.h"

#include "platform/reflect/class.h"

namespace kiln {

void PolygonShape::SetPathCount(int count) {
    constexpr int kMaxPaths = 1 << 16;
    // Checked before the resize, whose unsigned parameter would turn a negative count into a huge
    // one. The limit of 65536 is itself allowed.
    if (count < 0 || count > kMaxPaths) throw ArgumentError("a shape cannot have {0} paths", count);
    m_Paths.resize(count);
}

const PolygonShape::Path& PolygonShape::GetPath(int index) const {
    return At(m_Paths, index);
}

void PolygonShape::SetPath(int index, Path points) {
    // The path must exist already; `SetPathCount` makes room for new ones.
    At(m_Paths, index) = std::move(points);
}

bool PolygonShape::OverlapPoint(Vector2 worldPoint) const {
    const Transform& transform = GetTransform();
    // The point borrows the object's own world z, so its depth does not affect the test.
    return ContainsLocalPoint(Vector2(transform.InverseTransformPoint({worldPoint, transform.Position().z})));
}

bool PolygonShape::ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const {
    const auto point = RectTransformUtility::ScreenPointToLocalPoint(GetTransform(), screenPoint, camera);
    // A screen point that has no local counterpart counts as a miss.
    return point && ContainsLocalPoint(*point);
}

bool PolygonShape::ContainsLocalPoint(Vector2 point) const {
    if (!IsActiveAndEnabled()) return false;
    point -= offset;
    // Inside, a ray to the right crosses an odd number of edges.
    bool inside = false;
    // One flag runs through all paths, which is what makes holes: a point inside both an outer
    // path and one within it is flipped twice and ends outside.
    for (const Path& path : m_Paths) {
        for (size_t i = 0; i < path.size(); ++i) {
            const Vector2 a = path[i];
            // The remainder joins the last point to the first, so paths need not repeat their
            // start.
            const Vector2 b = path[(i + 1) % path.size()];
            // Only edges with one end above the point's height and the other at or below it count.
            // A corner shared by two edges is thus not counted twice in passing, and level edges
            // never reach the division by height.
            if ((a.y > point.y) == (b.y > point.y)) continue;
            // For a square from (0, 0) to (4, 4) and the point (1, 2), the right edge lies at 4
            // and flips the flag, the left one at 0 does not, so the point is inside.
            if (point.x < Lerp(a.x, b.x, InverseLerp(a.y, b.y, point.y))) inside = !inside;
        }
    }
    return inside;
}

void PolygonShape::Describe(Class<PolygonShape>& type) {
    type.Summary("Closed paths in the object's local plane, to test hits against. A path inside another is a hole.")
        .Stored("paths", &PolygonShape::m_Paths)
        .StoredField("offset", &PolygonShape::offset)
        .Doc("Where the paths' origin lies from the object's, in its local plane.")
        .StoredField("isTrigger", &PolygonShape::isTrigger)
        .Doc("A flag that content keeps with the shape; hit tests do not read it.")
        .Property("pathCount", &PolygonShape::PathCount, &PolygonShape::SetPathCount)
        .Doc(
            "The number of paths; a new path is empty, and fewer drop the last ones. Throws `ArgumentError` for a "
            "negative count.")
        .Property("points", &PolygonShape::Points, &PolygonShape::SetPoints)
        .Doc("The first path; empty when there is none.")
        .Method("GetPath", &PolygonShape::GetPath)
        .Doc("The points of the path at that index, from 0, a list of `Vector2`.", {"index"})
        .Method("SetPath", &PolygonShape::SetPath)
        .Doc("Replaces the points of the path at that index, from 0.", {"index", "points"})
        .Method("OverlapPoint", &PolygonShape::OverlapPoint)
        .Doc("Only the point's x and y count.", {"worldPoint"});
}

KILN_CLASS(PolygonShape, Behaviour);

}  // namespace kiln
