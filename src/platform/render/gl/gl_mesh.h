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
    /// What the device holds of one of the mesh's buffers.
    struct Buffer {
        /// Sends the whole buffer after an edit of it all, else only the patch. Answers the elements sent.
        template <class T>
        std::span<const T> Update(GLenum kind, const std::vector<T>& items, uint64_t version, const Mesh::Patch& patch);

        GlName name{glGenBuffers, glDeleteBuffers};
        uint64_t version = 0;
        uint64_t patchVersion = 0;
        size_t count = 0;
    };

    GlName m_Layout{glGenVertexArrays, glDeleteVertexArrays};
    Buffer m_Vertices;
    Buffer m_Indices;
    Mesh::Index m_LargestIndex = 0;
};

}  // namespace kiln
