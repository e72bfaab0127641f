/*
 * Declares two controllers that set the size of their own object. Neither overrides
 * `ControlsChildren`, so a rebuild runs them in its fitter step, ahead of groups. Their setters go
 * through `ChangeLayout`, which marks the tree for a rebuild only when the value differs; the new
 * size appears once that rebuild has run.
 */
#pragma once

#include "platform/toolkit/layout/layout.h"

namespace kiln {

/// Gives its object the size that it asks for.
class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    static void Describe(Class<ContentSizeFitter>& type);

    FitMode HorizontalFit() const { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode mode) { ChangeLayout(m_HorizontalFit, mode); }
    FitMode VerticalFit() const { return m_VerticalFit; }
    void SetVerticalFit(FitMode mode) { ChangeLayout(m_VerticalFit, mode); }

    void ApplyLayout(LayoutAxis axis) override;

private:
    // The axes are independent: one side can follow the content while the other is left alone.
    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
};

/// Keeps its object's width and height in a ratio.
class AspectRatioFitter : public LayoutController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    static void Describe(Class<AspectRatioFitter>& type);

    AspectMode GetAspectMode() const { return m_Mode; }
    void SetAspectMode(AspectMode mode) { ChangeLayout(m_Mode, mode); }
    /// The width over the height.
    float AspectRatio() const { return m_Ratio; }
    void SetAspectRatio(float ratio) { ChangeLayout(m_Ratio, ratio); }

    void ApplyLayout(LayoutAxis axis) override;

private:
    AspectMode m_Mode = AspectMode::None;
    // Stored as given; `ApplyLayout` does nothing while it is 0 or less.
    float m_Ratio = 1;
};

}  // namespace kiln
