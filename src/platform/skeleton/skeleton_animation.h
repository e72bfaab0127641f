#pragma once

#include "platform/render/renderer.h"
#include "platform/skeleton/skeleton_host.h"

namespace kiln {

/// A skeleton in the world, with its root at the object's origin.
class SkeletonAnimation final : public Renderer, public SkeletonHost {
public:
    static void Describe(Class<SkeletonAnimation>& type);

private:
    void OnWake() override;
    void OnStage(Stage) override { Update(Time::Delta()); }
    void OnFigureChanged(bool) override { m_MeshIsStale = true; }
    void AddDraws(DrawList& list, Draw& draw) override;

    float m_PixelsPerUnit = 100;
    Ref<Mesh> m_Mesh = Make<Mesh>();
    bool m_MeshIsStale = true;
};

}  // namespace kiln
