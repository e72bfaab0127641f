#pragma once

#include <string>

#include "platform/reflect/fwd.h"

// The fixed facts of a build. Other threads read them, so they are not to change once the client runs; only the
// launcher moves `ServerId` and `DefaultServerList` to the review servers.

namespace zib {

/// The build's identity.
struct CClientVersion {
    static void Describe(kiln::Class<CClientVersion>& type);

    static inline std::string g_ClientMainType = "daily";
    static inline std::string g_ClientBranch = "trunk";
    /// A number, or "DevelopmentBuild".
    static inline std::string g_VersionInfo = "44674";
    static inline std::string g_RemoteChannel = "publish";
    static inline std::string g_Market = "main";
    /// A number, or "NoBuildVersion".
    static inline std::string g_BuildVersion = "45505";
};

/// The channel's servers, and its identity towards the platform SDK. A server list is JSON: [[label, host], ...].
struct GameChannelConfig {
    static void Describe(kiln::Class<GameChannelConfig>& type);

    static inline std::string DefaultServerList = R"([["正式服","127.0.0.1"]])";
    static inline std::string ZEPHGameId;
    static inline std::string ZEPHGameKey;
    /// "1" in a profile build.
    static inline std::string ProfileMode = "0";
    static inline std::string ServerId = "101";
    static inline std::string CheckServerList = R"([["审核服","127.0.0.1"]])";
    static inline std::string CheckSerVerId = "301";
    static inline bool RPCEnableEncrypt = true;
};

/// Overrides the values above with the package's "build.*" and "channel.*" settings.
void LoadBuildSettings();

/// The numbers of the named layers.
struct LayerDefine {
    static void Describe(kiln::Class<LayerDefine>& type);

    static const int Default;
    static const int TransparentFX;
    static const int IgnoreRaycast;
    static const int Water;
    static const int UI;
    /// For effects that are shown inside the UI.
    static const int UIFX;
    static const int UIHide;
    static const int UIShare;
};

struct GlobalSwitchManager {
    static void Describe(kiln::Class<GlobalSwitchManager>& type);

    static inline bool TURN_ON_LUA_PROFILER_SWITCHER = true;
};

}  // namespace zib
