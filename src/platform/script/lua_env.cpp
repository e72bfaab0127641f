/*
 * Sets up a Lua state and carries the host's requests into it. Work on that state's stack runs
 * inside Bridge::Enter, and what it yields is copied into a variable outside the lambda before
 * Enter returns. Source text, whether from the host, a loader or the set-up itself, goes through
 * Load, which raises a Lua error on failure and so has to run under a protected call.
 */
#include "platform/script/lua_env.h"

#include <lualib.h>

#include "platform/base/clock.h"
#include "platform/reflect/class.h"
#include "platform/script/bridge.h"

namespace kiln {
namespace {

/// Source text only: Lua does not verify compiled chunks.
void Load(lua_State* L, std::string_view source, const std::string& chunkName) {
    source = WithoutByteOrderMark(source);
    if (luaL_loadbufferx(L, source.data(), source.size(), chunkName.c_str(), "t") != LUA_OK) lua_error(L);
}

int SearchLoaders(lua_State* L) {
    const std::string module = luaL_checkstring(L, 1);
    return Border(
        L, [&] { return "require " + module; },
        [&] {
            // The loop walks a copy, because a loader may itself add a loader, and growing the
            // live list would invalidate the iteration.
            for (const LuaEnv::Loader& loader : std::vector(Bridge::Of(L).loaders)) {
                const std::optional<std::string> source = loader(module);
                if (!source) continue;
                // The "@" makes Lua treat the rest as a file name, so messages show the module's
                // name and the line. The compiled chunk left on the stack is what `require` then
                // calls.
                Load(L, *source, "@" + module);
                return 1;
            }
            // A searcher that returns a text has found nothing; `require` goes on to the next and
            // adds the text to its final message.
            lua_pushfstring(L, "no loader has '%s'", module.c_str());
            return 1;
        });
}

int UtcSeconds(lua_State* L) {
    constexpr int64_t kMillisecondsPerSecond = 1000;
    lua_pushinteger(L, Time::UtcMilliseconds() / kMillisecondsPerSecond);
    return 1;
}

/// The standard library reads the machine's clock; with these, `os.time()` and `os.date(format)` read the one clock,
/// which a scripted run steps, and `math.random` starts from it, so that a run that names its clock draws the same.
void ReadTheOneClock(lua_State* L) {
    Load(L,
         "local now, time, date = ... "
         "os.time = function(...) if select('#', ...) == 0 or ... == nil then return now() end return time(...) end "
         "os.date = function(format, t) if t == nil then t = now() end return date(format, t) end "
         "math.randomseed(now())",
         "=bridge");
    lua_pushcfunction(L, UtcSeconds);
    lua_getglobal(L, "os");
    lua_getfield(L, -1, "time");
    lua_getfield(L, -2, "date");
    // The stack holds the chunk, now, os, time and date; taking out os leaves the three arguments
    // in the order in which the chunk names them.
    lua_remove(L, -3);
    lua_call(L, 3, 0);
}

}  // namespace

std::string LuaEnv::CallerPlace() {
    lua_State* const L = Bridge::calling;
    lua_Debug frame;
    // Level 0 is the host's own function.
    if (!L || !lua_getstack(L, 1, &frame) || !lua_getinfo(L, "Sl", &frame) || frame.currentline <= 0) return {};
    return Format("{0}:{1}", frame.short_src, frame.currentline);
}

std::optional<std::string> LuaEnv::SyntaxError(std::string_view source, const std::string& chunkName) {
    // A state of its own, without libraries, so that the check touches no environment; it is
    // closed on each way out, after the message has been copied.
    const std::unique_ptr<lua_State, void (*)(lua_State*)> L(luaL_newstate(), &lua_close);
    if (!L) throw std::bad_alloc();
    source = WithoutByteOrderMark(source);
    if (luaL_loadbufferx(L.get(), source.data(), source.size(), chunkName.c_str(), "t") == LUA_OK) return std::nullopt;
    return std::string(lua_tostring(L.get(), -1));
}

// The order matters: OpenCoroutines and ReadTheOneClock replace functions that luaL_openlibs has
// put in place. The searcher goes in at position 2, behind the one for `package.preload`.
LuaEnv::LuaEnv() : m_Bridge(std::make_shared<Bridge>()) {
    m_Bridge->Enter([](lua_State* L) {
        luaL_openlibs(L);
        OpenCoroutines(L);
        ReadTheOneClock(L);
        OpenBoxes(L);
        OpenClasses(L);
        Load(L, "table.insert(package.searchers, 2, ...)", "=bridge");
        lua_pushcfunction(L, SearchLoaders);
        lua_call(L, 1, 0);
    });
}

LuaEnv::~LuaEnv() {
    Close();
}

std::vector<Value> LuaEnv::DoString(std::string_view source, std::string_view chunkName) {
    std::vector<Value> results;
    m_Bridge->Enter([&](lua_State* L) {
        Load(L, source, Format("={0}", chunkName));
        lua_call(L, 0, LUA_MULTRET);
        // The call has consumed the chunk, so on a stack that began empty the results start at
        // index 1.
        for (int i = 1; i <= lua_gettop(L); ++i) results.push_back(ToValue(L, i));
    });
    return results;
}

Table LuaEnv::Globals() const {
    Table globals = Table::NewMap();
    m_Bridge->Enter([&](lua_State* L) {
        lua_pushglobaltable(L);
        globals = ToValue(L, -1).As<Table>();
    });
    return globals;
}

Table LuaEnv::NewTable() const {
    Table table = Table::NewMap();
    m_Bridge->Enter([&](lua_State* L) {
        lua_newtable(L);
        // ToValue anchors the table in the registry, which keeps it alive once it has left the
        // stack.
        table = ToValue(L, -1).As<Table>();
    });
    return table;
}

void LuaEnv::AddLoader(Loader loader) {
    m_Bridge->loaders.push_back(std::move(loader));
}

void LuaEnv::Tick() {
    // The work is empty because entering is itself what lets go of dropped values.
    m_Bridge->Enter([](lua_State*) {});
}

std::string LuaEnv::Traceback() const {
    std::string text;
    m_Bridge->Enter([&](lua_State* L) {
        luaL_traceback(L, L, nullptr, 1);
        text = lua_tostring(L, -1);
    });
    return text;
}

lua_State* LuaEnv::State() const {
    return m_Bridge->IsClosed() ? nullptr : m_Bridge->MainThread();
}

void LuaEnv::Close() {
    m_Bridge->Close();
}

KILN_CLASS(LuaEnv);
KILN_SUMMARY(LuaEnv,
             "A Lua state with the standard libraries, and every described class and enumeration as a global under its "
             "own name.");

}  // namespace kiln
