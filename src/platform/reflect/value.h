#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/error.h"
#include "platform/base/small_list.h"
#include "platform/reflect/shape.h"

namespace kiln {

class Reading;

/// Converts `from` into the C++ value at `to`; throws `ArgumentError` when it does not fit. With `reading` the value is
/// content, whose rules are in content.h.
void Convert(const Value& from, const Shape& shape, void* to, Reading* reading = nullptr);
/// A copy of the C++ value at `from`.
Value Box(const Shape& shape, const void* from);
Fit FitOf(const Value& value, const Shape& shape);

/// Anything that a script or a JSON text can hold. It is made from any type that has a `Shape`, and read with `As`.
///
/// Conversions are strict about kinds: a text is never a number, and a number is never a boolean. A number passes for a
/// text, and is truncated for an integer; nil passes for false, for an empty text and for a null reference.
class Value {
public:
    enum class Kind : uint8_t { Nil, Bool, Integer, Number, Text, Object, SmallRecord, Type };

    Value() {}
    Value(std::nullptr_t) {}
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;

    ~Value() {
        if (m_Holds != Holds::Plain) Clear();
    }

    template <class T>
        requires(!std::is_base_of_v<Value, std::decay_t<T>> && !std::is_null_pointer_v<std::decay_t<T>>)
    Value(T&& value) {
        using Plain = std::remove_cvref_t<T>;
        using Pointee = std::remove_cv_t<std::remove_pointer_t<Plain>>;
        if constexpr (std::is_same_v<Plain, bool>) {
            m_Kind = Kind::Bool;
            m_Integer = value;
        } else if constexpr (std::is_integral_v<Plain> || std::is_enum_v<Plain>) {
            m_Kind = Kind::Integer;
            m_Integer = static_cast<int64_t>(value);
        } else if constexpr (std::is_floating_point_v<Plain>) {
            m_Kind = Kind::Number;
            m_IsSingle = std::is_same_v<Plain, float>;
            m_Number = value;
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            SetText(std::string(std::forward<T>(value)));
        } else if constexpr (std::is_same_v<Plain, TypeInfo>) {
            m_Kind = Kind::Type;
            m_Record.type = &value;
        } else if constexpr (std::is_base_of_v<Reference, Plain>) {
            SetObject(value);
        } else if constexpr (std::is_base_of_v<Object, Plain>) {
            SetObject(Handle<const Object>(&value));
        } else if constexpr (std::is_pointer_v<Plain> && std::is_base_of_v<Object, Pointee>) {
            SetObject(Handle<const Object>(value));
        } else {
            *this = Box(shapeOf<Plain>, &value);
        }
    }

    /// A text that stays where it is, which must outlive this value. Copies of the value own their text.
    struct Borrowed {
        std::string_view text;
    };
    explicit Value(std::in_place_t, Borrowed borrowed) : m_Kind(Kind::Text), m_View(borrowed.text) {}
    static Value FromSmallRecord(const TypeInfo& type, const void* bytes, size_t size);
    /// One whose bytes are all zero.
    static Value FromSmallRecord(const TypeInfo& type) {
        Value value;
        value.m_Kind = Kind::SmallRecord;
        value.m_Record = {&type, {}};
        return value;
    }

    Kind GetKind() const { return m_Kind; }
    bool IsNil() const { return m_Kind == Kind::Nil; }
    bool IsBool() const { return m_Kind == Kind::Bool; }
    bool IsInteger() const { return m_Kind == Kind::Integer; }
    /// Integers too.
    bool IsNumber() const { return m_Kind == Kind::Integer || m_Kind == Kind::Number; }
    /// The number came from a float, and is written with a float's digits.
    bool IsSingle() const { return m_IsSingle; }
    bool IsText() const { return m_Kind == Kind::Text; }
    bool IsTable() const;
    bool IsFunction() const;
    /// As Lua tests it: everything but nil and false.
    bool IsTruthy() const { return m_Kind == Kind::Bool ? m_Integer != 0 : m_Kind != Kind::Nil; }

    /// Throws `ArgumentError` when the value does not fit.
    template <class T>
    T As() const {
        T result{};
        Convert(*this, shapeOf<T>, &result);
        return result;
    }

    /// `fallback` for nil and for a value that does not fit.
    template <class T>
    T Or(T fallback) const {
        return IsNil() || FitOf(*this, shapeOf<T>) == Fit::None ? std::move(fallback) : As<T>();
    }
    std::string Or(const char* fallback) const { return Or<std::string>(fallback); }

    /// A table's member; nil when there is none, or this is no table.
    Value operator[](const Value& key) const;

    // For a value known to be of that kind.
    int64_t Integer() const { return m_Integer; }
    double Number() const { return m_Kind == Kind::Integer ? static_cast<double>(m_Integer) : m_Number; }
    std::string_view Text() const { return m_Holds == Holds::Text ? m_Text : m_View; }
    const Ref<Object>& ObjectRef() const { return m_Object; }
    const TypeInfo& AsType() const { return *m_Record.type; }

    /// The live object, or null.
    Object* GetObject() const { return m_Kind == Kind::Object ? m_Object.GetObject() : nullptr; }
    /// The class that an object or a record shows to scripts; null for the other kinds.
    const TypeInfo* Type() const { return m_Kind == Kind::SmallRecord ? m_Record.type : ObjectType(); }
    /// Where the members of `Type()` apply. Throws for a destroyed object.
    void* Address() const {
        return m_Kind == Kind::SmallRecord ? const_cast<std::byte*>(m_Record.bytes) : ObjectAddress();
    }

    /// Nil is the empty text.
    std::string ToString(std::string_view style = {}) const;
    /// What the value is, for messages: "text", "nil", "Image".
    std::string KindName() const;

    /// Numbers by value; objects, tables and functions by identity. NaN equals itself, so that any value can be a key.
    bool operator==(const Value& other) const;
    size_t Hash() const;

private:
    enum class Holds : uint8_t { Plain, Text, Object };

    struct SmallRecord {
        const TypeInfo* type;
        alignas(float) std::byte bytes[16];
    };

    // Of the kinds other than a small record, which vectors and colours are: those are made by the thousand.
    const TypeInfo* ObjectType() const;
    void* ObjectAddress() const;
    void SetText(std::string text);
    void SetObject(const Reference& object);
    void CopyPlain(const Value& other);
    void Clear();

    Kind m_Kind = Kind::Nil;
    Holds m_Holds = Holds::Plain;
    bool m_IsSingle = false;
    union {
        int64_t m_Integer;
        double m_Number;
        std::string m_Text;
        std::string_view m_View;
        Ref<Object> m_Object;
        SmallRecord m_Record;
    };
};

/// As the last parameter of a described method, takes all remaining arguments.
using Arguments = std::span<const Value>;
using Values = SmallList<Value, 8>;

/// What stands behind a `Function`.
class Callable : public Object {
public:
    virtual void Invoke(Arguments arguments, Values& results) = 0;
    /// Equal for two wrappers of one function.
    virtual const void* Identity() const { return this; }
};

/// A function of any signature, usually a script's. Where the signature is known, use `Callback`.
class Function {
public:
    Function() = default;
    Function(std::nullptr_t) {}
    explicit Function(Ref<Callable> callable) : m_Callable(std::move(callable)) {}

    bool IsEmpty() const { return !m_Callable; }
    explicit operator bool() const { return !IsEmpty(); }
    bool operator==(const Function& other) const;
    const Ref<Callable>& Target() const { return m_Callable; }

    /// Throws what the function throws, and `NullReferenceError` when empty.
    void Invoke(Arguments arguments, Values& results) const;

    /// The first result, or nil.
    template <class... Args>
    Value Call(const Args&... args) const {
        Values arguments;
        (arguments.Add(args), ...);
        Values results;
        Invoke(arguments, results);
        return results.empty() ? Value() : std::move(results[0]);
    }

private:
    Ref<Callable> m_Callable;
};

struct TableEntry {
    Value key;
    Value value;
};

/// What stands behind a `Table`.
class Container : public Object {
public:
    virtual Value Get(const Value& key) const = 0;
    virtual void Set(const Value& key, const Value& value) = 0;
    virtual size_t Length() const = 0;
    virtual std::vector<TableEntry> Entries() const = 0;
    virtual bool IsList() const = 0;
    /// True for the tables of `Table::NewList` and `Table::NewMap`, which reach a script as plain tables of its own.
    virtual bool IsPlainData() const { return false; }
    virtual const void* Identity() const { return this; }
};

/// A list or a map of values: a script's table, a piece of JSON, or a view of a C++ container. Copies share the
/// content. Lists count from 1. Using a null table throws `NullReferenceError`.
class Table {
public:
    Table() = default;
    Table(std::nullptr_t) {}
    explicit Table(Ref<Container> container) : m_Container(std::move(container)) {}

    static Table NewList(Arguments items = {});
    /// Keeps its keys in the order in which they were set; a key set to nil stays, as JSON's null does.
    static Table NewMap(std::initializer_list<TableEntry> entries = {});

    explicit operator bool() const { return static_cast<bool>(m_Container); }
    const Ref<Container>& Target() const { return m_Container; }

    Value operator[](const Value& key) const { return m_Container->Get(key); }
    void Set(const Value& key, const Value& value) const { m_Container->Set(key, value); }
    void Append(const Value& value) const { Set(Length() + 1, value); }
    /// Of a list; of a map made here, the number of its keys.
    size_t Length() const { return m_Container->Length(); }
    /// A script's table is a list when its keys are 1..n, or it has none.
    bool IsList() const { return m_Container->IsList(); }

    // Snapshots, safe to walk while the table changes.
    std::vector<Value> Items() const;
    std::vector<TableEntry> Entries() const { return m_Container->Entries(); }

private:
    Ref<Container> m_Container;
};

template <>
struct Crossing<Value> {
    static constexpr std::string_view kName = "value";
    static Value ToValue(const Value& value) { return value; }
    static Value FromValue(const Value& value) { return value; }
    static Fit Fits(const Value&) { return Fit::Good; }
};

/// A crossing for a class that only wraps a `Ref<Inner>`: it is made from one, and `kGet` returns it.
template <class T, class Inner, auto kGet>
struct WrapperCrossing {
    static Value ToValue(const T& wrapper) { return (wrapper.*kGet)(); }
    static T FromValue(const Value& value) { return T(Ref<Inner>(dynamic_cast<Inner*>(value.GetObject()))); }

    static Fit Fits(const Value& value) {
        return value.IsNil() ? Fit::Good : dynamic_cast<Inner*>(value.GetObject()) ? Fit::Exact : Fit::None;
    }
};

template <>
struct Crossing<Function> : WrapperCrossing<Function, Callable, &Function::Target> {
    static constexpr std::string_view kName = "function";
};

template <>
struct Crossing<Table> : WrapperCrossing<Table, Container, &Table::Target> {
    static constexpr std::string_view kName = "table";
};

/// A script names a class by the class itself or by its name. An unknown name is null.
template <>
struct Crossing<const TypeInfo*> {
    static constexpr std::string_view kName = "class";
    static Value ToValue(const TypeInfo* type);
    static const TypeInfo* FromValue(const Value& value);
    static Fit Fits(const Value& value);
};

template <class R, class... Args>
struct Crossing<Callback<R(Args...)>> {
    static constexpr std::string_view kName = "function";

    struct ScriptTarget {
        R operator()(Args... args) const {
            const Value result = function.Call(args...);
            // A script that returns nothing means the default, also for a number.
            if constexpr (!std::is_void_v<R>) return result.IsNil() ? R() : result.As<R>();
        }
        bool operator==(const ScriptTarget&) const = default;

        Function function;
    };

    class HostTarget final : public Callable {
    public:
        explicit HostTarget(Callback<R(Args...)> held) : callback(std::move(held)) {}

        void Invoke(Arguments arguments, Values& results) override {
            [&]<size_t... I>(std::index_sequence<I...>) {
                if constexpr (std::is_void_v<R>) {
                    callback(Take<Args>(arguments, I)...);
                } else {
                    results.Add(callback(Take<Args>(arguments, I)...));
                }
            }(std::index_sequence_for<Args...>());
        }

        const Callback<R(Args...)> callback;

    private:
        template <class Arg, class Plain = std::remove_cvref_t<Arg>>
        static decltype(auto) Take(Arguments arguments, size_t index) {
            static const Value kAbsent;
            const Value& value = index < arguments.size() ? arguments[index] : kAbsent;
            if constexpr (std::is_base_of_v<Object, Plain>) {
                return *value.As<Handle<Plain>>();
            } else if constexpr (std::is_pointer_v<Plain> && !detail::HasCrossing<Plain>) {
                return value.As<Handle<std::remove_cv_t<std::remove_pointer_t<Plain>>>>().Get();
            } else {
                return value.As<Plain>();
            }
        }
    };

    static Value ToValue(const Callback<R(Args...)>& callback) {
        if (const auto* script = callback.template Target<ScriptTarget>()) return script->function;
        return callback ? Value(Make<HostTarget>(callback)) : Value();
    }

    static Callback<R(Args...)> FromValue(const Value& value) {
        if (value.IsNil()) return {};
        if (const auto* host = dynamic_cast<HostTarget*>(value.GetObject())) return host->callback;
        return ScriptTarget{value.As<Function>()};
    }

    static Fit Fits(const Value& value) { return Crossing<Function>::Fits(value); }
};

/// `Format` for arguments that came from a script.
std::string FormatValues(std::string_view format, Arguments arguments);
std::vector<FormatArgument> ToFormatArguments(Arguments arguments);

}  // namespace kiln

template <>
struct std::hash<kiln::Value> {
    size_t operator()(const kiln::Value& value) const { return value.Hash(); }
};
