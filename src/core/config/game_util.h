#pragma once

#include <string>
#include <string_view>

#include "core/config/build_config.h"
#include "core/config/zura_zarave_helper.h"

namespace zib {

/// Says which kind of build is running, and on what; and holds a few services of the whole process.
class GameUtil {
public:
    static constexpr std::string_view REMOTE_CHANNEL_DEV = "dev";
    static constexpr std::string_view REMOTE_CHANNEL_CUSTOM = "custom";
    static constexpr std::string_view REMOTE_CHANNEL_PREPUBLISH = "pre_publish";
    static constexpr std::string_view REMOTE_CHANNEL_PUBLISH = "publish";
    static constexpr std::string_view ENGINE_CONFIG_ASSET_PATH = "EngineConfig";
    static constexpr int kNoVersion = -1;

    static void Describe(kiln::Class<GameUtil>& type);

    // The modes do not exclude one another, and a build may be in none. Any thread.
    static bool IsProfileMode();
    static bool IsDevelopMode();
    static bool IsPublishMode();
    static bool IsPublishChannel();
    static bool IsDevelopChannel() { return RemoteChannel() == REMOTE_CHANNEL_DEV; }
    static bool IsEditor() { return false; }
    static bool IsDevelopBuild() { return false; }

    static bool ZuraZaraveState() { return ZuraZaraveHelper::CheckOpenDebug(); }
    static bool PBWriteToggleState() { return ZuraZaraveHelper::CheckPBWriteDebug(); }
    static bool ForceProfileModeState() { return ZuraZaraveHelper::CheckForceProfileMode(); }

    // The numbers are `kNoVersion` for a build that has none, and throw `FormatError` for a text that is no number.
    static const std::string& GameVersion() { return CClientVersion::g_VersionInfo; }
    static int GameVersionNumber();
    static const std::string& BuildVersion() { return CClientVersion::g_BuildVersion; }
    static int BuildVersionNumber();
    static const std::string& RemoteChannel() { return CClientVersion::g_RemoteChannel; }
    static std::string ResSVNVersion();
    /// The Android API level that the app was built for.
    static int APILevel();
    /// The device's.
    static int GetPlatformOsVersion();

    /// The platform as remote URLs spell it.
    static std::string PlatformStr();
    static std::string GetSystemLanguage();

    /// An id of this installation, kept in the preferences.
    static std::string GetClientUID();
    static std::string GetSafeUID();
    /// In upper case.
    static std::string GetMD5(std::string_view bytes);
    static std::string GetUTC0Time(std::string_view format);

    /// Makes numbers and dates read and print with "." and the invariant names, for C and C++ and on every thread, so
    /// that no library's choice of locale reaches Lua's numbers or the texts that the client writes.
    static void SetDefaultCulture();
    static void SetScreenNeverSleep();
    /// Publishes the package's built-in resource, or the defaults when it has none, as `EngineConfig::Instance`. One
    /// that cannot be loaded is logged and changes nothing.
    static void LoadEngineConfig();
    static void RecordResourceUsage(const std::string& path);
    /// Ends the process at once, without the quit callbacks. Returns only after logging why it could not.
    static void Quit();

    /// For the scripts.
    static inline bool UseBundle = true;
};

}  // namespace zib
