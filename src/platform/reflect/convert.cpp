// Between values and C++ types, for scripts and for content alike.

#include <bit>
#include <cmath>
#include <cstring>

#include "platform/base/mistakes.h"
#include "platform/base/nearest_names.h"
#include "platform/base/scope.h"
#include "platform/base/strings.h"
#include "platform/reflect/content.h"
#include "platform/reflect/view.h"

namespace kiln {
namespace {

using Form = Shape::Form;
using detail::As;

constexpr std::string_view kTypeKey = "type";
// Counts nested `Within` calls, so each field, list item or map entry on the way down takes one
// level.
constexpr int kMaxDepth = 100;

static_assert(std::endian::native == std::endian::little, "integers of every width are copied from their low bytes");

// The name that error messages give a shape. An optional goes by its element's name, and an
// enumeration without a description is called an integer.
std::string NameOf(const Shape& shape) {
    switch (shape.form) {
        case Form::Bool: return "boolean";
        case Form::Integer: return "integer";
        case Form::Enum: return std::string(*shape.enumeration ? (*shape.enumeration)->Name() : "integer");
        case Form::Float:
        case Form::Double: return "number";
        case Form::Text:
        case Form::TextView: return "text";
        case Form::Reference:
        case Form::Record: return shape.type().Name();
        case Form::Optional: return NameOf(*shape.element);
        case Form::List: return "list of " + NameOf(*shape.element);
        case Form::Map: return "map of " + NameOf(*shape.element);
        case Form::Custom: return std::string(shape.custom->name);
    }
}

// Widens an integer of `shape.size` bytes to 64 bits. The shift up and back down repeats the sign
// bit: the single byte 0xFF gives -1 when signed and 255 when unsigned.
int64_t LoadInteger(const Shape& shape, const void* from) {
    uint64_t bits = 0;
    std::memcpy(&bits, from, shape.size);
    const unsigned unused = 64 - 8 * shape.size;
    return shape.isSigned ? static_cast<int64_t>(bits << unused) >> unused : static_cast<int64_t>(bits);
}

/// Nothing when the number lies outside the type. An unsigned 64-bit integer takes any bits, as in Lua.
std::optional<int64_t> IntegerFor(const Shape& shape, const Value& number) {
    // Tested before the cast, because casting a double beyond the int64_t range is undefined. NaN
    // fails both comparisons and is refused here too.
    constexpr double kLimit = 0x1p63;
    if (!number.IsInteger() && !(number.Number() >= -kLimit && number.Number() < kLimit)) return std::nullopt;
    const int64_t integer = number.IsInteger() ? number.Integer() : static_cast<int64_t>(number.Number());
    // Reads the low bytes back at the field's width, and a number that changed did not fit. For an
    // unsigned byte, 300 comes back as 44 and -1 as 255, so both are refused. A fraction is cut
    // off earlier by the cast, so 2.5 is accepted as 2.
    return LoadInteger(shape, &integer) == integer ? std::optional(integer) : std::nullopt;
}

/// What `IntegerFor` accepts.
std::string RangeOf(const Shape& shape) {
    const bool isSigned = shape.isSigned || shape.size == sizeof(int64_t);
    // The shift leaves as many one bits as the highest value has. An unsigned byte shifts by 56
    // and gives 0..255, a signed one by 57 and gives -128..127. Eight-byte integers count as
    // signed either way, since their values travel as int64_t.
    const auto highest = static_cast<int64_t>(UINT64_MAX >> (64 - 8 * shape.size + isSigned));
    return Format("{0}..{1}", isSigned ? -highest - 1 : 0, highest);
}

bool IsVector(const TypeInfo* type) {
    return type == &TypeOf<Vector2>() || type == &TypeOf<Vector3>() || type == &TypeOf<Vector4>();
}

bool IsColor(const TypeInfo* type) {
    return type == &TypeOf<Color>() || type == &TypeOf<Color32>();
}

// Grades an object by its class. Null fits every class, and a match with a class that has no base
// is only loose, so it ranks below a match with a more specific one.
Fit FitOfReference(const Value& value, const TypeInfo& type) {
    if (value.IsNil()) return Fit::Good;
    if (value.GetKind() != Value::Kind::Object) return Fit::None;
    const TypeInfo& actual = TypeInfo::Of(value.ObjectRef());
    if (&actual == &type) return Fit::Exact;
    if (actual.DerivesFrom(type)) return type.Base() ? Fit::Good : Fit::Loose;
    if (const Object* const object = value.GetObject()) return type.IsInstance(*object) ? Fit::Good : Fit::None;
    // A destroyed object may have taken its class with it.
    return type.DerivesFrom(actual) ? Fit::Loose : Fit::None;
}

Fit FitOfRecord(const Value& value, const TypeInfo& type) {
    const TypeInfo* const actual = value.Type();
    if (actual == &type) return Fit::Exact;
    // Vectors of different sizes, and the two colour types, convert into each other.
    // `ConvertRecord` relies on exactly these pairs being let through, so a new pair here needs a
    // branch there.
    const bool related = (IsVector(actual) && IsVector(&type)) || (IsColor(actual) && IsColor(&type));
    return related || value.IsTable() ? Fit::Loose : Fit::None;
}

/// Runs `work`, putting `place` in front of each line of its error: each line is a mistake of its own.
template <class Work>
void Within(const Value& place, Work work) {
    // Shared by all conversions on this thread. `ScopedValue` puts the old depth back when an
    // error passes through as well, so a failed conversion does not use up levels for the next.
    thread_local int depth = 0;
    const ScopedValue deeper(depth, depth + 1);
    if (depth > kMaxDepth) throw ArgumentError("nested too deeply");
    try {
        work();
    } catch (const Error& error) {
        // Every level adds its own place while the error travels outward, giving for example
        // "items: item 2: count: expected integer, got text".
        throw ArgumentError(
            "{0}", PrefixLines(place.IsText() ? Format("{0}: ", place) : Format("item {0}: ", place), error.what()));
    }
}

std::vector<std::string_view> StoredNames(const TypeInfo& type) {
    std::vector<std::string_view> names;
    for (const Member* const field : type.StoredFields()) names.push_back(field->name);
    return names;
}

std::vector<std::string_view> MemberNames(const EnumInfo& enumeration) {
    std::vector<std::string_view> names;
    for (const auto& member : enumeration.Members()) names.push_back(member.name);
    return names;
}

/// The described classes that a field of class `expected` may hold.
std::vector<std::string_view> KindsOf(const TypeInfo& expected) {
    std::vector<std::string_view> names;
    for (const TypeInfo* const type : TypeInfo::All()) {
        if (type->DerivesFrom(expected)) names.push_back(type->Name());
    }
    return names;
}

// Takes the first stored field that matches, in stored order. `ConvertFields` asks only after the
// exact name was not found, so an exact match has precedence.
const Member* FindStoredAnyCase(const TypeInfo& type, std::string_view name) {
    const auto stored = type.StoredFields();
    const auto found =
        std::ranges::find_if(stored, [name](const Member* field) { return EqualsIgnoringCase(field->name, name); });
    return found == stored.end() ? nullptr : *found;
}

// Fills a record or object from a table, by name or, for a list, by position. Fields that the
// table does not mention are left as they are. `reading` is null for values that do not come from
// content.
void ConvertFields(const Table& table, const TypeInfo& type, void* self, Reading* reading) {
    const auto stored = type.StoredFields();
    const bool isList = table.IsList();
    // The shorthand for a record whose leading stored field is a list: the whole table becomes
    // that field's items, and the other fields are untouched.
    if (isList && !stored.empty() && stored.front()->shape->form == Form::List) {
        Convert(table, *stored.front()->shape, stored.front()->AddressIn(self), reading);
        return type.AfterLoad(self);
    }
    // Gathers the errors of single entries, so that one run reports them all.
    Mistakes<ArgumentError> mistakes;
    for (const TableEntry& entry : table.Entries()) {
        mistakes.Try([&] {
            const std::string name = entry.key.ToString();
            const Member* field =
                isList ? stored[IndexOfPosition(entry.key.Integer(), stored.size())] : type.FindStored(name);
            // Without a reading, described members that are not stored can be set as well.
            if (!field && !reading) field = type.FindMember(name);
            if (!field && reading && reading->IgnoresCase()) field = FindStoredAnyCase(type, name);
            // Reached only when no field has the name, so a class with a stored field called
            // "type" still gets it filled.
            if (!field && (name == kTypeKey || (reading && reading->IsLenient()))) return;
            // A member without `locate` has no address to write to and is refused like an unknown
            // name.
            if (!field || !field->locate) {
                throw ArgumentError("{0} has no field \"{1}\"{2}", type.Name(), name,
                                    DidYouMean(name, StoredNames(type)));
            }
            Within(field->name, [&] { Convert(entry.value, *field->shape, field->AddressIn(self), reading); });
        });
    }
    // Thrown before `AfterLoad`, which therefore does not run on a record that was filled only in
    // part.
    mistakes.ThrowAny();
    type.AfterLoad(self);
}

// Expects a value that `FitOfRecord` has accepted: the same type is assigned whole, a table goes
// field by field, and what is left can only be a related vector or colour.
void ConvertRecord(const Value& from, const Shape& shape, void* to, Reading* reading) {
    const TypeInfo& type = shape.type();
    if (from.Type() == &type) return shape.assign(to, from.Address());
    if (from.IsTable()) return ConvertFields(from.As<Table>(), type, to, reading);
    if (IsVector(&type)) {
        // A small record is padded with zeros, which fill the components that it lacks.
        std::memcpy(to, from.Address(), shape.size);
    } else if (&type == &TypeOf<Color>()) {
        As<Color>(to) = from.As<Color32>().ToColor();
    } else {
        As<Color32>(to) = Color32::From(from.As<Color>());
    }
}

void ConvertList(const Value& from, const Shape& shape, void* to, Reading* reading) {
    // The items are taken out before the target is emptied, so the erase comes after the last read
    // of the table itself.
    const std::vector<Value> items = from.IsNil() ? std::vector<Value>() : from.As<Table>().Items();
    shape.list->erase(to, 0, shape.list->size(to));
    Mistakes<ArgumentError> mistakes;
    for (size_t i = 0; i < items.size(); ++i) {
        // Inserted outside `Try`, so an item that fails still takes its position. Were it skipped,
        // the next insert would aim past the end of the list.
        void* const item = shape.list->insert(to, i);
        mistakes.Try([&] { Within(i + 1, [&] { Convert(items[i], *shape.element, item, reading); }); });
    }
    mistakes.ThrowAny();
}

void ConvertMap(const Value& from, const Shape& shape, void* to, Reading* reading) {
    // Assigning a fresh, empty map clears the target, and null leaves it that way.
    shape.assign(to, Temporary(shape).Address());
    if (from.IsNil()) return;
    const bool hasNumericKeys = shape.key->form == Form::Integer || shape.key->form == Form::Enum;
    Mistakes<ArgumentError> mistakes;
    for (const TableEntry& entry : from.As<Table>().Entries()) {
        mistakes.Try([&] {
            Within(entry.key, [&] {
                // Keys in content files are texts, so "7" becomes the number 7 for an integer or
                // enumeration key. A text that is no number, such as a member's name, stays a text
                // and is interpreted by `Convert`.
                const auto number =
                    reading && hasNumericKeys ? ParseNumber<int64_t>(entry.key.ToString()) : std::nullopt;
                // The key is converted completely before `emplace` needs it, so a bad key adds no
                // entry.
                const Temporary key(*shape.key);
                Convert(number ? Value(*number) : entry.key, *shape.key, key.Address(), reading);
                Convert(entry.value, *shape.element, shape.map->emplace(to, key.Address()), reading);
            });
        });
    }
    mistakes.ThrowAny();
}

Ref<Object> ReadInlineObject(const Table& fields, const TypeInfo& expected, Reading& reading) {
    // "type" is taken as a class name only if the expected class has no stored field of that name
    // and the reading is not lenient. Otherwise the expected class itself is created.
    const Value name = expected.FindStored(kTypeKey) || reading.IsLenient() ? Value() : fields[kTypeKey];
    const TypeInfo* const type = name.IsNil() ? &expected : TypeInfo::Find(name.ToString());
    if (!type)
        throw ArgumentError("there is no class \"{0}\"{1}", name, DidYouMean(name.ToString(), KindsOf(expected)));
    Ref<Object> object = type->Create();
    // Checked before any field is read, so the fields are never applied to an object of an
    // unrelated class.
    if (!expected.IsInstance(*object)) throw ArgumentError("a {0} is no {1}", type->Name(), expected.Name());
    ReadFields(*object, fields, reading);
    return object;
}

/// A number in quotes, or any scalar for a text.
Value InterpretLeniently(const Value& from, const Shape& shape) {
    const bool isNumeric = shape.form == Form::Integer || shape.form == Form::Enum || shape.form == Form::Float ||
                           shape.form == Form::Double;
    if (isNumeric && from.IsText()) {
        // Integers are tried first, because a large one such as 9007199254740993 would lose its
        // last digit as a double.
        if (const auto integer = ParseNumber<int64_t>(from.Text())) return *integer;
        if (const auto number = ParseNumber<double>(from.Text())) return *number;
    }
    if (shape.form == Form::Text && from.IsBool()) return from.ToString();
    return from;
}

/// The value that a content file's notation stands for.
Value Interpret(const Value& from, const Shape& shape, Reading& reading) {
    if (reading.IsLenient() && (from.IsText() || from.IsBool())) {
        // An unchanged value goes on to the rules below, so in lenient files too an enumeration
        // can be given by its member's name.
        if (Value plain = InterpretLeniently(from, shape); !(plain == from)) return plain;
    }
    if (shape.form == Form::Reference && from.IsText()) return reading.Resolve(from.Text(), shape.type());
    // A table for a reference that does not own stays a table and is then refused as a mismatch.
    if (shape.form == Form::Reference && from.IsTable() && shape.isOwning) {
        return ReadInlineObject(from.As<Table>(), shape.type(), reading);
    }
    if (shape.form == Form::Enum && from.IsText() && *shape.enumeration) {
        if (const auto member = (*shape.enumeration)->ValueOf(from.Text())) return *member;
        throw ArgumentError("{0} has no member \"{1}\"{2}", NameOf(shape), from,
                            DidYouMean(from.Text(), MemberNames(**shape.enumeration)));
    }
    if (shape.form == Form::Record && from.IsText() && IsColor(&shape.type())) {
        if (const auto color = Color::Parse(from.Text())) return *color;
        throw ArgumentError("\"{0}\" is no colour", from);
    }
    return from;
}

void ConvertFitting(const Value& from, const Shape& shape, void* to, Reading* reading) {
    // An optional in content is let through unchecked, because its element's notation has not been
    // interpreted yet. The text "#RRGGBBAA" for an optional colour does not fit a record, but the
    // nested `Convert` parses it and makes the check then.
    if (FitOf(from, shape) == Fit::None && !(reading && shape.form == Form::Optional)) ThrowMismatch(from, shape);
    switch (shape.form) {
        case Form::Bool: As<bool>(to) = from.IsTruthy(); break;
        case Form::Integer:
        case Form::Enum: {
            // The check above has already refused numbers for which `IntegerFor` gives nothing.
            // The copy below takes the low bytes, as many as the field has.
            const int64_t integer = *IntegerFor(shape, from);
            std::memcpy(to, &integer, shape.size);
            break;
        }
        case Form::Float: As<float>(to) = static_cast<float>(from.Number()); break;
        case Form::Double: As<double>(to) = from.Number(); break;
        case Form::Text: As<std::string>(to) = from.ToString(); break;
        // The view borrows the text instead of copying it, so it is valid only as long as that
        // text exists.
        case Form::TextView: As<std::string_view>(to) = from.IsNil() ? std::string_view("") : from.Text(); break;
        case Form::Reference:
            ReferenceAccess::Assign(As<Reference>(to), shape.isOwning, from.IsNil() ? Ref<Object>() : from.ObjectRef());
            break;
        case Form::Record: ConvertRecord(from, shape, to, reading); break;
        case Form::Optional:
            // An optional is handled as a list of at most one item: emptied first, then filled
            // unless the value is null.
            shape.list->erase(to, 0, 1);
            if (!from.IsNil()) Convert(from, *shape.element, shape.list->insert(to, 0), reading);
            break;
        case Form::List: ConvertList(from, shape, to, reading); break;
        case Form::Map: ConvertMap(from, shape, to, reading); break;
        case Form::Custom: shape.custom->fromValue(from, to); break;
    }
}

}  // namespace

// Always throws; the optional case ends in the nested call.
void ThrowMismatch(const Value& value, const Shape& shape) {
    if (shape.form == Form::Optional) ThrowMismatch(value, *shape.element);
    // A number refused for an integer can only be out of range, as in "300 is outside 0..255". NaN
    // has no place in a range and gets the general message.
    if (shape.form == Form::Integer && value.IsNumber() && !std::isnan(value.Number())) {
        throw ArgumentError("{0} is outside {1}", value, RangeOf(shape));
    }
    const bool showsItself = value.IsNumber() || (value.IsText() && shape.form == Form::Custom);
    throw ArgumentError("expected {0}, got {1}", NameOf(shape), showsItself ? value.ToString() : value.KindName());
}

// Grades how well a value suits a shape without converting it. `ConvertFitting` refuses `None` and
// accepts the other grades alike, so a case loosened here must also be handled there.
Fit FitOf(const Value& value, const Shape& shape) {
    switch (shape.form) {
        case Form::Bool: return value.IsBool() ? Fit::Exact : value.IsNil() ? Fit::Loose : Fit::None;
        case Form::Integer:
        case Form::Enum:
            if (!value.IsNumber() || !IntegerFor(shape, value)) return Fit::None;
            return value.IsInteger() ? Fit::Exact : Fit::Loose;
        case Form::Float:
        case Form::Double: return value.IsInteger() ? Fit::Good : value.IsNumber() ? Fit::Exact : Fit::None;
        case Form::Text:
            return value.IsText() ? Fit::Exact : value.IsNil() || value.IsNumber() ? Fit::Loose : Fit::None;
        case Form::TextView: return value.IsText() ? Fit::Exact : value.IsNil() ? Fit::Loose : Fit::None;
        case Form::Reference: return FitOfReference(value, shape.type());
        case Form::Record: return FitOfRecord(value, shape.type());
        // Null is the exact value of an empty optional; anything else is graded by the element.
        case Form::Optional: return value.IsNil() ? Fit::Exact : FitOf(value, *shape.element);
        case Form::List:
            if (value.IsTable()) return value.As<Table>().IsList() ? Fit::Good : Fit::None;
            return value.IsNil() ? Fit::Loose : Fit::None;
        case Form::Map: return value.IsTable() ? Fit::Good : value.IsNil() ? Fit::Loose : Fit::None;
        case Form::Custom: return shape.custom->fits(value);
    }
}

// The entry point, which the nested conversions of fields, items and entries come back to. Content
// notation is interpreted first, then the fit is checked, then the target is written.
void Convert(const Value& from, const Shape& shape, void* to, Reading* reading) {
    const bool mayBeNull = shape.form == Form::Optional || shape.form == Form::Reference;
    // Leaves the target as it was, so a null in a lenient file keeps the default. References and
    // optionals go on, since null is a value for them.
    if (from.IsNil() && !mayBeNull && reading && reading->IsLenient()) return;
    if (shape.form == Form::Float && from.IsNumber()) {
        // By far the commonest argument.
        As<float>(to) = static_cast<float>(from.Number());
    } else if (reading && (from.IsText() || from.IsBool() || shape.form == Form::Reference) &&
               shape.form != Form::TextView) {
        ConvertFitting(Interpret(from, shape, *reading), shape, to, reading);
    } else {
        ConvertFitting(from, shape, to, reading);
    }
}

// The opposite of `Convert`. Enumerations come out as their numbers, and an empty optional as
// null.
Value Box(const Shape& shape, const void* from) {
    switch (shape.form) {
        case Form::Bool: return As<bool>(from);
        case Form::Integer:
        case Form::Enum: return LoadInteger(shape, from);
        case Form::Float: return As<float>(from);
        case Form::Double: return As<double>(from);
        case Form::Text: return As<std::string>(from);
        case Form::TextView: return As<std::string_view>(from);
        case Form::Reference: return As<Reference>(from);
        case Form::Custom: return shape.custom->toValue(from);
        case Form::Optional:
            return shape.list->size(from) ? Box(*shape.element, shape.list->at(const_cast<void*>(from), 0)) : Value();
        case Form::Record:
        case Form::List:
        case Form::Map: break;
    }
    if (shape.isSmall) return Value::FromSmallRecord(shape.type(), from, shape.size);
    // Larger records, lists and maps are copied, and the view shares ownership of the copy through
    // its lambda. The copy lives as long as the view does, and changes made through it do not
    // reach `from`.
    const auto copy = std::make_shared<Temporary>(shape);
    shape.assign(copy->Address(), from);
    return MakeView(shape, [copy] { return copy->Address(); });
}

void ReadFields(Object& object, const Table& fields, Reading& reading) {
    // Uses the object's actual class, so fields of derived classes are found too.
    ConvertFields(fields, TypeInfo::Of(object), &object, &reading);
}

Ref<Object> ReadObject(const Value& json, const TypeInfo& type, std::string_view file, Reading::AssetSource assets) {
    try {
        Reading reading(std::move(assets));
        // Taking the table inside the `try` lets errors from that step name the file as well.
        return ReadInlineObject(json.As<Table>(), type, reading);
    } catch (const Error& error) {
        throw ContentError("{0}", PrefixLines(Format("{0}: ", file), error.what()));
    }
}

}  // namespace kiln
