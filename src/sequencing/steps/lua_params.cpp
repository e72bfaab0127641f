/*
 * Turns the typed arguments set on a timeline step into one script table, and describes the
 * argument type and its kinds for reflection. The table is filled in list order: each argument's
 * `Type` picks one of five value fields, and that value is stored under the argument's key.
 * Without a Lua environment the result is a null table, so a caller has to test it before use.
 */
#include "sequencing/steps/lua_params.h"

#include "core/scripts/lua_host_manager.h"

namespace zib {

using namespace kiln;

namespace {

Value ValueOf(const ComBaseLuaParams& param) {
    switch (param.Type) {
        case ComBaseTimelineLuaEnum::Str: return param.LuaStrValue;
        case ComBaseTimelineLuaEnum::Int: return param.LuaIntValue;
        case ComBaseTimelineLuaEnum::Float: return param.LuaFloatValue;
        case ComBaseTimelineLuaEnum::Bool: return param.LuaBoolValue;
        case ComBaseTimelineLuaEnum::Vector3: return param.LuaVector3Value;
    }
    // Reached when `Type` holds a number outside 1 to 5: 0 or 6, say, gives a nil value, which
    // ToLuaTable then skips.
    return {};
}

}  // namespace

Table ToLuaTable(const std::vector<ComBaseLuaParams>& params) {
    if (!LuaHostManager::GetLuaEnv()) return nullptr;
    const Table table = Table::NewMap();
    for (const ComBaseLuaParams& param : params) {
        Value value = ValueOf(param);
        // Two Int arguments with the key "n" and the values 3 and 5 leave 5 in the table. A
        // skipped argument sets nothing, so an earlier value under its key stays.
        if (!value.IsNil()) table.Set(param.LuaKey, value);
    }
    return table;
}

void ComBaseLuaParams::Describe(Class<ComBaseLuaParams>& type) {
    using P = ComBaseLuaParams;
    type.Summary("One typed argument that a step hands to the scripts. Only the value of its `Type` is sent.")
        .StoredField("Type", &P::Type)
        .Doc("Which of the values is sent: a `ComBaseTimelineLuaEnum`.")
        .StoredField("LuaKey", &P::LuaKey)
        .Doc("The key of the value in the table the scripts get.")
        .StoredField("LuaStrValue", &P::LuaStrValue)
        .Doc("The value when `Type` is `Str`.")
        .StoredField("LuaIntValue", &P::LuaIntValue)
        .Doc("The value when `Type` is `Int`.")
        .StoredField("LuaFloatValue", &P::LuaFloatValue)
        .Doc("The value when `Type` is `Float`.")
        .StoredField("LuaBoolValue", &P::LuaBoolValue)
        .Doc("The value when `Type` is `Bool`.")
        .StoredField("LuaVector3Value", &P::LuaVector3Value)
        .Doc("The value when `Type` is `Vector3`.")
        .Constructor()
        .Doc("A text argument with an empty key.");
}

KILN_ENUM(ComBaseTimelineLuaEnum, Str, Int, Float, Bool, Vector3);
KILN_ENUM_SUMMARY(ComBaseTimelineLuaEnum,
                  "The kinds of value that a timeline step passes to the scripts; each picks the field of "
                  "`ComBaseLuaParams` that is sent.",
                  "Str: `LuaStrValue`, a string.", "Int: `LuaIntValue`, an integer.",
                  "Float: `LuaFloatValue`, a number.", "Bool: `LuaBoolValue`, a boolean.",
                  "Vector3: `LuaVector3Value`, three numbers.");
KILN_CLASS(ComBaseLuaParams);

}  // namespace zib
