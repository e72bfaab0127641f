#pragma once

#include <array>
#include <initializer_list>
#include <typeinfo>
#include <utility>

#include "platform/reflect/thunk.h"
#include "platform/reflect/type.h"

namespace kiln {

/// The untyped half of `Class<T>`.
class ClassBuilder {
public:
    struct Registration {
        std::string_view name;
        std::string_view file;
        const std::type_info& id;
        void (*describe)();
        bool isSmallRecord;
        TypeInfo* base = nullptr;
        bool (*isInstance)(const Object&) = nullptr;
        Ref<Object> (*create)() = nullptr;
    };

    static bool Register(TypeInfo& type, const Registration& registration);
    static void SetName(TypeInfo& type, std::string_view qualifiedName);

protected:
    enum Role { kVisible = 1, kStored = 2, kStatic = 4 };

    explicit ClassBuilder(TypeInfo& type) : m_Type(type) {}

    const Method* Keep(const detail::Signature& signature, ErasedPointer target, std::initializer_list<Value> defaults);
    void AddMethod(std::string_view name, const Method* method, TypeInfo* extended = nullptr);
    void AddField(std::string_view name, const detail::FieldAccess& access, ErasedPointer field, int roles,
                  const Method* setter = nullptr);
    void AddProperty(std::string_view name, const Method* getter, const Method* setter);
    void AddConstant(std::string_view name, const Value& value);
    void AddConstructor(const Method* method);
    void AddRequired(const TypeInfo& type);
    void AddHook(const Method* hook, bool afterLoad);
    void MarkInOut(size_t parameter);
    void MarkMustBeSet();
    void SetSummary(std::string_view summary);
    void Explain(std::string_view meaning, std::initializer_list<const char*> parameters);

private:
    void AddMember(std::string_view name, Member member, int roles);

    TypeInfo& m_Type;
    Method* m_Last = nullptr;
    /// What `Explain` applies to: the member described last, else the method described last.
    Member* m_LastMember = nullptr;
};

/// Writes the one description of `T`, which serves scripts, templates, copies, animation and calls by name. It stands
/// at the foot of the class's source file:
///
///     void FadeOut::Describe(kiln::Class<FadeOut>& type) {
///         type.Stored("m_Group", &FadeOut::m_Group).Field("onHidden", &FadeOut::onHidden).Method("Play",
///         &FadeOut::Play);
///     }
///     KILN_CLASS(FadeOut, kiln::Behaviour);
///
/// Wherever a member function is asked for, a function or a captureless lambda that takes `T&` first will do.
///
/// Parameters: an object as `U&` must be live; as `U*` it is null for nil and for a destroyed one; `Handle<U>` and
/// `Ref<U>` take anything. A class is `const TypeInfo&` or `const TypeInfo*`. Any other non-const reference is an
/// out-parameter. `std::optional` tells nil from a value, `Value` takes anything, `Arguments` takes the rest.
template <class T>
class Class : ClassBuilder {
public:
    using Defaults = std::initializer_list<Value>;

    Class() : ClassBuilder(detail::TypeStorage<T>()) {}

    /// Held by templates and taken over by copies; hidden from scripts.
    template <class M, class Owner>
    Class& Stored(std::string_view name, M Owner::*field) {
        return AnyField<M>(name, field, kStored);
    }

    /// Read and written by scripts; not stored.
    template <class M, class Owner>
    Class& Field(std::string_view name, M Owner::*field) {
        return AnyField<M>(name, field, kVisible);
    }

    /// Both of the above.
    template <class M, class Owner>
    Class& StoredField(std::string_view name, M Owner::*field) {
        return AnyField<M>(name, field, kStored | kVisible);
    }

    /// A stored field that scripts and animations write through `setter`. Loading and copying write the field itself.
    template <class M, class Owner, class Setter>
    Class& StoredProperty(std::string_view name, M Owner::*field, Setter setter) {
        return AnyField<M>(name, field, kStored | kVisible, OnSelf(setter));
    }

    template <class Getter>
    Class& Property(std::string_view name, Getter getter) {
        AddProperty(name, OnSelf(getter), nullptr);
        return *this;
    }

    template <class Getter, class Setter>
    Class& Property(std::string_view name, Getter getter, Setter setter) {
        AddProperty(name, OnSelf(getter), OnSelf(setter));
        return *this;
    }

    /// Describing a name again adds an overload. `defaults` belong to the last parameters.
    template <class F>
    Class& Method(std::string_view name, F method, Defaults defaults = {}) {
        AddMethod(name, OnSelf(method, defaults));
        return *this;
    }

    template <class F>
    Class& Static(std::string_view name, F function, Defaults defaults = {}) {
        AddMethod(name, Free(function, defaults));
        return *this;
    }

    /// A static function that is also a method of its first parameter's class, or of `Extended` when that is given.
    template <class Extended = void, class F>
    Class& Extension(std::string_view name, F function, Defaults defaults = {}) {
        using First = typename decltype(detail::FirstParameter(+function))::Target;
        using Target = std::conditional_t<std::is_void_v<Extended>, First, Extended>;
        AddMethod(name, Free(function, defaults), &detail::TypeStorage<Target>());
        return *this;
    }

    /// What the class is for, in a line or two, for the reference. Like every text of a description, it is a literal:
    /// the description keeps the pointer.
    Class& Summary(const char* summary) {
        SetSummary(summary);
        return *this;
    }

    /// What the member or the method just described means, and the names of that method's parameters, in order,
    /// the out-parameters included. A name may go on to say what the argument is for: "cardUid: the card's id in
    /// this game".
    Class& Doc(const char* meaning, std::initializer_list<const char*> parameters = {}) {
        Explain(meaning, parameters);
        return *this;
    }

    /// Only the names of the parameters of the method just described.
    Class& Doc(std::initializer_list<const char*> parameters) {
        Explain({}, parameters);
        return *this;
    }

    /// Marks the stored field just described as one that content must set: the class cannot work without it, and the
    /// packer refuses a template that leaves it out.
    Class& MustBeSet() {
        MarkMustBeSet();
        return *this;
    }

    /// Makes a reference parameter of the method just described take an argument as well. Counts from 0.
    Class& InOut(size_t parameter) {
        MarkInOut(parameter);
        return *this;
    }

    template <class M>
    Class& StaticField(std::string_view name, M* field) {
        AddField(name, detail::kStaticAccess<M>, ErasedPointer(field), kVisible | kStatic);
        return *this;
    }

    template <class Getter>
    Class& StaticProperty(std::string_view name, Getter getter) {
        AddProperty(name, Free(getter), nullptr);
        return *this;
    }

    template <class Getter, class Setter>
    Class& StaticProperty(std::string_view name, Getter getter, Setter setter) {
        AddProperty(name, Free(getter), Free(setter));
        return *this;
    }

    Class& Constant(std::string_view name, const Value& value) {
        AddConstant(name, value);
        return *this;
    }

    /// Lets scripts call the class.
    template <class... Args>
    Class& Constructor(Defaults defaults = {}) {
        return Factory(&Construct<Args...>, defaults);
    }

    template <class F>
    Class& Factory(F function, Defaults defaults = {}) {
        AddConstructor(Free(function, defaults));
        return *this;
    }

    /// Adding this component adds an `Other` first, unless its object has one.
    template <class Other>
    Class& Requires() {
        AddRequired(detail::TypeStorage<Other>());
        return *this;
    }

    /// Runs after the stored fields have been read or copied. It may throw to refuse them.
    template <class F>
    Class& AfterLoad(F hook) {
        AddHook(OnSelf(hook), true);
        return *this;
    }

    /// Runs before the stored fields are copied from.
    template <class F>
    Class& BeforeStore(F hook) {
        AddHook(OnSelf(hook), false);
        return *this;
    }

private:
    template <class M>
    Class& AnyField(std::string_view name, M T::*field, int roles, const kiln::Method* setter = nullptr) {
        AddField(name, detail::kFieldAccess<T, M>, ErasedPointer(field), roles, setter);
        return *this;
    }

    template <class F>
    const kiln::Method* OnSelf(F function, Defaults defaults = {}) {
        if constexpr (std::is_class_v<F>) {
            return OnSelf(+function, defaults);
        } else {
            return Keep(detail::SignatureOn<T, F>(function), ErasedPointer(function), defaults);
        }
    }

    template <class F>
    const kiln::Method* Free(F function, Defaults defaults = {}) {
        return Keep(detail::FreeSignature(+function), ErasedPointer(+function), defaults);
    }

    template <class... Args>
    static auto Construct(Args... args) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return Make<T>(std::forward<Args>(args)...);
        } else {
            return T{std::forward<Args>(args)...};
        }
    }
};

/// Picks one of several C++ overloads by its parameters: `Overload<int, float>(&Timer::Start)`.
template <class... Args>
struct OverloadPicker {
    template <class R>
    constexpr auto operator()(R (*function)(Args...)) const {
        return function;
    }
    template <class R, class C>
    constexpr auto operator()(R (C::*method)(Args...)) const {
        return method;
    }
    template <class R, class C>
    constexpr auto operator()(R (C::*method)(Args...) const) const {
        return method;
    }
};

template <class... Args>
inline constexpr OverloadPicker<Args...> Overload;

namespace detail {

template <class T>
void RunDescribe() {
    // A class without a description of its own inherits its base's `Describe`, which takes another `Class`.
    if constexpr (requires(Class<T> type) { T::Describe(type); }) {
        Class<T> type;
        T::Describe(type);
    }
}

template <class T, class Base = void>
bool RegisterClass(std::string_view name, std::string_view file, void (*describe)() = &RunDescribe<T>) {
    ClassBuilder::Registration registration{name, file, typeid(T), describe, kIsSmallRecord<T>};
    if constexpr (std::is_polymorphic_v<T>) {
        registration.isInstance = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
    }
    if constexpr (std::is_base_of_v<Object, T> && !std::is_same_v<T, Object>) {
        using DescribedBase = std::conditional_t<std::is_void_v<Base>, Object, Base>;
        static_assert(std::is_base_of_v<DescribedBase, T>);
        registration.base = &TypeStorage<DescribedBase>();
        if constexpr (std::is_default_constructible_v<T>) registration.create = [] { return Ref<Object>(Make<T>()); };
    } else {
        static_assert(std::is_void_v<Base>, "only objects inherit descriptions");
    }
    return ClassBuilder::Register(TypeStorage<T>(), registration);
}

}  // namespace detail

/// Describes an instance of a class template on its first use, for its `DescribedType()`. Scripts get no global for it.
template <class T>
const TypeInfo& DescribeUnlisted(std::string_view name) {
    static const TypeInfo& type = [name]() -> const TypeInfo& {
        ClassBuilder::SetName(detail::TypeStorage<T>(), name);
        detail::RunDescribe<T>();
        return detail::TypeStorage<T>();
    }();
    return type;
}

}  // namespace kiln

/// Registers a class, a record, an interface or a set of static functions under its own name, with its nearest
/// registered base class unless that is `Object`. `Describe` is optional.
#define KILN_CLASS(Type, ...) \
    KILN_REGISTRATION = ::kiln::detail::RegisterClass<Type __VA_OPT__(, ) __VA_ARGS__>(#Type, __FILE__)

/// Says what a registered class is for, where its description cannot say it: a class that shares a describing function
/// with others, or that has none of its own. It stands after the registration.
#define KILN_SUMMARY(Type, summary) KILN_REGISTRATION = (::kiln::Class<Type>().Summary(summary), true)

/// The same for a type that cannot have a `Describe` of its own; `describe` takes the `Class<Type>&`.
#define KILN_CLASS_WITH(describe, Type, ...)                                                                 \
    KILN_REGISTRATION = ::kiln::detail::RegisterClass<Type __VA_OPT__(, ) __VA_ARGS__>(#Type, __FILE__, [] { \
        ::kiln::Class<Type> type;                                                                            \
        describe(type);                                                                                      \
    })
