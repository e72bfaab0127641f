/*
 * Builds shadows by repeating the graphic's own triangles, shifted and recoloured, ahead of the
 * original. A plain shadow asks for one copy and an outline for four, through the same helper. The
 * mesh is flattened to three vertices for each triangle on the way, so a quad of 4 becomes 12 with
 * a shadow and 30 with an outline.
 */
#include "platform/toolkit/graphics/shadow.h"

#include "platform/reflect/class.h"

namespace kiln {

void Shadow::ModifyMesh(VertexHelper& mesh) {
    // The field is viewed as a span of one offset.
    AddCopies(mesh, {&m_EffectDistance, 1});
}

void Shadow::AddCopies(VertexHelper& mesh, std::span<const Vector2> offsets) const {
    std::vector<Vertex> original;
    mesh.GetTriangleStream(original);
    mesh.Clear();
    const Color32 color = Color32::From(m_EffectColor);
    for (const Vector2& offset : offsets) {
        mesh.AddTriangleStream(original);
        // Only the copy just appended is changed; earlier copies keep their own offset.
        for (Vertex& vertex : mesh.Vertices().last(original.size())) {
            // The product is taken as an int, so it does not overflow: 128 times 128 over 255
            // gives 64.
            const auto alpha = static_cast<uint8_t>(m_UseGraphicAlpha ? color.a * vertex.color.a / 255 : color.a);
            vertex.position += Vector3(offset, 0);
            vertex.color = {color.r, color.g, color.b, alpha};
        }
    }
    // Triangles later in the mesh are drawn over earlier ones, so the original has to come last.
    mesh.AddTriangleStream(original);
}

void Outline::ModifyMesh(VertexHelper& mesh) {
    const Vector2 distance = EffectDistance();
    const Vector2 mirrored(distance.x, -distance.y);
    // A distance of (1, -1) gives (1, -1), (1, 1), (-1, -1) and (-1, 1).
    AddCopies(mesh, std::array{distance, mirrored, -mirrored, -distance});
}

void Shadow::Describe(Class<Shadow>& type) {
    type.Summary(
            "Puts a shifted copy in one colour behind the graphic. The result is a triangle stream: the copy, then the "
            "original.")
        .StoredProperty("effectColor", &Shadow::m_EffectColor, &Shadow::SetEffectColor)
        .Doc("The `Color` of the copy.")
        .StoredProperty("effectDistance", &Shadow::m_EffectDistance, &Shadow::SetEffectDistance)
        .Doc("How far the copy is shifted, in local units, a `Vector2`.")
        .StoredProperty("useGraphicAlpha", &Shadow::m_UseGraphicAlpha, &Shadow::SetUseGraphicAlpha)
        .Doc("Whether the copy fades with the original.");
}

KILN_CLASS(Shadow, MeshEffect);
KILN_CLASS(Outline, Shadow);
KILN_SUMMARY(Outline, "A shadow toward each of the four diagonals.");

}  // namespace kiln
