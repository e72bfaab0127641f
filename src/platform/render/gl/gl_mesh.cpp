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

template <class T>
void Fill(GLenum kind, GLuint buffer, const std::vector<T>& items) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_DYNAMIC_DRAW);
}

}  // namespace

GlMesh::GlMesh() {
    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    for (GLuint location = 0; const auto& [offset, components, type] : kAttributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, components, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    }
}

bool GlMesh::Bind(const Mesh& mesh) {
    if (!mesh.m_Gpu) mesh.m_Gpu = std::make_unique<GlMesh>();
    GlMesh& self = static_cast<GlMesh&>(*mesh.m_Gpu);
    glBindVertexArray(self.m_Layout);
    const bool isPatched = std::exchange(self.m_PatchVersion, mesh.m_PatchVersion) != mesh.m_PatchVersion;
    if (std::exchange(self.m_VertexVersion, mesh.m_VertexVersion) != mesh.m_VertexVersion ||
        self.m_VertexCount != mesh.Vertices().size()) {
        Fill(GL_ARRAY_BUFFER, self.m_Vertices, mesh.Vertices());
        self.m_VertexCount = mesh.Vertices().size();
    } else if (isPatched && mesh.m_PatchFirst < mesh.m_PatchEnd) {
        const size_t end = std::min(mesh.m_PatchEnd, mesh.Vertices().size());
        glBindBuffer(GL_ARRAY_BUFFER, self.m_Vertices);
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(mesh.m_PatchFirst * sizeof(Vertex)),
                        static_cast<GLsizeiptr>((end - mesh.m_PatchFirst) * sizeof(Vertex)),
                        mesh.Vertices().data() + mesh.m_PatchFirst);
    }
    mesh.m_PatchFirst = SIZE_MAX;
    mesh.m_PatchEnd = 0;
    if (std::exchange(self.m_IndexVersion, mesh.m_IndexVersion) != mesh.m_IndexVersion) {
        Fill(GL_ELEMENT_ARRAY_BUFFER, self.m_Indices, mesh.Indices());
        self.m_LargestIndex = mesh.Indices().empty() ? 0 : std::ranges::max(mesh.Indices());
    }
    return self.m_LargestIndex < mesh.Vertices().size();
}

}  // namespace kiln
