/*
 * Works out which modes a build is in, and offers services that the whole process shares: ids,
 * digests, the locale, the settings asset and the way out. The mode questions weigh the build's
 * texts in `CClientVersion` and `GameChannelConfig`, the version number parsed from them, and the
 * developer switches of `ZuraZaraveHelper`. The modes are worked out anew at each call, so they
 * follow `LoadBuildSettings` once it has run, while the switches stay as they were at the first
 * question.
 */
#include "core/config/game_util.h"

#include <locale>

#include "core/config/engine_config.h"
#include "core/device/android_version.h"
#include "core/log/debugger.h"
#include "core/slots.h"
#include "core/tasks/async_thread_task.h"
#include "platform/assets/builtin_resources.h"
#include "platform/base/bytes/digest.h"
#include "platform/base/clock.h"
#include "platform/base/math/random.h"
#include "platform/device/application.h"
#include "platform/device/preferences.h"
#include "platform/device/screen.h"
#include "platform/device/system_info.h"
#include "platform/java/java_object.h"
#include "platform/reflect/class.h"

namespace zib {
namespace {

using namespace kiln;

// Existing installations have their id under this key. With another key `GetClientUID` would find
// nothing and give them a new one.
constexpr char appUIDSaveKey[] = "APPLICATION_UNIQUE_ID";

// The text for none is compared first, because it is no number and would end in the throw. With
// "DevelopmentBuild" as that text, "44674" gives 44674, "DevelopmentBuild" gives -1 and "trunk"
// throws.
int VersionNumber(std::string_view text, std::string_view textForNone) {
    if (text == textForNone) return GameUtil::kNoVersion;
    if (const auto number = ParseNumber<int>(text)) return *number;
    throw FormatError("the version \"{0}\" is no number", text);
}

}  // namespace

bool GameUtil::IsProfileMode() {
    // The switch can force profiling on but not off: a build with "1" profiles whatever the
    // device's file says. Only the exact text "1" counts.
    return ForceProfileModeState() || GameChannelConfig::ProfileMode == "1";
}

bool GameUtil::IsDevelopMode() {
    // The switch is asked first, so it also decides for a build whose version text would throw.
    // Profiling rules out the second way only: a build can be forced into develop mode and still
    // profile.
    return ZuraZaraveState() || (!IsProfileMode() && GameVersionNumber() == kNoVersion);
}

bool GameUtil::IsPublishMode() {
    // Without switches, a build with version "44674" and profile mode "0" is in publish mode on
    // the channel "publish" and in no mode at all on "custom". The "debug" switch adds develop
    // mode and leaves this answer as it was.
    return IsProfileMode() || (IsPublishChannel() && GameVersionNumber() != kNoVersion);
}

bool GameUtil::IsPublishChannel() {
    return RemoteChannel() == REMOTE_CHANNEL_PUBLISH || RemoteChannel() == REMOTE_CHANNEL_PREPUBLISH;
}

int GameUtil::GameVersionNumber() {
    return VersionNumber(GameVersion(), "DevelopmentBuild");
}

int GameUtil::BuildVersionNumber() {
    // The two versions have different texts for none: "DevelopmentBuild" would throw here, as
    // "NoBuildVersion" would for the game version.
    return VersionNumber(BuildVersion(), "NoBuildVersion");
}

int GameUtil::APILevel() {
    // Zero stands for "not asked yet". The target level is fixed when the app is packaged, so one
    // trip to Java is enough.
    static int API_LEVEL = 0;
    if (API_LEVEL != 0) return API_LEVEL;
    const auto activity = JavaClass("kiln.device.Player").GetStatic<JavaObject>("currentActivity");
    return API_LEVEL = activity.Call<JavaObject>("getApplicationInfo").ReadField("targetSdkVersion").As<int32_t>();
}

int GameUtil::GetPlatformOsVersion() {
    return ZEPH::Scripts::Android::Utils::AndroidVersion::SDK_INT();
}

std::string GameUtil::ResSVNVersion() {
    return Slots::ResSVNVersion();
}

std::string GameUtil::PlatformStr() {
    // The three editors share one spelling, and a platform without a case of its own is spelled
    // "win64" like the Windows player. A new platform therefore needs its own case before its URLs
    // differ.
    switch (Application::Platform()) {
        case RuntimePlatform::Android: return "android";
        case RuntimePlatform::IPhone: return "ios";
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::MacEditor:
        case RuntimePlatform::LinuxEditor: return "editor";
        default: return "win64";
    }
}

std::string GameUtil::GetSystemLanguage() {
    return SystemInfo::Language();
}

std::string GameUtil::GetClientUID() {
    // The first call draws an id and stores it, and later calls find it and change nothing. An
    // empty stored text counts as no id. The result is read back from the preferences, so the
    // caller gets what they hold.
    if (Preferences::GetString(appUIDSaveKey).empty()) Preferences::SetString(appUIDSaveKey, GetSafeUID());
    return Preferences::GetString(appUIDSaveKey);
}

std::string GameUtil::GetSafeUID() {
    // Seeded by the system: devices that start at about the same time must not draw the same number.
    const auto salt = static_cast<int32_t>(Random().NextBits());
    // The milliseconds give only 0 to 999, so the salt does most to tell ids apart. With 250
    // milliseconds and a salt of -7 the digest is taken of "250-7"; it gives the id its fixed
    // length. Each call draws another id, and only `GetClientUID` keeps one.
    return GetMD5(Format("{0}{1}", DateTime::Local().milliseconds % 1000, salt));
}

std::string GameUtil::GetMD5(std::string_view bytes) {
    // The case matters to whoever compares digests as text: one written in lower case does not
    // equal this one.
    return Md5Hex(bytes, LetterCase::Upper);
}

std::string GameUtil::GetUTC0Time(std::string_view format) {
    return DateTime::Utc().ToString(format);
}

// Streams that already exist keep the locale they were made with, so this has to run before those
// whose output should follow it.
void GameUtil::SetDefaultCulture() {
    // The classic locale has a name, so this sets the C library's locale as well.
    std::locale::global(std::locale::classic());
}

void GameUtil::SetScreenNeverSleep() {
    Screen::SetSleepTimeout(Screen::kNeverSleep);
}

void GameUtil::LoadEngineConfig() {
    try {
        // A package without the resource and one whose resource fails to load end differently. The
        // first gives null here, and the defaults are published. The second throws before the
        // assignment, so `Instance` keeps its earlier value, which is null if nothing was loaded
        // before; readers have to allow for that.
        const auto packaged = LoadBuiltinResource<EngineConfig>(ENGINE_CONFIG_ASSET_PATH);
        EngineConfig::Instance = packaged ? packaged : Make<EngineConfig>();
    } catch (const Error& error) {
        Debugger::LogException(error);
        Debugger::LogError("Load Engine Config Failed! ==============");
    }
}

void GameUtil::RecordResourceUsage(const std::string& path) {
    Slots::RecordResourceUsage(path);
}

void GameUtil::Quit() {
    try {
        // The preferences are saved here because the exit below runs no quit callback that could
        // still do it.
        Preferences::Save();
        // Log lines and commits that are queued would be lost.
        AsyncThreadTask::Shared().WaitUntilIdle();
        // Java's `exit` ends the process with status 0 and does not come back. The handler below
        // is reached only when one of the three steps threw; the function then returns and the
        // game runs on.
        JavaClass("java.lang.System").CallStatic("exit", 0);
    } catch (const std::exception& error) {
        Log::Error("Quit: Has Exception {0}", error);
    }
}

// The properties are given a getter alone, while `UseBundle` is given as the variable itself.
// `GetMD5` and `GetBytesMD5` are two names for one function, since a `string_view` holds text and
// raw bytes alike.
void GameUtil::Describe(Class<GameUtil>& type) {
    type.Summary("Says which kind of build is running, and on what; and holds a few services of the whole process.")
        .Constant("REMOTE_CHANNEL_DEV", REMOTE_CHANNEL_DEV)
        .Doc("The remote channel of development builds.")
        .Constant("REMOTE_CHANNEL_CUSTOM", REMOTE_CHANNEL_CUSTOM)
        .Doc("The remote channel of builds made for one purpose, such as a test.")
        .Constant("REMOTE_CHANNEL_PREPUBLISH", REMOTE_CHANNEL_PREPUBLISH)
        .Doc("The remote channel of builds tried out before release; it counts as a publish channel.")
        .Constant("REMOTE_CHANNEL_PUBLISH", REMOTE_CHANNEL_PUBLISH)
        .Doc("The remote channel of released builds.")
        .Constant("ENGINE_CONFIG_ASSET_PATH", ENGINE_CONFIG_ASSET_PATH)
        .Doc("The name of the built-in resource that holds the `EngineConfig`.")
        .StaticField("UseBundle", &UseBundle)
        .Doc(
            "Whether `require` looks for scripts under the package's paths rather than the data folder; true unless "
            "set.")
        .Static("IsProfileMode", &IsProfileMode)
        .Doc(
            "Whether the build measures its speed: forced by the developer switch, or set in "
            "`GameChannelConfig.ProfileMode`.")
        .Static("IsDevelopMode", &IsDevelopMode)
        .Doc(
            "Whether the build is in develop mode: forced by the developer switch, or a build with no game version "
            "that is not profiling.")
        .Static("IsPublishMode", &IsPublishMode)
        .Doc("Whether the build behaves as a released one: profiling, or on a publish channel with a game version.")
        .Static("IsPublishChannel", &IsPublishChannel)
        .Doc("Whether the remote channel is \"publish\" or \"pre_publish\".")
        .Static("IsDevelopChannel", &IsDevelopChannel)
        .Doc("Whether the remote channel is \"dev\".")
        .Static("IsEditor", &IsEditor)
        .Doc("Always false: the client never runs inside an editor.")
        .Static("IsDevelopBuild", &IsDevelopBuild)
        .Doc("Always false: no build carries the develop build's debugging.")
        .StaticProperty("ZuraZaraveState", &ZuraZaraveState)
        .Doc("Whether the device's developer switch \"debug\" forces develop mode.")
        .StaticProperty("PBWriteToggleState", &PBWriteToggleState)
        .Doc("The device's developer switch \"pbWriteAfterFrameToggle\", which only the scripts give a meaning.")
        .StaticProperty("ForceProfileModeState", &ForceProfileModeState)
        .Doc("Whether the device's developer switch \"forceProfileMode\" forces profiling.")
        .StaticProperty("GameVersion", &GameVersion)
        .Doc("The game's version as the build names it; \"DevelopmentBuild\" for a build that has none.")
        .StaticProperty("GameVersionNumber", &GameVersionNumber)
        .Doc("The game's version as a number; -1 for a build that has none.")
        .StaticProperty("BuildVersion", &BuildVersion)
        .Doc("The build's number as text; \"NoBuildVersion\" for a build that has none.")
        .StaticProperty("BuildVersionNumber", &BuildVersionNumber)
        .Doc("The build's number; -1 for a build that has none.")
        .StaticProperty("RemoteChannel", &RemoteChannel)
        .Doc(
            "The remote channel that the build takes its patches and servers from: \"dev\", \"custom\", "
            "\"pre_publish\" or \"publish\".")
        .StaticProperty("ResSVNVersion", &ResSVNVersion)
        .Doc("The version of the resources now in use, as the patcher reports it; empty before it knows.")
        .StaticProperty("APILevel", &APILevel)
        .Doc("The Android API level that the app was built for.")
        .Static("GetPlatformOsVersion", &GetPlatformOsVersion)
        .Doc("The Android API level of the device.")
        .StaticProperty("PlatformStr", &PlatformStr)
        .Doc("The platform as remote URLs spell it.")
        .Static("GetSystemLanguage", &GetSystemLanguage)
        .Doc("The device's language, by its English name, as in \"French\" or \"ChineseSimplified\".")
        .Static("GetClientUID", &GetClientUID)
        .Doc("An id of this installation, kept in the preferences.")
        .Static("GetSafeUID", &GetSafeUID)
        .Doc("A new random id: 32 hexadecimal digits in upper case.")
        .Static("GetMD5", &GetMD5)
        .Doc("The bytes' MD5 digest, as 32 hexadecimal digits in upper case.", {"bytes"})
        .Static("GetBytesMD5", &GetMD5)
        .Doc("The bytes' MD5 digest, as 32 hexadecimal digits in upper case.", {"bytes"})
        .Static("GetUTC0Time", &GetUTC0Time)
        .Doc("The time now in UTC, written by the pattern: yyyy, MM, dd, HH, mm, ss, fff and the like.", {"format"})
        .Static("SetDefaultCulture", &SetDefaultCulture)
        .Doc(
            "Makes numbers and dates read and print with \".\" and the invariant names, for C and C++ and on every "
            "thread, so that no library's choice of locale reaches Lua's numbers or the texts that the client writes.")
        .Static("SetScreenNeverSleep", &SetScreenNeverSleep)
        .Doc("Keeps the screen from dimming and locking while the game runs.")
        .Static("LoadEngineConfig", &LoadEngineConfig)
        .Doc(
            "Publishes the package's built-in resource, or the defaults when it has none, as `EngineConfig::Instance`. "
            "One that cannot be loaded is logged and changes nothing.")
        .Static("RecordResourceUsage", &RecordResourceUsage)
        .Doc("Counts the resource at that path as used, for the record of which resources the game needs.", {"path"})
        .Static("Quit", &Quit)
        .Doc("Ends the process at once, without the quit callbacks. Returns only after logging why it could not.");
}

KILN_CLASS(GameUtil);

}  // namespace zib
