#pragma once

#include <string>

#include "platform/reflect/class.h"
#include "platform/scene/world.h"

namespace zib {

/// The base of a plain class that has one instance, made on first use by any thread and never released.
template <class T>
class Singleton : public kiln::Object {
public:
    static T& Instance() {
        static const auto& instance = *new kiln::Ref<T>(kiln::Make<T>());
        return *instance;
    }

    /// Shows the instance to scripts, unless `T` has a description of its own; that one calls this first.
    static void Describe(kiln::Class<T>& type) {
        // As a reference of its own kind, so that the reference shows the class.
        type.StaticProperty("Instance", [] { return kiln::Ref<T>(Instance()); })
            .Doc("The one instance, made on first use.");
    }
};

/// Lets scripts call a singleton's static function through the class, and through the instance as well. `parameters`
/// and `meaning` are as `kiln::Class::Doc` takes them.
template <auto kFunction, class T>
void DescribeBothWays(kiln::Class<T>& type, std::string_view name, std::initializer_list<const char*> parameters = {},
                      const char* meaning = "") {
    [&]<class R, class... Args>(R (*)(Args...)) {
        type.Static(name, kFunction)
            .Doc(meaning, parameters)
            .Method(name, [](T&, Args... args) -> R { return kFunction(args...); })
            .Doc(meaning, parameters);
    }(kFunction);
}

/// A class's name with its namespaces, joined by dots.
std::string FullTypeName(const kiln::TypeInfo& type);

namespace detail {

/// Adds the component to a new object, named after the class, that outlives scenes. Logs when that yields none.
kiln::Handle<kiln::Component> CreateSingletonComponent(const kiln::TypeInfo& type);

}  // namespace detail

/// The base of a registered component that has one instance: the first to wake, or else one that is found or made.
template <class T>
class SingletonBehaviour : public kiln::Behaviour {
public:
    /// Null while shutting down.
    static kiln::Handle<T> Instance() {
        if (isShuttingDown) return nullptr;
        if (!instance) instance = kiln::World::FindFirst<T>();
        if (!instance) instance = detail::CreateSingletonComponent(kiln::TypeOf<T>()).template As<T>();
        return instance;
    }

    /// As `Singleton::Describe`.
    static void Describe(kiln::Class<T>& type) {
        type.StaticProperty("Instance", &T::Instance)
            .Doc("The one instance: the first to wake, else one found or made. Nil while the app shuts down.")
            .Method("UnInit", &T::UnInit)
            .Doc("Lets the instance drop what it holds; most keep nothing and do nothing.");
    }

    virtual void UnInit() {}

protected:
    void OnWake() override {
        if (!instance) instance = static_cast<T*>(this);
    }

    static inline kiln::Handle<T> instance;
    static inline bool isShuttingDown = false;
};

}  // namespace zib
