/*
 * Turns a list of points into a flat band, with two vertices for each point and two triangles for
 * each stretch between neighbours. The setters just store what they are given. When draws are
 * gathered, the current points, widths and colour are compared with copies from the last build,
 * and the mesh is built again if something differs, so an edit needs no flag. The same setters are
 * offered to scripts by the class description.
 */
#include "platform/render/line_renderer.h"

#include "platform/base/error.h"
#include "platform/reflect/class.h"
#include "platform/render/mesh.h"

namespace kiln {

namespace {

/// The unit normal of a direction in the x-y plane, to its left.
Vector2 LeftOf(Vector2 direction) {
    // A direction of no length gives a zero normal instead of a division by zero; (1, 0) gives (0,
    // 1).
    const float length = glm::length(direction);
    return length > 0 ? Vector2(-direction.y, direction.x) / length : Vector2(0, 0);
}

}  // namespace

void LineRenderer::SetPositionCount(int count) {
    // A count from a script is checked: each point becomes two vertices of the line's mesh.
    constexpr int kMostPoints = 1 << 16;
    if (count > kMostPoints) throw ArgumentError("a line of {0} points; at most {1}", count, kMostPoints);
    // A negative count empties the line, as 0 does.
    m_Positions.resize(static_cast<size_t>(std::max(count, 0)));
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) {
    m_Positions = std::move(positions);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount()) {
        throw ArgumentError("point {0} of a line of {1}", index, PositionCount());
    }
    m_Positions[index] = position;
}

void LineRenderer::Rebuild() {
    m_Mesh->Clear();
    const size_t count = m_Positions.size();
    if (count < 2) return;
    std::vector<float> along(count, 0);
    // For points at (0, 0, 0), (3, 0, 0) and (3, 4, 0) this gives 0, 3 and 7, so `u` becomes 0,
    // 3/7 and 1. With widths from 1 to 8, the band is then 1 + 7 * 3/7 = 4 wide at the middle
    // point.
    for (size_t i = 1; i < count; ++i) along[i] = along[i - 1] + glm::distance(m_Positions[i - 1], m_Positions[i]);
    // Points that all coincide have no length between them; dividing by 1 then keeps `u` at 0.
    const float total = along.back() > 0 ? along.back() : 1;
    std::vector<Vertex>& vertices = m_Mesh->EditVertices();
    const Color32 tint = Color32::From(color);
    for (size_t i = 0; i < count; ++i) {
        const Vector2 before = i > 0 ? Vector2(m_Positions[i] - m_Positions[i - 1]) : Vector2(0, 0);
        const Vector2 after = i + 1 < count ? Vector2(m_Positions[i + 1] - m_Positions[i]) : Vector2(0, 0);
        // A corner takes the mean of its two sides' normals, so that the band neither gapes nor overlaps much.
        const Vector2 sides = LeftOf(before) + LeftOf(after);
        // Where the line doubles straight back, the two normals cancel out and the next side's is
        // used alone. At either end the missing side is zero and adds nothing to the sum.
        const Vector2 normal = glm::length(sides) > 0 ? sides / glm::length(sides) : LeftOf(after);
        const float u = along[i] / total;
        const float width = startWidth + (endWidth - startWidth) * u;
        const Vector3 offset(normal * (width / 2), 0);
        vertices.push_back({.position = m_Positions[i] + offset, .color = tint, .uv0 = {u, 1}});
        vertices.push_back({.position = m_Positions[i] - offset, .color = tint, .uv0 = {u, 0}});
    }
    std::vector<Mesh::Index>& indices = m_Mesh->EditIndices();
    for (Mesh::Index i = 0; i + 1 < count; ++i) {
        // Point i owns vertex 2i on the left and 2i + 1 on the right. For i = 1 the triangles are
        // 2, 3, 5 and 5, 4, 2, which wind the same way and share the diagonal from 2 to 5.
        const Mesh::Index top = 2 * i;
        indices.insert(indices.end(), {top, top + 1, top + 3, top + 3, top + 2, top});
    }
}

void LineRenderer::AddDraws(DrawList& list, Draw& draw) {
    const Vector3 look(startWidth, endWidth, 0);
    // These are the values that `Rebuild` reads. Whatever else comes to shape the mesh must join
    // the comparison, or a change of it would not show.
    if (m_BuiltPositions != m_Positions || m_BuiltLook != look || m_BuiltColor != color) {
        m_BuiltPositions = m_Positions;
        m_BuiltLook = look;
        m_BuiltColor = color;
        Rebuild();
    }
    // Fewer than two points leave the mesh cleared, and the line then adds no draw.
    if (m_Mesh->Indices().empty()) return;
    draw.mesh = m_Mesh;
    list.Add(draw);
}

void LineRenderer::Describe(Class<LineRenderer>& type) {
    type.Summary(
            "Draws a band through points in its object's own space, flat in its x-y plane, as wide at each point as "
            "the width goes from its start to its end. The main texture runs once along the whole band, so its scale "
            "repeats it.")
        .StoredProperty("m_Positions", &LineRenderer::m_Positions, &LineRenderer::SetPositions)
        .Doc("The points of the band, a list of `Vector3` in the object's own space.")
        .StoredField("startWidth", &LineRenderer::startWidth)
        .Doc("The band's width at its first point.")
        .StoredField("endWidth", &LineRenderer::endWidth)
        .Doc("The band's width at its last point.")
        .StoredField("color", &LineRenderer::color)
        .Doc("The `Color` that tints the whole band.")
        .Property("positionCount", &LineRenderer::PositionCount, &LineRenderer::SetPositionCount)
        .Doc("The number of points; new points are at the origin, and fewer points drop the last ones.")
        .Method("SetPositions", &LineRenderer::SetPositions)
        .Doc("Takes these points, in order.", {"positions"})
        .Method("SetPosition", &LineRenderer::SetPosition)
        .Doc("Throws `ArgumentError` outside the points.", {"index", "position"})
        .Method("GetPosition",
                [](const LineRenderer& line, int index) {
                    // A vector's own indexing does not check its bounds, so the check comes first.
                    if (index < 0 || index >= line.PositionCount()) throw ArgumentError("point {0} of a line", index);
                    return line.Positions()[index];
                })
        .Doc("The point at that index, from 0; throws `ArgumentError` outside the points.", {"index"});
}

KILN_CLASS(LineRenderer, Renderer);

}  // namespace kiln
