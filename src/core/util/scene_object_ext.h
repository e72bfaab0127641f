#pragma once

#include <optional>
#include <string_view>

#include "platform/reflect/fwd.h"
#include "platform/scene/game_object.h"

namespace zib {

/// Methods that scripts see on every scene object. Most take and return plain numbers, which spares a script a vector
/// for each call; the list is in the source file. C++ has the transform itself for those.
class SceneObjectExt {
public:
    static void Describe(kiln::Class<SceneObjectExt>& type);

    /// On the descendant at the path; without a path, on the first direct child that has one.
    static kiln::Handle<kiln::Component> GetComponentAtPath(kiln::Transform& transform, const kiln::TypeInfo& type,
                                                            std::optional<std::string_view> path);
    /// On the object or its nearest ancestor, active or not. With `showLog`, finding none is logged as an error.
    static kiln::Handle<kiln::Component> GetNearestCompInParent(kiln::GameObject& go, const kiln::TypeInfo& type,
                                                                bool showLog);

    template <class T>
    static kiln::Handle<T> GetNearestCompInParent(kiln::GameObject& go, bool showLog) {
        return GetNearestCompInParent(go, kiln::TypeOf<T>(), showLog).template As<T>();
    }
};

/// Methods that scripts see on every component.
class ComponentExt {
public:
    static void Describe(kiln::Class<ComponentExt>& type);
};

}  // namespace zib
