#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/base/error.h"

// Java by name, from any thread. The first use starts the VM, and attaches the thread until it ends.
//
//     const JavaObject map = JavaClass("java.util.HashMap").New();
//     map.Call("put", "seat", 1);
//     const auto seat = map.Call<int32_t>("get", "seat");
//
// Public members are found by name and overloads by the arguments, once for each combination. A number matches its
// primitive type, else its box, else a wider primitive; a box matches its primitive where no parameter takes the box
// itself. A null of no particular class that fits several overloads alike is an error: name its class with
// `JavaValue::Null`. Without a result type the result is dropped, whatever the method returns.

namespace kiln {

namespace jni {
struct GlobalRef;
class Type;
class Access;
}  // namespace jni

/// A Java exception, or a value of another type than was asked for.
struct JavaError : Error {
    using Error::Error;
};

/// A `byte[]`, where a plain `std::string` would be a text.
struct JavaBytes {
    std::string bytes;
};

class JavaValue;
using JavaArguments = std::span<const JavaValue>;

/// Keeps a Java object alive, or is null. Calling on a null one throws `NullReferenceError`.
class JavaObject {
public:
    JavaObject() = default;

    explicit operator bool() const { return m_Ref != nullptr; }

    template <class Result = void, class... Args>
    Result Call(std::string_view method, const Args&... args) const;
    JavaValue Invoke(std::string_view method, JavaArguments arguments) const;
    JavaValue ReadField(std::string_view field) const;

private:
    friend class jni::Access;

    std::shared_ptr<const jni::GlobalRef> m_Ref;
};

class JavaClass {
public:
    /// By its binary name, such as "android.os.Build$VERSION". Cheap from the second time on. Throws `JavaError`.
    explicit JavaClass(std::string_view name);

    template <class... Args>
    JavaObject New(const Args&... args) const;
    template <class Result = void, class... Args>
    Result CallStatic(std::string_view method, const Args&... args) const;
    JavaValue InvokeStatic(std::string_view method, JavaArguments arguments) const;
    /// Reads a static field.
    template <class Result>
    Result GetStatic(std::string_view field) const;

private:
    JavaValue ReadStatic(std::string_view field) const;

    jni::Type* m_Type;
};

/// An argument or a result. It is made from, and read as, a number, a flag, a text, `JavaBytes`, a vector of
/// `int32_t`, `std::string` or `JavaObject`, a `JavaObject`, or a `std::optional` of a text or an array.
///
/// An empty optional is a null that keeps its class when overloads are told apart. Read without an optional, a null
/// text or array is empty.
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(bool value) : m_Value(value) {}
    JavaValue(int32_t value) : m_Value(value) {}
    JavaValue(int64_t value) : m_Value(value) {}
    JavaValue(float value) : m_Value(value) {}
    JavaValue(double value) : m_Value(value) {}
    JavaValue(JavaObject object) : m_Value(std::move(object)) {}
    JavaValue(std::string_view text);
    JavaValue(const char* text) : JavaValue(std::string_view(text)) {}
    JavaValue(const std::string& text) : JavaValue(std::string_view(text)) {}
    JavaValue(const JavaBytes& bytes);
    JavaValue(const std::vector<int32_t>& numbers);
    JavaValue(const std::vector<std::string>& texts);
    JavaValue(const std::vector<JavaObject>& objects);

    template <class Enum>
        requires std::is_enum_v<Enum>
    JavaValue(Enum value) : m_Value(static_cast<int32_t>(value)) {}

    template <class T>
    JavaValue(const std::optional<T>& value)
        : JavaValue(value ? JavaValue(*value) : JavaValue(T()).NullOfSameClass()) {}

    /// A null that counts as an instance of the class when overloads are told apart.
    static JavaValue Null(std::string_view className);

    /// Also true for the result of a method that has none.
    bool IsNull() const;
    /// Whether it is an instance of that class; a number or a flag counts as its box.
    bool Is(std::string_view className) const;

    /// Unboxes and widens. Throws `JavaError` for another type, and for a null where a number or a flag is asked for.
    template <class T>
    T As() const {
        if constexpr (std::is_arithmetic_v<T>) {
            if (const T* const held = std::get_if<T>(&m_Value)) return *held;
        }
        if constexpr (std::is_same_v<T, JavaValue>) {
            return *this;
        } else if constexpr (requires(T optional) { optional.has_value(); }) {
            return IsNull() ? T() : T(As<typename T::value_type>());
        } else if constexpr (!std::is_void_v<T>) {
            T result{};
            Read(result);
            return result;
        }
    }

private:
    friend class jni::Access;

    struct TypedNull {
        jni::Type* type;
    };

    JavaValue NullOfSameClass() const;
    template <class Primitive>
    std::optional<Primitive> Unboxed() const;
    template <class Wide, class Narrow = Wide>
    Wide ReadPrimitive() const;
    /// The object that this holds, which must be null or of that class.
    JavaObject ReadInstance(std::string_view className) const;
    [[noreturn]] void ThrowMismatch(std::string_view wanted) const;

    void Read(bool& out) const { out = ReadPrimitive<bool>(); }
    void Read(int32_t& out) const { out = ReadPrimitive<int32_t>(); }
    void Read(int64_t& out) const { out = ReadPrimitive<int64_t, int32_t>(); }
    void Read(float& out) const { out = ReadPrimitive<float>(); }
    void Read(double& out) const { out = ReadPrimitive<double, float>(); }
    void Read(JavaObject& out) const;
    void Read(std::string& out) const;
    void Read(JavaBytes& out) const;
    void Read(std::vector<int32_t>& out) const;
    void Read(std::vector<std::string>& out) const;
    void Read(std::vector<JavaObject>& out) const;

    // A text stays in C++ until a call needs it: a Java string is made for that call alone.
    std::variant<JavaObject, TypedNull, std::u16string, bool, int32_t, int64_t, float, double> m_Value;
};

template <class Result, class... Args>
Result JavaObject::Call(std::string_view method, const Args&... args) const {
    const std::array<JavaValue, sizeof...(Args)> arguments{JavaValue(args)...};
    return Invoke(method, arguments).template As<Result>();
}

template <class... Args>
JavaObject JavaClass::New(const Args&... args) const {
    return CallStatic<JavaObject>("<init>", args...);
}

template <class Result, class... Args>
Result JavaClass::CallStatic(std::string_view method, const Args&... args) const {
    const std::array<JavaValue, sizeof...(Args)> arguments{JavaValue(args)...};
    return InvokeStatic(method, arguments).template As<Result>();
}

template <class Result>
Result JavaClass::GetStatic(std::string_view field) const {
    return ReadStatic(field).As<Result>();
}

}  // namespace kiln
