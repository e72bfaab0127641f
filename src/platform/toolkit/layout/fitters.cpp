/*
 * Sizes an object from its own content or to a fixed ratio. Both fitters do their work in
 * `ApplyLayout`, which `Layout` calls for widths before heights; the content fitter takes the
 * merged wishes of the object's elements from `Layout::SizesOf`, while the ratio fitter reads its
 * own rectangle or its parent's. On one object they run before the group, which then arranges its
 * children in the size they left.
 */
#include "platform/toolkit/layout/fitters.h"

#include "platform/reflect/class.h"

namespace kiln {

// A rebuild calls it twice for an axis: after the object is measured, so that a parent's group
// sees the fitted size, and again before the object's children are placed.
void ContentSizeFitter::ApplyLayout(LayoutAxis axis) {
    const FitMode mode = axis == LayoutAxis::Horizontal ? m_HorizontalFit : m_VerticalFit;
    // The side keeps whatever size it was given by hand or by a parent's group.
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = GetRectTransform();
    const LayoutSizes sizes = Layout::SizesOf(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}

// Ignores the axis and does its whole work on each call, so the vertical pass works from the width
// that the horizontal pass has settled.
void AspectRatioFitter::ApplyLayout(LayoutAxis) {
    // A ratio of 0 would make the divisions below meaningless, so it leaves the object alone, as a
    // negative one does.
    if (m_Mode == AspectMode::None || m_Ratio <= 0) return;
    RectTransform& rect = GetRectTransform();
    if (m_Mode == AspectMode::WidthControlsHeight) {
        return rect.SetSizeWithCurrentAnchors(LayoutAxis::Vertical, rect.GetRect().width / m_Ratio);
    }
    if (m_Mode == AspectMode::HeightControlsWidth) {
        return rect.SetSizeWithCurrentAnchors(LayoutAxis::Horizontal, rect.GetRect().height * m_Ratio);
    }

    const Handle<RectTransform> parent = rect.Parent().As<RectTransform>();
    // The two remaining modes measure against the parent's rectangle and leave the object as it is
    // without one.
    if (!parent) return;
    const Vector2 room = parent->GetRect().Size();
    // The candidates are the parent's height and the height that goes with its full width. In a
    // parent of 200 by 100 with a ratio of 1 they are 100 and 200: fitting takes 100, enveloping
    // 200.
    const float height =
        m_Mode == AspectMode::FitInParent ? std::min(room.y, room.x / m_Ratio) : std::max(room.y, room.x / m_Ratio);
    // Stretched, so that it hears when the parent is resized.
    rect.SetAnchorMin(Vector2(0));
    rect.SetAnchorMax(Vector2(1));
    rect.SetAnchoredPosition({});
    // Between stretched anchors the size delta is what the object has beyond its parent: 100 by
    // 100 in a parent of 200 by 100 gives (-100, 0).
    rect.SetSizeDelta(Vector2(height * m_Ratio, height) - room);
}

void ContentSizeFitter::Describe(Class<ContentSizeFitter>& type) {
    type.Summary("Gives its object the size that it asks for.")
        .StoredProperty("horizontalFit", &ContentSizeFitter::m_HorizontalFit, &ContentSizeFitter::SetHorizontalFit)
        .Doc("Which width it gives the object: none, the least or the preferred, a `ContentSizeFitter.FitMode`.")
        .StoredProperty("verticalFit", &ContentSizeFitter::m_VerticalFit, &ContentSizeFitter::SetVerticalFit)
        .Doc("Which height it gives the object: none, the least or the preferred, a `ContentSizeFitter.FitMode`.");
}

void AspectRatioFitter::Describe(Class<AspectRatioFitter>& type) {
    type.Summary("Keeps its object's width and height in a ratio.")
        .StoredProperty("aspectMode", &AspectRatioFitter::m_Mode, &AspectRatioFitter::SetAspectMode)
        .Doc("Which side follows the other, or how the object fits in its parent, an `AspectRatioFitter.AspectMode`.")
        .StoredProperty("aspectRatio", &AspectRatioFitter::m_Ratio, &AspectRatioFitter::SetAspectRatio)
        .Doc("The width over the height.");
}

KILN_CLASS(ContentSizeFitter, LayoutController);
KILN_CLASS(AspectRatioFitter, LayoutController);
KILN_ENUM(ContentSizeFitter::FitMode, Unconstrained, MinSize, PreferredSize);
KILN_ENUM_SUMMARY(ContentSizeFitter::FitMode, "How a content size fitter sizes its rect.",
                  "Unconstrained: Leaves that side of the rectangle as it is.",
                  "MinSize: Gives that side the least size that its layout needs.",
                  "PreferredSize: Gives that side the size that its layout prefers.");
KILN_ENUM(AspectRatioFitter::AspectMode, None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent);
KILN_ENUM_SUMMARY(AspectRatioFitter::AspectMode, "How an aspect ratio fitter sizes its rect.",
                  "None: Leaves the rectangle's size as it is.",
                  "WidthControlsHeight: Keeps the width and makes the height width divided by `aspectRatio`.",
                  "HeightControlsWidth: Keeps the height and makes the width height times `aspectRatio`.",
                  "FitInParent: The largest rectangle of that ratio that fits inside the parent, centred on it.",
                  "EnvelopeParent: The smallest rectangle of that ratio that covers the whole parent, centred on it.");

}  // namespace kiln
