/*
 * Forwards to the script host, sparing `lookup.h` that include.
 */
#include "ui/lookup.h"

#include "core/scripts/lua_host_manager.h"

namespace zib {

std::string LuaTrace() {
    return LuaHostManager::PrintLuaStack(false);
}

}  // namespace zib
