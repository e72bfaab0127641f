#pragma once

#include "platform/toolkit/graphics/graphic.h"

namespace zib {

/// Catches pointer events within its rectangle, and draws nothing.
class UGUIClickRegion final : public kiln::Graphic {
public:
    static void Describe(kiln::Class<UGUIClickRegion>& type);

protected:
    void OnPopulateMesh(kiln::VertexHelper& mesh) override;
};

}  // namespace zib
