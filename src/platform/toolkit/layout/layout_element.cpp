#include "platform/toolkit/layout/layout_element.h"

#include "platform/reflect/class.h"

namespace kiln {

LayoutSizes LayoutElement::GetLayoutSizes(LayoutAxis axis) {
    if (axis == LayoutAxis::Horizontal) return {m_MinWidth, m_PreferredWidth, m_FlexibleWidth};
    return {m_MinHeight, m_PreferredHeight, m_FlexibleHeight};
}

void LayoutElement::Describe(Class<LayoutElement>& type) {
    type.Summary(
            "Overrules the sizes that its object asks for, or takes it out of its parent's layout. A negative size is "
            "not set.")
        .Requires<RectTransform>()
        .StoredProperty("ignoreLayout", &LayoutElement::m_IgnoreLayout, &LayoutElement::SetIgnoreLayout)
        .StoredProperty("minWidth", &LayoutElement::m_MinWidth, &LayoutElement::SetMinWidth)
        .StoredProperty("minHeight", &LayoutElement::m_MinHeight, &LayoutElement::SetMinHeight)
        .StoredProperty("preferredWidth", &LayoutElement::m_PreferredWidth, &LayoutElement::SetPreferredWidth)
        .StoredProperty("preferredHeight", &LayoutElement::m_PreferredHeight, &LayoutElement::SetPreferredHeight)
        .StoredProperty("flexibleWidth", &LayoutElement::m_FlexibleWidth, &LayoutElement::SetFlexibleWidth)
        .StoredProperty("flexibleHeight", &LayoutElement::m_FlexibleHeight, &LayoutElement::SetFlexibleHeight)
        .StoredProperty("layoutPriority", &LayoutElement::m_Priority, &LayoutElement::SetLayoutPriority);
}

KILN_CLASS(LayoutElement, Behaviour);

}  // namespace kiln
