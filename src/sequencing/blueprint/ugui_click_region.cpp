/*
 * Makes a graphic without visible geometry by emptying its mesh on each populate.
 */
#include "sequencing/blueprint/ugui_click_region.h"

#include "platform/reflect/class.h"
#include "platform/toolkit/graphics/vertex_helper.h"

namespace zib {

void UGUIClickRegion::OnPopulateMesh(kiln::VertexHelper& mesh) {
    // Vertices left in the helper would otherwise be drawn.
    mesh.Clear();
}

void UGUIClickRegion::Describe(kiln::Class<UGUIClickRegion>& type) {
    type.Summary("Catches pointer events within its rectangle, and draws nothing.");
}

KILN_CLASS(UGUIClickRegion, kiln::Graphic);

}  // namespace zib
