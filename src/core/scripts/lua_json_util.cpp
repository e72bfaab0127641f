/*
 * Builds tables of the current Lua environment out of JSON text or host tables. Each table is made
 * through `LuaHostManager::m_LuaEnv`, so an environment has to exist by then. `ParserJson` parses
 * the whole text before it copies, while `ParserJsonFromDict` copies entry by entry and can
 * therefore return a part.
 */
#include "core/scripts/lua_json_util.h"

#include "core/scripts/lua_host_manager.h"
#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "platform/reflect/json.h"

namespace zib {
namespace {

using namespace kiln;

/// Ends the copy of a table that contains itself, well before the stack does.
constexpr int kMaxDepth = 500;

// Values other than tables come back as they are, and so do keys. A table that is reached twice is
// copied twice.
Value DeepCopy(const Value& value, int depth = 0) {
    if (!value.IsTable()) return value;
    // The outermost table has depth 0, so 501 tables inside one another pass and the next one
    // throws.
    if (depth > kMaxDepth) throw FormatError("the table is nested too deeply");
    const Table copy = LuaHostManager::m_LuaEnv->NewTable();
    for (const auto& [key, member] : value.As<Table>().Entries()) copy.Set(key, DeepCopy(member, depth + 1));
    return copy;
}

}  // namespace

Table LuaJsonUtil::ParserJson(std::string_view json) {
    if (json.empty()) return nullptr;
    Value parsed;
    try {
        parsed = ParseJson(json);
    } catch (const FormatError& error) {
        // `parsed` keeps its default value, which is no table, so broken text ends in the empty
        // table below.
        Log::Error("[LuaJsonUtil]ParserJson: {0}", error);
    }
    // `{"a": 1}` is copied, while `[1, 2]` is a list and gives an empty table, as does a bare
    // number.
    const bool isObject = parsed.IsTable() && !parsed.As<Table>().IsList();
    return isObject ? DeepCopy(parsed).As<Table>() : LuaHostManager::m_LuaEnv->NewTable();
}

Table LuaJsonUtil::ParserJsonFromDict(const Table& dict) {
    const Table result = LuaHostManager::m_LuaEnv->NewTable();
    if (!dict) return result;
    try {
        for (const auto& [key, value] : dict.Entries()) InnerParserJson(result, key, value);
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    return result;
}

void LuaJsonUtil::InnerParserJson(const Table& ret, const Value& key, const Value& value) {
    // The copy is complete before `Set` runs, so a value that fails to copy leaves `ret` as it
    // was.
    ret.Set(key, DeepCopy(value));
}

void LuaJsonUtil::Describe(Class<LuaJsonUtil>& type) {
    type.Summary("Turns JSON, and the host's lists and maps, into the scripts' own tables.")
        .Static("ParserJson", &ParserJson)
        .Doc(
            "Nil for the empty text, and an empty table for any other that is no JSON object. Broken JSON is also "
            "logged, with the line and column where it breaks.",
            {"json"})
        .Static("ParserJsonFromDict", &ParserJsonFromDict)
        .Doc("A deep copy. An error is logged, and what has been copied by then is returned.", {"dict"})
        .Static("InnerParserJson", &InnerParserJson)
        .Doc("Stores a deep copy of the value.", {"ret", "key", "value"});
}

KILN_CLASS(LuaJsonUtil);

}  // namespace zib
