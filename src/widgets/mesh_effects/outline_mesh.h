#pragma once

#include "platform/toolkit/graphics/vertex_helper.h"

namespace zib {

struct OutlineLook {
    kiln::Color32 color;
    float width;
    bool carriesWidth;           ///< In the copies' uv2.x, for a material that many outlines share.
    bool fadesWithGlyph = true;  ///< The copies' alpha is scaled by their glyph's, else it is the colour's own.
};

/// Puts a copy of every triangle behind the mesh, grown by the width together with its piece of the atlas, and with the
/// channels that the outline shaders read. The result is a triangle stream.
void AddOutlineCopies(kiln::VertexHelper& vh, const OutlineLook& look);

}  // namespace zib
