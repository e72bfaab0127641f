/*
 * Downloads one listed patch file to a temporary path and accepts it only when its MD5 digest
 * equals the listed one. RunPass drives Fetch over the server addresses, and Fetch picks one of
 * two downloaders: one continues a partial file, the other starts from nothing. Both poll the
 * request once per frame, watch for stalls and overruns, and end in CheckDigest. Results are not
 * returned but left in m_Outcome, m_FailedMsg and m_Why, which Fetch resets before each try, so a
 * caller must read them before the next one.
 */
#include "launcher/states/patch_download.h"

#include "core/analytics/device_custom.h"
#include "core/device/native_utility.h"
#include "core/files/file_util.h"
#include "core/locale/cs_localize.h"
#include "core/web/download_file_util.h"
#include "core/web/stall_watch.h"
#include "launcher/download_handler_file_range.h"
#include "launcher/download_size.h"
#include "launcher/states/step_log.h"
#include "launcher/zidare.h"
#include "launcher/zidare_util.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/web/transfer.h"
#include "platform/web/web_request.h"

namespace zib {
namespace {

using kiln::Format;
using kiln::Log;
using kiln::Ref;
using kiln::Routine;
using kiln::UrlForLog;
using kiln::WebRequest;

/// The range starts at the end of the server's file, so ours is complete.
constexpr int64_t kRangeNotSatisfiable = 416;

}  // namespace

// Adding half a hundredth makes rounding to two decimals round up: 1.231 becomes 1.236, which
// reads as 1.24. For 0 bytes the sum is 0.005, so the lower bound of 0.01 is returned.
float PatchDownload::ShownMegabytes(int64_t bytes) {
    return std::max(static_cast<float>(bytes) / kMegabyte + 0.005f, 0.01f);
}

// The path is built from m_Item and not from the parameter, which has been moved from by then;
// this relies on m_Item being declared before m_FilePath. A name that is not plain could lead out
// of the directory, so it leaves the path empty and Fetch fails every try.
PatchDownload::PatchDownload(Zidare& zidare, PatchListItem item)
    : m_Zidare(zidare),
      m_Item(std::move(item)),
      m_FilePath(kiln::IsPlainName(m_Item.file) ? ZidareUtil::ZidarePatchTempFullDir() + '/' + m_Item.file : "") {}

Routine PatchDownload::RunPass() {
    const std::string path = "patches/" + m_Item.file;
    m_Zidare.SetZidareLoadingPrgs(0.5f, 0);
    const StepLog log(BIZidareType::DL_DOWNLOAD_PATCH);
    co_await Fetch(m_Zidare.GetPatchPlatformUrl(path));
    log.Commit(HasSucceeded(), m_FailedMsg);
    // The flag may stem from an earlier pass, since only CheckDigest changes it.
    if (m_IsDifferentMD5) {
        DeviceCustom::Instance().SetDeviceState(DeviceLoadType::eHotUpdateDownloadMd5Diff, DeviceLoadState::eFail);
        // The switch is static, so the exchange lets just the first wrong digest of the process
        // through to this extra try. Later passes find it false and go straight on to the backup
        // server.
        if (std::exchange(USING_BREAK_POINT_TRANSFER, false)) {
            Log::Warning("Close break point trandfer!");
            co_await Fetch(m_Zidare.GetPatchPlatformUrl(path));
            log.Commit(HasSucceeded(), m_FailedMsg);
        }
    }
    if (!HasSucceeded()) {
        DeviceCustom::Instance().SetDeviceState(DeviceLoadType::eHotUpdateDownloadTimeout, DeviceLoadState::eFail);
        const std::string backupUrl = m_Zidare.GetBackupPatchPlatformUrl(path);
        // Without a backup address the outcome of the main server's last try stands.
        if (!backupUrl.empty()) co_await Fetch(backupUrl);
    }
    log.Commit(HasSucceeded(), m_FailedMsg);
    Log::Info("isDownloadTimeout:{0}", HasStalled());
    if (!HasSucceeded()) {
        // The exchange empties the list, so the next pass reports only its own failures.
        Log::Notice("The hot patch from version {0} to {1} failed: {2}", m_Item.v, m_Item.to,
                    kiln::Join(std::exchange(m_Failures, {}), "; "));
    }
}

// Turns standard exceptions of a download into a failed try, so RunPass can go on to the next
// address. The outcome starts as Failed, and a downloader that returns early without setting it
// has therefore failed.
Routine PatchDownload::Fetch(std::string url) {
    m_Outcome = Outcome::Failed;
    m_FailedMsg.clear();
    m_Why.clear();
    m_Url = url;
    try {
        if (m_FilePath.empty()) throw kiln::FormatError("\"{0}\" cannot be the name of a patch", m_Item.file);
        co_await (USING_BREAK_POINT_TRANSFER ? DownloadFileHandlerScript(url) : DownloadFile(url));
    } catch (const std::exception& error) {
        m_FailedMsg = error.what();
        m_Why = error.what();
        Log::Exception(error);
    }
    if (HasSucceeded()) {
        // Reasons of earlier tries no longer matter once a file is good.
        m_Failures.clear();
        co_return;
    }
    if (m_Why.empty()) m_Why = m_FailedMsg;
    m_Failures.push_back(Format("{0}, from {1}", m_Why, UrlForLog(url)));
}

// Continues whatever part of the file is already on disk, and measures progress by the size of the
// file rather than by the bytes of this request.
Routine PatchDownload::DownloadFileHandlerScript(std::string url) {
    Log::Info("download file start! {0} -> {1}\ntotal size: {2}", UrlForLog(url), m_FilePath, m_Item.size);
    const Ref<WebRequest> request = WebRequest::Get(url);
    const auto handler = kiln::Make<DownloadHandlerFileRange>(m_FilePath, *request);
    request->SetDownloadHandler(handler);
    const auto show = [this](uint64_t size) {
        // The divisor is at least 1, so a listed size of 0 does not divide by zero. With 300 of
        // 1200 bytes on disk the bar stands at 0.25.
        ShowProgress(size, static_cast<float>(size) / static_cast<float>(std::max(m_Item.size, 1)), 0);
    };
    show(handler->GetCurFileSize());

    Log::Info("[Download] SendWebRequest start");
    // The watch starts from the size already on disk, so an old partial file does not pass for new
    // data.
    StallWatch stall(m_Zidare.DownloadFileTimeout, handler->GetCurFileSize());
    request->Send();
    // Polled rather than heard, so that nothing outlives this routine's frame.
    for (uint64_t shown = handler->GetCurFileSize();
         !request->IsDone() && !stall.HasStalled(handler->GetCurFileSize());) {
        RefuseOverrun(handler->GetCurFileSize());
        if (const uint64_t size = handler->GetCurFileSize(); size != shown) show(shown = size);
        co_await kiln::NextFrame();
    }
    // The loop ends only when the request is done or has stalled, so one that is still running
    // here has stalled.
    if (!request->IsDone()) GiveUpStalled(*request);
    // A write error found after a stall replaces the messages, but the outcome remains Stalled.
    if (const std::exception_ptr error = handler->WriteError()) ReportWriteError(error, handler->GetCurFileSize());
    handler->ManualDispose();
    // Fetch cleared the message beforehand, so text in it means that this try stalled or could not
    // write.
    if (!m_FailedMsg.empty() || !CheckResumedRequest(*request)) co_return;
    Log::Info("download file finish!{0} -> {1}", UrlForLog(url), m_FilePath);
    CheckDigest();
}

void PatchDownload::ReportWriteError(const std::exception_ptr& error, uint64_t written) {
    try {
        // An exception_ptr cannot be read directly; rethrowing is the way to reach its text.
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        m_FailedMsg = Format("{0} -> FileStreamWriteError: {1} CacheLength: {2} TotalLength: {3} FreeDiskScape: {4}",
                             m_FilePath, failure, written, m_Item.size, NativeUtility::GetFreeDiskSpace());
        Log::Info(m_FailedMsg);
        Log::Exception(failure);
        m_Why = Format("it cannot be written to \"{0}\": {1}", m_FilePath, failure);
    }
}

bool PatchDownload::CheckResumedRequest(const WebRequest& request) {
    Log::Info("[Download] SendWebRequest done {0} {1}", request.IsDone(), request.ErrorText());
    if (request.IsHttpError()) Log::Info("[Download] isHttpError true: {0}", request.ResponseCode());
    if (request.IsNetworkError()) Log::Info("[Download] isNetworkError true: {0}", request.ErrorText());
    // Status 416 counts as an error for the request, yet passes here, because a file that was
    // already complete has no bytes left to ask for. CheckDigest then decides whether it is good.
    if (request.ErrorText().empty() || request.ResponseCode() == kRangeNotSatisfiable) return true;
    ReadOutcome(request);
    m_FailedMsg = Format("download file failed!{0} : {1} -> {2} FreeDiskScape: {3}", request.ErrorText(),
                         UrlForLog(request.Url()), m_FilePath, NativeUtility::GetFreeDiskSpace());
    Log::Warning(m_FailedMsg);
    return false;
}

Routine PatchDownload::DownloadFile(std::string url) {
    // Whatever an earlier try left is dropped, as this way never continues a file.
    kiln::RemoveFile(m_FilePath);
    const Ref<WebRequest> request = WebRequest::Get(url);
    request->SetDownloadHandler(kiln::Make<kiln::DownloadHandlerFile>(m_FilePath));
    StallWatch stall(m_Zidare.DownloadFileTimeout);
    request->Send();
    while (!request->IsDone()) {
        if (stall.HasStalled(request->DownloadedBytes())) {
            GiveUpStalled(*request);
            co_return;
        }
        RefuseOverrun(request->DownloadedBytes());
        ShowProgress(request->DownloadedBytes(), request->Progress(), 0.2f);
        co_await kiln::NextFrame();
    }
    if (!ReadOutcome(*request)) {
        m_FailedMsg = Format("download file failed!{0} : {1} -> {2}", request->ErrorText(), UrlForLog(url), m_FilePath);
        Log::Warning(m_FailedMsg);
        co_return;
    }
    Log::Info("download file finished!{0} -> {1}", UrlForLog(url), m_FilePath);
    CheckDigest();
}

bool PatchDownload::ReadOutcome(const WebRequest& request) {
    if (request.ErrorText().empty()) return true;
    // For an HTTP error the status code is the clearer reason; otherwise the request's own text is
    // kept.
    m_Why = request.IsHttpError() ? Format("HTTP status {0}", request.ResponseCode()) : request.ErrorText();
    return false;
}

void PatchDownload::GiveUpStalled(WebRequest& request) {
    // The next Fetch overwrites this, so HasStalled is true after a pass only if its last try
    // stalled. The partial file stays on disk for a later resume.
    m_Outcome = Outcome::Stalled;
    m_FailedMsg = "Timeout";
    m_Why = Format("nothing came for {0} seconds", m_Zidare.DownloadFileTimeout);
    Log::Info(m_FailedMsg);
    request.Abort();
}

void PatchDownload::RefuseOverrun(uint64_t bytes) const {
    // A negative listed size counts as 0 here.
    if (!HasOverrun(bytes, std::max(m_Item.size, 0), PATCH_MIN_FREEDISK)) return;
    // The file is removed before the throw, or the next resumed try would continue from the
    // overlong one.
    kiln::RemoveFile(m_FilePath);
    throw kiln::IoError("\"{0}\" is far longer than the {1} bytes that are listed", m_Item.file, m_Item.size);
}

void PatchDownload::ShowProgress(uint64_t bytes, float bar, float stepTime) const {
    DownloadFileUtil::DebugDownloadByteSize = bytes;
    const std::string text = Format(CSLocalize::localize("LAUNCH_PATCH_DOWNLOADING_PATCH"),
                                    static_cast<float>(bytes) / kMegabyte, ShownMegabytes(m_Item.size));
    m_Zidare.SetZidareLoadingRawInfo(text, bar, stepTime);
}

// The only place that sets Succeeded. The comparison is exact text, so the listed digest must use
// the same letter case as the computed one.
void PatchDownload::CheckDigest() {
    const StepLog log(BIZidareType::CLAC_PATCH_MD5);
    const std::string digest = FileUtil::GetFileMD5(m_FilePath);
    m_IsDifferentMD5 = digest != m_Item.md5;
    m_Outcome = m_IsDifferentMD5 ? Outcome::Failed : Outcome::Succeeded;
    const std::string verdict = Format("different MD5:({0}) {1} -> MD5: {2}", m_IsDifferentMD5, m_FilePath, digest);
    Log::Warning(verdict);
    log.Commit(HasSucceeded(), verdict);
    if (HasSucceeded()) return;
    m_FailedMsg = Format("different MD5! {0} need: {1} real: {2}", m_FilePath, m_Item.md5, digest);
    m_Why = Format("its MD5 digest is {0}, and the list gives {1}", digest, m_Item.md5);
    // Left in place, the bad file would be taken for a partial download and continued.
    kiln::RemoveFile(m_FilePath);
}

}  // namespace zib
