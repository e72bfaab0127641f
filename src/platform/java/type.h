#pragma once

#include <array>
#include <atomic>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/strings.h"
#include "platform/java/java_object.h"
#include "platform/java/vm.h"

// What stands behind java_object.h.

namespace kiln::jni {

/// A method or a constructor, chosen for arguments of certain types.
struct Overload {
    std::string name;
    bool onClass;
    std::vector<Type*> arguments;
    jmethodID id;
    /// A descriptor letter for each parameter, then one for the result.
    std::string shape;
    /// Neither a parameter nor the result is a reference.
    bool isPrimitive;
    const Overload* next = nullptr;
};

/// One Java class, with the overloads that have been resolved on it. There is one for each class, kept for good.
class Type {
public:
    static Type& Named(std::string_view name);
    static Type& Of(jobject classObject);

    jclass Class() const { return m_Class; }
    /// A null argument type is a null of no particular class. Throws `JavaError` when nothing fits.
    const Overload& Resolve(std::string_view name, bool onClass, std::span<Type* const> arguments);

private:
    explicit Type(jclass globalClass) : m_Class(globalClass) {}
    static Type& NamedSlowly(std::string_view name);
    Overload AskJava(std::string_view name, bool onClass, std::span<Type* const> arguments) const;

    const jclass m_Class;
    /// By the hash of the name. The chains only grow, at the front, so a call takes no lock.
    std::array<std::atomic<const Overload*>, 32> m_Overloads{};
};

struct GlobalRef {
    GlobalRef(jobject local, Type* knownType) : object(Env().NewGlobalRef(local)), m_Type(knownType) {}
    GlobalRef(const GlobalRef&) = delete;
    ~GlobalRef() { Env().DeleteGlobalRef(object); }

    Type& GetType() const;

    const jobject object;

private:
    mutable std::atomic<Type*> m_Type;
};

/// Goes between the public classes and JNI's references.
class Access {
public:
    static JavaObject Wrap(jobject local, Type* knownType = nullptr);
    static jobject Raw(const JavaObject& object) { return object ? object.m_Ref->object : nullptr; }
    /// Boxes a primitive, or makes a text's string, into a local reference.
    static jobject AsReference(const JavaValue& value);
    /// For a parameter with that descriptor letter.
    static jvalue AsParameter(const JavaValue& value, char letter);
    static Type* TypeOf(const JavaValue& value);
    /// A value for what Java handed over: a text, a flag or a number for a string or one of their boxes, which then
    /// need no reference of their own; else the object.
    static JavaValue FromJava(jobject local);
};

}  // namespace kiln::jni
