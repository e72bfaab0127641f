#pragma once

#include "platform/scene/game_object.h"

namespace kiln {

/// Keeps the scale factor of the root canvas on its object in step with the screen.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    /// `Expand` shows at least the reference resolution, and `Shrink` at most.
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    static void Describe(Class<CanvasScaler>& type);

    float ScaleFactorFor(Vector2 displaySize) const;

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;  ///< For `ConstantPixelSize`.
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  ///< 0 follows the width, 1 the height.

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kiln
