/*
 * Fetches one file of a content pack from one URL and leaves the outcome in a state that the
 * caller owns. The plain and the resuming entry both check the network and build a request; Follow
 * then polls it once a frame, showing progress and watching for a stall or an overrun. A request
 * that ends goes to Judge, which compares lengths, and Accept has the last word by looking for the
 * file on disk. An object serves one attempt, while the state carries the bytes already shown from
 * one attempt to the next.
 */
#include "launcher/content_packs/dlc_file_transfer.h"

#include "core/config/game_util.h"
#include "core/web/stall_watch.h"
#include "launcher/content_packs/dlc_settings.h"
#include "launcher/download_size.h"
#include "launcher/zidare.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/device/system_info.h"
#include "platform/web/transfer.h"
#include "platform/web/web_request.h"

namespace zib {
namespace {

using kiln::Log;
using kiln::Ref;
using kiln::Routine;
using kiln::WebRequest;
using Result = OneFile_Download_Result;

/// A file that is short by less than this counts as complete, and its digest decides.
constexpr uint64_t kSlackBytes = 100;
// Decimal, and used only for the log: 1,500,000 bytes appear as 1500KB.
constexpr uint64_t kKilobyte = 1000;

}  // namespace

// Works on a copy, so m_Info keeps the pack's progress from before this file and can be the base
// of every later report. The totals pass through unchanged.
DLC_Downloading_Info OneFile_Download_State::Over(DLC_Downloading_Info info) const {
    info.succeedDownloadSize = showDownloadSize;
    info.oneSucceedDownloadSize = oneShowDownloadSize;
    return info;
}

Routine DLCFileTransfer::DownloadOneFile() {
    constexpr std::string_view kLogName = "_DownloadFile";
    // Removed even before the network check, so a plain attempt drops an earlier partial file
    // although it may then fetch nothing.
    kiln::RemoveFile(m_State.filePath);
    if (!CheckNetwork(kLogName)) co_return;
    Log::Info("dlc===_DownloadOneFile start... \n 已下载大小：{0} 总下载大小：{1} \n {2}",
              m_Info.oneSucceedDownloadSize, m_State.fileSize, kiln::UrlForLog(m_State.url));
    const Ref<WebRequest> request = WebRequest::Get(m_State.url);
    request->SetDownloadHandler(kiln::Make<kiln::DownloadHandlerFile>(m_State.filePath));
    co_await Follow(request, kLogName);
}

Routine DLCFileTransfer::DownloadOneFileBreakPointTransfer() {
    // Set before the first use of Name(), which, like ShowProgress and Judge, goes by this flag.
    m_IsResuming = true;
    if (!CheckNetwork(Name())) co_return;
    m_Already = kiln::FileExists(m_State.filePath) ? kiln::FileSize(m_State.filePath) : 0;
    Log::Info(
        "dlc===_DownloadOneFileBreakPointTransfer start... \n 已下载大小：{0}Byte 总下载大小：{1}Byte \n {2} \n {3}",
        m_Already, m_State.fileSize, kiln::UrlForLog(m_State.url), m_State.filePath);
    // Nothing is left to ask for, and a range that starts at the end of the file would be answered
    // with an error status. With a listed size of 0 this branch is taken even when no file exists,
    // and Accept then sets Error.
    if (m_Already >= m_State.fileSize) {
        Accept();
        co_return;
    }
    const Ref<WebRequest> request = WebRequest::Get(m_State.url);
    request->SetDownloadHandler(
        kiln::Make<kiln::DownloadHandlerFile>(m_State.filePath, kiln::FileWriter::Mode::Append));
    // Offsets count from 0, so with 4000 bytes on disk "bytes=4000-" begins at the first missing
    // one. The handler appends, which puts the new bytes right behind the old ones.
    request->SetRequestHeader("Range", kiln::Format("bytes={0}-", m_Already));
    co_await Follow(request, Name());
}

// Also resets the result from the previous attempt: it stays Error until Follow, Judge or Accept
// puts something else in its place.
bool DLCFileTransfer::CheckNetwork(std::string_view logName) {
    const bool isReachable = kiln::SystemInfo::Reachability() != kiln::NetworkReachability::NotReachable;
    m_State.result = isReachable ? Result::Error : Result::NetworkNotReachable;
    if (!isReachable) Log::Warning("dlc==={0} 没网 \n {1}", logName, kiln::UrlForLog(m_State.url));
    return isReachable;
}

Routine DLCFileTransfer::Follow(Ref<WebRequest> request, std::string_view logName) {
    StallWatch stall(Zidare::Inst->DownloadFileTimeout);
    request->Send();
    // Shows what is on disk before the first new byte arrives, so a resumed file starts its bar at
    // m_Already and not at 0.
    ShowProgress(m_Already);
    for (uint64_t shown = 0; !request->IsDone();) {
        if (stall.HasStalled(request->DownloadedBytes())) {
            Log::Warning("dlc==={0} 超时 \n {1}", logName, kiln::UrlForLog(m_State.url));
            // Returns without Judge, which would replace Timeout with DownloadError. The file is
            // not removed here, unlike after an overrun.
            m_State.result = Result::Timeout;
            request->Abort();
            co_return;
        }
        // The bytes from earlier attempts count too, because they are part of the same file.
        if (HasOverrun(m_Already + request->DownloadedBytes(), m_State.fileSize,
                       static_cast<float>(DLCSettings::PATCH_MIN_FREEDISK))) {
            request->Abort();
            // With the file gone, Accept cannot report DownloadSucceed even if Judge finds the
            // length sufficient, and a later resume does not append to the overlong file.
            kiln::RemoveFile(m_State.filePath);
            break;
        }
        co_await kiln::NextFrame();
        // An error page is no progress.
        if (request->DownloadedBytes() == shown || request->ResponseCode() >= kiln::kFirstErrorStatus) continue;
        // Counts this request's bytes alone: with 4000 on disk and 500 received, 4500 are shown.
        // The loop tests IsDone only after this, so bytes that came with the last frame are still
        // reported.
        shown = request->DownloadedBytes();
        ShowProgress(m_Already + shown);
    }
    Judge(*request);
}

void DLCFileTransfer::Judge(const WebRequest& request) {
    // Holds for an error text and for a short file; only Accept changes it. The slack is added to
    // the received bytes and not taken from fileSize, since that unsigned difference would wrap
    // for a file under 100 bytes. For a file of 10,000 bytes with 4,000 on disk, 5,901 more are
    // accepted and 5,900 are not.
    m_State.result = Result::DownloadError;
    if (!request.ErrorText().empty()) {
        Log::Warning("dlc==={0} 下载异常 \n {1}", Name(), kiln::UrlForLog(m_State.url));
    } else if (m_Already + request.DownloadedBytes() + kSlackBytes > m_State.fileSize) {
        Accept();
    } else if (m_IsResuming) {
        Log::Warning("dlc==={0} 只下载了一部分 \n {1} + {2} < {3} {4}", Name(), request.DownloadedBytes(), m_Already,
                     m_State.fileSize, kiln::UrlForLog(m_State.url));
    } else {
        Log::Warning("dlc==={0} 只下载了一部分 \n {1}", Name(), kiln::UrlForLog(m_State.url));
    }
}

void DLCFileTransfer::Accept() {
    // The lengths compared so far come from counters, so the file itself is looked for before
    // success is reported.
    if (kiln::FileExists(m_State.filePath)) {
        Log::Info("dlc==={0} 下载成功 {1} -> {2}", Name(), kiln::UrlForLog(m_State.url), m_State.filePath);
        m_State.result = Result::DownloadSucceed;
    } else {
        Log::Error("dlc==={0} 找不到下载文件 \n {1} -> {2}", Name(), kiln::UrlForLog(m_State.url), m_State.filePath);
        m_State.result = Result::Error;
    }
}

void DLCFileTransfer::ShowProgress(uint64_t bytes) {
    // A plain transfer that starts over does not show the bar going back.
    m_State.oneShowDownloadSize = m_IsResuming ? bytes : std::max(m_State.oneShowDownloadSize, bytes);
    // Adds this file to the pack's earlier ones: 20,000 bytes before it and 4,500 of it show
    // 24,500. In a plain retry that has reached 500 after an attempt that showed 3,000, the file
    // still counts as 3,000.
    m_State.showDownloadSize = m_Info.succeedDownloadSize + m_State.oneShowDownloadSize;
    const DLC_Downloading_Info info = m_State.Over(m_Info);
    m_Downloading(info);
    if (!GameUtil::IsDevelopMode()) return;
    Log::Info("dlc==={0} 下载中... {1}KB \n dlc的单个pch进度：{2}KB/{3}KB\n dlc的总进度：{4}KB/{5}KB\n {6}", Name(),
              static_cast<float>(bytes) / kKilobyte, info.oneSucceedDownloadSize / kKilobyte,
              info.oneTotalDownloadSize / kKilobyte, info.succeedDownloadSize / kKilobyte,
              info.totalDownloadSize / kKilobyte, kiln::UrlForLog(m_State.url));
}

std::string_view DLCFileTransfer::Name() const {
    return m_IsResuming ? "_DownloadOneFileBreakPointTransfer" : "_DownloadOneFile";
}

// The enum's values are repeated here by hand, so a value added in the header needs a name here
// and a text below.
KILN_ENUM(OneFile_Download_Result, Error, NetworkNotReachable, Timeout, DownloadError, DownloadSucceed, WrongMD5,
          ApplyFail, SaveApplyFileFail, ApplySucceed, UpdateVersionFail);
KILN_ENUM_SUMMARY(OneFile_Download_Result, "How a file's download ended; a transfer sets only the first five.",
                  "Error: The file was reported done but is missing, or the step failed in another way.",
                  "NetworkNotReachable: The device has no network.",
                  "Timeout: The download stalled for longer than the launcher waits.",
                  "DownloadError: The download failed or ended short of the file's size.",
                  "DownloadSucceed: The whole file is on disk.",
                  "WrongMD5: The downloaded file's checksum is wrong; it is tried again.",
                  "ApplyFail: The downloaded file could not be unpacked; it is tried again.",
                  "SaveApplyFileFail: The unpacked contents could not be saved; it is tried again.",
                  "ApplySucceed: The file is unpacked and the pack's version record is up to date.",
                  "UpdateVersionFail: The file is unpacked, but the pack's version record could not be written.");

}  // namespace zib
