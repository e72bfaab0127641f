/*
 * Collects the text of Lua files in two parallel lists, one split into lines and one whole.
 * ReadLua adds to what is already there, and InitLuaMachine empties everything, so a caller who
 * wants a fresh start calls that first. Nothing here parses the text or fills the two function
 * lists.
 */
#include "sequencing/blueprint/tm_lua_engine.h"

#include <filesystem>
#include <set>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

void TMLuaEngine::InitLuaMachine() {
    luaGFuncs.clear();
    luaTFuncs.clear();
    luaCodes.clear();
    luaCodeStr.clear();
}

void TMLuaEngine::ReadLua(const std::vector<std::string>& luas) {
    // The set drops repeated paths and sorts the rest, so results follow path order and not the
    // caller's: b.lua, a.lua, b.lua is read as a.lua, then b.lua. A path given again in a later
    // call is read again.
    for (const std::string& path : std::set(luas.begin(), luas.end())) {
        std::error_code error;
        // With the error code argument, a path that cannot be examined counts as no file instead
        // of throwing.
        if (!std::filesystem::is_regular_file(path, error)) continue;
        Log::Info("filePath: " + path);
        std::string text = ReadFile(path);
        std::vector<std::string> lines;
        for (std::string_view line : Split(text, "\n")) {
            // Removes what a Windows line ending leaves behind: "a\r\nb\r\n" becomes the lines "a"
            // and "b", while luaCodeStr keeps the text as read.
            if (line.ends_with('\r')) line.remove_suffix(1);
            lines.emplace_back(line);
        }
        // A last line break ends the last line; it does not begin another.
        if (!lines.empty() && lines.back().empty()) lines.pop_back();
        // Both lists grow together, so one index means the same file in each. The lines are
        // copies, which is why the text can be moved away afterwards.
        luaCodes.push_back(std::move(lines));
        luaCodeStr.push_back(std::move(text));
    }
}

void TMLuaEngine::Describe(Class<TMLuaEngine>& type) {
    type.Summary("Reads Lua source files for authoring tools: each file's lines, and its whole text.")
        .Field("luaGFuncs", &TMLuaEngine::luaGFuncs)
        .Doc("The global functions found, for authoring tools; the client finds none.")
        .Field("luaTFuncs", &TMLuaEngine::luaTFuncs)
        .Doc("The table functions found, for authoring tools; the client finds none.")
        .Field("luaCodes", &TMLuaEngine::luaCodes)
        .Doc("Each file read, as its lines.")
        .Field("luaCodeStr", &TMLuaEngine::luaCodeStr)
        .Doc("Each file read, as its whole text.")
        .Method("InitLuaMachine", &TMLuaEngine::InitLuaMachine)
        .Doc("Forgets everything read.")
        .Method("ReadLua", &TMLuaEngine::ReadLua)
        .Doc("Logs each of the paths that is a file, once, and reads it; passes over the others.", {"luas"})
        .Constructor<>()
        .Doc("An engine that has read nothing.");
}

KILN_CLASS(TMLuaEngine);

}  // namespace zib
