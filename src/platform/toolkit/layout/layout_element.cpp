/*
 * Hands the sizes set on a component to the layout and registers its properties. The values go out
 * as they are stored, negative ones included; `Layout::SizesOf` passes over those and weighs the
 * rest by priority against the object's other elements.
 */
#include "platform/toolkit/layout/layout_element.h"

#include "platform/reflect/class.h"

namespace kiln {

// With only a least width of 50 set, the horizontal answer is {50, -1, -1}: the 50 competes by
// priority, while the preferred and flexible widths come from other components. The merged
// preferred width is still at least the merged least one.
LayoutSizes LayoutElement::GetLayoutSizes(LayoutAxis axis) {
    if (axis == LayoutAxis::Horizontal) return {m_MinWidth, m_PreferredWidth, m_FlexibleWidth};
    // Any axis value other than horizontal counts as vertical, in line with `IndexOf`.
    return {m_MinHeight, m_PreferredHeight, m_FlexibleHeight};
}

// `ignoreLayout` plays no part in the sizes above: `LayoutGroup::LaidOutChildren` reads it on each
// child when it gathers those to place.
void LayoutElement::Describe(Class<LayoutElement>& type) {
    type.Summary(
            "Overrules the sizes that its object asks for, or takes it out of its parent's layout. A negative size is "
            "not set.")
        .Requires<RectTransform>()
        .StoredProperty("ignoreLayout", &LayoutElement::m_IgnoreLayout, &LayoutElement::SetIgnoreLayout)
        .Doc("Whether the parent's group leaves the object out and lets it be.")
        .StoredProperty("minWidth", &LayoutElement::m_MinWidth, &LayoutElement::SetMinWidth)
        .Doc("The least width it asks for; negative leaves it to the object's other components.")
        .StoredProperty("minHeight", &LayoutElement::m_MinHeight, &LayoutElement::SetMinHeight)
        .Doc("The least height it asks for; negative leaves it to the other components.")
        .StoredProperty("preferredWidth", &LayoutElement::m_PreferredWidth, &LayoutElement::SetPreferredWidth)
        .Doc("The width it asks for when there is room; negative leaves it to the other components.")
        .StoredProperty("preferredHeight", &LayoutElement::m_PreferredHeight, &LayoutElement::SetPreferredHeight)
        .Doc("The height it asks for when there is room; negative leaves it to the other components.")
        .StoredProperty("flexibleWidth", &LayoutElement::m_FlexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Doc("Its weight when spare width is shared out; negative leaves it to the other components.")
        .StoredProperty("flexibleHeight", &LayoutElement::m_FlexibleHeight, &LayoutElement::SetFlexibleHeight)
        .Doc("Its weight when spare height is shared out; negative leaves it to the other components.")
        .StoredProperty("layoutPriority", &LayoutElement::m_Priority, &LayoutElement::SetLayoutPriority)
        .Doc("Which component's sizes count: the highest priority answers, and among equals the largest size.");
}

KILN_CLASS(LayoutElement, Behaviour);

}  // namespace kiln
