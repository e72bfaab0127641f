/*
 * Runs the two start-up checks that decide whether the app may go on, must be replaced or needs
 * patches. Each check downloads a small JSON text through the shared `Zidare::Inst`, which has to
 * exist by then, and a judge function turns the text into one status for the callback. The app
 * check also writes the chosen servers into `ServerSetting`, and for a review build into
 * `GameChannelConfig`. The patch check compares a number on disk with the downloaded list and
 * changes no settings. An empty text stands for a failed download in both judges.
 */
#include "launcher/zidare_util.h"

#include "core/analytics/device_custom.h"
#include "core/config/build_config.h"
#include "core/config/game_util.h"
#include "core/log/debugger.h"
#include "core/slots.h"
#include "launcher/server_setting.h"
#include "launcher/zidare.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/device/application.h"
#include "platform/reflect/class.h"

namespace zib {
namespace {

using enum ZidareUpdateStatus;
using Step = DeviceLoadType;

// Hands the status through unchanged, so that a single return both records the device step and
// gives the result.
ZidareUpdateStatus Noting(Step step, ZidareUpdateStatus status) {
    DeviceCustom::Instance().SetDeviceState(step);
    return status;
}

// Records no device step, unlike the other outcomes. A debug build and a released one both end as
// `CUR_ONLINE_APP` here and differ only in the servers passed in.
ZidareUpdateStatus PlayOn(const TextPairs& servers, std::string_view why) {
    Debugger::Log(why);
    ServerSetting::Inst().defaultRemoteServer = servers;
    return CUR_ONLINE_APP;
}

ZidareUpdateStatus GoToReview(const RemoteGameConfig& config) {
    Debugger::LogFormat("进审核服: {0}", GameChannelConfig::CheckServerList);
    ServerSetting::Inst().defaultRemoteServer = config.test;
    // Without a review list, the server id and the default list keep their earlier values, and
    // only the remote server changes. The two are replaced together, so that the id goes with the
    // list in use.
    if (!GameChannelConfig::CheckServerList.empty()) {
        GameChannelConfig::ServerId = GameChannelConfig::CheckSerVerId;
        GameChannelConfig::DefaultServerList = GameChannelConfig::CheckServerList;
    }
    return Noting(Step::eSandBox, SANDBOX_APP);
}

// With a configured version of 105, app 104 must be replaced, app 105 plays on the official
// servers whatever `checkStatus` says, and for app 106 `checkStatus` decides.
ZidareUpdateStatus CompareAppWith(const RemoteGameConfig& config) {
    const int32_t app = GameUtil::GameVersionNumber();
    // This has to come first: `kNoVersion` marks a build without a number, and the comparisons
    // below would take it for a real version.
    if (app == GameUtil::kNoVersion) return PlayOn(config.test, "调试模式");
    if (app == config.game_version) return PlayOn(config.official, "进正式服 - 2");
    if (app < config.game_version) {
        Debugger::Log("需要强更");
        return Noting(Step::eForceUpdate, FORCE_UPDATE_APP);
    }
    if (config.checkStatus == RemoteGameConfig::kReleased) return PlayOn(config.official, "进正式服 - 1");
    // A status that is neither released nor in review counts as an unusable configuration. The
    // bare `OFFLINE` is recorded by `JudgeApp`.
    return config.checkStatus == RemoteGameConfig::kInReview ? GoToReview(config) : OFFLINE;
}

ZidareUpdateStatus JudgeApp(const std::string& text) {
    if (text.empty()) return Noting(Step::eOfflineOnForceUpdate, OFFLINE);
    const auto config = Zidare::Inst->ParserRemoteConfig(text);
    const ZidareUpdateStatus status = config ? CompareAppWith(*config) : OFFLINE;
    // Logged after the comparison, because `GoToReview` may just have replaced this list.
    Debugger::LogFormat("当前服务器地址为:{0}", GameChannelConfig::DefaultServerList);
    // `CompareAppWith` returns `OFFLINE` without a device step, as does an unreadable
    // configuration, so both are recorded here, once. The other statuses have been dealt with
    // already and pass through.
    return status == OFFLINE ? Noting(Step::eOfflineOnForceUpdate, OFFLINE) : status;
}

ZidareUpdateStatus JudgePatches(const std::string& text) {
    // A build without a version number takes no patches unless the slot allows it. The downloaded
    // text is then not even parsed, so a failed download does not matter either.
    if (GameUtil::GameVersionNumber() == GameUtil::kNoVersion && !Slots::PatchesDevelopmentBuild()) {
        return Noting(Step::eNoNeedHotUpdate, CUR_NEWEST_RES);
    }
    const Zidare& zidare = *Zidare::Inst;
    const auto list = text.empty() ? nullptr : Zidare::Inst->ParserPatchListConfig(text);
    // Tells a text that arrived but could not be parsed from one that never arrived. An empty text
    // with no recorded failure logs nothing, but still ends as offline below.
    if (!list && !text.empty()) {
        kiln::Log::Notice("The hot patches failed: the list from {0} cannot be read: {1}", zidare.LastTextUrl(),
                          zidare.LastParseFailure());
    } else if (!list && !zidare.LastTextFailure().empty()) {
        kiln::Log::Notice("The hot patches failed: {0}", zidare.LastTextFailure());
    }
    if (!list) return Noting(Step::eOfflineOnHotUpdate, OFFLINE);
    const auto installed = ZidareUtil::InstalledPatchVersion();
    // An unreadable version is not taken as 0, which would ask for an update; the check ends as
    // offline instead.
    if (!installed) {
        kiln::Log::Error("cannot read a version from \"{0}\"", ZidareUtil::PatchVerFileFullPath());
        return Noting(Step::eOfflineOnHotUpdate, OFFLINE);
    }
    // With 8 in the list, an installed 7 needs the update, while 8 and 9 both count as newest, so
    // a lower number on the server never causes a downgrade.
    return *installed < list->ver ? Noting(Step::eNeedHotUpdate, NEED_HOT_UPDATE)
                                  : Noting(Step::eNoNeedHotUpdate, CUR_NEWEST_RES);
}

}  // namespace

// A stalled download reports `TIMEOUT` to the callback only; `SetAppStatus` is called just for a
// judged text.
void ZidareUtil::CheckAppUpdate(StatusCallback cb, float timeout) {
    constexpr const char* kFile = "game_config.json";
    // The success flag is ignored, since a missing text becomes an empty one, which `JudgeApp`
    // takes as offline. The callback is captured by value because it is needed after this method
    // has returned.
    const auto onText = [cb](bool, const std::optional<std::string>& text) {
        const ZidareUpdateStatus status = JudgeApp(text.value_or(""));
        // Set before the callback runs, so that the callback can already rely on it.
        Zidare::Inst->SetAppStatus(status);
        cb(status);
    };
    Zidare& zidare = *Zidare::Inst;
    zidare.DownloadTextFileCoroutine(zidare.GetRemotePlatformUrl(kFile), zidare.GetBackupRemotePlatformUrl(kFile),
                                     onText, timeout, [cb] { cb(Noting(Step::eCheckForceUpdateTimeout, TIMEOUT)); });
}

void ZidareUtil::CheckHotUpdate(StatusCallback cb, float timeout) {
    constexpr const char* kFile = "patch.json";
    // Recorded before the download starts, so a check that stalls still leaves its beginning on
    // record.
    DeviceCustom::Instance().SetDeviceState(Step::eBeginCheckHotUpdate);
    const auto onText = [cb](bool, const std::optional<std::string>& text) { cb(JudgePatches(text.value_or(""))); };
    Zidare& zidare = *Zidare::Inst;
    zidare.DownloadTextFileCoroutine(zidare.GetPatchPlatformUrl(kFile), zidare.GetBackupPatchPlatformUrl(kFile), onText,
                                     timeout, [cb] { cb(Noting(Step::eCheckHotUpdateTimeout, TIMEOUT)); });
}

bool ZidareUtil::CanSkipUpdateCheck() {
    const std::string& directory = kiln::Application::PersistentDataPath();
    // The publish switch file wins over the debug one. With neither file present, the build's
    // publish mode decides.
    if (kiln::FileExists(directory + "/publish.sw")) return false;
    return kiln::FileExists(directory + "/debug.sw") || !GameUtil::IsPublishMode();
}

std::optional<int32_t> ZidareUtil::InstalledPatchVersion() {
    // A missing file is read as an empty text, which holds no number, so callers cannot tell it
    // from a damaged one.
    return kiln::ParseNumber<int32_t>(kiln::TryReadFile(PatchVerFileFullPath()).value_or(""));
}

// The quoted names are separate from the C++ ones: renaming a member here does not rename what is
// registered. The parameter names in braces follow the order of the method's signature.
void ZidareUtil::Describe(kiln::Class<ZidareUtil>& type) {
    type.Summary(
            "The launcher's paths, and its two checks against the configuration server. A check calls back once, on a "
            "later frame; `timeout` is the stall window of its download, in seconds.")
        .Constant("patchDir", patchDir)
        .Doc("The folder of hot patches, below the persistent data path.")
        .Constant("patchVerFileName", patchVerFileName)
        .Doc("The file, in the patch folder, that holds the installed patch version.")
        .Constant("packageDir", packageDir)
        .Doc("The folder of the script pack.")
        .Constant("patchPackageDir", patchPackageDir)
        .Doc("The folder of the patched script pack, below the persistent data path.")
        .Constant("verFileName", verFileName)
        .Doc("The file that holds the game version that the installed data was copied for.")
        .StaticProperty("BasePersistentDataPath", &BasePersistentDataPath)
        .Doc("The persistent data path; on the Windows player, \"LocalData\" among the streaming assets.")
        .StaticProperty("ZidarePatchFullDir", &ZidarePatchFullDir)
        .Doc("The folder of hot patches.")
        .StaticProperty("PatchVerFileFullPath", &PatchVerFileFullPath)
        .Doc("The file that holds the installed patch version.")
        .StaticProperty("PatchPackageFullDir", &PatchPackageFullDir)
        .Doc("The folder of the patched script pack.")
        .StaticProperty("GameVerFileFullPath", &GameVerFileFullPath)
        .Doc("The file that holds the game version that the installed data was copied for.")
        .StaticProperty("ZidareTmpFullDir", &ZidareTmpFullDir)
        .Doc("The launcher's folder of temporary files.")
        .StaticProperty("ZidarePatchTempFullDir", &ZidarePatchTempFullDir)
        .Doc("The folder where patches are downloaded before they are applied.")
        .Static("CanSkipUpdateCheck", &CanSkipUpdateCheck)
        .Doc("Whether the user may go past a forced update.")
        .Static("CheckAppUpdate", &CheckAppUpdate)
        .Doc("Compares the app's version with \"game_config.json\", and chooses the game servers.", {"cb", "timeout"})
        .Static("CheckHotUpdate", &CheckHotUpdate)
        .Doc("Compares the installed patch version with \"patch.json\".", {"cb", "timeout"});
}
KILN_CLASS(ZidareUtil);

}  // namespace zib
