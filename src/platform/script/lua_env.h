#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/value.h"

struct lua_State;

namespace kiln {

class Bridge;

/// An error raised in Lua. The text ends with the Lua call stack.
struct ScriptError : Error {
    using Error::Error;
};

/// A Lua state with the standard libraries, and every described class and enumeration as a global under its own name.
///
/// Lua is for the main thread. The `Function`s, `Table`s and callbacks that come out of it may be dropped on any
/// thread, and outlive the environment: they then do nothing and read as empty.
class LuaEnv final : public Object {
public:
    /// Gives a module's source text, or nothing when it has none.
    using Loader = Callback<std::optional<std::string>(const std::string& module)>;

    LuaEnv();
    ~LuaEnv() override;

    /// Lua's complaint about source text that does not compile, which names the chunk and the line; nothing for text
    /// that does. Runs nothing.
    static std::optional<std::string> SyntaxError(std::string_view source, const std::string& chunkName);

    /// Where the script that has called the host, on this thread, stands: its chunk and line, as "Main:12"; empty when
    /// no script has called. Work that outlives the call keeps it, to say where it was asked for.
    static std::string CallerPlace();

    /// Whether reading a member that an enumeration lacks logs a warning, once for each name in each environment.
    static bool WarnsOfAbsentMembers() { return s_WarnsOfAbsentMembers; }
    static void SetWarnsOfAbsentMembers(bool warns) { s_WarnsOfAbsentMembers = warns; }

    /// Runs source text and returns what it returns. Throws `ScriptError`.
    std::vector<Value> DoString(std::string_view source, std::string_view chunkName = "chunk");
    Table Globals() const;
    /// A table of the scripts' own kind: unlike `Table::NewMap`, it keeps its identity on the way to a script and back.
    Table NewTable() const;

    /// `require` asks the loaders in order, after `package.preload` and before the files of `package.path`.
    void AddLoader(Loader loader);
    /// Once a frame: lets go of the tables and functions that the host has dropped.
    void Tick();
    std::string Traceback() const;
    /// For native extensions. Null once closed.
    lua_State* State() const;

    /// Closes the state; when a script is running, as soon as it has returned.
    void Close();

    /// For a quit that cannot wait: a call into the newest environment that is still running `kInterruptAfter` after
    /// this, or after it began, fails with a Lua error from then on, in whichever coroutine it is running, which the
    /// script may catch but not outlast. Calls that finish sooner are spared. Safe in a signal handler, on the main
    /// thread.
    static void InterruptScripts();
    static constexpr double kInterruptAfter = 0.25;

private:
    static inline bool s_WarnsOfAbsentMembers = false;

    std::shared_ptr<Bridge> m_Bridge;
};

}  // namespace kiln
