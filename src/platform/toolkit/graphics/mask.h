#pragma once

#include "platform/render/camera.h"
#include "platform/toolkit/canvas/canvas_element.h"
#include "platform/toolkit/events/handlers.h"

// Masks are render state: they copy no material, and work with every shader. The pointer hits nothing outside a mask's
// rectangle.

namespace kiln {

/// Clips the graphics below its object to its rectangle, taken upright in the root canvas.
class RectMask2D : public CanvasElement, public IRaycastFilter {
public:
    static void Describe(Class<RectMask2D>& type);

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) override;

private:
    void ListIn(CanvasParts& parts) final;
};

/// Clips the graphics below its object to the shape of the graphic on it, while that is enabled.
class Mask : public CanvasElement, public IRaycastFilter {
public:
    static void Describe(Class<Mask>& type);

    bool ShowMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool shows);

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) override;

private:
    void ListIn(CanvasParts& parts) final;

    bool m_ShowMaskGraphic = true;
};

}  // namespace kiln
