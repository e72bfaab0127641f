/*
 * Takes the files of one pack, in the order given, through download, digest check, unpacking and
 * version record, and stops at the first one that fails. The routines talk to each other through
 * m_State: Transfer and CheckAndApply leave a result in it, Install decides from it whether to try
 * again, and Fail turns the last one into the pack's outcome. m_Info moves on only between files,
 * so it describes whole files that are finished. The caller sets both callbacks, awaits Run and
 * then reads Outcome.
 */
#include "launcher/content_packs/dlc_pack_run.h"

#include "core/device/native_utility.h"
#include "core/files/file_util.h"
#include "launcher/content_packs/dlc_files.h"
#include "launcher/content_packs/dlc_settings.h"
#include "launcher/content_packs/dlc_versions.h"
#include "launcher/download_size.h"
#include "launcher/patch_job.h"
#include "platform/base/files.h"

namespace zib {
namespace {

using kiln::Format;
using kiln::Log;
using kiln::LogType;
using kiln::Routine;
using Result = OneFile_Download_Result;

// Free space exactly equal to the computed room is enough.
bool Project_CheckDiskFreeEnough(float requiredDownloadMB) {
    return NativeUtility::GetFreeDiskSpace() >=
           RoomForDownload(requiredDownloadMB, static_cast<float>(DLCSettings::PATCH_MIN_FREEDISK));
}

// Network, digest and unpacking failures get another attempt. UpdateVersionFail does not, because
// by then the file's contents are already saved and only the record is lacking.
bool IsWorthRetrying(Result result) {
    return result != Result::Error && result != Result::ApplySucceed && result != Result::UpdateVersionFail;
}

}  // namespace

// m_Folder is built from m_Name, not from the moved-from parameter, so m_Name must stay declared
// before it. The totals are fixed here: files of 100 and 50 bytes give totalCount 2 and
// totalDownloadSize 150.
DLCPackRun::DLCPackRun(std::string dlcName, std::vector<DLCListItem> needPatchList)
    : m_Name(std::move(dlcName)),
      m_Folder(DLCFiles::zidareDLCTempFullDir() + '/' + m_Name),
      m_Files(std::move(needPatchList)) {
    m_Info.totalCount = static_cast<int32_t>(m_Files.size());
    for (const DLCListItem& item : m_Files) m_Info.totalDownloadSize += item.size;
}

// InstallAll sets m_Outcome only as its last act on each path, so an exception caught here leaves
// it at its initial Error.
Routine DLCPackRun::Run() {
    Say(LogType::Log, "===");
    try {
        co_await InstallAll();
    } catch (const std::exception& error) {
        Say(LogType::Error, Format(" 发生异常\n{0}", error));
    }
}

Routine DLCPackRun::InstallAll() {
    // With break-point transfer on, what an earlier run left in the folder is kept; otherwise the
    // run starts with an empty one.
    if (!DLCSettings::USING_BREAK_POINT_TRANSFER) kiln::RemoveTree(m_Folder);
    kiln::CreateDirectories(m_Folder);
    const float megabytes = static_cast<float>(m_Info.totalDownloadSize) / kMegabyte;
    // The check takes the pack's full size, also when part of it is already in the folder, and
    // comes before downloadBegin, so a lack of space is reported without a begin.
    if (!Project_CheckDiskFreeEnough(megabytes)) {
        Log::Info("dlc===_InternalDownloadDLC 磁盘空间不够 {0} require {1}MB", m_Name, megabytes);
        m_Outcome = DLC_Download_Detail::DiskFreeNotEnough;
        co_return;
    }
    downloadBegin();
    for (const DLCListItem& item : m_Files) {
        co_await Install(item);
        if (m_State.result != Result::ApplySucceed) {
            m_Outcome = Fail();
            co_return;
        }
        // Counted only once the file is applied and recorded. After the first of two files of 100
        // and 50 bytes, the second starts with showDownloadSize 100.
        m_Info.succeedDownloadSize += item.size;
        ++m_Info.succeedCount;
    }
    m_Outcome = Complete();
}

Routine DLCPackRun::Install(DLCListItem item) {
    // The name comes from the downloaded list and becomes part of a local path and of two
    // addresses. The exception ends the whole run, through Run, with Error.
    if (!kiln::IsPlainName(item.file)) throw kiln::FormatError("\"{0}\" cannot be the name of a file", item.file);
    const std::string url = DLCFiles::GetDLCPlatformUrl(m_Name, "patches/" + item.file);
    const std::string backupUrl = DLCFiles::GetBackupDLCPlatformUrl(m_Name, "patches/" + item.file);
    // Set once for each file, not for each attempt, so the state carries over from one attempt to
    // the next.
    m_State = {
        .filePath = m_Folder + '/' + item.file, .fileSize = item.size, .showDownloadSize = m_Info.succeedDownloadSize};
    m_Info.oneTotalDownloadSize = item.size;
    downloading(m_Info);

    // Each attempt makes up to two transfers, so a limit of 3 allows at most six. The backup
    // address is used only when the first transfer fails; a file that arrives with a wrong digest
    // leads to the next attempt, which begins with the main address again.
    for (int32_t attempt = 1; attempt <= DLCSettings::MAX_TRY_TIMES; ++attempt) {
        Say(LogType::Log, Format(" 第{0}个pch 的 第{1}次 开始下载和应用...\n{2} \n{3} \n{4}", m_Info.succeedCount + 1,
                                 attempt, url, backupUrl, m_State.filePath));
        co_await Transfer(url);
        if (m_State.result != Result::DownloadSucceed) {
            Say(LogType::Warning, " 下载失败，尝试备用服务器... ");
            co_await Transfer(backupUrl);
        }
        if (m_State.result == Result::DownloadSucceed) {
            co_await CheckAndApply(item);
        } else {
            Say(LogType::Warning, " 下载失败！");
        }
        if (!IsWorthRetrying(m_State.result)) break;
    }
}

Routine DLCPackRun::Transfer(std::string url) {
    m_State.url = std::move(url);
    DLCFileTransfer transfer(m_State, downloading, m_Info);
    co_await (DLCSettings::USING_BREAK_POINT_TRANSFER ? transfer.DownloadOneFileBreakPointTransfer()
                                                      : transfer.DownloadOneFile());
}

Routine DLCPackRun::CheckAndApply(DLCListItem item) {
    Say(LogType::Log, " 下载成功.");
    downloading(m_State.Over(m_Info));
    // Checked before PatchJob starts, so a file with a wrong digest is not unpacked.
    if (!IsDigestRight(item)) {
        Say(LogType::Warning, " md5文件不匹配");
        m_State.result = Result::WrongMD5;
        co_return;
    }

    Say(LogType::Log, Format(" 开始解压.{0} {1}", m_State.filePath, kiln::FileExists(m_State.filePath)));
    const kiln::Ref<PatchJob> job = PatchJob::Start(m_State.filePath);
    co_await job;
    if (job->GetOutcome() == PatchJob::Outcome::Saved) {
        Say(LogType::Log, " 解压成功");
        m_State.result = Result::ApplySucceed;
    } else if (job->GetOutcome() == PatchJob::Outcome::SaveFailed) {
        Say(LogType::Error, " 保存解压文件失败");
        m_State.result = Result::SaveApplyFileFail;
    } else {
        Say(LogType::Error, " 解压失败");
        m_State.result = Result::ApplyFail;
    }
    Say(LogType::Log, Format(" state: {0}.", m_State.result));
    // The version is recorded only after the contents are saved; a failed record replaces
    // ApplySucceed with UpdateVersionFail.
    if (m_State.result == Result::ApplySucceed) m_State.result = Record(item);
}

bool DLCPackRun::IsDigestRight(const DLCListItem& item) const {
    const std::string digest = FileUtil::GetFileMD5(m_State.filePath);
    Say(LogType::Log, Format(" {0} 源文件的md5:{1} 下载后的md5:{2}", digest == item.md5, item.md5, digest));
    // Compares the text exactly, so the case of the hex digits counts.
    return digest == item.md5;
}

Result DLCPackRun::Record(const DLCListItem& item) const {
    try {
        DLCVersions::UpdateLocalDLCVerByNewDLC(m_Name, item, false);
    } catch (const std::exception& error) {
        Say(LogType::Error, Format(" 更新localDLCVer失败：{0}", error));
        return Result::UpdateVersionFail;
    }
    Say(LogType::Log, " 更新版本文件成功");
    return Result::ApplySucceed;
}

DLC_Download_Detail DLCPackRun::Fail() const {
    switch (m_State.result) {
        case Result::NetworkNotReachable:
            Say(LogType::Warning, "*** 失败：没有网络");
            return DLC_Download_Detail::NetworkNotReachable;
        case Result::Timeout:
        case Result::DownloadError:
            Say(LogType::Warning, "*** 失败：下载失败");
            return DLC_Download_Detail::DownloadFail;
        case Result::WrongMD5:
            Say(LogType::Warning, "*** 失败：校验失败");
            // Removes the whole folder, so a later run cannot continue from the bad file.
            kiln::RemoveTree(m_Folder);
            return DLC_Download_Detail::MD5Fail;
        case Result::ApplyFail:
        case Result::SaveApplyFileFail:
            Say(LogType::Error, "*** 失败：解压失败");
            return DLC_Download_Detail::ApplyFail;
        default:
            Say(LogType::Error, Format("*** 失败：其他错误 {0}", m_State.result));
            return DLC_Download_Detail::Error;
    }
}

// Needs at least one file, because of back(); DownloadDLCFiles ends before making a run when the
// list is empty.
DLC_Download_Detail DLCPackRun::Complete() const {
    try {
        DLCVersions::UpdateLocalDLCVerByNewDLC(m_Name, m_Files.back(), true);
    } catch (const std::exception& error) {
        Log::Error("dlc===_InternalDownloadFile 纠正localDLCVer失败：{0}", error);
        return DLC_Download_Detail::Error;
    }
    Log::Info("dlc===_InternalDownloadFile {0}***最终结果：成功.", m_Name);
    // The pack is already recorded as complete, so trouble in deleting the folder does not change
    // the outcome.
    kiln::Guarded([&] { kiln::RemoveTree(m_Folder); });
    return DLC_Download_Detail::Succeed;
}

void DLCPackRun::Say(LogType type, std::string_view text) const {
    Log::Write(type, "dlc===_InternalDownloadDLC {0}{1}", kiln::PackArguments(m_Name, text));
}

}  // namespace zib
