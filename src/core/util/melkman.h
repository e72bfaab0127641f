#pragma once

#include <vector>

#include "platform/base/math/math.h"
#include "platform/base/object.h"
#include "platform/reflect/fwd.h"

namespace zib {

/// The convex hull of a set of points, by Melkman's algorithm.
class Melkman final : public kiln::Object {
public:
    static void Describe(kiln::Class<Melkman>& type);

    explicit Melkman(std::vector<kiln::Vector2> points) : pointArray(std::move(points)) {}

    /// The corners, counter-clockwise, with the first one again at the end. Throws `ArgumentError` when the points lie
    /// on one line, the lowest is there twice, or one is not finite.
    std::vector<kiln::Vector2> GetTubaoPoint() const;

private:
    std::vector<kiln::Vector2> pointArray;
};

}  // namespace zib
