#include "core/scripts/lua_host_manager.h"
#include "core/scripts/lua_remote_fix.h"
#include "platform/base/files.h"
#include "platform/device/application.h"
#include "support/core/core.h"

namespace zib {
namespace {

using namespace kiln;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

using LuaHost = test::CoreTest;

TEST_F(LuaHost, TheOneEnvironmentEndsWithItsComponent) {
    const auto host = GameObject::Create()->AddComponent<LuaHostManager>();
    WriteFile(Directory() / "extra/Rules.lua", "return LuaHostManager.CaptureLuaStack() .. ''");
    const Ref<LuaEnv> env = LuaHostManager::CreateLuaEnv();
    EXPECT_EQ(LuaHostManager::CreateLuaEnv(), env);
    LuaHostManager::SetSearchPath(Directory() / "extra/?.lua;");
    EXPECT_THAT(Lua("return require 'Rules'").ToString(), HasSubstr("Rules.lua:1"));

    DestroyImmediate(host);
    EXPECT_EQ(env->State(), nullptr);
    EXPECT_THROW(LuaHostManager::GC(), NullReferenceError);
    EXPECT_EQ(LuaHostManager::CaptureLuaStack(), "");
}

TEST_F(LuaHost, RemoteFixesGetADirectoryAndAVerdictOnRequests) {
    Lua("RoutineStarter.Instance:StartRoutine(LuaRemoteFix.Inst:StartRemoteFix())");
    EXPECT_TRUE(DirectoryExists(Application::PersistentDataPath() + "/luaremotefix"));

    const auto succeeds = [] {
        const Ref<WebRequest> request = WebRequest::Get(LuaRemoteFix::RemoteHotFixDir() + "fix.lua")->Send();
        request->WaitUntilDone();
        return LuaRemoteFix::IsWWWSucc(*request);
    };
    EXPECT_FALSE(succeeds());
    EXPECT_THAT(Logged(), Contains(StartsWith("Web Request failed: ")));
    WriteFile(LuaRemoteFix::RemoteHotFixDir() + "fix.lua", "");
    EXPECT_TRUE(succeeds());
}

}  // namespace
}  // namespace zib
