#pragma once

#include <span>
#include <vector>

#include "platform/base/pool.h"
#include "platform/render/mesh.h"

namespace kiln {

/// A graphic's triangles, in its local space, while they are made and modified.
///
/// Its storage comes from `MemoryPool::Common()`: graphics come and go with the objects that show them, and the mesh
/// of a new one takes what an earlier one gave back rather than the general heap. A copy takes no more than it holds.
class VertexHelper {
public:
    void Clear();

    int VertexCount() const { return static_cast<int>(m_Vertices.size()); }
    int IndexCount() const { return static_cast<int>(m_Indices.size()); }
    std::span<Vertex> Vertices() { return m_Vertices; }
    std::span<const Vertex> Vertices() const { return m_Vertices; }
    std::span<const Mesh::Index> Indices() const { return m_Indices; }

    void AddVertex(const Vertex& vertex) { m_Vertices.push_back(vertex); }
    void AddVertex(Vector3 position, Color32 color, Vector2 uv);
    /// A graphic that ends up with an index outside its vertices logs an error and draws nothing.
    void AddTriangle(int a, int b, int c);
    /// Adds the corners, in order around the quad, with the triangles (0,1,2) and (2,3,0).
    void AddQuad(std::span<const Vertex, 4> corners);
    /// Adds an upright quad: bottom left, top left, top right, bottom right.
    void AddRect(const Rect& rect, const Rect& uv, Color32 color);

    /// Replaces the contents of `stream` by three vertices for each triangle.
    void GetTriangleStream(std::vector<Vertex>& stream) const;
    /// Adds a triangle for every three vertices.
    void AddTriangleStream(std::span<const Vertex> stream);

    bool HasValidIndices() const;

private:
    template <class T>
    using Storage = std::vector<T, PoolAllocator<T>>;

    Storage<Vertex> m_Vertices;
    Storage<Mesh::Index> m_Indices;
};

}  // namespace kiln
