#pragma once

#include <array>
#include <span>
#include <utility>

#include "platform/reflect/type.h"

// The only code that is made per signature: it unpacks converted arguments and calls. The function itself is data.

namespace kiln::detail {

/// Where an argument for a parameter of type `A` is kept during a call, and how it is handed over.
template <class A, class Plain = std::remove_cvref_t<A>>
struct Passing {
    static constexpr bool kIsOut = std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>;
    using Slot = Plain;
    static constexpr Parameter kParameter{&shapeOf<Slot>, kIsOut ? Parameter::Passing::Out : Parameter::Passing::In};
    static A&& Take(void* slot) { return static_cast<A&&>(As<Slot>(slot)); }
};

template <class A, class Plain>
    requires(std::is_base_of_v<Object, Plain> || std::is_abstract_v<Plain>)
struct Passing<A, Plain> {
    using Slot = Handle<Plain>;
    static constexpr Parameter kParameter{&shapeOf<Slot>, Parameter::Passing::Required};
    static A Take(void* slot) { return *As<Slot>(slot); }
};

template <class A, class Pointee>
    requires(!HasCrossing<Pointee*>)
struct Passing<A, Pointee*> {
    using Slot = Handle<std::remove_const_t<Pointee>>;
    static constexpr Parameter kParameter{&shapeOf<Slot>, Parameter::Passing::In};
    static A Take(void* slot) { return As<Slot>(slot).Get(); }
};

template <class A>
struct Passing<A, TypeInfo> {
    using Slot = const TypeInfo*;
    static constexpr Parameter kParameter{&shapeOf<Slot>, Parameter::Passing::Required};
    static A Take(void* slot) { return *As<Slot>(slot); }
};

template <class A>
struct Passing<A, Arguments> {
    static constexpr Parameter kParameter{nullptr, Parameter::Passing::Rest};
    static Arguments Take(void* slot) { return As<Arguments>(slot); }
};

/// Objects are returned by owning reference, and texts as copies.
template <class R, class Plain = std::remove_cvref_t<R>>
using ResultSlot = std::conditional_t<
    std::is_convertible_v<R, std::string_view>, std::string,
    std::conditional_t<std::is_same_v<Plain, TypeInfo> || std::is_base_of_v<Object, std::remove_pointer_t<Plain>>,
                       Value, Plain>>;

/// An object that is returned as a value is shown as its class: a handle's shape says which.
template <class R, class Plain = std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<R>>>>
constexpr const Shape* ShownResultShape() {
    if constexpr (std::is_base_of_v<Object, Plain>) {
        return &shapeOf<Handle<Plain>>;
    } else {
        return &shapeOf<ResultSlot<R>>;
    }
}

struct Signature {
    Method::Thunk thunk;
    std::span<const Parameter> parameters;
    const Shape* result;
    const Shape* shownResult;
    bool hasSelf;
};

/// An object's address is always that of its `Object` base.
template <class T>
T& SelfAt(void* self) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<T&>(*static_cast<Object*>(self));
    } else {
        return *static_cast<T*>(self);
    }
}

/// `Self` is void for a static function.
template <class Self, class Pointer, class R, class Indices, class... Args>
struct Thunk;

template <class Self, class Pointer, class R, size_t... I, class... Args>
struct Thunk<Self, Pointer, R, std::index_sequence<I...>, Args...> {
    static R Call(Pointer function, [[maybe_unused]] void* self, [[maybe_unused]] void* const* arguments) {
        if constexpr (std::is_void_v<Self>) {
            return function(Passing<Args>::Take(arguments[I])...);
        } else if constexpr (std::is_member_function_pointer_v<Pointer>) {
            return (SelfAt<Self>(self).*function)(Passing<Args>::Take(arguments[I])...);
        } else {
            return function(SelfAt<Self>(self), Passing<Args>::Take(arguments[I])...);
        }
    }

    static void Run(ErasedPointer target, void* self, void* const* arguments, [[maybe_unused]] void* result) {
        if constexpr (std::is_void_v<R>) {
            Call(target.As<Pointer>(), self, arguments);
        } else {
            As<ResultSlot<R>>(result) = Call(target.As<Pointer>(), self, arguments);
        }
    }

    static constexpr const Shape* ResultShape() {
        if constexpr (std::is_void_v<R>) {
            return nullptr;
        } else {
            return &shapeOf<ResultSlot<R>>;
        }
    }

    static constexpr const Shape* ShownShape() {
        if constexpr (std::is_void_v<R>) {
            return nullptr;
        } else {
            return ShownResultShape<R>();
        }
    }

    static constexpr std::array<Parameter, sizeof...(Args)> kParameters{Passing<Args>::kParameter...};
    static constexpr Signature kSignature{&Run, kParameters, ResultShape(), ShownShape(), !std::is_void_v<Self>};
};

template <class Self, class Pointer, class R, class... Args>
inline constexpr const Signature& kSignature =
    Thunk<Self, Pointer, R, std::index_sequence_for<Args...>, Args...>::kSignature;

template <class T, class Pointer, class R, class C, class... Args>
constexpr const Signature& SignatureOn(R (C::*)(Args...)) {
    return kSignature<T, Pointer, R, Args...>;
}

template <class T, class Pointer, class R, class C, class... Args>
constexpr const Signature& SignatureOn(R (C::*)(Args...) const) {
    return kSignature<T, Pointer, R, Args...>;
}

template <class T, class Pointer, class R, class First, class... Args>
constexpr const Signature& SignatureOn(R (*)(First, Args...)) {
    return kSignature<T, Pointer, R, Args...>;
}

template <class R, class... Args>
constexpr const Signature& FreeSignature(R (*)(Args...)) {
    return kSignature<void, R (*)(Args...), R, Args...>;
}

template <class R, class First, class... Args>
typename Passing<First>::Slot FirstParameter(R (*)(First, Args...));

struct FieldAccess {
    const Shape* shape;
    Member::Locate locate;
    bool isConst;
};

template <class T, class M>
inline constexpr FieldAccess kFieldAccess = {
    &shapeOf<std::remove_const_t<M>>,
    [](ErasedPointer field, void* self) -> void* {
        return const_cast<std::remove_const_t<M>*>(&(SelfAt<T>(self).*field.As<M T::*>()));
    },
    std::is_const_v<M>,
};

template <class M>
inline constexpr FieldAccess kStaticAccess = {
    &shapeOf<std::remove_const_t<M>>,
    [](ErasedPointer field, void*) { return field.As<void*>(); },
    std::is_const_v<M>,
};

}  // namespace kiln::detail
