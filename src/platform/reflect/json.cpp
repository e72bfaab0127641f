/*
 * Converts between JSON text and values, and writes stored fields as JSON. Reading feeds the
 * parser's events to a builder that keeps a stack of open tables. Writing of stored fields goes
 * through two steps: they are folded into plain tables, which are then turned into a document and
 * dumped. The lenient reader starts from a parsed value and hands it to the shared conversion
 * code.
 */
#include "platform/reflect/json.h"

#include <nlohmann/json.hpp>

#include "platform/base/strings.h"
#include "platform/reflect/content.h"
#include "platform/reflect/type.h"

namespace kiln {
namespace {

// Limits both the tables open at once while parsing and the recursion while writing.
constexpr size_t kMaxDepth = 200;

/// The reader's message without the piece of the text that it read last: text from outside, such as a body cut short,
/// may hold a token there. The line and the column still say where it breaks.
std::string WithoutExcerpt(std::string_view message) {
    constexpr std::string_view kExcerpt = "; last read: '";
    constexpr std::string_view kExpected = "'; expected ";
    const size_t start = message.find(kExcerpt);
    if (start == std::string_view::npos) return std::string(message);
    std::string shown(message.substr(0, start));
    // Searched from the end, since the excerpt may itself contain these words. Skipping one
    // character drops the closing quote: "error; last read: 'ab'; expected ']'" becomes "error;
    // expected ']'".
    const size_t expected = message.rfind(kExpected);
    if (expected != std::string_view::npos && expected >= start + kExcerpt.size()) {
        shown += message.substr(expected + 1);
    }
    return shown;
}

/// Builds values from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Value TakeResult() { return std::move(m_Result); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override {
        // Integers above INT64_MAX do not fit a value's integer and become doubles, so
        // 18446744073709551615 is rounded to about 1.8e19.
        return Add(value <= INT64_MAX ? Value(value) : Value(1.0 * value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Table::NewMap()); }
    bool start_array(size_t) override { return Open(Table::NewList()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        m_Key = std::move(name);
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        // The library's message starts with its own identifier in brackets, which is cut off after
        // "] ". Throwing here ends the parse, so no caller has to look at the parser's result.
        throw FormatError("not JSON: {0}", RepairUtf8(WithoutExcerpt(message.substr(message.find("] ") + 2))));
    }

private:
    // Puts a finished or newly opened value where it belongs: the result itself at the top level,
    // else the innermost open table.
    bool Add(const Value& value) {
        if (m_Open.empty()) {
            m_Result = value;
        } else if (m_Open.back().IsList()) {
            m_Open.back().Append(value);
        } else {
            m_Open.back().Set(m_Key, value);
        }
        return true;
    }

    bool Open(const Table& table) {
        if (m_Open.size() == kMaxDepth) throw FormatError("JSON nested too deeply");
        // The table joins its parent while still empty and is filled through the stack, as both
        // refer to the same table. `m_Key` is used up at this point, so the keys inside may
        // overwrite it.
        Add(table);
        m_Open.push_back(table);
        return true;
    }

    bool Close() {
        m_Open.pop_back();
        return true;
    }

    Value m_Result;
    Value m_Key;
    std::vector<Table> m_Open;
};

Value Fold(const Shape& shape, const void* from);

Table FoldFields(const TypeInfo& type, void* self) {
    const Table fields = Table::NewMap();
    // The hook runs on the object itself, even when the caller passed it as const, and has to come
    // before the fields are read.
    type.BeforeStore(self);
    for (const Member* field : type.StoredFields())
        fields.Set(field->name, Fold(*field->shape, field->AddressIn(self)));
    return fields;
}

/// The stored fields of a record, or of an object held by `Ref`, as a table; other values as they are.
Value Fold(const Shape& shape, const void* from) {
    using enum Shape::Form;
    const auto at = [&](size_t index) { return shape.list->at(const_cast<void*>(from), index); };
    switch (shape.form) {
        case Optional: return shape.list->size(from) ? Fold(*shape.element, at(0)) : Value();
        case List: {
            const Table list = Table::NewList();
            for (size_t i = 0; i < shape.list->size(from); ++i) list.Append(Fold(*shape.element, at(i)));
            return list;
        }
        case Map: {
            const Table map = Table::NewMap();
            shape.map->ForEach(const_cast<void*>(from), [&](const void* key, void* value) {
                // Keys become texts through `Box`, so an enumeration key is written as its number.
                map.Set(Box(*shape.key, key).ToString(), Fold(*shape.element, value));
            });
            return map;
        }
        case Record:
            if (shape.isSmall) break;
            return FoldFields(shape.type(), const_cast<void*>(from));
        case Reference:
            // Only an owned object is written out in full. Null and references that do not own are
            // boxed as they are.
            if (Object* const held = static_cast<const kiln::Reference*>(from)->GetObject(); held && shape.isOwning) {
                return FoldFields(TypeInfo::Of(*held), held);
            }
            break;
        default: break;
    }
    return Box(shape, from);
}

nlohmann::ordered_json ToDocument(const Value& value, size_t depth, bool byFields) {
    // Also ends the recursion for a table that contains itself.
    if (depth > kMaxDepth) throw FormatError("a table is nested too deeply for JSON");
    if (value.IsNil()) return nullptr;
    if (value.IsBool()) return value.IsTruthy();
    if (value.IsInteger()) return value.Integer();
    // Through its text, so that a float shows no more digits than it has.
    if (value.IsNumber())
        return value.IsSingle() ? ParseNumber<double>(value.ToString()).value_or(NAN) : value.Number();
    // Only `RecordToJson` asks for this; otherwise a record is written as its text.
    if (byFields && !value.IsTable() && value.Type()) {
        return ToDocument(FoldFields(*value.Type(), value.Address()), depth + 1, byFields);
    }
    if (!value.IsTable()) return value.ToString();

    const auto table = value.As<Table>();
    if (table.IsList()) {
        auto array = nlohmann::ordered_json::array();
        for (const Value& item : table.Items()) array.push_back(ToDocument(item, depth + 1, byFields));
        return array;
    }
    auto object = nlohmann::ordered_json::object();
    for (const auto& [key, member] : table.Entries()) object[key.ToString()] = ToDocument(member, depth + 1, byFields);
    return object;
}

}  // namespace

Value ParseJson(std::string_view text) {
    Builder builder;
    // The `true` before the comment setting makes the parser strict, so anything but blanks and
    // comments after the value is an error.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, /*ignore_comments=*/true);
    return builder.TakeResult();
}

Value TryParseJson(std::string_view text) {
    try {
        return ParseJson(text);
    } catch (const FormatError&) {
        // Null stands for a failed parse as well as for the JSON text "null", so callers cannot
        // tell the two apart.
        return {};
    }
}

std::string ToJson(const Value& value, bool indented) {
    // With -1 everything goes on one line. `replace` writes a substitute character for invalid
    // UTF-8, where the default handler would throw.
    return ToDocument(value, 0, false).dump(indented ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string RecordToJson(const Value& value) {
    return ToDocument(value, 0, true).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void ReadLenient(const Value& json, const Shape& shape, void* to, bool anyCase) {
    // There is no asset source here, so a reference starting with '@' resolves to null.
    Reading reading({}, anyCase ? Reading::Rules::LenientAnyCase : Reading::Rules::Lenient);
    Convert(json, shape, to, &reading);
}

std::string StoredToJson(const Shape& shape, const void* from) {
    return ToJson(Fold(shape, from));
}

std::string StoredToJson(const Object& object) {
    return ToJson(FoldFields(TypeInfo::Of(object), const_cast<Object*>(&object)));
}

}  // namespace kiln
