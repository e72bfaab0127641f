#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/asset.h"
#include "platform/base/change_log.h"
#include "platform/base/math/math.h"
#include "platform/reflect/fwd.h"
#include "platform/render/gpu_cache.h"

namespace kiln {

/// The one vertex format, of the UI and of everything else.
struct Vertex {
    static void Describe(Class<Vertex>& type);

    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
    Vector2 uv1;
    Vector2 uv2;
    Vector2 uv3;

    bool operator==(const Vertex&) const = default;
};

/// Triangles. It is sent to the graphics device again only after an edit, and keeps its capacity when cleared.
class Mesh final : public Asset {
public:
    using Index = uint32_t;
    /// Where, in the mesh's space, its picture changed: what drew there before and what draws there now.
    using DamageLog = ChangeLog<Rect, 256>;

    /// The corners of the box around the vertices; both zero without vertices.
    struct Box {
        Vector3 min;
        Vector3 max;
    };

    static void Describe(Class<Mesh>& type);

    const std::vector<Vertex>& Vertices() const { return m_Vertices; }
    /// Three for each triangle. A mesh with an index outside its vertices is not drawn.
    const std::vector<Index>& Indices() const { return m_Indices; }

    /// Go up with each round of changes.
    uint64_t VertexVersion() const { return m_VertexVersion + m_VertexPatch.version; }
    uint64_t IndexVersion() const { return m_IndexVersion + m_IndexPatch.version; }

    // Ask again for each round of changes: asking is what marks the mesh as changed.
    std::vector<Vertex>& EditVertices() {
        ++m_VertexVersion;
        return m_Vertices;
    }
    /// Marks only these vertices as changed, so that the graphics device is sent only them.
    std::span<Vertex> EditVertices(size_t first, size_t count) {
        m_VertexPatch.Add(first, count);
        return std::span(m_Vertices).subspan(first, count);
    }
    std::vector<Index>& EditIndices() {
        ++m_IndexVersion;
        return m_Indices;
    }
    /// Marks only these indices as changed.
    std::span<Index> EditIndices(size_t first, size_t count) {
        m_IndexPatch.Add(first, count);
        return std::span(m_Indices).subspan(first, count);
    }

    /// Kept up to date with the vertices.
    const Box& Bounds() const;
    /// Of the vertices of some triangles, which it visits: for the few draws that need it.
    Box BoundsOf(uint32_t firstIndex, uint32_t indexCount) const;

    /// An owner that edits the mesh in place may say where each round of edits changed its picture, so that the screen
    /// is drawn again only there. Once it has noted one, it notes every one, or `NoteDamageEverywhere`.
    void NoteDamage(const Rect& rect);
    void NoteDamageEverywhere();
    /// Null while the owner has noted nothing.
    const DamageLog* Damage() const { return m_Damage.get(); }

    void Clear();
    /// Adds the corners, in order around the quad, with the triangles (0,1,2) and (2,3,0).
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Adds an upright quad.
    void AddRect(const Rect& rect, const Rect& uv, Color32 color);
    void RecalculateNormals();

private:
    friend class GlMesh;

    /// The elements of a buffer changed since the graphics device last took them, unless all have changed.
    struct Patch {
        void Add(size_t first, size_t count) {
            ++version;
            this->first = std::min(this->first, first);
            end = std::max(end, first + count);
        }
        void Taken() const {
            first = SIZE_MAX;
            end = 0;
        }

        uint64_t version = 0;
        mutable size_t first = SIZE_MAX;
        mutable size_t end = 0;
    };

    std::vector<Vertex> m_Vertices;
    std::vector<Index> m_Indices;
    uint64_t m_VertexVersion = 1;
    uint64_t m_IndexVersion = 1;
    Patch m_VertexPatch;
    Patch m_IndexPatch;
    mutable Box m_Bounds;
    mutable uint64_t m_BoundsVersion = 0;
    std::unique_ptr<DamageLog> m_Damage;
    mutable GpuCache m_Gpu;
};

}  // namespace kiln
