/*
 * Collects vertices and triangle indices for a graphic's mesh. Rectangles and quads share corners
 * through the indices, while a triangle stream repeats them, which lets an effect edit each
 * triangle alone. The adding methods append, and new indices count from the vertices already
 * there.
 */
#include "platform/toolkit/graphics/vertex_helper.h"

#include <algorithm>

#include "platform/base/error.h"

namespace kiln {

void VertexHelper::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
}

void VertexHelper::AddVertex(Vector3 position, Color32 color, Vector2 uv) {
    m_Vertices.push_back({.position = position, .color = color, .uv0 = uv});
}

// The indices are taken unchecked and may even precede their vertices; `HasValidIndices` tests
// them all at the end.
void VertexHelper::AddTriangle(int a, int b, int c) {
    for (const int corner : {a, b, c}) m_Indices.push_back(static_cast<Mesh::Index>(corner));
}

// The corners must go round the edge in order, because the triangles 0, 1, 2 and 2, 3, 0 share the
// diagonal from 0 to 2.
void VertexHelper::AddQuad(std::span<const Vertex, 4> corners) {
    const int first = VertexCount();
    m_Vertices.insert(m_Vertices.end(), corners.begin(), corners.end());
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void VertexHelper::AddRect(const Rect& rect, const Rect& uv, Color32 color) {
    const auto corner = [&](Vector2 at) {
        return Vertex{.position = {rect.Min() + rect.Size() * at, 0}, .color = color, .uv0 = uv.Min() + uv.Size() * at};
    };
    // Bottom left, top left, top right, bottom right: clockwise with y pointing up.
    AddQuad(std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void VertexHelper::GetTriangleStream(std::vector<Vertex>& stream) const {
    stream.clear();
    stream.reserve(m_Indices.size());
    // Shared vertices are written once for each use, so a quad's 4 vertices become 6.
    for (const Mesh::Index index : m_Indices) stream.push_back(At(m_Vertices, index));
}

// The stream must not view this mesh's own vertices, as inserting may move them. Vertices beyond
// the last full three are kept without a triangle: 7 give two triangles.
void VertexHelper::AddTriangleStream(std::span<const Vertex> stream) {
    const int first = VertexCount();
    m_Vertices.insert(m_Vertices.end(), stream.begin(), stream.end());
    for (int corner = first; corner + 2 < VertexCount(); corner += 3) AddTriangle(corner, corner + 1, corner + 2);
}

// An empty mesh passes.
bool VertexHelper::HasValidIndices() const {
    return std::all_of(m_Indices.begin(), m_Indices.end(), [&](size_t index) { return index < m_Vertices.size(); });
}

}  // namespace kiln
