/*
 * Lets blueprints find and call Lua functions, and decides what becomes of the problems they
 * report. When the manager is enabled it registers itself as executor and a new TMBFLogReport as
 * reporter with TMXGraphUtility, which is where InvokeLua looks for both. Each lookup starts again
 * from the current Lua globals, and a failed one is logged and answered with an empty function or
 * table, which the caller has to test. Events go the other way: Trigger passes them from its
 * caller to a scene object's flow graphs.
 */
#include "sequencing/blueprint/tm_blueprint_mgr.h"

#include "core/scripts/lua_host_manager.h"
#include "platform/base/log.h"
#include "platform/flow/flow_machine.h"
#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

namespace {

// Gives an empty table when there is no Lua environment. The lookups below test for that before
// indexing, so a closed environment ends in their ordinary "not found" path.
Table Globals() {
    const Ref<LuaEnv> env = LuaHostManager::GetLuaEnv();
    return env ? env->Globals() : Table();
}

}  // namespace

template <class T>
Function TMBluePrintBase<T>::GetLuaFunction(const std::string& fun) {
    const Table globals = Globals();
    const Value found = globals ? globals[fun] : Value();
    if (found.IsFunction()) return found.As<Function>();
    Log::Error("Lua函数" + fun + "不存在，请确认是否已经删除");
    return {};
}

// Goes down one level at a time: a scope that is not a table leaves `found` empty, so a missing
// table and a missing function end in the same log line and the same empty answer.
template <class T>
Function TMBluePrintBase<T>::GetLuaFunction(const std::string& table, const std::string& fun) {
    const Table globals = Globals();
    const Value scope = globals ? globals[table] : Value();
    const Value found = scope.IsTable() ? scope[fun] : Value();
    if (found.IsFunction()) return found.As<Function>();
    Log::Error("Lua函数" + table + " " + fun + "不存在，请确认是否已经删除");
    return {};
}

template <class T>
Table TMBluePrintBase<T>::GetClasssTable(const GameObject* go) {
    const Table globals = Globals();
    const Value manager = globals ? globals[TMBluePrintGlobal::LuaBPMgrName] : Value();
    const Value lookUp = manager.IsTable() ? manager[TMBluePrintGlobal::LuaBPGetLuaInstanceName] : Value();
    // The manager is passed first because the script function expects its self, as in the Lua call
    // TMBFMgr:GetLuaInstance(id). A null object skips the call, and is logged below under the name
    // "null".
    const Value bound = lookUp.IsFunction() && go ? lookUp.As<Function>().Call(manager, go->InstanceId()) : Value();
    if (bound.IsTable()) return bound.As<Table>();
    Log::Error(std::string(go ? go->Name() : "null") + "所对应的LuaClass不存在");
    return {};
}

template <class T>
std::vector<Value> TMBluePrintBase<T>::CallLuaFunctionWithReturns(const Function& func, Arguments args) {
    // Unlike the lookups, this throws for an empty function, so a caller must test what
    // GetLuaFunction gave it first, as InvokeLua::Call does.
    if (!func) throw ArgumentError("a script function is wanted, not nil");
    Values results;
    func.Invoke(args, results);
    return std::vector<Value>(results.begin(), results.end());
}

template <class T>
void TMBluePrintBase<T>::Describe(Class<T>& type) {
    TMBFSingleton<T>::Describe(type);
    // Both methods share one name, so Overload picks each by its parameter types; the plain member
    // address would be ambiguous.
    type.Method("GetLuaFunction", Overload<const std::string&>(&TMBluePrintBase::GetLuaFunction))
        .Doc("The global function of that name; nil, after logging, when there is none.", {"fun"})
        .Method("GetLuaFunction", Overload<const std::string&, const std::string&>(&TMBluePrintBase::GetLuaFunction))
        .Doc("The function `fun` of the global table `table`; nil, after logging, when there is none.",
             {"table", "fun"})
        .Method("GetClasssTable", &TMBluePrintBase::GetClasssTable)
        .Doc(
            "The script object bound to the scene object, as the scripts' blueprint manager finds it; nil, after "
            "logging, for none.",
            {"go"})
        .Method("CallLuaFunctionWithReturns", &TMBluePrintBase::CallLuaFunctionWithReturns)
        .Doc("Calls the function with the arguments, and answers all its results; an empty function is an error.",
             {"func", "args"});
}

// The template's members are defined in this source file, so other sources can link only to what
// is instantiated here. Another class derived from TMBluePrintBase would need its own line.
template class TMBluePrintBase<TMBluePrintMgr>;

// The flag lives in TMXGraphUtility and not in this component, so it is shared, and outlasts the
// manager.
void TMBluePrintMgr::Create(bool isDebugMode) {
    setDebugMode(isDebugMode);
    Log::Info("begin start bulePrint env with debugmode={0}", isDebugMode ? "True" : "False");
}

void TMBluePrintMgr::Trigger(GameObject& target, const std::string& name, const std::vector<Value>& args) {
    Log::Info("Trigger BP Event:" + name);
    FlowMachine::TriggerCustomEvent(target, name, args);
}

void TMBluePrintMgr::OnEnable() {
    GetGameObject().SetName("TMBluePrintMgr");
    TMXGraphUtility::RegisteLuaExternal(this);
    TMXGraphUtility::RegisteLogReport(Make<TMBFLogReport>());
}

void TMBFLogReportBase::Print(EnumTMBFLogLevel, const std::string& info) {
    Log::Info(info);
}

// Throwing here changes the flow: InvokeLua::Enter reports a failed call from its catch block, so
// the error leaves Enter before it can return its exit, and the units behind that exit do not run.
// Other levels go on to the base class and are only logged.
void TMBFLogReport::Print(EnumTMBFLogLevel abnormalLv, const std::string& info) {
    if (abnormalLv == EnumTMBFLogLevel::eAbnormal) throw Error(info);
    TMBFLogReportBase::Print(abnormalLv, info);
}

void TMBluePrintGlobal::Describe(Class<TMBluePrintGlobal>& type) {
    type.Summary("The names of the scripts' blueprint manager table and of its lookup function.")
        .Constant("LuaBPMgrName", LuaBPMgrName)
        .Doc("The global name of the scripts' blueprint manager table: \"TMBFMgr\".")
        .Constant("LuaBPGetLuaInstanceName", LuaBPGetLuaInstanceName)
        .Doc("The manager's function that finds the script object bound to a scene object: \"GetLuaInstance\".");
}

void TMBluePrintMgr::Describe(Class<TMBluePrintMgr>& type) {
    // Registers the singleton's members and the executor's methods first; the calls below add only
    // what is the manager's own.
    TMBluePrintBase::Describe(type);
    type.Summary("Connects the blueprints to the scripts: while enabled it is their Lua executor and log reporter.")
        .Property("debugMode", &TMBluePrintMgr::debugMode, &TMBluePrintMgr::setDebugMode)
        .Doc("The blueprints' debugging flag; the client keeps it for the scripts, and reads it nowhere.")
        .Method("Create", &TMBluePrintMgr::Create)
        .Doc("Sets the debugging flag, and logs the blueprints' start.", {"isDebugMode"})
        .Method("Trigger", &TMBluePrintMgr::Trigger)
        .Doc("Raises the custom event `name` on the target's flow graphs, with the arguments in order.",
             {"target", "name", "args"});
}

// Describes Print once, on the base class. Print is virtual, so a call through the base still
// reaches TMBFLogReport's throwing version.
void DescribeLogReport(Class<TMBFLogReportBase>& type) {
    type.Method("Print", &TMBFLogReportBase::Print)
        .Doc(
            "Logs `info` as information; the blueprint manager's own report throws it as an error when `abnormalLv` "
            "is `eAbnormal`.",
            {"abnormalLv", "info"});
}

KILN_CLASS(TMBluePrintGlobal);
KILN_CLASS(TMBluePrintMgr, Behaviour);
KILN_CLASS_WITH(DescribeLogReport, TMBFLogReportBase);
KILN_SUMMARY(TMBFLogReportBase, "Writes what blueprints report to the engine's log.");
KILN_CLASS(TMBFLogReport, TMBFLogReportBase);
KILN_SUMMARY(TMBFLogReport, "Raises what blueprints report as abnormal, so that the failed call goes no further.");

}  // namespace zib
