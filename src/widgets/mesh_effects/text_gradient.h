#pragma once

#include "platform/toolkit/graphics/gradient_effect.h"
#include "widgets/mesh_effects/chained_mesh_effect.h"

namespace zib {

/// The toolkit's gradient as a link of its graphic's chain, which it leads: it colours the glyphs before an outline or
/// a shadow copies them, wherever it stands among the components.
class TextGradient final
    : public ChainedMeshEffect<kiln::GradientEffect, ZKVD::UI::IMeshEffectController::kLeadingPriority> {
public:
    static void Describe(kiln::Class<TextGradient>& type);

    void RunModifyMesh(kiln::VertexHelper& vh) override { GradientEffect::ModifyMesh(vh); }
};

}  // namespace zib
