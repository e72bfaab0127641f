/*
 * Gives the scripts what they need around a download: an address template, a folder, the
 * platform's name and a check of a finished request. Filling in the template and sending the
 * request is left to them.
 */
#include "core/scripts/lua_remote_fix.h"

#include "core/config/data_paths.h"
#include "core/log/debugger.h"
#include "platform/base/files.h"
#include "platform/device/application.h"
#include "platform/device/settings.h"
#include "platform/reflect/async.h"
#include "platform/web/transfer.h"

namespace zib {

using namespace kiln;

const Setting<std::string> kOrigin("remoteFix.origin", "http://127.0.0.1", "the server in `LuaRemoteFix.RemoteFixUrl`");

std::string LuaRemoteFix::RemoteFixUrl() {
    // Joined with `+` and not with `Format`, since the placeholders must reach the caller as text.
    // Filled with "a", "b" and "c", the part after the origin reads "/a/LuaHotFix/b/c/"; the
    // origin therefore needs no slash at its end.
    return kOrigin.Get() + "/{0}/LuaHotFix/{1}/{2}/";
}

std::string LuaRemoteFix::RemoteHotFixDir() {
    return Format("{0}/luaremotefix/", DataPaths::BasePersistentDataPath());
}

std::string LuaRemoteFix::buildTargetHotUpdateStr() {
    const RuntimePlatform platform = Application::Platform();
    // Every platform other than Android and iPhone counts as "win32".
    return platform == RuntimePlatform::Android ? "android" : platform == RuntimePlatform::IPhone ? "ios" : "win32";
}

Routine LuaRemoteFix::StartRemoteFix() {
    // There is no wait in this routine, so it is finished in the step that makes the folder.
    CreateDirectories(RemoteHotFixDir());
    co_return;
}

bool LuaRemoteFix::IsWWWSucc(const WebRequest& request) {
    if (request.IsOk()) return true;
    Debugger::LogFormat("Web Request failed: {0} error:{1} code:{2}", UrlForLog(request.Url()), request.ErrorText(),
                        request.ResponseCode());
    return false;
}

void LuaRemoteFix::Describe(Class<LuaRemoteFix>& type) {
    type.Summary("What the scripts need in order to fetch fixes by themselves. Nothing here downloads anything.")
        .StaticProperty("Inst", [] { return Ref<LuaRemoteFix>(Instance()); })
        .Doc("The one instance, made on first use.")
        .StaticProperty("RemoteFixUrl", &RemoteFixUrl)
        .Doc("A template with three placeholders, on the server of the setting \"remoteFix.origin\".")
        .StaticProperty("RemoteHotFixDir", &RemoteHotFixDir)
        .Doc("The folder that fixes are kept in, ending with a slash.")
        .StaticProperty("buildTargetHotUpdateStr", &buildTargetHotUpdateStr)
        .Doc("The platform as the fix server names it: \"android\", \"ios\" or \"win32\".");
    // Registered as a static function and as a method, so scripts may call it on the class or on
    // `Inst`; the method ignores its instance.
    DescribeBothWays<&StartRemoteFix>(type, "StartRemoteFix", {},
                                      "Makes the folder that fixes are kept in; the scripts fetch them.");
    DescribeBothWays<&IsWWWSucc>(type, "IsWWWSucc", {"request"},
                                 "True for a request that ended with the code 200; any other is logged.");
}

KILN_CLASS(LuaRemoteFix);

}  // namespace zib
