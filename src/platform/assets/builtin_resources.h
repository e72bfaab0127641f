#pragma once

#include <string_view>

#include "platform/reflect/type.h"

namespace kiln {

/// Reads the data asset "resources/NAME.asset" of the package, which needs no bundle and which no patch replaces. Null
/// when there is none; throws `ContentError`.
Ref<Object> LoadBuiltinResource(std::string_view name, const TypeInfo& type);

template <class T>
Ref<T> LoadBuiltinResource(std::string_view name) {
    return LoadBuiltinResource(name, TypeOf<T>()).template As<T>();
}

}  // namespace kiln
