#include "launcher/zidare.h"

#include "core/config/build_config.h"
#include "core/config/game_util.h"
#include "core/device/native_utility.h"
#include "core/locale/cs_localize.h"
#include "core/log/debugger.h"
#include "core/scripts/core_lib.h"
#include "core/util/utilities.h"
#include "core/web/download_file_util.h"
#include "launcher/go_ahead.h"
#include "launcher/screens/surface_zidare.h"
#include "launcher/screens/surface_zidare_msg_box.h"
#include "launcher/server_setting.h"
#include "launcher/states/check_remote_state.h"
#include "launcher/states/enter_game_state.h"
#include "launcher/states/prepare_first_game_state.h"
#include "launcher/zidare_util.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/device/application.h"
#include "platform/device/preferences.h"
#include "platform/device/settings.h"
#include "platform/reflect/async.h"
#include "platform/reflect/class.h"
#include "platform/scene/world.h"
#include "platform/web/transfer.h"

namespace zib {
namespace {

using kiln::Action;
using kiln::Bind;
using kiln::Log;
using kiln::Preferences;
using kiln::Ref;
using kiln::Routine;

constexpr const char* kResourceVersionKey = "__ZIDARE__GAMERESVER__";
constexpr const char* kApplyingKey = "__ZIDARE__PATCH_APPLY__";
constexpr int kTriesOfMainUrl = 2;

void LogStep(std::string_view step, std::string_view url) {
    Debugger::LogWarningFormat("[AppLoading]Log DetailLoadType={0}:{1}", step, kiln::UrlForLog(url));
}

/// The launcher's texts are its small lists, so that a body that never ends fails early, as a broken list does.
const kiln::Setting<int64_t> kListLimitKilobytes(
    "launcher.listLimitKilobytes", 1024,
    "the longest list that the launcher downloads (\"game_config.json\", \"patch.json\", \"dlc_patch.json\"); a longer "
    "one fails as a broken one does");

uint64_t ListLimit() {
    return static_cast<uint64_t>(std::max<int64_t>(kListLimitKilobytes.Get(), 1)) << 10;
}

/// One try at a text.
struct TextAttempt {
    enum class Outcome { Running, Succeeded, Failed, Stalled };

    Outcome outcome = Outcome::Running;
    std::optional<std::string> text;
    std::string failure;
};

Routine TryText(std::shared_ptr<TextAttempt> attempt, std::string url, float timeOut) {
    using enum TextAttempt::Outcome;
    const auto onEnd = [attempt](const std::optional<std::string>& text, bool ok, int64_t code,
                                 const std::string& error) {
        const bool isAnswer = code >= kiln::kFirstErrorStatus;
        *attempt = {ok ? Succeeded : Failed, text, ok ? "" : isAnswer ? kiln::Format("answered {0}", code) : error};
    };
    const auto onStall = [attempt, timeOut] {
        attempt->outcome = Stalled;
        attempt->failure = kiln::Format("did not answer within {0} seconds", timeOut);
    };
    *attempt = {};
    // Awaited in place, so that the next step follows in the frame in which the answer comes.
    co_await DownloadFileUtil::DownloadTextImpl(url, onEnd, timeOut, onStall, ListLimit());
}

/// Keeps why `text` cannot be read in `failure`.
template <class Record>
Ref<Record> ParseInto(Ref<Record>& cache, const std::string& text, std::string& failure) {
    failure.clear();
    if (text.empty()) return cache;
    try {
        cache = Record::Parse(text);
        return cache;
    } catch (const std::exception& error) {
        Log::Exception(error);
        failure = error.what();
        return nullptr;
    }
}

std::string BaseUrl(const std::string& key) {
    const auto& channel = ServerSetting::Inst().DefaultRemote();
    const std::string* const url = channel ? kiln::FindIn(*channel, key) : nullptr;
    if (!url || url->empty()) return {};
    return url->ends_with('/') ? *url : *url + '/';
}

}  // namespace

void Zidare::OnWake() {
    Utilities::CheckMultipleInst(Inst);
    Inst = this;
}

void Zidare::OnDestroy() {
    kiln::DestroyImmediate(std::exchange(m_CurState, {}));
}

Routine Zidare::ZidareGame() {
    co_await CSLocalize::LoadLocalizeData();
    ChangeState<PrepareFirstGameState>();
    while (m_CurState) {
        m_CurState->UpdateState();
        co_await kiln::NextFrame();
    }
}

void Zidare::SwitchTo(const Ref<ZidareState>& next) {
    LogStep("ChangeState", next->ClassName());
    if (m_CurState) m_CurState->LeaveState(next.Get());
    const Ref<ZidareState> previous = std::exchange(m_CurState, next);
    next->EnterState(previous.Get());
    kiln::DestroyImmediate(previous);
}

Routine Zidare::Fade(float prgsFade, float fadeDuration, Action change) {
    SetZidareLoadingPrgs(1, prgsFade);
    co_await kiln::Seconds(fadeDuration);
    change();
}

void Zidare::Finish() {
    if (m_CurState) m_CurState->LeaveState(nullptr);
    kiln::DestroyImmediate(std::exchange(m_CurState, {}));
}

void Zidare::SetZidareLoadingPrgs(float prgs, float duration) {
    if (const auto screen = SurfaceZidare::Find()) screen->SetPrgs(prgs, duration);
}

void Zidare::SetZidareLoadingRawInfo(const std::string& loadingTxt, float tarPrags, float duration) {
    if (const auto screen = SurfaceZidare::Find()) screen->SetLoadingDesc(loadingTxt);
    SetZidareLoadingPrgs(tarPrags, duration);
}

void Zidare::SetZidareLoadingInfo(const std::string& loadingTxt, float tarPrags, float duration) {
    SetZidareLoadingRawInfo(CSLocalize::localize(loadingTxt), tarPrags, duration);
}

void Zidare::DoFadeZidareUI() {
    if (const auto root = kiln::World::Find(Surface::kRootName)) root->SetActive(false);
}

void Zidare::PopupQuickMsgBox(const std::string& title, const std::string& content, const std::string& ok,
                              const std::string& cancel, Action okAction, Action cancelAction) {
    SurfaceZidareMsgBox::PopQuickMsgBox(title, CSLocalize::localize(content), CSLocalize::localize(ok),
                                        CSLocalize::localize(cancel), std::move(okAction), std::move(cancelAction));
}

void Zidare::PopupOrQuit(const std::string& content, const std::string& cancel, Action okAction) {
    PopupQuickMsgBox("", content, "OK", cancel, std::move(okAction), Bind(this, &Zidare::Quit));
}

void Zidare::PopNetworkTimeoutMsg(Action ok, Action cancel) {
    if (!cancel) cancel = Bind(this, &Zidare::EnterGameUnlessHalfPatched);
    // In this box alone, the labels and their actions stand in each other's slots.
    PopupQuickMsgBox("", "ZIDARE_NETWORK_BAD", "CANCEL", "OK", std::move(cancel), std::move(ok));
}

void Zidare::PopupMustPatchGameMsg() {
    PopupOrQuit("ZIDARE_MUST_BE_PATCH", "PATCH_WND_BTN_EXIT", ChangeStateAction<CheckRemoteState>());
}

void Zidare::PopupResetGameDataMsgBox() {
    CoreLib::core_CloseFilePack();
    PopupOrQuit("LAUNCH_PATCH_GAME_DATA_ERROR", "CANCEL", Bind(this, [](Zidare& self) {
                    kiln::Guarded([] { kiln::RemoveFile(ZidareUtil::PatchVerFileFullPath()); });
                    kiln::Guarded([] { kiln::RemoveFile(ZidareUtil::GameVerFileFullPath()); });
                    self.ChangeState<PrepareFirstGameState>();
                }));
}

void Zidare::EnterGameUnlessHalfPatched() {
    if (hasUnfinishPatchGameOp()) return PopupMustPatchGameMsg();
    ChangeState<EnterGameState>();
}

void Zidare::WaitAndHintDiskRequire(int32_t requireSize, Action ok) {
    const int32_t free = NativeUtility::GetFreeDiskSpace();
    if (free >= requireSize) return ok();
    Debugger::LogErrorFormat("[Zidare]not enough space! require={0}MB, free={1}MB", requireSize, free);
    PopupOrQuit("LAUNCH_NOT_ENOUGH_SPACE", "PATCH_WND_BTN_EXIT",
                Bind(this, [requireSize, ok](Zidare& self) { self.WaitAndHintDiskRequire(requireSize, ok); }));
}

Routine Zidare::WaitDiskFreeEnough(int32_t requireSize) {
    const GoAhead enough;
    WaitAndHintDiskRequire(requireSize, enough);
    co_await enough;
}

Routine Zidare::DownloadTextFileCoroutineInner(std::string url, std::string backupUrl, TextCallback action,
                                               float timeOut, Action onTimeout) {
    using enum TextAttempt::Outcome;
    const auto attempt = std::make_shared<TextAttempt>();
    bool isTimeOut = false;
    LogStep("Download_start", url);
    for (int tries = 0; tries < kTriesOfMainUrl && !url.empty() && attempt->outcome != Succeeded; ++tries) {
        co_await TryText(attempt, url, timeOut);
        isTimeOut = attempt->outcome == Stalled || (isTimeOut && attempt->outcome == Failed);
    }
    // Even without a server to ask, the answer comes later.
    if (url.empty()) co_await kiln::NextFrame();

    const bool needsBackup = attempt->outcome != Succeeded && !backupUrl.empty();
    if (needsBackup) {
        LogStep("Download_start_backup", backupUrl);
        co_await TryText(attempt, backupUrl, timeOut);
        isTimeOut = attempt->outcome == Stalled;
    }
    const std::string& lastUrl = needsBackup ? backupUrl : url;
    m_LastTextUrl = kiln::UrlForLog(lastUrl);
    m_LastTextFailure = attempt->outcome == Succeeded || lastUrl.empty()
                            ? ""
                            : kiln::Format("{0}: {1}", kiln::UrlForLog(lastUrl), attempt->failure);
    if (isTimeOut) {
        if (!needsBackup) LogStep("Download_timeout", url);
        if (needsBackup && onTimeout) LogStep("Download_timeout_backup", backupUrl);
        if (onTimeout) onTimeout();
    } else {
        LogStep(needsBackup ? "Download_end_backup" : "Download_end", needsBackup ? backupUrl : url);
        if (action) action(attempt->outcome == Succeeded, attempt->text);
    }
}

kiln::RoutineHandle Zidare::DownloadTextFileCoroutine(std::string url, std::string backupUrl, TextCallback action,
                                                      float timeOut, Action onTimeout) {
    return StartRoutine(DownloadTextFileCoroutineInner(std::move(url), std::move(backupUrl), std::move(action), timeOut,
                                                       std::move(onTimeout)));
}

std::string Zidare::GetRemoteUrl(const std::string& contentPath) const {
    const std::string base = BaseUrl("remote_url");
    return base.empty() ? base : base + contentPath;
}

std::string Zidare::GetBackupRemoteUrl() const {
    return BaseUrl("backup_remote_url");
}

std::string Zidare::FormatPlatformUrl(const std::string& url, const std::string& contentPath) const {
    return url.empty() ? url : kiln::Format("{0}{1}/{2}", url, GameUtil::PlatformStr(), contentPath);
}

std::string Zidare::FormatPatchPlatformUrl(const std::string& url, const std::string& contentPath) const {
    return FormatPlatformUrl(url, kiln::Format("{0}/pub_patch/{1}", CClientVersion::g_VersionInfo, contentPath));
}

std::string Zidare::GetRemotePlatformUrl(const std::string& contentPath) const {
    return FormatPlatformUrl(GetRemoteUrl(), contentPath);
}

std::string Zidare::GetBackupRemotePlatformUrl(const std::string& contentPath) const {
    return FormatPlatformUrl(GetBackupRemoteUrl(), contentPath);
}

std::string Zidare::GetPatchPlatformUrl(const std::string& filePath) const {
    return FormatPatchPlatformUrl(GetRemoteUrl(), filePath);
}

std::string Zidare::GetBackupPatchPlatformUrl(const std::string& filePath) const {
    return FormatPatchPlatformUrl(GetBackupRemoteUrl(), filePath);
}

Ref<RemoteGameConfig> Zidare::ParserRemoteConfig(const std::string& txt) {
    return ParseInto(m_RemoteConfig, txt, m_LastParseFailure);
}

Ref<PatchListConfig> Zidare::ParserPatchListConfig(const std::string& txt) {
    return ParseInto(m_PatchListConfig, txt, m_LastParseFailure);
}

std::string Zidare::resSvnVersion() {
    if (!m_ResSvnVersion) m_ResSvnVersion = Preferences::GetString(kResourceVersionKey, CClientVersion::g_VersionInfo);
    Log::Info("[version] get resSvnVersion, m_ResSvnVersion:{0}", m_ResSvnVersion);
    return *m_ResSvnVersion;
}

void Zidare::SetResSvnVersion(const std::string& version) {
    m_ResSvnVersion = version;
    Log::Info("[version] set resSvnVersion, m_ResSvnVersion:{0}", version);
    Preferences::SetString(kResourceVersionKey, version);
    Preferences::Save();
}

bool Zidare::hasUnfinishPatchGameOp() const {
    return Preferences::GetInt(kApplyingKey) == 1;
}

void Zidare::SetHasUnfinishPatchGameOp(bool isUnfinished) {
    Preferences::SetInt(kApplyingKey, isUnfinished ? 1 : 0);
    Preferences::Save();
}

void Zidare::SetAppStatus(ZidareUpdateStatus status) {
    appStatus = status == ZidareUpdateStatus::OFFLINE       ? AppStatus::APP_OFFLINE
                : status == ZidareUpdateStatus::SANDBOX_APP ? AppStatus::APP_SANDBOX
                                                            : AppStatus::APP_ONLINE;
}

void Zidare::StartEnterGame() {
    m_BiEnterGameItem = kiln::Make<BILoadingItem>(BITypeDefine::ENTER_GAME);
}

void Zidare::LuaException(const std::string& except) {
    if (m_BiEnterGameItem) m_BiEnterGameItem->Commit(false, kiln::Format("enter game found exception:{0}", except));
}

void Zidare::Quit() {
    // `GameUtil::Quit` ends the process with the status of success, which a start that was given up is not.
    if (m_CurState) return kiln::Application::Quit();
    GameUtil::Quit();
}

Routine Zidare::SafeQuit() {
    co_await kiln::EndOfFrame();
    Quit();
}

void Zidare::Describe(kiln::Class<Zidare>& type) {
    type.Summary(
            "The launcher: a state machine that brings the installed data up to date before any script runs, and the "
            "services that its states share with the content packs. It stands in the boot scene, and stays for the "
            "whole run.")
        .StaticProperty("Inst", [] { return Inst; })
        .Doc("The launcher, once it has woken; nil before.")
        .StoredField("DownloadFileTimeout", &Zidare::DownloadFileTimeout)
        .Doc(
            "In seconds: the time that each try at a list may take, and the window of every file download's "
            "`StallWatch`.")
        .Property(
            "MinTimeoutDownloadBytes", [](Zidare&) { return DownloadFileUtil::MinTimeoutDownloadBytes; },
            [](Zidare&, uint64_t bytes) { DownloadFileUtil::MinTimeoutDownloadBytes = bytes; })
        .Doc(
            "A download that gains no more than this many bytes in a window of `DownloadFileTimeout` seconds has "
            "stalled.")
        .Property("DebugDownloadByteSize", [](Zidare&) { return DownloadFileUtil::DebugDownloadByteSize; })
        .Doc("The byte count of the download that was last looked at, for the loading screen.")
        .StoredField("SplashShowTime", &Zidare::SplashShowTime)
        .Doc("The least time that the splash screen shows, in seconds.")
        .Field("isOfflineLogin", &Zidare::m_IsOfflineLogin)
        .Doc("The remote check fell back to the packaged configuration.")
        .Field("appStatus", &Zidare::appStatus)
        .Doc("Where the launcher stands, an `AppStatus`: online, in the store's sandbox, or offline.")
        .Field("m_PatchListConfig", &Zidare::m_PatchListConfig)
        .Doc("The patch list last read; nil before one is.")
        .Field("m_RemoteConfig", &Zidare::m_RemoteConfig)
        .Doc("The remote configuration last read; nil before one is.")
        .Field("biEnterGameItem", &Zidare::m_BiEnterGameItem)
        .Doc("The timing of entering the game that `StartEnterGame` began; nil before.")
        .Property("resSvnVersion", &Zidare::resSvnVersion, &Zidare::SetResSvnVersion)
        .Doc("The build number of the packaged data, or what the last patch made of it.")
        .Property("hasUnfinishPatchGameOp", &Zidare::hasUnfinishPatchGameOp, &Zidare::SetHasUnfinishPatchGameOp)
        .Doc(
            "True from the start of applying a patch until it has succeeded or the data is copied anew; outlasts the "
            "run.")
        .Method("SetAppStatus", &Zidare::SetAppStatus)
        .Doc("Sets `appStatus` from the outcome of a check: offline, the sandbox, or else online.", {"status"})
        .Method("LuaException", &Zidare::LuaException)
        .Doc("Reports to analytics that the scripts failed to enter the game.", {"except"})
        .Method("LuaSafeQuit", [](Zidare& self) { self.StartRoutine(self.SafeQuit()); })
        .Doc("Quits at the end of the frame.")
        .Method("Quit", &Zidare::Quit)
        .Doc("Saves the preferences and ends the process: at once, or while a state is at work, with this frame.")
        .Method("StartEnterGame", &Zidare::StartEnterGame)
        .Doc("Starts timing the entry into the game, which the scripts' failure or success ends.")
        .Static("DoFadeZidareUI", &DoFadeZidareUI)
        .Doc("Hides the boot screens.")
        .Method("SetZidareLoadingPrgs", &Zidare::SetZidareLoadingPrgs)
        .Doc("Moves the loading bar to `prgs`, from 0 to 1, in steps of `duration` seconds.", {"prgs", "duration"})
        .Method("SetZidareLoadingRawInfo", &Zidare::SetZidareLoadingRawInfo)
        .Doc("Shows the text as it is under the loading bar, and moves the bar to `tarPrags`.",
             {"loadingTxt", "tarPrags", "duration"})
        .Method("SetZidareLoadingInfo", &Zidare::SetZidareLoadingInfo)
        .Doc("`loadingTxt` is a localization key.", {"loadingTxt", "tarPrags", "duration"})
        .Method("PopupQuickMsgBox", &Zidare::PopupQuickMsgBox, {nullptr, nullptr})
        .Doc("The content and the buttons' labels are localization keys.",
             {"title", "content", "ok", "cancel", "okAction", "cancelAction"})
        .Method("PopNetworkTimeoutMsg", &Zidare::PopNetworkTimeoutMsg, {nullptr, nullptr})
        .Doc("Without `cancel`, that button goes on without the network, if the script pack allows.", {"ok", "cancel"})
        .Method("WaitAndHintDiskRequire", &Zidare::WaitAndHintDiskRequire)
        .Doc("Calls `ok` once that many megabytes are free, asking the user for them if need be.",
             {"requireSize", "ok"})
        .Method("DownloadTextFileCoroutine", &Zidare::DownloadTextFileCoroutine, {nullptr})
        .Doc("Downloads a text: `url` twice, then `backupUrl` unless it is empty; `action(ok, text)` has the outcome.",
             {"url", "backupUrl", "action", "timeOut", "onTimeout"})
        .Method("ParserRemoteConfig", &Zidare::ParserRemoteConfig)
        .Doc(
            "Reads the remote configuration's JSON and keeps it; the empty text gives the last one, and one that does "
            "not parse nil.",
            {"txt"})
        .Method("ParserPatchListConfig", &Zidare::ParserPatchListConfig)
        .Doc(
            "Reads the patch list's JSON and keeps it; the empty text gives the last one, and one that does not parse "
            "nil.",
            {"txt"})
        .Method("GetRemoteUrl", &Zidare::GetRemoteUrl, {""})
        .Doc("The channel's remote server, ending in \"/\", followed by the path; empty when the channel names none.",
             {"contentPath"})
        .Method("GetBackupRemoteUrl", &Zidare::GetBackupRemoteUrl)
        .Doc("The channel's backup remote server, ending in \"/\"; empty when the channel names none.")
        .Method("FormatPlatformUrl", &Zidare::FormatPlatformUrl)
        .Doc("The URL followed by the platform's name, a slash and the path; empty for an empty URL.",
             {"url", "contentPath"})
        .Method("FormatPatchPlatformUrl", &Zidare::FormatPatchPlatformUrl)
        .Doc("The URL of a patch file below the server: the platform, the game version, \"pub_patch\" and the path.",
             {"url", "contentPath"})
        .Method("GetRemotePlatformUrl", &Zidare::GetRemotePlatformUrl)
        .Doc("The path on the remote server below the platform's folder; empty when the channel names no server.",
             {"contentPath"})
        .Method("GetBackupRemotePlatformUrl", &Zidare::GetBackupRemotePlatformUrl)
        .Doc("The path on the backup remote server below the platform's folder; empty when the channel names none.",
             {"contentPath"})
        .Method("GetPatchPlatformUrl", &Zidare::GetPatchPlatformUrl)
        .Doc("The patch file's URL on the remote server; empty when the channel names no server.", {"filePath"})
        .Method("GetBackupPatchPlatformUrl", &Zidare::GetBackupPatchPlatformUrl)
        .Doc("The patch file's URL on the backup remote server; empty when the channel names none.", {"filePath"});
}
KILN_CLASS(Zidare, kiln::Behaviour);
KILN_ENUM(Zidare::AppStatus, APP_ONLINE, APP_SANDBOX, APP_OFFLINE);
KILN_ENUM_SUMMARY(Zidare::AppStatus, "Where the launcher stands.",
                  "APP_ONLINE: The app plays on the live servers; what every check outcome but the two below gives.",
                  "APP_SANDBOX: The app is a version under review and plays on the review servers.",
                  "APP_OFFLINE: The version check found no usable answer.");
KILN_ENUM(BIZidareType, DL_GAMEVER_FILE, DL_UPDATEVER_FILE, DL_DOWNLOAD_PATCH, APPLY_PATCH, CLAC_PATCH_MD5);
KILN_ENUM_SUMMARY(BIZidareType, "The launcher's steps, as the analytics service knows them.",
                  "DL_GAMEVER_FILE: The download of the app-version file, timed from the check's start to its outcome.",
                  "DL_UPDATEVER_FILE: The download of the hot patches' list and its outcome.",
                  "DL_DOWNLOAD_PATCH: The download of one patch file.",
                  "APPLY_PATCH: The applying of the downloaded patches.",
                  "CLAC_PATCH_MD5: The check of a downloaded patch's checksum.");
KILN_ENUM(ZidareUpdateStatus, OFFLINE, FORCE_UPDATE_APP, CUR_ONLINE_APP, SANDBOX_APP, NEED_HOT_UPDATE, CUR_NEWEST_RES,
          TIMEOUT);
KILN_ENUM_SUMMARY(
    ZidareUpdateStatus, "The outcome of the app-version check or of the hot-update check.",
    "OFFLINE: The check's file could not be had or read; the game starts on what is installed, unless a patch was left "
    "half applied.",
    "FORCE_UPDATE_APP: The app is older than the server's version; the player is asked to update it from the store.",
    "CUR_ONLINE_APP: The app's version is current; the hot-patch check follows.",
    "SANDBOX_APP: The app is a version under review; it goes to the game on the review servers, with no patch check.",
    "NEED_HOT_UPDATE: A newer patch exists; the launcher downloads and applies it.",
    "CUR_NEWEST_RES: The installed resources are the newest; the game starts.",
    "TIMEOUT: The check's download stalled; the player is offered to try again.");

}  // namespace zib
