#include "platform/script/bridge.h"

#include <lualib.h>

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/base/thread.h"

namespace kiln {
namespace {

struct Entry {
    void (*work)(lua_State*, void*);
    void* context;
    std::exception_ptr failure;
};

int RunEntry(lua_State* L) {
    auto& entry = *static_cast<Entry*>(lua_touserdata(L, 1));
    lua_pop(L, 1);
    try {
        entry.work(L, entry.context);
    } catch (const std::exception&) {
        entry.failure = std::current_exception();
    }
    return 0;
}

int AddTraceback(lua_State* L) {
    const char* const message = luaL_tolstring(L, 1, nullptr);
    // An error that has crossed the border before carries the deeper stack already.
    if (!Contains(message, "\nstack traceback:")) luaL_traceback(L, L, message, 1);
    return 1;
}

/// Only an error outside every protected call comes here, and the process ends after it.
int Panic(lua_State* L) {
    const char* const message = lua_tostring(L, -1);
    Log::Error("Lua error outside a protected call: {0}", message ? message : "(not a text)");
    return 0;
}

}  // namespace

Bridge::Bridge() : m_Main(lua_newstate(&LuaHeap::Reallocate, &m_Heap)) {
    if (!m_Main) throw Error("no memory for a Lua state");
    lua_atpanic(m_Main, Panic);
    lua_setwarnf(m_Main, Warn, this);
    *static_cast<Bridge**>(lua_getextraspace(m_Main)) = this;
    current = m_Main;
}

void Bridge::Warn(void* bridge, const char* piece, int continues) {
    Bridge& self = *static_cast<Bridge*>(bridge);
    // A control is a message of one piece.
    const bool isControl = !std::exchange(self.m_Continues, continues != 0) && !continues && piece[0] == '@';
    if (isControl) {
        const std::string_view control = piece;
        if (control == "@on") self.m_Warns = true;
        if (control == "@off") self.m_Warns = false;
        return;
    }
    if (!self.m_Warns) return;
    self.m_Warning += piece;
    if (!continues) Log::Warning("Lua warning: {0}", std::exchange(self.m_Warning, {}));
}

void Bridge::Enter(void (*work)(lua_State*, void*), void* context) {
    if (m_Closed) return;
    if (!IsMainThread()) throw Error("scripts run on the main thread only");
    lua_State* const L = current;
    if (!lua_checkstack(L, LUA_MINSTACK)) throw ScriptError("stack overflow");
    FreeReleased(L);

    const auto self = shared_from_this();
    const ScopeExit leave([this, L, top = lua_gettop(L)] {
        lua_settop(L, top);
        --m_Depth;
        CloseWhenIdle();
    });
    ++m_Depth;
    Entry entry{work, context};
    lua_pushcfunction(L, AddTraceback);
    lua_pushcfunction(L, RunEntry);
    lua_pushlightuserdata(L, &entry);
    if (lua_pcall(L, 1, 0, -3) != LUA_OK) throw ScriptError(lua_isstring(L, -1) ? lua_tostring(L, -1) : "Lua error");
    if (entry.failure) std::rethrow_exception(entry.failure);
}

void Bridge::Release(int slot) {
    if (m_Closed) return;
    const std::scoped_lock lock(m_ReleasedMutex);
    m_Released.push_back(slot);
    m_HasReleased = true;
}

void Bridge::FreeReleased(lua_State* L) {
    if (!m_HasReleased) return;
    const std::scoped_lock lock(m_ReleasedMutex);
    for (int slot : m_Released) luaL_unref(L, LUA_REGISTRYINDEX, slot);
    m_Released.clear();
    m_HasReleased = false;
}

void Bridge::Close() {
    m_Closed = true;
    CloseWhenIdle();
}

void Bridge::CloseWhenIdle() {
    if (!m_Closed || m_Depth > 0 || !m_Main) return;
    lua_close(std::exchange(m_Main, nullptr));
    loaders.clear();
}

}  // namespace kiln
