/*
 * Keeps a mesh's vertices and indices in GL buffers and binds them for drawing. Bind creates the
 * GL side on first use, then lets Update send just what has changed, judged by version numbers and
 * patch ranges. From the indices sent it tracks the largest, to tell whether they all fall within
 * the vertices.
 */
#include "platform/render/gl/gl_mesh.h"

#include <algorithm>
#include <cstddef>

namespace kiln {
namespace {

struct Attribute {
    size_t offset;
    GLint components;
    GLenum type = GL_FLOAT;
};

/// In the order of their locations in vertex.glsl.
constexpr Attribute kAttributes[] = {
    {offsetof(Vertex, position), 3}, {offsetof(Vertex, normal), 3},
    {offsetof(Vertex, tangent), 4},  {offsetof(Vertex, color), 4, GL_UNSIGNED_BYTE},
    {offsetof(Vertex, uv0), 2},      {offsetof(Vertex, uv1), 2},
    {offsetof(Vertex, uv2), 2},      {offsetof(Vertex, uv3), 2},
};

}  // namespace

GlMesh::GlMesh() {
    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices.name);
    for (GLuint location = 0; const auto& [offset, components, type] : kAttributes) {
        glEnableVertexAttribArray(location);
        // Records the vertex buffer bound above in the vertex array, so Bind needs only the array.
        // Bytes are normalised: a colour value of 255 reads as 1.0.
        glVertexAttribPointer(location++, components, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    }
}

template <class T>
std::span<const T> GlMesh::Buffer::Update(GLenum kind, const std::vector<T>& items, uint64_t version,
                                          const Mesh::Patch& patch) {
    // Noted before any return, so a full upload uses up the patch as well and it is not sent
    // again.
    const bool isPatched = std::exchange(patchVersion, patch.version) != patch.version;
    const size_t first = patch.first;
    const size_t end = std::min(patch.end, items.size());
    patch.Taken();
    // A changed count needs a full upload too, because glBufferSubData cannot resize the buffer.
    if (std::exchange(this->version, version) != version || count != items.size()) {
        glBindBuffer(kind, name);
        glBufferData(kind, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_DYNAMIC_DRAW);
        count = items.size();
        return items;
    }
    // The range is half-open: first 4 and end 6 send two items. One that starts past the end of
    // the items sends nothing.
    if (!isPatched || first >= end) return {};
    glBindBuffer(kind, name);
    glBufferSubData(kind, static_cast<GLintptr>(first * sizeof(T)), static_cast<GLsizeiptr>((end - first) * sizeof(T)),
                    items.data() + first);
    return std::span(items).subspan(first, end - first);
}

bool GlMesh::Bind(const Mesh& mesh) {
    if (!mesh.m_Gpu) mesh.m_Gpu = std::make_unique<GlMesh>();
    GlMesh& self = static_cast<GlMesh&>(*mesh.m_Gpu);
    glBindVertexArray(self.m_Layout);
    self.m_Vertices.Update(GL_ARRAY_BUFFER, mesh.Vertices(), mesh.m_VertexVersion, mesh.m_VertexPatch);
    // The index buffer belongs to the vertex array bound above.
    const std::span<const Mesh::Index> sent =
        self.m_Indices.Update(GL_ELEMENT_ARRAY_BUFFER, mesh.Indices(), mesh.m_IndexVersion, mesh.m_IndexPatch);
    if (sent.size() == mesh.Indices().size()) self.m_LargestIndex = 0;
    // After a patch the largest may be one that has been written over: an over-estimate, which an edit of the whole
    // buffer corrects.
    if (!sent.empty()) self.m_LargestIndex = std::max(self.m_LargestIndex, std::ranges::max(sent));
    // Compared at each bind, since the vertices may have shrunk while the indices stayed. Without
    // vertices it is false.
    return self.m_LargestIndex < mesh.Vertices().size();
}

}  // namespace kiln
