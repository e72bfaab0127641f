/*
 * Cuts a rectangle into the pieces of a sliced, tiled or partly filled picture, and moves texture
 * coordinates in step with positions. Slicing treats each axis alone: it is split into strips, and
 * crossing columns with rows gives the rectangles. Filling gives a cropped rectangle for the
 * straight methods and a fan of triangles around a hub for the radial ones. Output is appended, so
 * whatever the mesh already holds stays.
 */
#include "platform/toolkit/graphics/image_shapes.h"

namespace kiln {
namespace {

/// Beyond this the tiles grow, so that a tiny sprite on a large rectangle cannot make a huge mesh.
constexpr float kMaxTilesPerAxis = 128;

/// A column or a row of a sliced image.
struct Strip {
    float from;
    float to;
    float uvFrom;
    float uvTo;
    bool isMiddle;
};

// Axis 0 reads the left and right borders, axis 1 the bottom and top. For a rectangle from 0 to
// 100 with borders of 10 and tiles of 30, the middle runs from 10 to 90 in three strips: 10 to 40,
// 40 to 70 and 70 to 90.
std::vector<Strip> StripsAlong(int axis, const ImageShape& shape, const ImageShape::Slices& slices) {
    // Borders that do not fit shrink together.
    const float borders = slices.border[axis] + slices.border[axis + 2];
    // At a width of 30, borders of 20 and 40 are halved to 10 and 20. They then meet, and no
    // middle is left.
    const float shrink = std::min(1.0f, DivideOrZero(shape.rect.Size()[axis], borders));
    const float start = shape.rect.Min()[axis] + slices.border[axis] * shrink;
    const float end = shape.rect.Max()[axis] - slices.border[axis + 2] * shrink;
    const float uvStart = slices.innerUv.Min()[axis];
    const float uvEnd = slices.innerUv.Max()[axis];

    const float length = end - start;
    // A length of 1000 with tiles of 2 gets tiles of 7.8125 instead, which makes 128. Without a
    // tile size one tile spans the whole length, and that is the stretched middle.
    const float tile = slices.tileSize[axis] > 0 ? std::max(slices.tileSize[axis], length / kMaxTilesPerAxis) : length;
    const int tiles = CeilToInt(DivideOrZero(length, tile));

    std::vector<Strip> strips{{shape.rect.Min()[axis], start, shape.uv.Min()[axis], uvStart, false}};
    for (int i = 0; i < tiles; ++i) {
        const float from = start + tile * static_cast<float>(i);
        const float to = std::min(from + tile, end);
        // The last tile may be cut short, and its texture is cut with it: 20 units of a 30 unit
        // tile show two thirds of the inner range.
        strips.push_back({from, to, uvStart, Lerp(uvStart, uvEnd, (to - from) / tile), true});
    }
    strips.push_back({end, shape.rect.Max()[axis], uvEnd, shape.uv.Max()[axis], false});
    // A missing border leaves a strip of no length, which would only add empty rectangles.
    std::erase_if(strips, [](const Strip& strip) { return strip.to <= strip.from; });
    return strips;
}

/// The whole of a radial fill. Its centre is in 0..1 of the rectangle, and its angles run anticlockwise from the right.
struct Sector {
    Vector2 center;
    float start;
    float sweep;
};

// The origin indexes the tables, so it must be in 0..3. Radial90 from origin 1 sits at the top
// left and runs from -90 to 0 degrees, from straight down to the right, which is the quarter
// inside the rectangle.
Sector SectorFor(FillMethod method, int origin) {
    constexpr std::array<Vector2, 4> kCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    constexpr std::array<Vector2, 4> kEdges{{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
    const float turn = 90 * static_cast<float>(origin);
    if (method == FillMethod::Radial90) return {kCorners[origin], -turn, 90};
    if (method == FillMethod::Radial180) return {kEdges[origin], -turn, 180};
    return {Vector2(0.5f), turn - 90, 360};
}

// The part is in fractions of the whole, so one part crops position and texture alike.
Rect PartOf(const Rect& whole, const Rect& part) {
    return Rect::FromCorners(whole.Min() + whole.Size() * part.Min(), whole.Min() + whole.Size() * part.Max());
}

// Angles are measured as if the rectangle were a square, so 45 degrees meets a corner at any
// aspect. They must rise from `from` to `to`.
void AddFan(VertexHelper& mesh, const ImageShape& shape, Vector2 center, float from, float to) {
    const int hub = mesh.VertexCount();
    const auto addPoint = [&](Vector2 at) {
        const Vector2 position = shape.rect.Min() + shape.rect.Size() * at;
        mesh.AddVertex({position, 0}, shape.color, shape.uv.Min() + shape.uv.Size() * at);
    };
    const auto addSpoke = [&](float degrees) {
        const Vector2 direction(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        const Vector2 reach = glm::max(center, 1.0f - center);
        // Dividing by the larger component puts the direction on the edge of a square, and the
        // reach stretches that to the farther side on each axis. From the centre (0.5, 0), 45
        // degrees lands on (1, 1).
        addPoint(center + reach * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    addPoint(center);
    // The first corner taken lies strictly past this angle: -90 leads to -45, and 45 leads to 135.
    // No spoke is doubled.
    addSpoke(from);
    // The rectangle's corners lie on the diagonals.
    for (float corner = std::floor((from + 45) / 90) * 90 + 45; corner < to; corner += 90) addSpoke(corner);
    addSpoke(to);
    // The spokes run anticlockwise, so each pair is swapped to wind clockwise like the quads of
    // `AddRect`.
    for (int spoke = hub + 1; spoke + 1 < mesh.VertexCount(); ++spoke) mesh.AddTriangle(hub, spoke + 1, spoke);
}

}  // namespace

void ImageShape::AddSliced(VertexHelper& mesh, const Slices& slices) const {
    const std::vector<Strip> rows = StripsAlong(1, *this, slices);
    for (const Strip& column : StripsAlong(0, *this, slices)) {
        for (const Strip& row : rows) {
            // Only the crossing of two middles is left out; the tiled edges stay.
            if (column.isMiddle && row.isMiddle && !slices.fillCenter) continue;
            mesh.AddRect(Rect::FromCorners({column.from, row.from}, {column.to, row.to}),
                         Rect::FromCorners({column.uvFrom, row.uvFrom}, {column.uvTo, row.uvTo}), color);
        }
    }
}

void ImageShape::AddFilled(VertexHelper& mesh, FillMethod method, int origin, float amount, bool clockwise) const {
    if (amount <= 0) return;
    if (amount >= 1) return mesh.AddRect(rect, uv, color);
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        // An amount of 0.3 from origin 1 covers 0.7 to 1. Other origins start at 0.
        const float start = origin == 1 ? 1 - amount : 0;
        const Rect part = method == FillMethod::Horizontal ? Rect{start, 0, amount, 1} : Rect{0, start, 1, amount};
        return mesh.AddRect(PartOf(rect, part), PartOf(uv, part), color);
    }
    const Sector sector = SectorFor(method, Clamp(origin, 0, 3));
    // A clockwise fill ends where the sector ends. A quarter of Radial360 from the bottom covers
    // 180 to 270 degrees, from left to bottom; anticlockwise it covers -90 to 0.
    const float from = sector.start + (clockwise ? sector.sweep * (1 - amount) : 0);
    AddFan(mesh, *this, sector.center, from, from + sector.sweep * amount);
}

}  // namespace kiln
