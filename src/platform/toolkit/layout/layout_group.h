#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/text/text_generator.h"
#include "platform/toolkit/layout/layout.h"

namespace kiln {

/// Margins inside a rectangle.
struct RectOffset {
    static void Describe(Class<RectOffset>& type);

    /// The left or the top one.
    float Before(LayoutAxis axis) const { return static_cast<float>(axis == LayoutAxis::Horizontal ? left : top); }
    float After(LayoutAxis axis) const { return static_cast<float>(axis == LayoutAxis::Horizontal ? right : bottom); }
    float Along(LayoutAxis axis) const { return Before(axis) + After(axis); }
    bool operator==(const RectOffset&) const = default;

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

/// Places its active children, other than those whose `LayoutElement` opts out, and asks for the room that they need.
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    static void Describe(Class<LayoutGroup>& type);

    const RectOffset& Padding() const { return m_Padding; }
    void SetPadding(RectOffset padding) { ChangeLayout(m_Padding, padding); }
    TextAnchor ChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor alignment) { ChangeLayout(m_ChildAlignment, alignment); }

    bool ControlsChildren() const final { return true; }
    void CalculateLayout(LayoutAxis axis) override;
    LayoutSizes GetLayoutSizes(LayoutAxis axis) override { return m_Sizes[IndexOf(axis)]; }

protected:
    /// What the group asks for, with its padding.
    virtual LayoutSizes Measure(LayoutAxis axis) const = 0;

    /// Those that are laid out, as they are now.
    std::vector<RectTransform*> LaidOutChildren() const;
    /// 0 at the left or the top, 1 at the other end.
    float AlignmentOn(LayoutAxis axis) const;
    /// Where content of that size begins, given the padding and the alignment.
    float StartOffset(LayoutAxis axis, float contentSize) const;
    /// Anchors the child to the top left corner, and puts its near edge `offset` from there.
    static void PlaceChild(RectTransform& child, LayoutAxis axis, float offset, std::optional<float> size);

    void OnChildrenChanged() override { SetDirty(); }
    void OnChildLayoutChanged() override { SetDirty(); }

private:
    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
    std::array<LayoutSizes, 2> m_Sizes;
};

}  // namespace kiln
