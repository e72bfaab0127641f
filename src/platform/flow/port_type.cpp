/*
 * Brings values to the type a port declares, with nil handled before any conversion, so that an
 * unset value reads as the port's default. `Flow::GetValue` passes each value it returns through
 * here, whether stored, fetched or a fallback.
 */
#include "platform/flow/port_type.h"

#include "platform/base/enum.h"
#include "platform/base/object.h"

namespace kiln {

Value ConvertTo(const Value& value, PortType type) {
    // Nil never reaches `As`: for an `Int32` port it becomes 0, while for `Any` and `Object` the
    // default is nil again.
    if (value.IsNil()) return DefaultOf(type);
    switch (type) {
        case PortType::Any: return value;
        case PortType::Bool: return value.As<bool>();
        case PortType::Int16: return value.As<int16_t>();
        case PortType::UInt16: return value.As<uint16_t>();
        case PortType::Int32: return value.As<int32_t>();
        case PortType::UInt32: return value.As<uint32_t>();
        case PortType::Int64: return value.As<int64_t>();
        case PortType::UInt64: return value.As<uint64_t>();
        case PortType::Single: return value.As<float>();
        case PortType::Double: return value.As<double>();
        case PortType::Text: return value.As<std::string>();
        case PortType::Object:
            // Checks just that it is an object, not of which class; a unit that needs a certain
            // class has to look for itself.
            if (!value.IsNil() && value.GetKind() != Value::Kind::Object) {
                throw ArgumentError("an object is wanted, not {0}", value.KindName());
            }
            return value;
    }
    // Reached only by a number outside the enum's members, as every member returns or throws
    // above.
    return value;
}

Value DefaultOf(PortType type) {
    switch (type) {
        case PortType::Bool: return false;
        // The casts keep the width the port declares; a bare 0 would be an `int` for each of these
        // types.
        case PortType::Int16: return int16_t(0);
        case PortType::UInt16: return uint16_t(0);
        case PortType::Int32: return int32_t(0);
        case PortType::UInt32: return uint32_t(0);
        case PortType::Int64: return int64_t(0);
        case PortType::UInt64: return uint64_t(0);
        case PortType::Single: return 0.0f;
        case PortType::Double: return 0.0;
        case PortType::Text: return "";
        case PortType::Any:
        case PortType::Object: return {};
    }
    return {};
}

// Repeats the members in the order of the enum's declaration; a new member needs a place here, in
// the summary and in both switches above.
KILN_ENUM(PortType, Any, Bool, Int16, UInt16, Int32, UInt32, Int64, UInt64, Single, Double, Text, Object);
KILN_ENUM_SUMMARY(
    PortType, "What a value port holds. Files name the members.", "Any: Any value, passed on as it is.",
    "Bool: True or false; nil reads as false.",
    "Int16: A whole number from -32768 to 32767; nil reads as 0, and a value that does not fit raises an error.",
    "UInt16: A whole number from 0 to 65535; nil reads as 0.",
    "Int32: A whole number of 32 bits with a sign; nil reads as 0.",
    "UInt32: A whole number of 32 bits from 0 up; nil reads as 0.",
    "Int64: A whole number of 64 bits with a sign; nil reads as 0.",
    "UInt64: A whole number of 64 bits from 0 up; nil reads as 0.",
    "Single: A number of single precision; nil reads as 0.", "Double: A number of double precision; nil reads as 0.",
    "Text: A string, into which a number is turned; nil reads as the empty string.",
    "Object: A scene object, component or asset; nil stays nil, and any other value raises an error.");

}  // namespace kiln
