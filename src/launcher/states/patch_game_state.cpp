/*
 * Checks for hot patches and, if there are some, downloads and applies them in order before the
 * game is entered. ResetState starts the check and OnCheckHotUpdate picks the way on;
 * PatchGameRoutine then works through the chain with Download and Apply for each patch. An
 * "unfinished" note, set before a patch is applied and cleared once its versions are recorded,
 * tells a later start that the process ended in between. The script pack is opened by
 * PatchGameRoutine and saved and closed in LeaveState.
 */
#include "launcher/states/patch_game_state.h"

#include "core/analytics/device_custom.h"
#include "core/device/native_utility.h"
#include "core/locale/cs_localize.h"
#include "core/scripts/core_lib.h"
#include "launcher/content_packs/dlc_core.h"
#include "launcher/download_size.h"
#include "launcher/go_ahead.h"
#include "launcher/patch_job.h"
#include "launcher/screens/surface_zidare_msg_box.h"
#include "launcher/states/enter_game_state.h"
#include "launcher/states/patch_download.h"
#include "launcher/states/prepare_first_game_state.h"
#include "launcher/zidare.h"
#include "launcher/zidare_util.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/device/application.h"
#include "platform/web/transfer.h"

namespace zib {
namespace {

using kiln::Format;
using kiln::Guarded;
using kiln::Log;
using kiln::Routine;

// Passes 1 and 2 are repeated at once when they fail; the user is asked after pass 3, then after
// pass 6, and so on.
constexpr int kPassesBeforeAsking = 3;

void DeleteDownloads() {
    Guarded([] { kiln::RemoveTree(ZidareUtil::ZidarePatchTempFullDir()); });
}

// Decides whether the user is asked before the download. The Windows player skips the question on
// whatever network it runs.
bool IsTrafficFree() {
    return NativeUtility::GetNetworkInfo() == NativeUtility::kLocalAreaNetwork ||
           kiln::Application::Platform() == kiln::RuntimePlatform::WindowsPlayer;
}

}  // namespace

void PatchGameState::ResetState() {
    m_Zidare.SetZidareLoadingPrgs(0.5f, 0);
    m_Zidare.SetZidareLoadingInfo("LAUNCH_PATCH_CHECKING_HOTUPDATE", 0.9f, 1.5f);
    // Restarted before the check, because OnCheckHotUpdate commits this step in each of its cases.
    m_BiCheckUpdateItem.Restart();
    ZidareUtil::CheckHotUpdate(kiln::Bind(this, &PatchGameState::OnCheckHotUpdate), m_Zidare.DownloadFileTimeout);
}

void PatchGameState::LeaveState(ZidareState*) {
    // Saving must come before closing. A failed save is only logged, and the pack is closed all
    // the same.
    if (!CoreLib::core_SaveFilePackPatch()) Log::Error("save file pack patch failed！");
    CoreLib::core_CloseFilePack();
}

void PatchGameState::OnCheckHotUpdate(ZidareUpdateStatus status) {
    switch (status) {
        case ZidareUpdateStatus::OFFLINE:
            // Without a network the installed version may be played, but not when a patch was left
            // half applied.
            m_Zidare.EnterGameUnlessHalfPatched();
            return m_BiCheckUpdateItem.Commit(false, "Network Bad!");
        case ZidareUpdateStatus::NEED_HOT_UPDATE:
            Run(PatchGameRoutine());
            return m_BiCheckUpdateItem.Commit(true, "Need hot update");
        case ZidareUpdateStatus::CUR_NEWEST_RES:
            // The resources are the newest, so a note that is still set can only lack its final
            // bookkeeping, which is made up for before the game starts.
            if (m_Zidare.hasUnfinishPatchGameOp()) Guarded([&] { SettleInterruptedPatch(); });
            m_Zidare.ChangeState<EnterGameState>();
            return m_BiCheckUpdateItem.Commit(true, "Newest resource!");
        case ZidareUpdateStatus::TIMEOUT: OfferRetry(); return m_BiCheckUpdateItem.Commit(false, "Timeout");
        default:
            // A status that is not known here does not keep the player out of the game.
            m_Zidare.ChangeState<EnterGameState>();
            return m_BiCheckUpdateItem.Commit(true, Format("unknow status: {0}", status));
    }
}

/// The last patch is in, but the process died before it had noted all that goes with it.
void PatchGameState::SettleInterruptedPatch() {
    // Looks for the patch that led to the installed version: with 12 installed, the entry whose
    // `to` is 12 supplies the versions to record. If no version is installed, or the list lacks
    // it, just the note is cleared.
    if (const auto list = m_Zidare.m_PatchListConfig) {
        const auto last = std::ranges::find(list->patch_list, ZidareUtil::InstalledPatchVersion(), &PatchListItem::to);
        if (last != list->patch_list.end()) return RecordVersions(*last);
    }
    m_Zidare.SetHasUnfinishPatchGameOp(false);
}

void PatchGameState::OfferRetry() {
    // Retrying enters this state again, so the check is repeated and the chain is worked out
    // afresh from the version installed by then.
    m_Zidare.PopNetworkTimeoutMsg(m_Zidare.ChangeStateAction<PatchGameState>());
}

// Each patch is downloaded and applied before the next is fetched, so a stall or a failure keeps
// the patches that are already in.
Routine PatchGameState::PatchGameRoutine() {
    // With resuming switched off, partial files have no further use, and removing them first frees
    // their room before the disk check.
    if (!PatchDownload::USING_BREAK_POINT_TRANSFER) DeleteDownloads();
    if (!CoreLib::core_OpenFilePack2Patch(ZidareUtil::PatchPackageFullDir())) {
        Log::Error("open file pack 2 patch failed!{0}", ZidareUtil::PatchPackageFullDir());
        m_Zidare.PopupResetGameDataMsgBox();
        co_return;
    }
    // The patch list must be loaded by now. No installed version counts as 0, the start of the
    // chain.
    const auto chain = m_Zidare.m_PatchListConfig->ChainFrom(ZidareUtil::InstalledPatchVersion().value_or(0));
    if (chain.empty()) {
        m_Zidare.ChangeState<EnterGameState>();
        co_return;
    }
    // Summed in 64 bits because the item sizes are ints: three patches of 1,000,000,000 bytes
    // already exceed 2,147,483,647.
    int64_t totalDownloadSize = 0;
    for (const PatchListItem& item : chain) totalDownloadSize += item.size;
    co_await AskToDownload(totalDownloadSize);
    // What the disk check asked for, and never less than a megabyte. It is shared by the whole chain.
    const int64_t roomMegabytes =
        RoomForDownload(PatchDownload::ShownMegabytes(totalDownloadSize), PatchDownload::PATCH_MIN_FREEDISK);
    // The lower bound is applied before the cast, since a negative number would turn into a huge
    // unsigned one.
    uint64_t room = static_cast<uint64_t>(std::max<int64_t>(roomMegabytes, 1)) * kMegabyte;

    DeviceCustom::Instance().SetDeviceState(DeviceLoadType::eBeginHotUpdateDownload);
    for (size_t index = 0; index < chain.size(); ++index) {
        // Lives in this routine's frame across the waits below, as its own routines need it to.
        PatchDownload download(m_Zidare, chain[index]);
        co_await Download(&download);
        // Download ends in success or a stall, so past this check the file is complete and its
        // digest is right.
        if (download.HasStalled()) {
            OfferRetry();
            co_return;
        }
        const std::string applying = CSLocalize::localize("LAUNCH_PATCH_APPLYING_PATCH");
        m_Zidare.SetZidareLoadingRawInfo(Format(applying, index + 1, chain.size()), 0, 0);
        bool isApplied = false;
        co_await Apply(chain[index], download.FilePath(), &room, &isApplied);
        if (!isApplied) {
            Log::Notice("The hot patch from version {0} to {1} failed: {2}, from {3}", chain[index].v, chain[index].to,
                        m_ApplyFailure, kiln::UrlForLog(download.Url()));
            // Accepting goes back to PrepareFirstGameState, which checks the installed files again
            // and may copy them anew.
            m_Zidare.PopupOrQuit("LAUNCH_PATCH_APPLYING_PATCH_FAILED", "CANCEL",
                                 m_Zidare.ChangeStateAction<PrepareFirstGameState>());
            co_return;
        }
        Log::Info("apply patch success!{0}", chain[index].to);
        Log::Notice("Applied the hot patch from version {0} to {1}, from {2}", chain[index].v, chain[index].to,
                    kiln::UrlForLog(download.Url()));
    }
    DeleteDownloads();
    DeviceCustom::Instance().SetDeviceState(DeviceLoadType::eHotUpdateDownloadEnd);
    m_Zidare.ChangeState<EnterGameState>();
}

Routine PatchGameState::AskToDownload(int64_t totalDownloadSize) {
    const float megabytes = PatchDownload::ShownMegabytes(totalDownloadSize);
    // The disk is checked even when the question below is skipped.
    co_await m_Zidare.WaitDiskFreeEnough(
        static_cast<int32_t>(RoomForDownload(megabytes, PatchDownload::PATCH_MIN_FREEDISK)));
    if (IsTrafficFree()) co_return;
    const GoAhead agreed;
    ShowDownloadSizeMsg(megabytes, agreed, kiln::Bind(&m_Zidare, &Zidare::Quit));
    co_await agreed;
}

void PatchGameState::ShowDownloadSizeMsg(float mb, kiln::Action ok, kiln::Action close) {
    m_Zidare.SetZidareLoadingPrgs(1, 0);
    SurfaceZidareMsgBox::PopQuickMsgBox("", Format(CSLocalize::localize("LAUNCH_PATCH_NEED_DOWNLOAD_MB"), mb),
                                        CSLocalize::localize("PATCH_WND_BTN_DOWNLOAD"),
                                        CSLocalize::localize("PATCH_WND_BTN_EXIT"), std::move(ok), std::move(close));
}

/// Ends with a good file or with a stall.
Routine PatchGameState::Download(PatchDownload* download) {
    for (int pass = 1;; ++pass) {
        co_await download->RunPass();
        if (download->HasSucceeded() || download->HasStalled()) co_return;
        // No question yet: 1 % 3 and 2 % 3 are not 0, while 3 % 3 is.
        if (pass % kPassesBeforeAsking != 0) continue;
        const GoAhead again;
        m_Zidare.PopupOrQuit("LAUNCH_PATCH_DOWNLOADING_PATCH_FAILED", "CANCEL", again);
        co_await again;
        Log::Info("download file or apply patch failed!");
    }
}

Routine PatchGameState::Apply(PatchListItem item, std::string file, uint64_t* room, bool* isApplied) {
    // Kept so that a refused patch restores the note as it was; plain clearing would hide an
    // earlier patch that is still half applied.
    const bool wasUnfinished = m_Zidare.hasUnfinishPatchGameOp();
    // The note must be stored before the pack is touched. If that fails the patch is not started,
    // and isApplied keeps the caller's false.
    if (!Guarded([&] { m_Zidare.SetHasUnfinishPatchGameOp(true); })) co_return;
    // Copies the path and the number, so the job does not depend on this frame's variables.
    const auto writeVersion = [path = ZidareUtil::PatchVerFileFullPath(), to = item.to] {
        kiln::WriteFile(path, kiln::ToText(to));
    };
    // The room left is the limit for this patch. What the job takes is subtracted afterwards and
    // stops at 0: 100 left and 30 taken leave 70, while 120 taken would leave 0.
    const kiln::Ref<PatchJob> job = PatchJob::Start(file, writeVersion, *room);
    while (!job->IsDone()) {
        // Applying fills the second half of the bar: a job progress of 0.4 shows as 0.7.
        m_Zidare.SetZidareLoadingPrgs(std::lerp(0.5f, 1.0f, job->Progress()), 0.2f);
        co_await kiln::NextFrame();
    }
    if (job->GetOutcome() == PatchJob::Outcome::SaveFailed) Log::Error("Save file pack patch failed");
    // Nothing of a refused patch has touched the pack, so a start without the network may play what is installed.
    if (job->GetOutcome() == PatchJob::Outcome::ApplyFailed) {
        Guarded([&] { m_Zidare.SetHasUnfinishPatchGameOp(wasUnfinished); });
    }
    *room -= std::min(*room, job->TakenBytes());

    const StepLog log(BIZidareType::APPLY_PATCH);
    // The file goes whatever the outcome, so a patch that failed is downloaded anew.
    Guarded([&] { kiln::RemoveFile(file); });
    *isApplied = job->GetOutcome() == PatchJob::Outcome::Saved && Guarded([&] { RecordVersions(item); });
    // A saved patch without a failure text can only have failed in RecordVersions. After a success
    // the text is set too, but not read.
    m_ApplyFailure = job->Failure().empty() ? "its versions could not be recorded" : job->Failure();
    const std::string reason = (*isApplied ? "Apply patch success!" : "Apply patch failed!") + file;
    if (!*isApplied) Log::Error(reason);
    log.Commit(*isApplied, reason);
}

// Runs once the pack is saved. If a step throws, the note stays set, and SettleInterruptedPatch
// repeats the work on a later start.
void PatchGameState::RecordVersions(const PatchListItem& item) {
    m_Zidare.SetResSvnVersion(kiln::ToText(item.svn_ver));
    DLCCore::UpdateLocalDLCVerByPatch(item.dlc_ver);
    // Last, so that the next start knows when any of the above is missing.
    m_Zidare.SetHasUnfinishPatchGameOp(false);
}

}  // namespace zib
