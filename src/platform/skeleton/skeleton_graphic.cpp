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
    if (isNew) SetMaterialDirty();
}

void SkeletonGraphic::OnPopulateMesh(VertexHelper& mesh) {
    if (!IsReady()) return;
    for (const Skeleton::Quad& quad : GetSkeleton()->Quads()) mesh.AddQuad(quad.ToVertices(GetColor(), 1));
}

void SkeletonGraphic::Describe(Class<SkeletonGraphic>& type) {
    DescribeHost(type);
}

KILN_CLASS(SkeletonGraphic, Graphic);

}  // namespace kiln
