#pragma once

#include <cstring>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/strings.h"
#include "platform/reflect/value.h"

namespace kiln {

/// A pointer to a function or to a member, kept as plain bytes beside the thunk that knows its type.
class ErasedPointer {
public:
    ErasedPointer() = default;

    template <class Pointer>
    explicit ErasedPointer(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof m_Bytes);
        std::memcpy(m_Bytes, &pointer, sizeof pointer);
    }

    template <class Pointer>
    Pointer As() const {
        Pointer pointer;
        std::memcpy(&pointer, m_Bytes, sizeof pointer);
        return pointer;
    }

private:
    std::byte m_Bytes[16] = {};
};

struct Parameter {
    enum class Passing : uint8_t {
        In,
        Required,  ///< A C++ reference to an object or a class: neither nil nor destroyed.
        Out,       ///< Takes no argument; its value is a further result.
        InOut,
        Rest,  ///< `Arguments`.
    };

    const Shape* shape;
    Passing passing;
    std::string_view name;     ///< Empty until the description names it.
    std::string_view meaning;  ///< What the argument is for, when its name does not say.
};

/// One C++ function, callable with values.
struct Method {
    using Thunk = void (*)(ErasedPointer target, void* self, void* const* arguments, void* result);

    /// `self` is what the method is called on. For a static method it may be null; otherwise it is the first argument.
    /// Surplus arguments are ignored, and missing ones are their defaults or nil.
    void Invoke(const Value* self, Arguments arguments, Values& results) const;
    /// True when it returns nothing and all its parameters are floats. Such setters are what scripts call most, and a
    /// caller may hand their thunk the floats without making values first.
    bool TakesOnlyFloats() const;
    /// Higher is better; nothing when the arguments do not fit.
    std::optional<int> Score(const Value* self, Arguments arguments) const;

    Thunk thunk;
    ErasedPointer target;
    std::vector<Parameter> parameters;
    const Shape* result = nullptr;
    /// The result's kind as the reference shows it: an object's class, where `result` holds it as any value.
    const Shape* shownResult = nullptr;
    const TypeInfo* selfType = nullptr;  ///< Null for a static method.
    std::vector<Value> defaults;         ///< For the last parameters that take arguments.
    std::string_view meaning;            ///< One line for the reference; empty when the description gives none.
};

/// The methods of one name.
struct Overloads {
    /// Calls the one that fits best; of equals, the one described first.
    void Invoke(const Value* self, Arguments arguments, Values& results) const;

    std::string name;  ///< "Class.Method"
    std::vector<const Method*> methods;
};

/// A field, a property or a constant. For a static one, `self` is ignored.
struct Member {
    using Locate = void* (*)(ErasedPointer field, void* self);

    /// A list, map or record field gives a live view.
    Value Get(const Value& self) const;
    void Set(const Value& self, const Value& value) const;
    bool IsWritable() const { return setter || (locate && !readOnly); }
    void* AddressIn(void* self) const { return locate(field, self); }

    std::string name;
    const Shape* shape = nullptr;
    const TypeInfo* selfType = nullptr;  ///< Null for a static member.
    Locate locate = nullptr;
    ErasedPointer field;
    bool readOnly = false;
    const Method* getter = nullptr;
    const Method* setter = nullptr;
    Value constant;
    std::string_view meaning;  ///< One line for the reference; empty when the description gives none.
    bool mustBeSet = false;    ///< A stored field that content has to set.
};

/// The description of one class, record or interface. class.h says how to write one.
class TypeInfo {
public:
    /// What can be reached by name, the inherited included.
    struct Scope {
        TextMap<const Member*> members;
        TextMap<Overloads> methods;
    };

    static const TypeInfo* Find(std::string_view name);
    static std::span<const TypeInfo* const> All();
    /// The nearest described class of an object. A destroyed object keeps the answer that it gave while it lived.
    static const TypeInfo& Of(const Reference& object) {
        const TypeInfo* const known =
            object.IsNull() ? nullptr : object.Identity()->type.load(std::memory_order_acquire);
        return known ? *known : Identify(object);
    }
    static const TypeInfo& Of(const Object& object) { return Of(Handle<const Object>(&object)); }

    const std::string& Name() const { return m_Name; }
    /// As written at the registration, with any enclosing class or namespace.
    const std::string& QualifiedName() const { return m_QualifiedName; }
    const TypeInfo* Base() const { return m_Base; }
    /// What the class is for, in a line or two; empty when its description does not say.
    std::string_view Summary() const { return m_Summary; }
    /// The source file that registers it, from the top of the project: "src/table/player_table.cpp".
    std::string_view SourceFile() const { return m_SourceFile; }
    bool DerivesFrom(const TypeInfo& other) const { return this == &other || (m_Base && m_Base->DerivesFrom(other)); }
    bool IsSmallRecord() const { return m_IsSmallRecord; }
    /// Works for interfaces too.
    bool IsInstance(const Object& object) const { return m_IsInstance && m_IsInstance(object); }

    const Scope& Instance() const { return m_Instance; }
    const Scope& Static() const { return m_Static; }
    const Overloads& Constructors() const { return m_Constructors; }
    /// What templates hold and copies take over, the base's first.
    std::span<const Member* const> StoredFields() const { return m_StoredFields; }
    const Member* FindStored(std::string_view name) const;
    /// What scripts see under the name, else the stored field.
    const Member* FindMember(std::string_view name) const;
    /// The components that a component of this class needs beside it.
    std::span<const TypeInfo* const> Required() const { return m_Required; }

    bool CanCreate() const { return m_Create != nullptr; }
    /// A default-made object. Throws for a class that has none.
    Ref<Object> Create() const;
    /// To be called once the stored fields of `self` have been read or copied, and before they are copied from.
    void AfterLoad(void* self) const;
    void BeforeStore(void* self) const;

private:
    friend class ClassBuilder;
    friend class TypeRegistry;

    static const TypeInfo& Identify(const Reference& object);
    void Inherit();

    std::string m_Name = "(undescribed class)";
    std::string m_QualifiedName;
    std::string_view m_Summary;
    std::string_view m_SourceFile;
    TypeInfo* m_Base = nullptr;
    bool (*m_IsInstance)(const Object&) = nullptr;
    Ref<Object> (*m_Create)() = nullptr;
    bool m_IsSmallRecord = false;
    bool m_Inherited = false;

    std::deque<Member> m_OwnMembers;
    std::deque<Method> m_OwnMethods;
    Scope m_Instance;
    Scope m_Static;
    Overloads m_Constructors;
    std::vector<const Member*> m_StoredFields;
    std::vector<const TypeInfo*> m_Required;
    std::vector<const Method*> m_AfterLoad;
    std::vector<const Method*> m_BeforeStore;
};

/// Calls the object's described method of that name. False when it has none.
bool CallByName(Object& object, std::string_view method, Arguments arguments = {});

}  // namespace kiln
