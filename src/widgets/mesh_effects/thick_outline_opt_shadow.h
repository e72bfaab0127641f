#pragma once

#include "platform/toolkit/graphics/shadow.h"
#include "widgets/mesh_effects/chained_mesh_effect.h"

namespace zib {

/// A shadow that runs in the chain, so that it can fall from an outline too. Its copies have uv3.y = 1. On the lowest
/// quality level there is none.
class ThickOutlineOptShadow final : public ChainedMeshEffect<kiln::Shadow> {
public:
    static void Describe(kiln::Class<ThickOutlineOptShadow>& type);

    void RunModifyMesh(kiln::VertexHelper& vh) override;

    bool NotReduceEffect = false;  ///< Keeps the shadow on the lowest level.

private:
    void OnWake() override;
    void UpdateQualityLevel();

    bool m_EnableEffect = true;
    bool m_QualityLevelUpdated = false;
};

}  // namespace zib
