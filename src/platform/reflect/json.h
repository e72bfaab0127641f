#pragma once

#include <string>
#include <string_view>

#include "platform/reflect/value.h"

// JSON is read into, and written from, plain values; any thread may do so with values of its own.

namespace kiln {

/// Objects become maps in the order of the text, arrays lists, and null nil. A byte-order mark and comments are passed
/// over. Throws `FormatError`, also for nesting deep enough to endanger the stack.
Value ParseJson(std::string_view text);
/// Nil for a text that is no JSON.
Value TryParseJson(std::string_view text);

/// Compact, or one member a line with `indented`. Malformed UTF-8 is repaired, a number that is not finite becomes
/// null, and an object becomes its text. Throws `FormatError` for a table that contains itself.
std::string ToJson(const Value& value, bool indented = false);
/// Compact, as `ToJson`, except that a record or an object, also inside a table, becomes its stored fields in their
/// order, as `StoredToJson` writes them. Integers keep all 64 bits.
std::string RecordToJson(const Value& value);

/// Reads a file that people edit by hand into a described record, or an object held by `Ref`, through its stored
/// fields and by the lenient rules of content.h. Throws `ArgumentError`, naming the field. With `anyCase` a member
/// that names no field exactly goes to the first field whose name differs from it only in letter case.
void ReadLenient(const Value& json, const Shape& shape, void* to, bool anyCase = false);
/// The stored fields of a described record or object, and of the objects that it holds by `Ref`, as `ReadLenient`
/// reads them back.
std::string StoredToJson(const Shape& shape, const void* from);
std::string StoredToJson(const Object& object);

template <class T>
T ReadLenient(const Value& json, bool anyCase = false) {
    T result{};
    ReadLenient(json, shapeOf<T>, &result, anyCase);
    return result;
}

template <class T>
    requires(!std::is_base_of_v<Object, T>)
std::string StoredToJson(const T& from) {
    return StoredToJson(shapeOf<T>, &from);
}

}  // namespace kiln
