/*
 * Makes, hands out and closes the Lua environment, which lives in a static member and not in the
 * component. `CreateLuaEnv` also sets the search path, and `Tick` and the script calls work on
 * whatever environment is current. Disposal leaves a flag behind, which makes the next creation
 * reset the process's state before it builds a new environment.
 */
#include "core/scripts/lua_host_manager.h"

#include "core/config/game_util.h"
#include "core/log/debugger.h"
#include "core/util/utilities.h"
#include "platform/base/immortal.h"
#include "platform/device/application.h"
#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

Ref<LuaEnv> LuaHostManager::CreateLuaEnv() {
    Debugger::Log("============ LuaHostManager:LuaEnv Create ============");
    // Returning here also means that the search path is extended once per environment, not once
    // per call.
    if (m_LuaEnv) return m_LuaEnv;
    // A second environment starts as the first did.
    if (std::exchange(s_HasClosedOne, false)) ResetProcessState();
    // Stored before `InitSearchPath` runs, because `SetSearchPath` reaches the environment through
    // this member.
    m_LuaEnv = Make<LuaEnv>();
    InitSearchPath();
    return m_LuaEnv;
}

void LuaHostManager::InitSearchPath() {
    Debugger::Log("============ LuaHostManager:LuaEnv InitSearchPath ============");
    // `require` puts the module's name in place of the question mark. With bundles the pattern is
    // relative; otherwise a data path of "/app" gives "/app/Scripts/Project/Lua/?.lua;".
    SetSearchPath(GameUtil::UseBundle ? "Assets/Scripts/Project/Lua/?.lua;"
                                      : Application::DataPath() + "/Scripts/Project/Lua/?.lua;");
}

void LuaHostManager::SetSearchPath(std::string_view path) {
    // Lua tries the patterns from left to right, so those already there win over the new ones:
    // "./?.lua" with "x/?.lua;" added becomes "./?.lua;x/?.lua;".
    const auto package = m_LuaEnv->Globals()["package"].As<Table>();
    package.Set("path", Format("{0};{1}", package["path"], path));
}

void LuaHostManager::DisposeLuaEnv() {
    // The member is emptied before the environment closes, so code that runs during `Close` finds
    // none, and a nested call returns at once. The local reference keeps the object alive until
    // then.
    const Ref<LuaEnv> env = std::exchange(m_LuaEnv, nullptr);
    if (!env) return;
    env->Close();
    s_HasClosedOne = true;
}

void LuaHostManager::Tick() {
    // The local reference keeps the environment alive if a script disposes it during this very
    // tick.
    if (const Ref<LuaEnv> env = m_LuaEnv) env->Tick();
}

void LuaHostManager::DoLuaScript(std::string_view runStr) {
    GetLuaEnv()->DoString(runStr, "chunk");
}

void LuaHostManager::GC() {
    // The brackets are Lua's long form of a string, here just "collect".
    DoLuaScript("collectgarbage([==[collect]==])");
}

std::string LuaHostManager::CaptureLuaStack() {
    return m_LuaEnv ? m_LuaEnv->Traceback() : "";
}

std::string LuaHostManager::PrintLuaStack(bool bPrintLog) {
    std::string stack = CaptureLuaStack();
    if (bPrintLog) Debugger::Log(stack);
    return stack;
}

void LuaHostManager::OnWake() {
    // The check is given the earlier `Inst`, so it has to come before the assignment. After that
    // `Inst` names the component that woke last.
    Utilities::CheckMultipleInst(Inst);
    Inst = this;
}

void LuaHostManager::OnDestroy() {
    // Closes the current environment no matter who created it, also one that was made without this
    // component.
    DisposeLuaEnv();
    Debugger::Log("============ LuaHostManager was destroyed ============");
}

void LuaHostManager::Describe(Class<LuaHostManager>& type) {
    type.Summary(
            "Owns the process's one Lua environment. As a component it is optional, and takes the environment with it "
            "when it is destroyed. Main thread only.")
        .StaticField("Inst", &Inst)
        .Doc("The component that holds the environment, when one was made; nil else.")
        .Static("CreateLuaEnv", &CreateLuaEnv)
        .Doc(
            "The environment that exists, or else a new one. A new one after a disposed one first resets the process's "
            "state.")
        .Static("DisposeLuaEnv", &DisposeLuaEnv)
        .Doc("Closes the environment, if there is one.")
        .Static("GetLuaEnv", &GetLuaEnv)
        .Doc("The environment; nil before it is made and after it is disposed.")
        .Static("Tick", &Tick)
        .Doc("Runs the environment's work of one frame, if there is an environment.")
        .Static("InitSearchPath", &InitSearchPath)
        .Doc("Adds the scripts' folder to the patterns under which `require` looks for files.")
        .Static("SetSearchPath", &SetSearchPath)
        .Doc("Appends patterns, separated by semicolons, to those under which `require` looks for files.", {"path"})
        .Static("DoLuaScript", &DoLuaScript)
        .Doc("Runs the text as a chunk of Lua.", {"runStr"})
        .Static("GC", &GC)
        .Doc("Runs a full garbage collection of the scripts.")
        .Static("CaptureLuaStack", &CaptureLuaStack)
        .Doc("Empty when there is no environment.")
        .Static("PrintLuaStack", &PrintLuaStack)
        .Doc("The scripts' stack trace, also logged when `bPrintLog` is true; empty when there is no environment.",
             {"bPrintLog"});
}

KILN_CLASS(LuaHostManager, Behaviour);

}  // namespace zib
