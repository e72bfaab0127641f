/*
 * Keeps three process-wide hooks, for running Lua, for logging and for parsing, as plain `Object`
 * references. Registration tests the contract before it stores anything, and the getters cast back
 * to the contract on each call. The Lua executor sits in a `Handle`, the other two in a `Ref`.
 */
#include "sequencing/blueprint/tmx_graph_utility.h"

#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

namespace {

// `Object` and the contracts are unrelated types, so only a `dynamic_cast` can cross between them.
// Null passes, which lets a caller clear one hook by registering null.
template <class Contract>
void Check(const Object* object, std::string_view contract) {
    if (object && !dynamic_cast<const Contract*>(object)) {
        throw ArgumentError("{0} is no {1}", object->ClassName(), contract);
    }
}

}  // namespace

// The check throws before the assignment, so a refused object leaves the earlier hook in place.
void TMXGraphUtility::RegisteLuaExternal(Object* excuse) {
    Check<ITMBFLuaExcuse>(excuse, "Lua executor");
    s_LuaExcuse = excuse;
}

void TMXGraphUtility::RegisteLogReport(Ref<Object> reporter) {
    // Must come before the move, which would leave `reporter` with nothing to check.
    Check<ITMBFLogReport>(reporter.Get(), "log reporter");
    s_LogReport = std::move(reporter);
}

void TMXGraphUtility::RegisteParseAction(Ref<Object> action) {
    Check<ITMBFLuaPrase>(action.Get(), "parse action");
    s_LuaPraseAction = std::move(action);
}

// Leaves `debugMode` as it was.
void TMXGraphUtility::Reset() {
    s_LuaExcuse = nullptr;
    s_LogReport = nullptr;
    s_LuaPraseAction = nullptr;
}

// Ask again at each use and test for null: the component behind the handle can go between two
// calls.
ITMBFLuaExcuse* TMXGraphUtility::luaExcuse() {
    return dynamic_cast<ITMBFLuaExcuse*>(s_LuaExcuse.Get());
}

ITMBFLogReport* TMXGraphUtility::logReport() {
    return dynamic_cast<ITMBFLogReport*>(s_LogReport.Get());
}

ITMBFLuaPrase* TMXGraphUtility::luaPraseAction() {
    return dynamic_cast<ITMBFLuaPrase*>(s_LuaPraseAction.Get());
}

void TMXGraphUtility::Describe(Class<TMXGraphUtility>& type) {
    type.Summary(
            "The hooks through which blueprints reach the game. Each is an object that implements its contract; a "
            "component is held by handle, and so lets go when it is destroyed.")
        .StaticField("debugMode", &debugMode)
        .Doc("The blueprints' debugging flag; the client keeps it for the scripts, and reads it nowhere.")
        .Static("GetLuaParamDefaultValue", &GetLuaParamDefaultValue)
        .Doc("What an input port of the type shows before anything is linked: false, 0, the empty text, or nil.",
             {"type"})
        .Static("Reset", &Reset)
        .Doc("Forgets every hook.");
}

KILN_ENUM(EnumTMBFLogLevel, eCommon, eAbnormal);
KILN_ENUM_SUMMARY(EnumTMBFLogLevel, "The levels of blueprints' log lines.",
                  "eCommon: An ordinary line, logged as information.",
                  "eAbnormal: A fault in a graph, such as a function that cannot be found; the manager's reporter "
                  "raises it as an error.");
KILN_CLASS(TMXGraphUtility);

}  // namespace zib
