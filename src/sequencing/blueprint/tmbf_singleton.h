#pragma once

#include <mutex>

#include "core/singleton.h"
#include "platform/scene/game_object.h"

namespace zib {

/// A scene component of which there is one: found in the loaded scenes, or made on an object that outlives them, on
/// the first use of `Instance`. A destroy that `DestorySingleton` did not ask for is taken as the application ending,
/// and `Instance` is null from then on.
template <class T>
class TMBFSingleton : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<T>& type) {
        type.StaticProperty("Instance", &Instance)
            .Doc("The one component, found or made on first use; nil once the application is ending.")
            .Static("DestorySingleton", &DestorySingleton)
            .Doc("Destroys the component and its object at once; the next `Instance` makes a new one.");
    }

    static kiln::Handle<T> Instance() {
        if (applicationIsQuitting) return nullptr;
        const std::lock_guard locked(_lock);
        if (!_instance) _instance = kiln::World::FindFirst<T>();
        if (!_instance) _instance = detail::CreateSingletonComponent(kiln::TypeOf<T>()).template As<T>();
        return _instance;
    }

    static void DestorySingleton() {
        const std::lock_guard locked(_lock);
        const kiln::Handle<T> instance = std::exchange(_instance, nullptr);
        if (!instance) return;
        ClearMode = true;
        // At once, so that a later `Instance` cannot find the old one before the frame ends.
        kiln::DestroyImmediate(kiln::Handle<kiln::GameObject>(&instance->GetGameObject()));
    }

    virtual void Init() {}

    static inline bool applicationIsQuitting = false;
    static inline bool ClearMode = false;

protected:
    void OnWake() override {
        if (!_instance) _instance = static_cast<T*>(this);
        Init();
    }

    void OnDestroy() override {
        if (!ClearMode) applicationIsQuitting = true;
        ClearMode = false;
    }

    static inline kiln::Handle<T> _instance;
    /// Recursive, so that the component may ask for the instance while it is being made, and find itself.
    static inline std::recursive_mutex _lock;
};

}  // namespace zib
