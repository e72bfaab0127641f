/*
 * Finds a widget's bindings by kind for `Raise`, and reads bound values as colours or paths.
 */
#include "widgets/bound_widget.h"

#include <algorithm>

namespace zib {

bool WidgetBinding::HasBinding(DynamicPropertyType kind) const {
    return std::ranges::count(m_UIBindInfo.m_Properties, kind, &PropInfo::PropType) > 0;
}

// `Raise` gathers the keys before it calls a script, so a script that destroys the widget cannot
// upset this loop.
void WidgetBinding::CollectKeys(DynamicPropertyType kind, Keys& keys) const {
    for (const PropInfo& entry : m_UIBindInfo.m_Properties) {
        if (entry.PropType == kind) keys.Add(entry.PropertyKey);
    }
}

kiln::Color ColorOf(const PropertyObject& property) {
    const kiln::Vector3 rgb = V3Of(property);
    return {rgb.x, rgb.y, rgb.z};
}

std::string PathOf(const PropertyObject& property) {
    return property.TryAs<PropertyString>() ? TextOf(property) : std::string();
}

}  // namespace zib
