#pragma once

#include <string_view>

#include "platform/base/async/routine.h"
#include "platform/reflect/fwd.h"

namespace zib {

/// Starts the scripts, from the script pack.
class LuaApp {
public:
    static constexpr std::string_view LuaLoaderString = "return require [[Loader]]";

    static void Describe(kiln::Class<LuaApp>& type);

    static void InitLua();
    static void DestroyLuaApp();

    /// Requires the module "Loader", and calls the function that it returns once a frame until that returns true. Any
    /// result but a boolean, or none, is an error.
    static kiln::Routine StartLuaLoader();
};

}  // namespace zib
