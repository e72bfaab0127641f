#pragma once

#include "platform/skeleton/skeleton_host.h"
#include "platform/toolkit/graphics/graphic.h"

namespace kiln {

/// A skeleton in a canvas, with its root at the rectangle's pivot and one unit to a pixel of its picture.
class SkeletonGraphic final : public Graphic, public SkeletonHost {
public:
    static void Describe(Class<SkeletonGraphic>& type);

    Handle<Texture> MainTexture() const override { return FigureTexture(); }

private:
    void OnWake() override;
    void OnStage(Stage) override { Update(Time::Delta()); }
    void OnFigureChanged(bool isNew) override;
    void OnPopulateMesh(VertexHelper& mesh) override;
};

}  // namespace kiln
