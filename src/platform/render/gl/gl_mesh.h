#pragma once

#include "platform/render/gl/gl_name.h"
#include "platform/render/mesh.h"

namespace kiln {

/// A mesh on the graphics device.
class GlMesh final : public GpuObject {
public:
    GlMesh();

    /// Brings it up to date and binds it. False when an index lies outside the vertices.
    [[nodiscard]] static bool Bind(const Mesh& mesh);

private:
    GlName m_Layout{glGenVertexArrays, glDeleteVertexArrays};
    GlName m_Vertices{glGenBuffers, glDeleteBuffers};
    GlName m_Indices{glGenBuffers, glDeleteBuffers};
    uint64_t m_VertexVersion = 0;
    uint64_t m_PatchVersion = 0;
    size_t m_VertexCount = 0;
    uint64_t m_IndexVersion = 0;
    Mesh::Index m_LargestIndex = 0;
};

}  // namespace kiln
