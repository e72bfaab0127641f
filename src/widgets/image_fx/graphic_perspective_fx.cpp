/*
 * Rewrites a graphic's vertices while its mesh is being built, so that parts at a different world
 * depth come out larger or smaller. A text keeps its own vertices and has them moved, while an
 * image's mesh is thrown away and replaced by a grid. Both paths go through
 * `CalcPerspectiveScale`, which reads the current world transform, so the result holds for the
 * pose at the time of the build.
 */
#include "widgets/image_fx/graphic_perspective_fx.h"

#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"
#include "platform/toolkit/graphics/image.h"
#include "platform/toolkit/graphics/text.h"

namespace zib {

using namespace kiln;

void GraphicPerspectiveFx::OnUpdate() {
    // Moving the object changes the depths but not the mesh already built. With `alwaysRefresh`
    // off, the vertices keep the scale of their last build.
    if (alwaysRefresh) SetVerticesDirty();
}

// Scales about the local origin. With `perspectiveScale` 1, a point at x = 100 and depth 0.1 moves
// to 110, and one at x = -100 and depth -0.1 moves to -90. Depth 0 changes nothing.
Vector3 GraphicPerspectiveFx::CalcPerspectiveScale(Vector3 point) const {
    const float depth = GetTransform().TransformPoint(point).z;
    return point * (1 + depth * perspectiveScale);
}

void GraphicPerspectiveFx::ModifyMesh(VertexHelper& vh) {
    const Handle<Graphic> graphic = GetGraphic();
    if (!graphic) return;
    if (dynamic_cast<const Text*>(graphic.Get())) {
        for (Vertex& vertex : vh.Vertices()) vertex.position = CalcPerspectiveScale(vertex.position);
        return;
    }
    // Must come before the clearing below: graphics of other kinds, and images without a
    // rectangle, keep the mesh they came with.
    if (!dynamic_cast<const Image*>(graphic.Get()) || !_rect) return;
    vh.Clear();
    const int cells = subdivision;
    // The mesh is already empty here, so a `subdivision` of 0 or less leaves the image without
    // quads.
    if (cells <= 0) return;
    const Vector2 size = _rect->GetRect().Size();
    const Color32 color = Color32::From(graphic->GetColor());
    // Divides as floats, since whole numbers would give 0 for every index below `cells`. Two cells
    // give 0, 0.5 and 1. Neighbouring quads work out their common edge from the same index, so no
    // gap opens between them.
    const auto share = [cells](int index) { return static_cast<float>(index) / static_cast<float>(cells); };
    for (int column = 0; column < cells; ++column) {
        for (int row = 0; row < cells; ++row) {
            const Vector2 low(share(column), share(row));
            const Vector2 high(share(column + 1), share(row + 1));
            const auto corner = [&](Vector2 uv) {
                Vertex vertex;
                // Centres the grid on the local origin: uv 0 to 1 on a side of 200 runs from -100
                // to 100.
                vertex.position = CalcPerspectiveScale({(uv - 0.5f) * size, 0});
                vertex.color = color;
                vertex.uv0 = uv;
                return vertex;
            };
            // The corners go round the quad, not across it: for the first of two cells (0, 0), (0,
            // 0.5), (0.5, 0.5), (0.5, 0).
            const std::array quad{corner(low), corner({low.x, high.y}), corner(high), corner({high.x, low.y})};
            vh.AddQuad(quad);
        }
    }
}

void GraphicPerspectiveFx::Describe(Class<GraphicPerspectiveFx>& type) {
    type.Summary(
            "Fakes perspective on a UI graphic: every vertex is scaled by its depth in the world. An image is cut into "
            "a grid of `subdivision` by `subdivision` quads first, so that the scaling bends it; a text's vertices are "
            "scaled as they are.")
        .StoredField("subdivision", &GraphicPerspectiveFx::subdivision)
        .Doc("An image is cut into this many quads along each side before its vertices are scaled.")
        .StoredField("perspectiveScale", &GraphicPerspectiveFx::perspectiveScale)
        .Doc("How strongly the world depth scales the vertices: each is scaled by 1 + depth times this.")
        .StoredField("alwaysRefresh", &GraphicPerspectiveFx::alwaysRefresh)
        .Doc("Rebuilds the mesh every frame, so that a moving graphic keeps its perspective.")
        .Method("CalcPerspectiveScale", &GraphicPerspectiveFx::CalcPerspectiveScale)
        .Doc("A point of the graphic, in its local space, times 1 + its world depth times `perspectiveScale`.",
             {"point"});
}

KILN_CLASS(GraphicPerspectiveFx, MeshEffect);

}  // namespace zib
