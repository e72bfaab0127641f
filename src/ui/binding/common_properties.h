#pragma once

#include "ui/binding/property_object.h"

namespace zib {

/// Writes a property to a widget, unless the widget has that value already. Throws for a property of the wrong kind.
using CommonPropertyWriter = void (*)(kiln::Component& widget, const PropertyObject& property);

/// Null for the kinds that each widget applies in its own way.
CommonPropertyWriter FindCommonPropertyWriter(DynamicPropertyType kind);

}  // namespace zib
