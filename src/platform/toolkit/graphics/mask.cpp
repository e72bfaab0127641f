/*
 * Lets masks enter themselves in the parts that are collected for a canvas, and answers whether a
 * pointer lies within them. The clipping itself is not done here.
 */
#include "platform/toolkit/graphics/mask.h"

#include "platform/reflect/class.h"
#include "platform/scene/world.h"

namespace kiln {

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) {
    return RectTransformUtility::RectangleContainsScreenPoint(GetRectTransform(), screenPoint, camera);
}

// A disabled mask leaves the slot as it found it.
void RectMask2D::ListIn(CanvasParts& parts) {
    if (IsActiveAndEnabled()) parts.rectMask = this;
}

void Mask::SetShowMaskGraphic(bool shows) {
    // The new value is stored before the comparison, and setting the same value again notes
    // nothing.
    if (std::exchange(m_ShowMaskGraphic, shows) != shows) World::NoteRestructuring();
}

// Tests the rectangle and not the graphic's shape: a point in the empty corner of a round mask
// still passes.
bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) {
    return RectTransformUtility::RectangleContainsScreenPoint(GetRectTransform(), screenPoint, camera);
}

void Mask::ListIn(CanvasParts& parts) {
    if (IsActiveAndEnabled()) parts.mask = this;
}

void RectMask2D::Describe(Class<RectMask2D>& type) {
    type.Summary("Clips the graphics below its object to its rectangle, taken upright in the root canvas.")
        .Requires<RectTransform>();
}

void Mask::Describe(Class<Mask>& type) {
    type.Summary("Clips the graphics below its object to the shape of the graphic on it, while that is enabled.")
        .Requires<RectTransform>()
        .StoredProperty("showMaskGraphic", &Mask::m_ShowMaskGraphic, &Mask::SetShowMaskGraphic)
        .Doc("Whether the graphic that gives the shape is drawn too.");
}

KILN_CLASS(RectMask2D, Behaviour);
KILN_CLASS(Mask, Behaviour);

}  // namespace kiln
