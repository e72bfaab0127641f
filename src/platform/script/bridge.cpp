#include "platform/script/bridge.h"

#include <climits>
#include <ctime>

#include <lualib.h>

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/base/thread.h"

namespace kiln {
namespace {

/// The newest environment, which an interrupt reaches; null once it has closed.
std::atomic<Bridge*> s_Interruptible = nullptr;
/// When scripts were asked to end, in nanoseconds of the monotonic clock; 0 until then.
std::atomic<int64_t> s_InterruptedAt = 0;
/// How many instructions run between two looks at the clock.
constexpr int kInstructionsPerLook = 10'000;
constexpr double kNanosecondsPerSecond = 1e9;
/// The collector is told of held memory in kilobytes, and no more often than at this much.
constexpr size_t kKilobyte = 1024;
constexpr size_t kHeldPerStep = 64 * kKilobyte;

/// Safe in a signal handler.
int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * static_cast<int64_t>(kNanosecondsPerSecond) + now.tv_nsec;
}

/// Safe in a signal handler.
void HookForInterrupt(lua_State* L) {
    // Once it has fired, the hook keeps a count of its own.
    if (lua_gethook(L) == &Bridge::Interrupt) return;
    lua_sethook(L, &Bridge::Interrupt, LUA_MASKCOUNT, kInstructionsPerLook);
}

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

Bridge::Bridge() : m_Main(lua_newstate(&LuaAllocate, &m_Memory)), m_Running(m_Main) {
    if (!m_Main) throw Error("no memory for a Lua state");
    lua_atpanic(m_Main, Panic);
    lua_setwarnf(m_Main, Warn, this);
    *static_cast<Bridge**>(lua_getextraspace(m_Main)) = this;
    current = m_Main;
    s_Interruptible = this;
}

void LuaEnv::InterruptScripts() {
    Bridge::InterruptNewest();
}

void Bridge::InterruptNewest() {
    s_InterruptedAt = MonotonicNanoseconds();
    // Lua allows setting a hook from a signal handler. The threads that scripts make later take it with them, and a
    // coroutine that is not running now takes it when it is resumed.
    if (const Bridge* const newest = s_Interruptible.load()) newest->m_Running.ForEach(HookForInterrupt);
}

bool Bridge::EnterThread(lua_State* thread) {
    if (!m_Running.Push(thread)) return false;
    // After the push: an interrupt that came before it finds the time set, one that comes after it finds the thread.
    if (s_InterruptedAt.load() != 0 && s_Interruptible.load() == this) HookForInterrupt(thread);
    return true;
}

void Bridge::Interrupt(lua_State* L, lua_Debug* /*debug*/) {
    const int64_t since = std::max(s_InterruptedAt.load(), Of(L).m_CallBegan);
    const bool due =
        MonotonicNanoseconds() - since >= static_cast<int64_t>(LuaEnv::kInterruptAfter * kNanosecondsPerSecond);
    // Once due, at every instruction: so that an error caught by `pcall` comes again as soon as the catch returns.
    const int every = due ? 1 : kInstructionsPerLook;
    if (lua_gethookcount(L) != every) lua_sethook(L, &Bridge::Interrupt, LUA_MASKCOUNT, every);
    if (due) luaL_error(L, "the program is quitting, and this script was still busy");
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
    if (m_Depth++ == 0) m_CallBegan = MonotonicNanoseconds();
    Entry entry{work, context};
    lua_pushcfunction(L, AddTraceback);
    lua_pushcfunction(L, RunEntry);
    lua_pushlightuserdata(L, &entry);
    if (lua_pcall(L, 1, 0, -3) != LUA_OK) throw ScriptError(lua_isstring(L, -1) ? lua_tostring(L, -1) : "Lua error");
    if (entry.failure) std::rethrow_exception(entry.failure);
}

void Bridge::NoteHeld(lua_State* L, size_t bytes) {
    m_HeldSinceStep += bytes;
    if (m_HeldSinceStep < kHeldPerStep) return;
    const size_t kilobytes = m_HeldSinceStep / kKilobyte;
    m_HeldSinceStep %= kKilobyte;
    // A step would run a collector that the scripts have stopped.
    if (lua_gc(L, LUA_GCISRUNNING) == 0) return;
    lua_gc(L, LUA_GCSTEP, static_cast<int>(std::min<size_t>(kilobytes, INT_MAX)));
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
    Bridge* expected = this;
    s_Interruptible.compare_exchange_strong(expected, nullptr);
    lua_close(std::exchange(m_Main, nullptr));
    loaders.clear();
}

}  // namespace kiln
