/*
 * Carries the build's settings into static fields that the rest of the client reads, and describes
 * those fields, the layer numbers and a switch to the reflection. `LoadBuildSettings` runs each
 * setting through `Apply`, which overwrites a field only when the setting is found, so the field's
 * initial value serves as the default. The fields are plain strings without a lock, so the loading
 * has to be over before other threads read them.
 */
#include "core/config/build_config.h"

#include "platform/device/settings.h"
#include "platform/reflect/class.h"
#include "platform/reflect/json.h"
#include "platform/scene/layers.h"

namespace zib {

using namespace kiln;

namespace {

// Texts, apart from the server lists, which are [[label, host], ...].
const Setting<std::string> kType("build.type", "", "for the version line in the log; empty for `\"daily\"`");
const Setting<std::string> kBranch("build.branch", "", "for the version line in the log; empty for `\"trunk\"`");
const Setting<std::string> kVersion(
    "build.version", "", "the build's version; `\"DevelopmentBuild\"` makes a develop build; empty for `\"44674\"`");
// The text is taken over as it is, with no check against the known channels, so a misspelt one
// reaches `g_RemoteChannel` unchanged.
const Setting<std::string> kChannel(
    "build.channel", "",
    "the channel of `remote.json`; `\"publish\"` (also when empty) and `\"pre_publish\"` make a publish build");
const Setting<std::string> kMarket("build.market", "",
                                   "the store; `\"samsung\"` changes the store link; empty for `\"main\"`");
const Setting<std::string> kNumber("build.number", "", "the build's number; empty for `\"45505\"`");
const Setting<std::string> kProfileMode("build.profileMode", "", "`\"1\"` makes a profile build; empty for `\"0\"`");
// The setting is a nested list, but the field it fills is a string: `[["Main", "host1"]]` arrives
// in `DefaultServerList` as JSON text, which its readers have to parse.
const Setting<std::vector<std::vector<std::string>>> kServers(
    "channel.servers", {}, "the gateways, as `[[label, host], ...]`; empty for one entry, on loopback");
// Takes the same path as the list above, but into `CheckServerList`, so the two lists can be set
// independently.
const Setting<std::vector<std::vector<std::string>>> kReviewServers(
    "channel.reviewServers", {},
    "the gateways of a build under the store's review, as `[[label, host], ...]`; empty for one entry, on loopback");
const Setting<std::string> kGameId("channel.gameId", "", "the game's identity towards the platform SDK");
const Setting<std::string> kGameKey("channel.gameKey", "", "the game's key towards the platform SDK");

// One template serves both the text settings and the nested lists, because the form of the result
// depends on the value found and not on `T`.
template <class T>
void Apply(const Setting<T>& setting, std::string& field) {
    // Asks for the value itself, so that nil can be told from a value that is there. On nil the
    // field keeps what it held; falling back on the declared default would replace that with an
    // empty text.
    const Value value = setting.Find();
    // A table must go through `ToJson`, since the server lists are kept as JSON; anything else
    // becomes its plain text.
    if (!value.IsNil()) field = value.IsTable() ? ToJson(value) : value.ToString();
}

}  // namespace

// With only `build.number` set, to "50001", `g_BuildVersion` becomes "50001" and the other fields
// keep their values. A later call would write the settings found over whatever the scripts have
// put into the same fields since.
void LoadBuildSettings() {
    Apply(kType, CClientVersion::g_ClientMainType);
    Apply(kBranch, CClientVersion::g_ClientBranch);
    // Version and number are easy to swap: this one goes out with the analytics events as
    // "client_version", while `build.number`, further down, goes out as "buildVersion".
    Apply(kVersion, CClientVersion::g_VersionInfo);
    Apply(kChannel, CClientVersion::g_RemoteChannel);
    Apply(kMarket, CClientVersion::g_Market);
    Apply(kNumber, CClientVersion::g_BuildVersion);
    // Stays a text, "1" or "0", so code that tests it must compare strings; "0" is not an empty
    // text.
    Apply(kProfileMode, GameChannelConfig::ProfileMode);
    Apply(kServers, GameChannelConfig::DefaultServerList);
    Apply(kReviewServers, GameChannelConfig::CheckServerList);
    Apply(kGameId, GameChannelConfig::ZEPHGameId);
    Apply(kGameKey, GameChannelConfig::ZEPHGameKey);
}

// The layer numbers are looked up by name once, during static initialisation, so the layer table
// has to answer that early. The order between source files is not fixed, so a static initialiser
// elsewhere must not rely on these values.
const int LayerDefine::Default = Layers::NameToLayer("Default");
const int LayerDefine::TransparentFX = Layers::NameToLayer("TransparentFX");
// The layer's name has a space that the member's name cannot have. The lookup goes by the quoted
// text, so that is what must match the layer table.
const int LayerDefine::IgnoreRaycast = Layers::NameToLayer("Ignore Raycast");
const int LayerDefine::Water = Layers::NameToLayer("Water");
const int LayerDefine::UI = Layers::NameToLayer("UI");
const int LayerDefine::UIFX = Layers::NameToLayer("UIFX");
const int LayerDefine::UIHide = Layers::NameToLayer("UIHide");
const int LayerDefine::UIShare = Layers::NameToLayer("UIShare");

// The getters return copies of the strings, so what a script holds does not follow a later change
// of the field.
void CClientVersion::Describe(Class<CClientVersion>& type) {
    // Read-only, because any thread that logs reads them.
    type.Summary("The build's identity.")
        .StaticProperty("g_ClientMainType", [] { return g_ClientMainType; })
        .Doc(
            "The kind of build, for the version line in the log: \"daily\" unless the setting `build.type` says "
            "otherwise.")
        .StaticProperty("g_ClientBranch", [] { return g_ClientBranch; })
        .Doc(
            "The source branch of the build, for the version line in the log: \"trunk\" unless `build.branch` says "
            "otherwise.")
        .StaticProperty("g_VersionInfo", [] { return g_VersionInfo; })
        .Doc("The game's version, from `build.version`: a number, or \"DevelopmentBuild\" for a develop build.")
        .StaticProperty("g_RemoteChannel", [] { return g_RemoteChannel; })
        .Doc("The remote channel, from `build.channel`: \"dev\", \"custom\", \"pre_publish\" or \"publish\".")
        .StaticProperty("g_Market", [] { return g_Market; })
        .Doc("The store that the build is for, from `build.market`: \"main\", or \"samsung\" for another store link.")
        .StaticProperty("g_BuildVersion", [] { return g_BuildVersion; })
        .Doc("The build's number, from `build.number`: a number, or \"NoBuildVersion\".");
}

void GameChannelConfig::Describe(Class<GameChannelConfig>& type) {
    // `ProfileMode` has only a getter, while the others are registered by address as fields.
    // `ServerId`, `CheckSerVerId` and `RPCEnableEncrypt` have no setting in `LoadBuildSettings`
    // and keep their initial values until other code assigns them. Whoever assigns a server list
    // has to give it as JSON text, in the form that `Apply` produces.
    type.Summary(
            "The channel's servers, and its identity towards the platform SDK. A server list is JSON: [[label, host], "
            "...].")
        .StaticField("DefaultServerList", &DefaultServerList)
        .Doc("The gateways that the player can choose from, as JSON `[[label, host], ...]`, from `channel.servers`.")
        .StaticField("ZEPHGameId", &ZEPHGameId)
        .Doc("The game's id at the platform SDK, from `channel.gameId`; one that begins with \"20000\" is a test game.")
        .StaticField("ZEPHGameKey", &ZEPHGameKey)
        .Doc("The game's key at the platform SDK, from `channel.gameKey`.")
        .StaticProperty("ProfileMode", [] { return ProfileMode; })
        .Doc("\"1\" in a profile build, else \"0\", from `build.profileMode`.")
        .StaticField("ServerId", &ServerId)
        .Doc("The id of the server group that the client logs in to.")
        .StaticField("CheckServerList", &CheckServerList)
        .Doc(
            "The gateways of a build under the store's review, as JSON `[[label, host], ...]`, from "
            "`channel.reviewServers`.")
        .StaticField("CheckSerVerId", &CheckSerVerId)
        .Doc("The id of the server group of a build under the store's review.")
        .StaticField("RPCEnableEncrypt", &RPCEnableEncrypt)
        .Doc("Whether the game's calls to its servers are encrypted.");
}

// Registers the numbers and not the names, so the definitions above must have been initialised
// before this runs.
void LayerDefine::Describe(Class<LayerDefine>& type) {
    type.Summary("The numbers of the named layers.")
        .Constant("Default", Default)
        .Doc("The layer number of objects that name no layer.")
        .Constant("TransparentFX", TransparentFX)
        .Doc("The layer number of see-through effects.")
        .Constant("IgnoreRaycast", IgnoreRaycast)
        .Doc("The layer number of objects that pointer rays pass through.")
        .Constant("Water", Water)
        .Doc("The layer number of water.")
        .Constant("UI", UI)
        .Doc("The layer number of windows and widgets.")
        .Constant("UIFX", UIFX)
        .Doc("The layer number of effects that are shown inside the UI.")
        .Constant("UIHide", UIHide)
        .Doc("The layer number of UI that no camera draws, such as a bubble before it is placed.")
        .Constant("UIShare", UIShare)
        .Doc("The number of the layer \"UIShare\", whose use the scripts decide.");
}

// The switch is a field that no setting in `LoadBuildSettings` touches, so it starts from its
// initial value in each run.
void GlobalSwitchManager::Describe(Class<GlobalSwitchManager>& type) {
    type.Summary("Switches that the build turns on for the whole client, such as the Lua profiler.")
        .StaticField("TURN_ON_LUA_PROFILER_SWITCHER", &TURN_ON_LUA_PROFILER_SWITCHER)
        .Doc("Whether `ProfilerInfoLogger` writes what it is given; on by default.");
}

KILN_CLASS(CClientVersion);
KILN_CLASS(GameChannelConfig);
KILN_CLASS(LayerDefine);
KILN_CLASS(GlobalSwitchManager);

}  // namespace zib
