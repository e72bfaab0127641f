#include <lauxlib.h>

#include "platform/script/bridge.h"

// Lua copies a hook only into the threads made after it is set, so an interrupt must find the coroutine that is
// running when it comes. Every resume that scripts can ask for goes through these, which keep the running threads
// listed; they hand the work itself to the standard library where it has a function for it.

namespace kiln {
namespace {

/// Runs `work` with `thread` listed as running.
template <class Work>
int WhileRunning(lua_State* L, lua_State* thread, Work work) {
    Bridge& bridge = Bridge::Of(L);
    if (!bridge.EnterThread(thread)) return luaL_error(L, "C stack overflow");
    const ScopeExit leave([&bridge] { bridge.LeaveThread(); });
    return work();
}

/// Calls the standard library's function, the first upvalue, on the coroutine and the rest of the arguments.
int CallWithCoroutine(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTHREAD);
    lua_State* const thread = lua_tothread(L, 1);
    return WhileRunning(L, thread, [L] {
        lua_pushvalue(L, lua_upvalueindex(1));
        lua_insert(L, 1);
        lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
        return lua_gettop(L);
    });
}

/// A wrapped coroutine's function: the coroutine is the first upvalue, and the standard `resume` the second. Raises
/// what the coroutine raises, with the caller's place in front of a text, after closing its pending variables.
int CallWrapped(lua_State* L) {
    lua_State* const thread = lua_tothread(L, lua_upvalueindex(1));
    const int arguments = lua_gettop(L);
    lua_pushvalue(L, lua_upvalueindex(2));
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_rotate(L, 1, 2);
    WhileRunning(L, thread, [L, arguments] {
        lua_call(L, arguments + 1, LUA_MULTRET);
        return 0;
    });
    if (lua_toboolean(L, 1)) return lua_gettop(L) - 1;

    int status = lua_status(thread);
    // Otherwise it could not start, and has nothing to close.
    const bool failedInside = status != LUA_OK && status != LUA_YIELD;
    if (failedInside) {
        status = WhileRunning(L, thread, [thread] { return lua_resetthread(thread); });
        lua_xmove(thread, L, 1);
    }
    if (status != LUA_ERRMEM && lua_type(L, -1) == LUA_TSTRING) {
        luaL_where(L, 1);
        lua_insert(L, -2);
        lua_concat(L, 2);
    }
    return lua_error(L);
}

int Wrap(lua_State* L) {
    luaL_checktype(L, 1, LUA_TFUNCTION);
    lua_State* const thread = lua_newthread(L);
    lua_pushvalue(L, 1);
    lua_xmove(L, thread, 1);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushcclosure(L, CallWrapped, 2);
    return 1;
}

}  // namespace

void OpenCoroutines(lua_State* L) {
    lua_getglobal(L, "coroutine");
    lua_getfield(L, -1, "resume");
    lua_pushvalue(L, -1);
    lua_pushcclosure(L, Wrap, 1);
    lua_setfield(L, -3, "wrap");
    lua_pushcclosure(L, CallWithCoroutine, 1);
    lua_setfield(L, -2, "resume");
    lua_getfield(L, -1, "close");
    lua_pushcclosure(L, CallWithCoroutine, 1);
    lua_setfield(L, -2, "close");
    lua_pop(L, 1);
}

}  // namespace kiln
