#pragma once

#include <string_view>

#include "platform/scene/game_object.h"
#include "resources/resource_manager.h"

// What the two kinds of flight share.

namespace zib {

/// Disables the row or column layout of the object's parent, which would put the object back in its place.
void DisableParentLayout(const kiln::GameObject& object);

/// The data asset at `path`, loaded on first use and kept for the process, under its class's name as the owner. Null
/// when it cannot be had; the next call then tries again.
template <class T>
const kiln::Ref<T>& FlightSettings(std::string_view path) {
    static kiln::Ref<T>& s_Instance = *new kiln::Ref<T>();
    if (s_Instance) return s_Instance;
    const Owner owner = kiln::TypeOf<T>().Name();
    // A request that failed is still held.
    ResourceManager::Instance().DestroyOrCancelAllAsset(owner);
    s_Instance = ResourceManager::Instance().GetAssetSync<T>(path, owner);
    return s_Instance;
}

}  // namespace zib
