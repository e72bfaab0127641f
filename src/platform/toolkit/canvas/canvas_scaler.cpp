/*
 * Turns a display size into the scale factor of a canvas, either a fixed number or one that
 * compares the display with a reference resolution. ScaleFactorFor only computes and changes
 * nothing, so it can be asked at any time. Enabling the scaler makes the canvas on the same object
 * fit itself again, and disabling it puts the factor back to 1.
 */
#include "platform/toolkit/canvas/canvas_scaler.h"

#include "platform/reflect/class.h"
#include "platform/toolkit/canvas/canvas.h"

namespace kiln {

float CanvasScaler::ScaleFactorFor(Vector2 displaySize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Each side of the reference counts as at least 1, so a zero or negative resolution can't
    // divide by zero or flip the sign.
    const Vector2 ratio = displaySize / glm::max(referenceResolution, Vector2(1));
    if (screenMatchMode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
    if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(ratio.x, ratio.y);
    // The geometric mean, so that twice the width and half the height cancel out.
    const float match = Clamp01(matchWidthOrHeight);
    // With a reference of 800 x 600 and a display of 1600 x 600 the ratios are 2 and 1: a match of
    // 0 gives 2, a match of 1 gives 1, and 0.5 gives about 1.41.
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void CanvasScaler::OnEnable() {
    if (const Handle<Canvas> canvas = GetComponent<Canvas>()) canvas->Fit();
}

void CanvasScaler::OnDisable() {
    const Handle<Canvas> canvas = GetComponent<Canvas>();
    // Resets the factor only when the scaler alone is switched off. When the whole object goes
    // inactive, the canvas keeps the factor it has.
    if (canvas && GetGameObject().ActiveInHierarchy()) canvas->SetScaleFactor(1);
}

void CanvasScaler::Describe(Class<CanvasScaler>& type) {
    type.Summary("Keeps the scale factor of the root canvas on its object in step with the screen.")
        .Requires<Canvas>()
        .StoredField("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Doc("Whether the scale factor is fixed or follows the screen's size, a `CanvasScaler.ScaleMode`.")
        .StoredField("scaleFactor", &CanvasScaler::scaleFactor)
        .Doc("The scale factor that `ConstantPixelSize` keeps.")
        .StoredField("referenceResolution", &CanvasScaler::referenceResolution)
        .Doc("The screen size, a `Vector2` in pixels, that the layout was made for; with `ScaleWithScreenSize`.")
        .StoredField("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Doc(
            "How the screen is matched to the reference resolution, a `CanvasScaler.ScreenMatchMode`; `Expand` shows "
            "at least the reference resolution and `Shrink` at most.")
        .StoredField("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Doc("Whether the scale follows the screen's width (0), its height (1), or a mix between them.");
}

KILN_CLASS(CanvasScaler, Behaviour);
KILN_ENUM(CanvasScaler::ScaleMode, ConstantPixelSize, ScaleWithScreenSize);
KILN_ENUM_SUMMARY(CanvasScaler::ScaleMode, "How a canvas scaler scales.",
                  "ConstantPixelSize: The scale factor stays at `scaleFactor`, whatever the screen's size.",
                  "ScaleWithScreenSize: The scale factor follows how the screen compares with `referenceResolution`, "
                  "as `screenMatchMode` says.");
KILN_ENUM(CanvasScaler::ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink);
KILN_ENUM_SUMMARY(
    CanvasScaler::ScreenMatchMode, "`Expand` shows at least the reference resolution, and `Shrink` at most.",
    "MatchWidthOrHeight: Scales by the width's ratio, the height's, or a mix of the two that `matchWidthOrHeight` "
    "weighs.",
    "Expand: Scales by the smaller ratio, so that the whole of the reference resolution shows, with room to spare on "
    "one side.",
    "Shrink: Scales by the larger ratio, so that the layout fills the screen and part of it may lie outside.");

}  // namespace kiln
