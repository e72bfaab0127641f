/*
 * Passes an effect's change on to the graphic beside it, and does nothing when the object has
 * none.
 */
#include "platform/toolkit/graphics/mesh_modifier.h"

#include "platform/reflect/class.h"

namespace kiln {

void MeshEffect::SetVerticesDirty() const {
    if (const Handle<Graphic> graphic = GetGraphic()) graphic->SetVerticesDirty();
}

KILN_CLASS(MeshEffect, Behaviour);
KILN_SUMMARY(MeshEffect, "A mesh modifier that has its graphic rebuilt when it is switched on or off.");

}  // namespace kiln
