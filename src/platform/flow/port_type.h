#pragma once

#include <cstdint>

#include "platform/reflect/value.h"

namespace kiln {

/// What a value port holds. Files name the members.
enum class PortType : uint8_t { Any, Bool, Int16, UInt16, Int32, UInt32, Int64, UInt64, Single, Double, Text, Object };

/// The value as the port's type holds it: a number becomes an integer of that width, or text, as `Value::As` converts,
/// and nil the type's default. Throws `ArgumentError` when it does not fit.
Value ConvertTo(const Value& value, PortType type);
/// False, 0, the empty text, or nil for an object and for any value.
Value DefaultOf(PortType type);

}  // namespace kiln
