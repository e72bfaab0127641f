/*
 * Holds the data model by which a blueprint names a Lua function, and registers it for reflection.
 * A TMLuaFunctionInfo is what InvokeLua is built from: funType selects the lookup, scope and
 * funName feed it, and def_params and def_rets fix the number, order and types of the ports.
 * LuaFunName serves messages only, since the lookup uses the separate fields and not the joined
 * name.
 */
#include "sequencing/blueprint/tm_lua_function_info.h"

#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

std::string TMLuaFunctionInfoExt::LuaFunName(const TMLuaFunctionInfo& member) {
    // The separators follow Lua's call syntax: scope "Door" and name "Open" give "Door:Open" for
    // eCommon, "Door.Open" for eStatic and "Open" for eGlobal. funType is a plain integer that may
    // hold a number outside the enum; the default branch then gives the bare name too.
    switch (static_cast<TMLuaFunType>(member.funType)) {
        case TMLuaFunType::eCommon: return Format("{0}:{1}", member.scope, member.funName);
        case TMLuaFunType::eStatic: return Format("{0}.{1}", member.scope, member.funName);
        default: return member.funName;
    }
}

// InvokeLua reads only the type and names its ports by position, in_Val1 onwards, so renaming a
// parameter leaves its port alone, while reordering the list changes which argument each port
// feeds.
void BPInParam::Describe(Class<BPInParam>& type) {
    type.Summary("One input of a blueprint's Lua function: its name and its kind.")
        .StoredField("param", &BPInParam::param)
        .Doc("The parameter's name.")
        .StoredField("type", &BPInParam::type)
        .Doc("The kind of value the parameter's port takes.");
}

// Here the type does more than label the port: InvokeLua::Call converts each result to its
// output's type before setting it in the flow.
void BPOutParam::Describe(Class<BPOutParam>& type) {
    type.Summary("One output of a blueprint's Lua function: its name and its kind.")
        .StoredField("param", &BPOutParam::param)
        .Doc("The result's name.")
        .StoredField("type", &BPOutParam::type)
        .Doc("The kind of value the result's port gives.");
}

// InvokeLua counts its ports from def_params and def_rets and does not read the title lists, so a
// title list of another length does not affect the call. After the three-argument constructor both
// def lists are empty, and such a unit has just its control input and output.
void TMLuaFunctionInfo::Describe(Class<TMLuaFunctionInfo>& type) {
    type.Summary(
            "The description of one Lua function that a blueprint can call: where it is, and its parameters and "
            "results in order.")
        .StoredField("scope", &TMLuaFunctionInfo::scope)
        .Doc("The table, or class, for `eCommon` and `eStatic`.")
        .StoredField("title_params", &TMLuaFunctionInfo::title_params)
        .Doc("The parameters' titles, in order, as the blueprint shows them.")
        .StoredField("title_rets", &TMLuaFunctionInfo::title_rets)
        .Doc("The results' titles, in order, as the blueprint shows them.")
        .StoredField("funName", &TMLuaFunctionInfo::funName)
        .Doc("The function's name in its scope.")
        .StoredField("funType", &TMLuaFunctionInfo::funType)
        .Doc("Where the function is found: a `TMLuaFunType`.")
        .StoredField("note", &TMLuaFunctionInfo::note)
        .Doc("What the function does, for the blueprint's author.")
        .StoredField("def_params", &TMLuaFunctionInfo::def_params)
        .Doc("The parameters, in order, with their kinds.")
        .StoredField("def_rets", &TMLuaFunctionInfo::def_rets)
        .Doc("The results, in order, with their kinds.")
        .Constructor<>()
        .Doc("An empty description of a method.")
        .Constructor<std::string, std::string, int32_t>()
        .Doc(
            "A function `funName` of the table or class `scope`, found as `funType` says, without parameters or "
            "results.",
            {"scope", "funName", "funType"});
}

void TMLuaScriptInfo::Describe(Class<TMLuaScriptInfo>& type) {
    type.Summary("The functions of one script file.")
        .StoredField("luaFunctions", &TMLuaScriptInfo::luaFunctions)
        .Doc("The file's functions, by name.")
        .Constructor<>()
        .Doc("A file without functions.");
}

// A free function, handed to KILN_CLASS_WITH below, because the struct declares no Describe of its
// own.
void DescribeFunctionInfoExt(Class<TMLuaFunctionInfoExt>& type) {
    type.Static("LuaFunName", &TMLuaFunctionInfoExt::LuaFunName)
        .Doc("\"scope:name\" for a method, \"scope.name\" for a table's function, the bare name otherwise.",
             {"member"});
}

// Descriptions hold the kind as its number in funType, so 0, 1 and 2 have to keep their meaning:
// swapping two of them would make existing descriptions look for their functions in the wrong
// place.
KILN_ENUM(TMLuaFunType, eCommon, eStatic, eGlobal);
KILN_ENUM_SUMMARY(TMLuaFunType, "How a blueprint finds a Lua function, and what it passes first.",
                  "eCommon: `scope:funName`, a method called with the script object bound to the graph's scene object "
                  "as its self, then the inputs.",
                  "eStatic: `scope.funName`, a function of a global table called with the inputs alone.",
                  "eGlobal: `funName`, a global function called with the inputs alone.");
KILN_CLASS(BPInParam);
KILN_CLASS(BPOutParam);
KILN_CLASS(TMLuaFunctionInfo);
KILN_CLASS(TMLuaScriptInfo);
KILN_CLASS_WITH(DescribeFunctionInfoExt, TMLuaFunctionInfoExt);
KILN_SUMMARY(TMLuaFunctionInfoExt, "Looks up the Lua functions that blueprints may call, by name.");

}  // namespace zib
