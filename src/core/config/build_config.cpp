#include "core/config/build_config.h"

#include "platform/device/settings.h"
#include "platform/reflect/class.h"
#include "platform/reflect/json.h"
#include "platform/scene/layers.h"

namespace zib {

using namespace kiln;

void LoadBuildSettings() {
    const std::pair<std::string_view, std::string*> texts[] = {
        {"build.type", &CClientVersion::g_ClientMainType},
        {"build.branch", &CClientVersion::g_ClientBranch},
        {"build.version", &CClientVersion::g_VersionInfo},
        {"build.channel", &CClientVersion::g_RemoteChannel},
        {"build.market", &CClientVersion::g_Market},
        {"build.number", &CClientVersion::g_BuildVersion},
        {"build.profileMode", &GameChannelConfig::ProfileMode},
        {"channel.servers", &GameChannelConfig::DefaultServerList},
        {"channel.reviewServers", &GameChannelConfig::CheckServerList},
        {"channel.gameId", &GameChannelConfig::ZEPHGameId},
        {"channel.gameKey", &GameChannelConfig::ZEPHGameKey},
    };
    for (const auto& [name, field] : texts) {
        const Value value = Settings::Find(name);
        if (!value.IsNil()) *field = value.IsTable() ? ToJson(value) : value.ToString();
    }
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
    type.StaticProperty("g_ClientMainType", [] { return g_ClientMainType; })
        .StaticProperty("g_ClientBranch", [] { return g_ClientBranch; })
        .StaticProperty("g_VersionInfo", [] { return g_VersionInfo; })
        .StaticProperty("g_RemoteChannel", [] { return g_RemoteChannel; })
        .StaticProperty("g_Market", [] { return g_Market; })
        .StaticProperty("g_BuildVersion", [] { return g_BuildVersion; });
}

void GameChannelConfig::Describe(Class<GameChannelConfig>& type) {
    type.StaticField("DefaultServerList", &DefaultServerList)
        .StaticField("ZEPHGameId", &ZEPHGameId)
        .StaticField("ZEPHGameKey", &ZEPHGameKey)
        .StaticProperty("ProfileMode", [] { return ProfileMode; })
        .StaticField("ServerId", &ServerId)
        .StaticField("CheckServerList", &CheckServerList)
        .StaticField("CheckSerVerId", &CheckSerVerId)
        .StaticField("RPCEnableEncrypt", &RPCEnableEncrypt);
}

void LayerDefine::Describe(Class<LayerDefine>& type) {
    type.Constant("Default", Default)
        .Constant("TransparentFX", TransparentFX)
        .Constant("IgnoreRaycast", IgnoreRaycast)
        .Constant("Water", Water)
        .Constant("UI", UI)
        .Constant("UIFX", UIFX)
        .Constant("UIHide", UIHide)
        .Constant("UIShare", UIShare);
}

void GlobalSwitchManager::Describe(Class<GlobalSwitchManager>& type) {
    type.StaticField("TURN_ON_LUA_PROFILER_SWITCHER", &TURN_ON_LUA_PROFILER_SWITCHER);
}

KILN_CLASS(CClientVersion);
KILN_CLASS(GameChannelConfig);
KILN_CLASS(LayerDefine);
KILN_CLASS(GlobalSwitchManager);

}  // namespace zib
