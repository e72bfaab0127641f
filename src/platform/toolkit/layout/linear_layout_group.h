#pragma once

#include "platform/toolkit/layout/layout_group.h"

namespace kiln {

/// Puts the children in a row or a column. Each gets its least size, then its preferred one as far as there is room,
/// then its share of what is left.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void Describe(Class<HorizontalOrVerticalLayoutGroup>& type);

    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { ChangeLayout(m_Spacing, spacing); }
    // A size that is not controlled stays the child's own.
    bool ChildControlWidth() const { return m_ControlWidth; }
    void SetChildControlWidth(bool controls) { ChangeLayout(m_ControlWidth, controls); }
    bool ChildControlHeight() const { return m_ControlHeight; }
    void SetChildControlHeight(bool controls) { ChangeLayout(m_ControlHeight, controls); }
    // Expanding makes every child flexible.
    bool ChildForceExpandWidth() const { return m_ExpandWidth; }
    void SetChildForceExpandWidth(bool expands) { ChangeLayout(m_ExpandWidth, expands); }
    bool ChildForceExpandHeight() const { return m_ExpandHeight; }
    void SetChildForceExpandHeight(bool expands) { ChangeLayout(m_ExpandHeight, expands); }

    void ApplyLayout(LayoutAxis axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(LayoutAxis direction) : m_Direction(direction) {}

    LayoutSizes Measure(LayoutAxis axis) const override;

private:
    bool Controls(LayoutAxis axis) const { return axis == LayoutAxis::Horizontal ? m_ControlWidth : m_ControlHeight; }
    LayoutSizes SizesOfChild(const RectTransform& child, LayoutAxis axis) const;
    void PlaceAlong(LayoutAxis axis);
    void PlaceAcross(LayoutAxis axis);

    const LayoutAxis m_Direction;
    float m_Spacing = 0;
    bool m_ControlWidth = false;
    bool m_ControlHeight = false;
    bool m_ExpandWidth = false;
    bool m_ExpandHeight = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(LayoutAxis::Horizontal) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(LayoutAxis::Vertical) {}
};

}  // namespace kiln
