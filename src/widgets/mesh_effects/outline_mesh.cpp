/*
 * Rebuilds a mesh as a triangle stream that holds one enlarged copy of each triangle first and the
 * untouched triangles after them, so that the copies are drawn first and lie behind. The copies
 * are made in place, one triangle at a time, from nothing but that triangle's own three corners.
 */
#include "widgets/mesh_effects/outline_mesh.h"

#include "platform/base/immortal.h"

namespace zib {
namespace {

using namespace kiln;

/// Far above any texture coordinate, so that the shader can take the two apart again.
constexpr float kWidthInUv = 100;

// Kept between calls, so that a rebuild need not allocate a new list.
struct Scratch {
    std::vector<Vertex> m_VetexList;
};

/// A side of a glyph's triangle.
struct Edge {
    Edge(const Vertex& from, const Vertex& to) : along(to.position - from.position), uv(to.uv0 - from.uv0) {}

    // 1 for a horizontal edge and 0 for a vertical one, whichever way the edge runs.
    float Levelness() const { return std::abs(Normalized(along).x); }
    /// The change of the texture coordinate for each unit along that axis; none for an edge without length.
    Vector2 UvPerUnit(int axis) const { return uv * DivideOrZero(along[axis] > 0 ? 1 : -1, glm::length(along)); }

    Vector2 along;
    Vector2 uv;
};

// The names a, b and c alias the corners that the loop moves, so bounds and edges are taken before
// it. With width 2, the corners (0, 0), (0, 10), (10, 10) have their centre at (5, 5) and become
// (-2, -2), (-2, 12), (12, 12).
void SetupOutlineParameter(std::span<Vertex, 3> triangle, const OutlineLook& look) {
    const Vertex& a = triangle[0];
    const Vertex& b = triangle[1];
    const Vertex& c = triangle[2];
    const Vector3 centre = (glm::min(glm::min(a.position, b.position), c.position) +
                            glm::max(glm::max(a.position, b.position), c.position)) /
                           2.0f;
    const Vector2 uvMin = glm::min(glm::min(a.uv0, b.uv0), c.uv0);
    const Vector2 uvMax = glm::max(glm::max(a.uv0, b.uv0), c.uv0);
    // The sides that meet at b stand for the glyph's two axes, so a diagonal has to be the side
    // from c to a. If a level side of 10 units spans 0.1 in uv, each unit is worth 0.01, and a
    // corner moved by 2 samples 0.02 further out.
    Edge level(a, b);
    Edge upright(b, c);
    if (!(level.Levelness() > upright.Levelness())) std::swap(level, upright);

    for (Vertex& vertex : triangle) {
        const float dx = vertex.position.x > centre.x ? look.width : -look.width;
        const float dy = vertex.position.y > centre.y ? look.width : -look.width;
        vertex.position += Vector3(dx, dy, 0);
        vertex.color = {look.color.r, look.color.g, look.color.b,
                        look.fadesWithGlyph ? static_cast<uint8_t>(look.color.a * vertex.color.a / 255) : look.color.a};
        vertex.uv0 += level.UvPerUnit(0) * dx + upright.UvPerUnit(1) * dy;
        vertex.uv1 = uvMin;
        // With width 3 and a right bound of 0.5, uv2.x becomes 300.5.
        vertex.uv2 = uvMax + Vector2(look.carriesWidth ? kWidthInUv * look.width : 0, 0);
        vertex.uv3 = {1, 0};
    }
}

}  // namespace

// The stream is taken out before the clear, as the helper is both source and target. It holds
// three vertices for each triangle, which the steps of three rely on.
void AddOutlineCopies(VertexHelper& vh, const OutlineLook& look) {
    std::vector<Vertex>& glyphs = Immortal<Scratch>().m_VetexList;
    vh.GetTriangleStream(glyphs);
    vh.Clear();
    vh.AddTriangleStream(glyphs);
    for (size_t first = 0; first < glyphs.size(); first += 3) {
        SetupOutlineParameter(vh.Vertices().subspan(first).first<3>(), look);
    }
    vh.AddTriangleStream(glyphs);
}

}  // namespace zib
