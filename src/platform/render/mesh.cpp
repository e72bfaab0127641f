#include "platform/render/mesh.h"

#include <optional>

#include "platform/reflect/class.h"

namespace kiln {

const Mesh::Box& Mesh::Bounds() const {
    if (std::exchange(m_BoundsVersion, VertexVersion()) == VertexVersion()) return m_Bounds;
    m_Bounds = {};
    if (m_Vertices.empty()) return m_Bounds;
    m_Bounds = {m_Vertices.front().position, m_Vertices.front().position};
    for (const Vertex& vertex : m_Vertices) {
        m_Bounds.min = glm::min(m_Bounds.min, vertex.position);
        m_Bounds.max = glm::max(m_Bounds.max, vertex.position);
    }
    return m_Bounds;
}

Mesh::Box Mesh::BoundsOf(uint32_t firstIndex, uint32_t indexCount) const {
    const size_t end = std::min<size_t>(m_Indices.size(), size_t{firstIndex} + indexCount);
    std::optional<Box> box;
    for (size_t i = firstIndex; i < end; ++i) {
        if (m_Indices[i] >= m_Vertices.size()) continue;
        const Vector3 position = m_Vertices[m_Indices[i]].position;
        box = box ? Box{glm::min(box->min, position), glm::max(box->max, position)} : Box{position, position};
    }
    return box.value_or(Box());
}

void Mesh::NoteDamage(const Rect& rect) {
    if (!m_Damage) m_Damage = std::make_unique<DamageLog>();
    m_Damage->Note(rect);
}

void Mesh::NoteDamageEverywhere() {
    if (!m_Damage) m_Damage = std::make_unique<DamageLog>();
    m_Damage->NoteAll();
}

void Mesh::Clear() {
    EditVertices().clear();
    EditIndices().clear();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<Index>(m_Vertices.size());
    EditVertices().insert(m_Vertices.end(), {a, b, c, d});
    EditIndices().insert(m_Indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh::AddRect(const Rect& rect, const Rect& uv, Color32 color) {
    const auto corner = [&](float x, float y) {
        return Vertex{.position = {rect.Min() + rect.Size() * Vector2(x, y), 0},
                      .color = color,
                      .uv0 = uv.Min() + uv.Size() * Vector2(x, y)};
    };
    AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

void Mesh::RecalculateNormals() {
    for (Vertex& vertex : EditVertices()) vertex.normal = {};
    for (size_t i = 0; i + 2 < m_Indices.size(); i += 3) {
        Vertex& a = At(m_Vertices, m_Indices[i]);
        Vertex& b = At(m_Vertices, m_Indices[i + 1]);
        Vertex& c = At(m_Vertices, m_Indices[i + 2]);
        // Its length is twice the triangle's area, so that large faces weigh more.
        const Vector3 normal = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
    }
    for (Vertex& vertex : m_Vertices) vertex.normal = Normalized(vertex.normal);
}

void Vertex::Describe(Class<Vertex>& type) {
    type.Summary("The one vertex format, of the UI and of everything else.")
        .StoredField("position", &Vertex::position)
        .Doc("Where it is, in the mesh's space.")
        .StoredField("uv0", &Vertex::uv0)
        .Doc("The texture coordinates of the main texture.")
        .StoredField("color", &Vertex::color)
        .Doc("The `Color32` that tints it.")
        .StoredField("normal", &Vertex::normal)
        .Doc("The direction its face looks; (0, 0, -1) unless set.")
        .StoredField("tangent", &Vertex::tangent)
        .Doc("The surface's direction along u, with the handedness in w.")
        .StoredField("uv1", &Vertex::uv1)
        .Doc("A second set of coordinates, for shaders that read one.")
        .StoredField("uv2", &Vertex::uv2)
        .Doc("A third set of coordinates.")
        .StoredField("uv3", &Vertex::uv3)
        .Doc("A fourth set of coordinates.")
        .Constructor<>()
        .Doc("A white vertex at the origin.");
}

void Mesh::Describe(Class<Mesh>& type) {
    type.Summary(
            "Triangles. It is sent to the graphics device again only after an edit, and keeps its capacity when "
            "cleared.")
        .Stored("vertices", &Mesh::m_Vertices)
        .Stored("triangles", &Mesh::m_Indices)
        .Constructor<>()
        .Doc("An empty mesh.")
        .Property("vertices", &Mesh::Vertices,
                  [](Mesh& mesh, std::vector<Vertex> vertices) { mesh.EditVertices() = std::move(vertices); })
        .Doc("A copy of the vertices, a list of `Vertex`; setting it replaces them all.")
        .Property("triangles", &Mesh::Indices,
                  [](Mesh& mesh, std::vector<Index> indices) { mesh.EditIndices() = std::move(indices); })
        .Doc("Three for each triangle. A mesh with an index outside its vertices is not drawn.")
        .Method("Clear", &Mesh::Clear)
        .Doc("Removes every vertex and triangle, keeping the memory for the next ones.")
        .Method("RecalculateNormals", &Mesh::RecalculateNormals)
        .Doc("Gives each vertex the average direction of the faces of its triangles.");
}

KILN_CLASS(Vertex);
KILN_CLASS(Mesh, Asset);

}  // namespace kiln
