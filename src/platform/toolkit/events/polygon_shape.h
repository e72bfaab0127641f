#pragma once

#include <vector>

#include "platform/render/camera.h"

namespace kiln {

/// Closed paths in the object's local plane, to test hits against. A path inside another is a hole.
class PolygonShape final : public Behaviour {
public:
    using Path = std::vector<Vector2>;

    static void Describe(Class<PolygonShape>& type);

    int PathCount() const { return static_cast<int>(m_Paths.size()); }
    /// Throws `ArgumentError` for a negative count.
    void SetPathCount(int count);
    // These throw `RangeError`.
    const Path& GetPath(int index) const;
    void SetPath(int index, Path points);
    /// The first path; empty when there is none.
    Path Points() const { return m_Paths.empty() ? Path() : m_Paths.front(); }
    /// Makes these the only path.
    void SetPoints(Path points) { m_Paths = {std::move(points)}; }

    // A disabled shape contains nothing.
    /// Only the point's x and y count.
    bool OverlapPoint(Vector2 worldPoint) const;
    /// The camera is null in an overlay.
    bool ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const;

    Vector2 offset;
    bool isTrigger = false;

private:
    bool ContainsLocalPoint(Vector2 point) const;

    std::vector<Path> m_Paths;
};

}  // namespace kiln
