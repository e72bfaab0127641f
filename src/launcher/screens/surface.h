#pragma once

#include <string_view>

#include "platform/scene/game_object.h"

namespace zib {

/// A boot screen: a child of the scene object "BootUI", found there by its name.
class Surface : public kiln::Behaviour {
public:
    static constexpr const char* kRootName = "BootUI";

    static void Describe(kiln::Class<Surface>& type);

    /// The screen's component, added when it has none. Null when the scene has no such screen.
    template <class T>
    static kiln::Handle<T> FindSurface(std::string_view surfaceName) {
        const kiln::Handle<kiln::GameObject> screen = FindScreen(surfaceName);
        return screen ? screen->GetOrAddComponent<T>() : nullptr;
    }

    void Show(bool isShown) { GetGameObject().SetActive(isShown); }

protected:
    /// Throws when there is no such child.
    kiln::GameObject& FindObj(std::string_view path) const;

    /// Null when the child has no `T`.
    template <class T>
    kiln::Handle<T> GetChildComponent(std::string_view path) const {
        return FindObj(path).GetComponent<T>();
    }

private:
    static kiln::Handle<kiln::GameObject> FindScreen(std::string_view surfaceName);

    /// Remembered, because a search no longer finds it once it is hidden.
    static inline kiln::Handle<kiln::GameObject> SurfaceRoot;
};

}  // namespace zib
