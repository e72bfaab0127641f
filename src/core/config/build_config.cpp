#include "core/config/build_config.h"

#include "platform/device/settings.h"
#include "platform/reflect/class.h"
#include "platform/reflect/json.h"
#include "platform/scene/layers.h"

namespace zib {

using namespace kiln;

namespace {

// Texts, apart from the server lists, which are [[label, host], ...].
const Setting<std::string> kType("build.type");
const Setting<std::string> kBranch("build.branch");
const Setting<std::string> kVersion("build.version");
const Setting<std::string> kChannel("build.channel");
const Setting<std::string> kMarket("build.market");
const Setting<std::string> kNumber("build.number");
const Setting<std::string> kProfileMode("build.profileMode");
const Setting<std::vector<std::vector<std::string>>> kServers("channel.servers");
const Setting<std::vector<std::vector<std::string>>> kReviewServers("channel.reviewServers");
const Setting<std::string> kGameId("channel.gameId");
const Setting<std::string> kGameKey("channel.gameKey");

template <class T>
void Apply(const Setting<T>& setting, std::string& field) {
    const Value value = setting.Find();
    if (!value.IsNil()) field = value.IsTable() ? ToJson(value) : value.ToString();
}

}  // namespace

void LoadBuildSettings() {
    Apply(kType, CClientVersion::g_ClientMainType);
    Apply(kBranch, CClientVersion::g_ClientBranch);
    Apply(kVersion, CClientVersion::g_VersionInfo);
    Apply(kChannel, CClientVersion::g_RemoteChannel);
    Apply(kMarket, CClientVersion::g_Market);
    Apply(kNumber, CClientVersion::g_BuildVersion);
    Apply(kProfileMode, GameChannelConfig::ProfileMode);
    Apply(kServers, GameChannelConfig::DefaultServerList);
    Apply(kReviewServers, GameChannelConfig::CheckServerList);
    Apply(kGameId, GameChannelConfig::ZEPHGameId);
    Apply(kGameKey, GameChannelConfig::ZEPHGameKey);
}

const int LayerDefine::Default = Layers::NameToLayer("Default");
const int LayerDefine::TransparentFX = Layers::NameToLayer("TransparentFX");
const int LayerDefine::IgnoreRaycast = Layers::NameToLayer("Ignore Raycast");
const int LayerDefine::Water = Layers::NameToLayer("Water");
const int LayerDefine::UI = Layers::NameToLayer("UI");
const int LayerDefine::UIFX = Layers::NameToLayer("UIFX");
const int LayerDefine::UIHide = Layers::NameToLayer("UIHide");
const int LayerDefine::UIShare = Layers::NameToLayer("UIShare");

void CClientVersion::Describe(Class<CClientVersion>& type) {
    // Read-only, because any thread that logs reads them.
    type.Summary("The build's identity.")
        .StaticProperty("g_ClientMainType", [] { return g_ClientMainType; })
        .StaticProperty("g_ClientBranch", [] { return g_ClientBranch; })
        .StaticProperty("g_VersionInfo", [] { return g_VersionInfo; })
        .StaticProperty("g_RemoteChannel", [] { return g_RemoteChannel; })
        .StaticProperty("g_Market", [] { return g_Market; })
        .StaticProperty("g_BuildVersion", [] { return g_BuildVersion; });
}

void GameChannelConfig::Describe(Class<GameChannelConfig>& type) {
    type.Summary(
            "The channel's servers, and its identity towards the platform SDK. A server list is JSON: [[label, host], "
            "...].")
        .StaticField("DefaultServerList", &DefaultServerList)
        .StaticField("ZEPHGameId", &ZEPHGameId)
        .StaticField("ZEPHGameKey", &ZEPHGameKey)
        .StaticProperty("ProfileMode", [] { return ProfileMode; })
        .StaticField("ServerId", &ServerId)
        .StaticField("CheckServerList", &CheckServerList)
        .StaticField("CheckSerVerId", &CheckSerVerId)
        .StaticField("RPCEnableEncrypt", &RPCEnableEncrypt);
}

void LayerDefine::Describe(Class<LayerDefine>& type) {
    type.Summary("The numbers of the named layers.")
        .Constant("Default", Default)
        .Constant("TransparentFX", TransparentFX)
        .Constant("IgnoreRaycast", IgnoreRaycast)
        .Constant("Water", Water)
        .Constant("UI", UI)
        .Constant("UIFX", UIFX)
        .Constant("UIHide", UIHide)
        .Constant("UIShare", UIShare);
}

void GlobalSwitchManager::Describe(Class<GlobalSwitchManager>& type) {
    type.Summary("Switches that the build turns on for the whole client, such as the Lua profiler.")
        .StaticField("TURN_ON_LUA_PROFILER_SWITCHER", &TURN_ON_LUA_PROFILER_SWITCHER);
}

KILN_CLASS(CClientVersion);
KILN_CLASS(GameChannelConfig);
KILN_CLASS(LayerDefine);
KILN_CLASS(GlobalSwitchManager);

}  // namespace zib
