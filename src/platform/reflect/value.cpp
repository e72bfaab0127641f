/*
 * Carries out the storage, copying, comparison and printing of script values, and supplies the
 * plain list and map that stand behind tables made on the C++ side. A value is a kind plus a
 * union, and a separate holds flag says whether the union has a live string or reference that must
 * be destroyed. Constructors fill fresh storage through the setters, and assignment empties the
 * value before building the new one in place. Table calls go through the container interface, so
 * these lists and maps answer in the same way as other containers.
 */
#include "platform/reflect/value.h"

#include <cstring>

#include "platform/base/ordered_map.h"
#include "platform/reflect/type.h"
#include "platform/reflect/view.h"

namespace kiln {
namespace {

class PlainList final : public Container {
public:
    explicit PlainList(Arguments items) : m_Items(items.begin(), items.end()) {}

    Value Get(const Value& key) const override {
        // Only an integer kind reads an item; other keys, and positions outside the list, give
        // nil. With three items, keys 1 to 3 read indexes 0 to 2.
        const bool inside = key.IsInteger() && key.Integer() >= 1 && key.Integer() <= std::ssize(m_Items);
        return inside ? m_Items[key.Integer() - 1] : Value();
    }

    void Set(const Value& key, const Value& value) override {
        const auto position = key.As<int64_t>();
        // One past the end appends: in a list of three, position 4 adds a fourth item.
        if (position == std::ssize(m_Items) + 1) return m_Items.push_back(value);
        m_Items[IndexOfPosition(position, m_Items.size())] = value;
    }

    std::vector<TableEntry> Entries() const override {
        std::vector<TableEntry> entries;
        entries.reserve(m_Items.size());
        // The size is read before the push, so the first item gets key 1.
        for (const Value& item : m_Items) entries.push_back({entries.size() + 1, item});
        return entries;
    }

    size_t Length() const override { return m_Items.size(); }
    bool IsList() const override { return true; }
    bool IsPlainData() const override { return true; }

private:
    std::vector<Value> m_Items;
};

class PlainMap final : public Container {
public:
    Value Get(const Value& key) const override {
        const Value* const found = FindIn(m_Entries, key);
        return found ? *found : Value();
    }

    std::vector<TableEntry> Entries() const override {
        std::vector<TableEntry> entries;
        entries.reserve(m_Entries.size());
        for (const auto& [key, value] : m_Entries) entries.push_back({key, value});
        return entries;
    }

    void Set(const Value& key, const Value& value) override { m_Entries[key] = value; }
    size_t Length() const override { return m_Entries.size(); }
    bool IsList() const override { return false; }
    bool IsPlainData() const override { return true; }

private:
    OrderedMap<Value, Value> m_Entries;
};

/// Wrappers of one script table or function share an identity.
const void* IdentityOf(const Value& value) {
    // A destroyed object yields null here and below, so both casts fail and its reference still
    // supplies an identity to compare.
    if (const auto* callable = dynamic_cast<Callable*>(value.GetObject())) return callable->Identity();
    if (const auto* container = dynamic_cast<Container*>(value.GetObject())) return container->Identity();
    return value.ObjectRef().Identity();
}

}  // namespace

Value::Value(const Value& other) {
    if (other.m_Kind == Kind::Text) {
        SetText(std::string(other.Text()));
    } else if (other.m_Kind == Kind::Object) {
        SetObject(other.m_Object);
    } else {
        CopyPlain(other);
    }
}

// An owned text is moved, but a borrowed one is copied, so the new value does not depend on the
// lender's lifetime. A moved object leaves nil behind.
Value::Value(Value&& other) noexcept {
    if (other.m_Kind == Kind::Text) {
        SetText(other.m_Holds == Holds::Text ? std::move(other.m_Text) : std::string(other.m_View));
    } else if (other.m_Kind == Kind::Object) {
        m_Kind = Kind::Object;
        m_Holds = Holds::Object;
        new (&m_Object) Ref<Object>(std::move(other.m_Object));
        other.Clear();
    } else {
        CopyPlain(other);
    }
}

Value& Value::operator=(Value other) noexcept {
    // The old content goes last: releasing it may run code that reads this value.
    const Value old(std::move(*this));
    // A moved-from text still holds a live string, which has to be destroyed before its storage is
    // built over.
    Clear();
    return *new (this) Value(std::move(other));
}

// The size must not exceed the 16 bytes of the record. A shorter one, say 12 bytes, leaves the
// last 4 zero, which equality relies on because it compares the whole record.
Value Value::FromSmallRecord(const TypeInfo& type, const void* bytes, size_t size) {
    Value value = FromSmallRecord(type);
    std::memcpy(value.m_Record.bytes, bytes, size);
    return value;
}

// Builds over raw union storage, so the value must hold nothing that needs destroying.
void Value::SetText(std::string text) {
    m_Kind = Kind::Text;
    m_Holds = Holds::Text;
    new (&m_Text) std::string(std::move(text));
}

void Value::SetObject(const Reference& object) {
    // A null reference leaves the value nil instead of making an object that refers to nothing.
    if (object.IsNull()) return;
    m_Kind = Kind::Object;
    m_Holds = Holds::Object;
    ReferenceAccess::Assign(*new (&m_Object) Ref<Object>(), true, object);
}

// The record is larger than the integer and number members, so copying it covers all the plain
// kinds.
void Value::CopyPlain(const Value& other) {
    m_Kind = other.m_Kind;
    m_IsSingle = other.m_IsSingle;
    std::memcpy(&m_Record, &other.m_Record, sizeof m_Record);
}

void Value::Clear() {
    m_Kind = Kind::Nil;
    // The state is reset before the content is destroyed, so code run by the release finds nil
    // here.
    const Holds held = std::exchange(m_Holds, Holds::Plain);
    if (held == Holds::Text) std::destroy_at(&m_Text);
    if (held == Holds::Object) std::destroy_at(&m_Object);
}

bool Value::IsTable() const {
    return dynamic_cast<Container*>(GetObject()) != nullptr;
}

bool Value::IsFunction() const {
    return dynamic_cast<Callable*>(GetObject()) != nullptr;
}

Value Value::operator[](const Value& key) const {
    const auto* const container = dynamic_cast<Container*>(GetObject());
    return container ? container->Get(key) : Value();
}

const TypeInfo* Value::ObjectType() const {
    if (m_Kind != Kind::Object) return nullptr;
    const TypeInfo& type = TypeInfo::Of(m_Object);
    // A view stands for the record it shows, so that record's class is given. A destroyed view
    // cannot be asked and keeps its own class.
    if (&type == &TypeOf<RecordView>() && m_Object) return &static_cast<RecordView&>(*m_Object).Type();
    return &type;
}

void* Value::ObjectAddress() const {
    Object& object = *m_Object;
    // Members of the viewed record apply to the record's address, not to the view object.
    if (&TypeInfo::Of(m_Object) == &TypeOf<RecordView>()) return static_cast<RecordView&>(object).Address();
    return &object;
}

std::string Value::ToString(std::string_view style) const {
    switch (m_Kind) {
        case Kind::Nil: return {};
        case Kind::Bool: return ToText(m_Integer != 0);
        case Kind::Integer: return ToText(m_Integer, style);
        // Narrowing comes first because 0.1 from a float, widened to a double, is about
        // 0.100000001490116.
        case Kind::Number: return m_IsSingle ? ToText(static_cast<float>(m_Number), style) : ToText(m_Number, style);
        case Kind::Text: return std::string(Text());
        case Kind::Object: return m_Object.ToString();
        case Kind::Type: return AsType().Name();
        case Kind::SmallRecord: break;
    }
    std::string text;
    for (const Member* field : Type()->StoredFields()) {
        text += (text.empty() ? "(" : ", ") + field->Get(*this).ToString(style);
    }
    return text + ")";
}

std::string Value::KindName() const {
    switch (m_Kind) {
        case Kind::Nil: return "nil";
        case Kind::Bool: return "boolean";
        case Kind::Integer:
        case Kind::Number: return "number";
        case Kind::Text: return "text";
        case Kind::Type: return "class";
        case Kind::SmallRecord: return Type()->Name();
        case Kind::Object: break;
    }
    // Tested first, because a destroyed function or table no longer passes the casts below.
    if (!m_Object) return "destroyed " + Type()->Name();
    if (IsFunction()) return "function";
    return IsTable() ? "table" : Type()->Name();
}

bool Value::operator==(const Value& other) const {
    // An integer and a floating number can be equal, as 2 and 2.0 are; other differing kinds never
    // are.
    if (m_Kind != other.m_Kind) return IsNumber() && other.IsNumber() && Number() == other.Number();
    switch (m_Kind) {
        case Kind::Nil: return true;
        case Kind::Bool:
        case Kind::Integer: return m_Integer == other.m_Integer;
        case Kind::Number: return m_Number == other.m_Number || (std::isnan(m_Number) && std::isnan(other.m_Number));
        case Kind::Text: return Text() == other.Text();
        case Kind::Object: return IdentityOf(*this) == IdentityOf(other);
        case Kind::Type: return m_Record.type == other.m_Record.type;
        case Kind::SmallRecord: return std::memcmp(&m_Record, &other.m_Record, sizeof m_Record) == 0;
    }
}

// Must agree with equality. Integers hash as doubles, so 2 and 2.0 meet. NaN, small records and
// the remaining kinds hash by kind alone, which leaves equality to tell them apart.
size_t Value::Hash() const {
    if (IsNumber() && !std::isnan(Number())) return std::hash<double>()(Number());
    if (IsText()) return std::hash<std::string_view>()(Text());
    if (m_Kind == Kind::Object) return std::hash<const void*>()(IdentityOf(*this));
    return static_cast<size_t>(m_Kind);
}

bool Function::operator==(const Function& other) const {
    // Comparing as values uses the callable's identity, so two wrappers of one function are equal,
    // and so are two empty functions.
    return Value(m_Callable) == Value(other.m_Callable);
}

void Function::Invoke(Arguments arguments, Values& results) const {
    // A copy, because the function may replace this one.
    const Ref<Callable> callable = m_Callable;
    callable->Invoke(arguments, results);
}

Table Table::NewList(Arguments items) {
    return Table(Make<PlainList>(items));
}

Table Table::NewMap(std::initializer_list<TableEntry> entries) {
    Table table(Make<PlainMap>());
    // A key given twice ends with the later value.
    for (const auto& [key, value] : entries) table.Set(key, value);
    return table;
}

std::vector<Value> Table::Items() const {
    std::vector<Value> items(Length());
    for (size_t i = 0; i < items.size(); ++i) items[i] = (*this)[i + 1];
    return items;
}

Value Crossing<const TypeInfo*>::ToValue(const TypeInfo* type) {
    return type ? Value(*type) : Value();
}

// A value that is neither text nor nil must be a class, since its type pointer is read unchecked;
// the fit test turns other kinds away.
const TypeInfo* Crossing<const TypeInfo*>::FromValue(const Value& value) {
    if (value.IsText()) return TypeInfo::Find(value.Text());
    return value.IsNil() ? nullptr : &value.AsType();
}

Fit Crossing<const TypeInfo*>::Fits(const Value& value) {
    if (value.GetKind() == Value::Kind::Type) return Fit::Exact;
    // The name is not looked up here, so a text naming no class still fits and converts to null.
    return value.IsText() || value.IsNil() ? Fit::Good : Fit::None;
}

std::vector<FormatArgument> ToFormatArguments(Arguments arguments) {
    return {arguments.begin(), arguments.end()};
}

std::string FormatValues(std::string_view format, Arguments arguments) {
    return FormatList(format, ToFormatArguments(arguments));
}

}  // namespace kiln
