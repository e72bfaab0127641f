/*
 * Shows a skeleton as a mesh in the world. The animation stage updates the figure, and a change
 * only marks the mesh stale; AddDraws then rebuilds it at the next draw.
 */
#include "platform/skeleton/skeleton_animation.h"

#include "platform/reflect/class.h"

namespace kiln {

void SkeletonAnimation::OnWake() {
    JoinStage(Stage::Animation);
    Initialize(false);
}

void SkeletonAnimation::AddDraws(DrawList& list, Draw& draw) {
    if (!IsReady()) return;
    if (std::exchange(m_MeshIsStale, false)) {
        m_Mesh->Clear();
        for (const Skeleton::Quad& quad : GetSkeleton()->Quads()) {
            // The scale is units per pixel: at 100 pixels per unit, a corner at 50 lands at 0.5.
            const auto [a, b, c, d] = quad.ToVertices(Color::White(), DivideOrZero(1, m_PixelsPerUnit));
            m_Mesh->AddQuad(a, b, c, d);
        }
    }
    draw.mesh = m_Mesh;
    draw.texture = FigureTexture();
    list.Add(draw);
}

void SkeletonAnimation::Describe(Class<SkeletonAnimation>& type) {
    type.Summary("A skeleton in the world, with its root at the object's origin.");
    DescribeHost(type).Stored("pixelsPerUnit", &SkeletonAnimation::m_PixelsPerUnit);
}

KILN_CLASS(SkeletonAnimation, Renderer);

}  // namespace kiln
