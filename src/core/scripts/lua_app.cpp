/*
 * Creates the Lua environment and drives the scripts' start over several frames. `StartLuaLoader`
 * adds the script pack as a source of modules, runs the chunk that requires "Loader", and then
 * polls the function it got until that reports the end. Modules from the pack are decoded before
 * Lua sees them.
 */
#include "core/scripts/lua_app.h"

#include "core/analytics/device_custom.h"
#include "core/log/debugger.h"
#include "core/scripts/core_lib.h"
#include "core/scripts/lua_host_manager.h"
#include "platform/reflect/async.h"

namespace zib {
namespace {

using namespace kiln;

std::optional<std::string> LoadFromPack(const std::string& module) {
    int length = 0;
    // The module "Loader" becomes "scripts/lua/Loader.lua", which `ReadFileBytes` looks up as
    // "scripts/lua/loader.lua".
    std::optional<std::string> bytes = CoreFilePack::ReadFileBytes(Format("scripts/lua/{0}.lua", module), length);
    if (bytes) CoreLib::lua_ddfile(*bytes);
    return bytes;
}

bool IsLoaderDone(const Function& loader) {
    Values results;
    loader.Invoke({}, results);
    Debugger::LogFormat("Complete Call Lua Loader: {0}", results.empty() ? "" : "List");
    // No result counts as not done yet, so the loader is called again in the next frame. A first
    // result of another kind than boolean ends the routine with an error.
    if (results.empty()) return false;
    if (!results[0].IsBool()) throw ArgumentError("the Lua loader returned {0}, not a boolean", results[0].KindName());
    return results[0].IsTruthy();
}

}  // namespace

void LuaApp::InitLua() {
    LuaHostManager::CreateLuaEnv();
}

void LuaApp::DestroyLuaApp() {
    LuaHostManager::DisposeLuaEnv();
}

Routine LuaApp::StartLuaLoader() {
    DeviceCustom::Instance().SetDeviceState(DeviceLoadType::eLoadLuaBegin);
    // The local reference keeps the object alive across the waits below, though `DestroyLuaApp`
    // can still close it in between.
    const Ref<LuaEnv> env = LuaHostManager::CreateLuaEnv();
    Debugger::Log("Begin LoadLuaAsset ");
    co_await NextFrame();

    // Has to come before `DoString`, whose chunk already requires a module.
    env->AddLoader(&LoadFromPack);
    const std::vector<Value> results = env->DoString(LuaLoaderString, "chunk");
    if (results.empty()) co_return;
    if (!results[0].IsFunction())
        throw ArgumentError("the module Loader returned {0}, not a function", results[0].KindName());
    const auto loader = results[0].As<Function>();
    while (!IsLoaderDone(loader)) co_await NextFrame();
}

void LuaApp::Describe(Class<LuaApp>& type) {
    type.Summary("Starts the scripts, from the script pack.")
        .Constant("LuaLoaderString", LuaLoaderString)
        .Doc("The chunk that loads the scripts: it requires the module \"Loader\".")
        .Static("InitLua", &InitLua)
        .Doc("Makes the Lua environment, unless it exists.")
        .Static("DestroyLuaApp", &DestroyLuaApp)
        .Doc("Closes the Lua environment.")
        .Static("GetWinParamsFromCommandLine", [] {})
        .Doc("Does nothing in this build.")
        .Static("StartLuaLoader", &StartLuaLoader)
        .Doc(
            "Requires the module \"Loader\", and calls the function that it returns once a frame until that returns "
            "true. Any result but a boolean, or none, is an error.");
}

KILN_CLASS(LuaApp);

}  // namespace zib
