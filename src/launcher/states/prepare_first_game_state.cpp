/*
 * Makes the packaged files usable on the device before the remote check. Prepare first unpacks the
 * asset pack, unless a marker file names the current build, then CheckCopyFirstAsset tests the
 * installed patch directory and has it rebuilt from the package when it is missing, damaged or
 * older than the build. Markers and version files carry the state from one start to the next, so
 * the order in which they are removed and written decides what an interrupted start repeats.
 * Success leads to CheckRemoteState, failure to a question that offers this state again.
 */
#include "launcher/states/prepare_first_game_state.h"

#include "core/analytics/device_custom.h"
#include "core/config/build_config.h"
#include "core/device/native_utility.h"
#include "core/events/event_post_manager.h"
#include "core/files/file_copy_task.h"
#include "core/files/file_util.h"
#include "core/log/debugger.h"
#include "core/scripts/core_lib.h"
#include "launcher/content_packs/dlc_core.h"
#include "launcher/states/check_remote_state.h"
#include "launcher/states/extraction.h"
#include "launcher/zidare.h"
#include "launcher/zidare_util.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/pending_work.h"
#include "resources/bundles/asset_bundle_route.h"

namespace zib {
namespace {

using kiln::Log;
using kiln::Routine;

// Megabytes.
constexpr int32_t PREPARE_MIN_FREEDISK = 200;
// Added to PREPARE_MIN_FREEDISK before an extraction, which therefore waits for 400 megabytes.
constexpr int32_t EXTRACT_AAB_MIN_FREEDISK = 200;

constexpr float kBarStep = 0.1f;

/// Holds the number of the build whose asset pack was last unpacked whole.
std::string MarkerPath() {
    // The marker lies inside the directory that it describes, so deleting the assets deletes it
    // too.
    return NativeUtility::GetInternalPath() + "/assets/Version.txt";
}

void Post(const std::string& event, std::initializer_list<kiln::TableEntry> fields = {}) {
    const kiln::Table body = EventPostManager::Inst().GetCacheDict();
    for (const auto& [key, value] : fields) body.Set(key, value);
    EventPostManager::Inst().RequestWriteClientPlayerEventForCSharp(event, body);
}

// The marker must equal the build number exactly, character for character: a marker of 1200 under
// build 1201 means unpacking again, and so does a missing file. It is not compared as a number, so
// an older build also unpacks again.
bool IsMarkerCurrent(const std::string& path) {
    const std::string& build = CClientVersion::g_BuildVersion;
    const auto marker = kiln::TryReadFile(path);
    if (!marker) {
        Debugger::LogFormat("!!! NeedExtractAABResources file not exist: {0}", path);
        Post("client_app_check_abb_extract_file_not_exist");
        return false;
    }
    Post("client_app_check_abb_extract_fileexist_begin");
    Debugger::LogFormat("!!! NeedExtractAABResources file exist version: {0} version: {1} vs {2}", path, marker, build);
    Post("client_app_check_abb_extract_read_version",
         {{"versionPath", path}, {"version", *marker}, {"VersionInfo", build}});
    Post("client_app_check_abb_extract_fileexist_end");
    return marker == build;
}

bool NeedExtractAABResources() {
    Post("client_app_check_abb_extract_start");
    const std::string path = MarkerPath();
    Debugger::LogFormat("!!! NeedExtractAABResources versionPath: {0}", path);
    Post("client_app_check_abb_extract_step1",
         {{"versionPath", path}, {"versionInfo", CClientVersion::g_BuildVersion}});
    // Stays true for a development build, which unpacks on each start without looking at the
    // marker.
    bool isNeeded = true;
    if (CClientVersion::g_VersionInfo == "DevelopmentBuild") {
        Debugger::LogFormat("!!! NeedExtractAABResources for DevelopmentBuild, versionInfo: {0}",
                            CClientVersion::g_BuildVersion);
        Post("client_app_check_abb_extract_development");
    } else {
        Post("client_app_check_abb_extract_step2_begin");
        isNeeded = !IsMarkerCurrent(path);
        Post("client_app_check_abb_extract_step2_end");
    }
    Post("client_app_check_abb_extract_end", {{"versionChanged", isNeeded}});
    return isNeeded;
}

/// Someone who has just packed an edit would otherwise wonder why it does not show.
void NoteWhatIsKept(const std::string& scripts, const std::string& assets) {
    if (scripts.empty() && assets.empty()) return;
    // With one name empty, joining the two yields the other; " and " is needed only when both are
    // kept.
    const std::string kept = scripts.empty() || assets.empty() ? scripts + assets : scripts + " and " + assets;
    Log::Notice(
        "Runs what an earlier start of build {0} put into {1}; a package of the same build number made since is "
        "not read until that is removed",
        CClientVersion::g_BuildVersion, kept);
}

DeviceLoadState StateOf(bool isTrue) {
    return isTrue ? DeviceLoadState::eTrue : DeviceLoadState::eFalse;
}

bool IsGameVerMatch() {
    // A file that cannot be read gives no value, which equals no version and so counts as a
    // mismatch.
    return kiln::TryReadFile(ZidareUtil::GameVerFileFullPath()) == CClientVersion::g_VersionInfo;
}

// All three must hold: a patch version is recorded, the package is valid, and the files belong to
// this game version. One failure makes CheckCopyFirstAsset rebuild the directory.
bool IsPatchDirectoryUsable() {
    return kiln::FileExists(ZidareUtil::PatchVerFileFullPath()) &&
           CoreFilePack::CheckPackageValid(ZidareUtil::PatchPackageFullDir()) && IsGameVerMatch();
}

/// Whether the installed patch version is at least the packaged one.
bool CheckPatchVerMatch(const std::string& packagedText) {
    // Text that is no number becomes 0, which is refused below, so an unreadable packaged version
    // leads to a new copy rather than a false match. With 5 packaged, an installed 5 or 7 passes
    // and 4 does not.
    const int32_t packaged = kiln::ParseNumber<int32_t>(packagedText).value_or(0);
    const auto installed = ZidareUtil::InstalledPatchVersion();
    if (packaged <= 0 || !installed) return false;
    Log::Info("[version] CheckPatchVerMatch,innerPatchVer:{0}, curPatchVer:{1}", packaged, installed);
    return *installed >= packaged;
}

/// A failure costs only the content packs.
bool MovePacks(void (*move)(), std::string_view failure) {
    // The exception ends here, so the copy goes on without the packs; the result tells
    // CopyFirstAsset whether there is a backup to restore.
    try {
        move();
        return true;
    } catch (const std::exception& error) {
        Debugger::LogErrorFormat("{0}{1}", failure, error);
        return false;
    }
}

kiln::Ref<FileCopyTask> StartCopy() {
    // The two lists are matched by index, so an entry added to one needs its partner at the same
    // place in the other. The version file keeps its name, the patch version moves under the patch
    // directory, and the packs change from the package directory to the patch package directory.
    std::vector<std::string> from{ZidareUtil::verFileName, ZidareUtil::patchVerFileName};
    std::vector<std::string> to{from[0], kiln::Format("{0}/{1}", ZidareUtil::patchDir, from[1])};
    for (const std::string_view pack : CoreFilePack::PackNameList) {
        const std::string file = CoreFilePack::GetPackFileName(pack);
        from.push_back(kiln::Format("{0}/{1}", ZidareUtil::packageDir, file));
        to.push_back(kiln::Format("{0}/{1}", ZidareUtil::patchPackageDir, file));
    }
    const auto task = kiln::Make<FileCopyTask>();
    task->DoCopy(from, to);
    return task;
}

}  // namespace

// The extraction comes first and may fail without ending the routine: errors from Unpack are
// logged, and the copy check follows either way.
Routine PrepareFirstGameState::Prepare() {
    m_Zidare.SetZidareLoadingInfo("LAUNCH_EXTRACT_AAB_RES", 0, 0);
    const bool needsExtraction = NeedExtractAABResources();
    DeviceCustom::Instance().SetDeviceState(DeviceLoadType::eCheckExtractAAB, StateOf(needsExtraction));
    m_HasExtracted = needsExtraction;
    if (needsExtraction) co_await ExtractAABResources();
    co_await CheckCopyFirstAsset();
}

Routine PrepareFirstGameState::ExtractAABResources() {
    co_await kiln::NextFrame();
    Debugger::LogFormat("!!! internal free size: {0}", NativeUtility::GetFreeDiskSpace());
    // Room for the extraction, and for the copy that follows.
    co_await m_Zidare.WaitDiskFreeEnough(EXTRACT_AAB_MIN_FREEDISK + PREPARE_MIN_FREEDISK);
    const std::string packPath = AssetBundleRoute::GetAABInstallTimeAssetBundleApkPath();
    Debugger::LogFormat("!!! ExtractAABResources aabPath: {0}", packPath);
    bool isUnpacked = false;
    try {
        // An empty path means that there is no asset pack to unpack. The result then stays false,
        // but nothing is reported as an error.
        if (!packPath.empty()) co_await Unpack(packPath, &isUnpacked);
    } catch (const std::exception& error) {
        Debugger::LogException(error);
    }
    Debugger::LogFormat("!!! ExtractAABResources Done, result={0}", isUnpacked);
    DeviceCustom::Instance().SetDeviceState(DeviceLoadType::eAfterExtractAAB, StateOf(isUnpacked));
}

// Sets *isUnpacked only at the very end; each early return and each exception leaves the caller's
// false in place.
Routine PrepareFirstGameState::Unpack(std::string packPath, bool* isUnpacked) {
    const kiln::ZipReader pack(packPath);
    // Checked before anything is deleted, so an empty pack costs nothing that is installed. It
    // also keeps the progress division below from dividing by zero.
    if (pack.Entries().empty()) co_return;
    const std::string directory = NativeUtility::GetInternalPath();
    if (directory.empty()) throw kiln::IoError("the device names no internal storage");
    // The marker goes first, so that it never vouches for what is only partly there.
    kiln::RemoveFile(MarkerPath());
    // Files of the previous build are cleared so that they do not mix with the new ones.
    kiln::Guarded([&] { kiln::RemoveTree(directory + "/assets"); });

    Debugger::LogFormat("!!! ExtractAABResources decompresss file: {0} --> {1}", packPath, directory);
    // The reader and the directory are declared before the extraction and so are destroyed after
    // it, even when this routine ends early.
    Extraction extraction(pack, directory);
    // In this case the routine waits in place instead of giving up a frame at a time, and the loop
    // below finds the work done.
    if (kiln::PendingWork::IsAwaited()) extraction.Wait();
    while (!extraction.IsDone()) {
        const int done = extraction.EntriesDone();
        Debugger::LogFormat("!!! ExtractAABResources Progress={0} / _totalABBFileCount", done);
        // Progress counts entries, not bytes: 50 of 200 entries show as 0.25, however large each
        // is.
        m_Zidare.SetZidareLoadingPrgs(static_cast<float>(done) / static_cast<float>(pack.Entries().size()), kBarStep);
        co_await kiln::NextFrame();
    }
    // Without a marker the next start unpacks everything again.
    if (!extraction.HasSucceeded()) co_return;
    // Written only after the whole pack is out, since NeedExtractAABResources trusts it without
    // looking at the files.
    kiln::WriteFile(MarkerPath(), CClientVersion::g_BuildVersion);
    m_Zidare.SetZidareLoadingPrgs(1, kBarStep);
    *isUnpacked = true;
}

Routine PrepareFirstGameState::CheckCopyFirstAsset() {
    m_Zidare.SetZidareLoadingInfo("LAUNCH_PATCH_PREPARING_DATA", 0, 0);
    // The tests run from left to right and stop at the first failure, so the packaged patch
    // version is read only when the directory and the resource version have passed.
    bool isReady = IsPatchDirectoryUsable() && IsResourceVersionCurrent() &&
                   CheckPatchVerMatch(FileUtil::ReadStreamingAssetsString(ZidareUtil::patchVerFileName));
    // Must come before the copy, while isReady still tells whether the scripts on disk are being
    // kept; the copy sets the same variable.
    NoteWhatIsKept(isReady ? ZidareUtil::ZidarePatchFullDir() : "",
                   m_HasExtracted ? "" : NativeUtility::GetInternalPath() + "/assets");
    try {
        // The copy reports success through isReady. An exception leaves it false, so both kinds of
        // failure end in the question below.
        if (!isReady) co_await CopyFirstAsset(&isReady);
    } catch (const std::exception& error) {
        Debugger::LogException(error);
    }
    if (isReady) {
        m_Zidare.ChangeState<CheckRemoteState>();
    } else {
        Log::Info("CopyFirstAsset failed!");
        m_Zidare.PopupOrQuit("LAUNCH_PATCH_RESTART_GAME", "CANCEL",
                             m_Zidare.ChangeStateAction<PrepareFirstGameState>());
    }
}

// Patches raise the recorded number, so it may be ahead of the build: 1205 recorded passes for
// build 1200, while 1199 does not. If either text is no number, the answer is false and the files
// are copied again.
bool PrepareFirstGameState::IsResourceVersionCurrent() const {
    const auto recorded = kiln::ParseNumber<int32_t>(m_Zidare.resSvnVersion());
    const auto build = kiln::ParseNumber<int32_t>(CClientVersion::g_BuildVersion);
    Log::Info("[version] CheckCopyFirstAsset, recordSvnVer:{0}, buildSvnVer:{1}", recorded, build);
    return recorded && build && *recorded >= *build;
}

Routine PrepareFirstGameState::CopyFirstAsset(bool* isCopied) {
    // A package that holds all content keeps none: what lay here would hide its own bundles for good.
    const bool isBackedUp =
        DLCCore::dlcSwitch() && MovePacks(&DLCCore::BackUpDLC, "CopyFirstAsset: 备份DLC失败，后续需要重新下载DLC. ");
    // The backup above must be finished by now, because the content packs would go with these
    // directories.
    kiln::RemoveTree(ZidareUtil::ZidarePatchFullDir());
    kiln::RemoveTree(ZidareUtil::ZidareTmpFullDir());
    // Waits after the removal, so that the room just freed counts.
    co_await m_Zidare.WaitDiskFreeEnough(PREPARE_MIN_FREEDISK);
    // The directory has to exist again before packs are restored and files copied into it.
    kiln::CreateDirectories(ZidareUtil::PatchPackageFullDir());
    // Restores only what was really backed up. A failure here is logged and does not stop the
    // copy.
    if (isBackedUp) MovePacks(&DLCCore::RecoverBackUpDLC, "CopyFirstAsset: 还原DLC失败，后续需要重新下载DLC.  ");
    // The files to come are those of the build, so the number raised by earlier patches no longer
    // applies.
    m_Zidare.SetResSvnVersion(CClientVersion::g_BuildVersion);
    // The patch that was cut short is gone, and this build may have no list of patches to clear the note.
    m_Zidare.SetHasUnfinishPatchGameOp(false);
    // Before the copy: once its last file is there, no later start comes this way.
    kiln::Guarded(&DLCCore::UpdateLocalDLCVerByApk);

    const kiln::Ref<FileCopyTask> task = StartCopy();
    // Progress below 0 means that the copy failed and 1 that it is complete; both end the loop.
    for (float done = task->Prgs(); done >= 0 && done < 1; done = task->Prgs()) {
        if (done > 0) m_Zidare.SetZidareLoadingPrgs(done, kBarStep);
        co_await kiln::NextFrame();
    }
    // Leaves *isCopied false, which makes CheckCopyFirstAsset offer another attempt.
    if (task->Prgs() < 0) co_return;
    FileUtil::SetFileNoBackup(ZidareUtil::GameVerFileFullPath());
    FileUtil::SetFileNoBackup(ZidareUtil::PatchVerFileFullPath());
    Log::Info("CopyFirstAsset success!");
    *isCopied = true;
}

}  // namespace zib
