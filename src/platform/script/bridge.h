#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <lauxlib.h>
#include <lua.h>

#include "platform/base/scope.h"
#include "platform/script/heap.h"
#include "platform/script/lua_env.h"
#include "platform/script/running_threads.h"

// The two crossings of the border, private to this library. Lua's errors are C++ exceptions of no known type, and its
// `pcall` loses the text of all others: so the host enters Lua only through `Bridge::Enter`, and Lua enters the host
// only through `Border`.

namespace kiln {

/// What an environment shares with the tables and functions that came out of it.
class Bridge : public std::enable_shared_from_this<Bridge> {
public:
    Bridge();

    static Bridge& Of(lua_State* L) { return **static_cast<Bridge**>(lua_getextraspace(L)); }

    /// Runs `work(L)` on an empty stack, turning a Lua error into `ScriptError`. Does nothing once closed.
    template <class Work>
    void Enter(Work work) {
        Enter([](lua_State* L, void* erased) { (*static_cast<Work*>(erased))(L); }, &work);
    }

    /// A new box holds that much memory outside Lua: the collector steps as if Lua had taken it, so that it keeps pace
    /// with what the scripts' boxes hold and not only with the boxes.
    void NoteHeld(lua_State* L, size_t bytes);

    /// Frees a registry slot at the next entry. Any thread.
    void Release(int slot);
    void Close();
    bool IsClosed() const { return m_Closed; }
    lua_State* MainThread() const { return m_Main; }

    /// Counts a coroutine among the running threads while it runs, so that an interrupt reaches it; false when too
    /// many are resumed inside one another. Each `EnterThread` that answers true is matched by a `LeaveThread`.
    bool EnterThread(lua_State* thread);
    void LeaveThread() { m_Running.Pop(); }

    /// Sets the interrupt's hook on each thread of the newest environment that is running. Safe in a signal handler, on
    /// the main thread.
    static void InterruptNewest();
    /// The hook that `InterruptNewest` sets.
    static void Interrupt(lua_State* L, lua_Debug* debug);

    /// The Lua thread that called the host, so that the host's calls and tracebacks continue on it.
    lua_State* current = nullptr;
    /// The Lua thread whose call the host is running on this thread, whichever environment it is of; null when no
    /// script has called.
    static inline thread_local lua_State* calling = nullptr;
    std::vector<LuaEnv::Loader> loaders;

private:
    void Enter(void (*work)(lua_State*, void*), void* context);
    void FreeReleased(lua_State* L);
    void CloseWhenIdle();
    /// Lua's warnings, off until a script asks with `warn("@on")`, go to the log.
    static void Warn(void* bridge, const char* piece, int continues);

    /// Declared first, so that it goes after the state has closed.
    SingleThreadMemoryPool m_Memory;
    lua_State* m_Main;
    RunningThreads m_Running;
    bool m_Warns = false;
    bool m_Continues = false;
    std::string m_Warning;
    int m_Depth = 0;
    /// Held by boxes made since the collector last stepped for them.
    size_t m_HeldSinceStep = 0;
    /// When the outermost call began, in nanoseconds of the monotonic clock.
    int64_t m_CallBegan = 0;
    std::atomic<bool> m_Closed = false;

    std::mutex m_ReleasedMutex;
    std::vector<int> m_Released;
    std::atomic<bool> m_HasReleased = false;
};

/// Runs the host's side of a call from Lua. An exception becomes a Lua error that begins with `name()`.
template <class Name, class Work>
int Border(lua_State* L, Name name, Work work) {
    const ScopedValue current(Bridge::Of(L).current, L);
    const ScopedValue calling(Bridge::calling, L);
    try {
        return work();
    } catch (const std::exception& error) {
        const std::string message = Format("{0}: {1}", name(), error);
        luaL_where(L, 1);
        lua_pushlstring(L, message.data(), message.size());
        lua_concat(L, 2);
    }
    return lua_error(L);
}

/// Makes the globals for all classes and enumerations.
void OpenClasses(lua_State* L);
/// Pushes the metatable for instances of `type`, or for the class itself.
void PushMetatable(lua_State* L, const TypeInfo& type, bool forClass);

void Push(lua_State* L, const Value& value);
/// Pushes a vector, a colour or another small record whose instances have the metatable at `metatable`.
void PushSmallRecord(lua_State* L, const TypeInfo& type, const void* bytes, size_t size, int metatable);
/// The same, with its bytes all zero; answers where they are, for the record to be written there at once.
void* PushSmallRecord(lua_State* L, const TypeInfo& type, int metatable);
Value ToValue(lua_State* L, int index);
/// Adds the stack's values from `first` on. Texts are borrowed from the stack.
void BorrowValues(lua_State* L, int first, Values& values);

/// The value inside one of our userdata; null for anything else.
Value* TestBoxed(lua_State* L, int index);
/// Makes the table through which an object keeps one userdata.
void OpenBoxes(lua_State* L);
/// Replaces `coroutine.resume`, `coroutine.wrap` and `coroutine.close` with ones that count the coroutine among the
/// running threads while it runs.
void OpenCoroutines(lua_State* L);

}  // namespace kiln
