#pragma once

#include <string_view>

#include "platform/base/error.h"
#include "platform/scene/game_object.h"

namespace zib {

/// What a template field names. Throws `ContentError`, naming the object and the field, when the field is not set or
/// what it named has been destroyed.
template <class T>
T& Need(const kiln::Handle<T>& field, const kiln::Component& owner, std::string_view name) {
    T* const target = field.Get();
    if (!target) throw kiln::ContentError("{0}: {1} is not set", owner.GetGameObject().Path(), name);
    return *target;
}

/// Entry `index` of a template list. Throws `ContentError`, naming the object and the field, when the list is too
/// short or the entry is not set.
template <class T>
T& NeedAt(const std::vector<kiln::Handle<T>>& list, int index, const kiln::Component& owner, std::string_view name) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        throw kiln::ContentError("{0}: {1} has no entry {2}", owner.GetGameObject().Path(), name, index);
    }
    return Need(list[static_cast<size_t>(index)], owner, name);
}

}  // namespace zib
