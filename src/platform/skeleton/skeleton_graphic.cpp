/*
 * Draws a skeleton within a canvas. The animation stage updates the figure, and a change marks the
 * vertices dirty so that OnPopulateMesh fills them anew.
 */
#include "platform/skeleton/skeleton_graphic.h"

#include "platform/reflect/class.h"

namespace kiln {

void SkeletonGraphic::OnWake() {
    Graphic::OnWake();
    JoinStage(Stage::Animation);
    Initialize(false);
}

void SkeletonGraphic::OnFigureChanged(bool isNew) {
    SetVerticesDirty();
    // A pose change keeps the texture; only another figure can bring a different one.
    if (isNew) SetMaterialDirty();
}

void SkeletonGraphic::OnPopulateMesh(VertexHelper& mesh) {
    if (!IsReady()) return;
    for (const Skeleton::Quad& quad : GetSkeleton()->Quads()) mesh.AddQuad(quad.ToVertices(GetColor(), 1));
}

void SkeletonGraphic::Describe(Class<SkeletonGraphic>& type) {
    type.Summary(
        "A skeleton in a canvas, with its root at the rectangle's pivot and one unit to a pixel of its picture.");
    DescribeHost(type);
}

KILN_CLASS(SkeletonGraphic, Graphic);

}  // namespace kiln
