#pragma once

#include "platform/toolkit/graphics/image.h"

namespace kiln {

/// A picture laid over a rectangle, and the ways to cut it into triangles.
struct ImageShape {
    /// Borders that keep their size around a middle that does not.
    struct Slices {
        Vector4 border;  ///< Left, bottom, right and top, in local units.
        Rect innerUv;
        Vector2 tileSize;  ///< The middle repeats at this size; at zero it stretches.
        bool fillCenter;
    };

    void AddSliced(VertexHelper& mesh, const Slices& slices) const;
    void AddFilled(VertexHelper& mesh, FillMethod method, int origin, float amount, bool clockwise) const;

    Rect rect;
    Rect uv;
    Color32 color;
};

}  // namespace kiln
