#pragma once

#include <string>
#include <string_view>

#include "platform/base/async/routine.h"

namespace kiln {

/// Adds the scene to those that are loaded, in a later frame. It is the file `path` of an open bundle. Null
/// when there is no such file; a broken one is logged and adds nothing.
Ref<Operation> LoadSceneAsync(const std::string& name, std::string_view path);

/// Destroys the scene's objects in a later frame. Null when it is not loaded.
Ref<Operation> UnloadSceneAsync(const std::string& name);

}  // namespace kiln
