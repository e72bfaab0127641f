#pragma once

#include "platform/toolkit/graphics/mesh_modifier.h"

namespace zib {

/// Fakes perspective on a UI graphic: every vertex is scaled by its depth in the world. An image is cut into a grid of
/// `subdivision` by `subdivision` quads first, so that the scaling bends it; a text's vertices are scaled as they are.
class GraphicPerspectiveFx final : public kiln::MeshEffect {
public:
    static void Describe(kiln::Class<GraphicPerspectiveFx>& type);

    void ModifyMesh(kiln::VertexHelper& vh) override;
    /// A point of the graphic, in its local space, times 1 + its world depth times `perspectiveScale`.
    kiln::Vector3 CalcPerspectiveScale(kiln::Vector3 point) const;

    int subdivision = 2;
    float perspectiveScale = 1;
    bool alwaysRefresh = true;

private:
    void OnWake() override { _rect = GetGameObject().FindRectTransform(); }
    void OnUpdate() override;

    kiln::Handle<kiln::RectTransform> _rect;
};

}  // namespace zib
