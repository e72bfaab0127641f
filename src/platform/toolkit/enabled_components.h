#pragma once

#include "platform/base/small_list.h"
#include "platform/scene/game_object.h"

namespace kiln {

/// The component as a `T`, when it is one and is an active and enabled behaviour.
template <class T>
T* AsEnabled(const Ref<Component>& component) {
    auto* const behaviour = dynamic_cast<Behaviour*>(component.Get());
    return behaviour && behaviour->IsActiveAndEnabled() ? dynamic_cast<T*>(behaviour) : nullptr;
}

/// The object's components, without the transform.
inline std::span<const Ref<Component>> AddedComponents(const GameObject& object) {
    return std::span(object.Components()).subspan(1);
}

template <class T>
T* FindEnabled(const GameObject& object) {
    for (const Ref<Component>& component : AddedComponents(object)) {
        if (T* const found = AsEnabled<T>(component)) return found;
    }
    return nullptr;
}

/// Visits them in component order. A visit may add, disable or destroy any of them.
template <class T, class Visit>
void ForEachEnabled(const GameObject& object, Visit visit) {
    SmallList<std::pair<T*, const Behaviour*>, 4> found;
    for (const Ref<Component>& component : AddedComponents(object)) {
        if (T* const match = AsEnabled<T>(component)) found.Add(match, static_cast<Behaviour*>(component.Get()));
    }
    for (const auto& [match, behaviour] : found) {
        if (behaviour->IsActiveAndEnabled()) visit(*match);
    }
}

}  // namespace kiln
