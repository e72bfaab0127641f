#pragma once

#include <limits>

#include "platform/base/math/math.h"

namespace kiln {

/// The upright rectangle around some points, whose z does not count.
class Extent {
public:
    void Add(Vector3 point) {
        m_Min = glm::min(m_Min, Vector2(point));
        m_Max = glm::max(m_Max, Vector2(point));
    }

    /// Empty without points.
    Rect ToRect() const { return m_Min.x <= m_Max.x ? Rect::FromCorners(m_Min, m_Max) : Rect(); }

private:
    Vector2 m_Min{std::numeric_limits<float>::max()};
    Vector2 m_Max{std::numeric_limits<float>::lowest()};
};

/// Empty, at the corner where they would meet, when they do not overlap.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

/// The rectangle around both.
inline Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

}  // namespace kiln
