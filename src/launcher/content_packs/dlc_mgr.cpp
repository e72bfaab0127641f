/*
 * Lets scripts ask for pack sizes and downloads, and lines the requests up in two queues so that
 * one kind does not hold up the other. A request goes from DLCMgr into its queue, and one of the
 * Run functions hands it on to DLCCore, which does the work. The remaining functions, such as
 * CheckValid and the clearing ones, take effect directly without waiting in a queue.
 */
#include "launcher/content_packs/dlc_mgr.h"

#include "launcher/content_packs/dlc_core.h"
#include "launcher/content_packs/dlc_settings.h"
#include "launcher/content_packs/dlc_task.h"
#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/reflect/class.h"

namespace zib {
namespace {

using SizeQueue = DLCTask<float, DLC_GetSize_Result>;
using DownloadQueue = DLCTask<bool, DLC_Download_Detail>;

// Fits a queued task to DLCCore's function. The task's finishCallback goes along as it is, so
// DLCCore reports straight to it, and the handle returned gives the queue a hold on the running
// routine.
kiln::RoutineHandle RunSizeTask(const SizeQueue::Data& task) {
    return DLCCore::GetDownloadSize(task.dlcName, task.finishCallback);
}

kiln::RoutineHandle RunDownloadTask(const DownloadQueue::Data& task) {
    return DLCCore::Download(task.dlcName, task.downloadBegin, task.downloading, task.finishCallback);
}

struct Queues {
    // The last two arguments match the queue's two template types, which are also what its
    // finishCallback takes: 0 bytes with Error here, false with Error for downloads.
    kiln::Ref<SizeQueue> getsizeTask =
        kiln::Make<SizeQueue>(DLC_Task_Type::DLC_GetSize, &RunSizeTask, 0, DLC_GetSize_Result::Error);
    kiln::Ref<DownloadQueue> downloadTask =
        kiln::Make<DownloadQueue>(DLC_Task_Type::DLC_Download, &RunDownloadTask, false, DLC_Download_Detail::Error);
};

}  // namespace

DLC_CheckValid_Result DLCMgr::CheckValid(const std::string& dlcName) {
    // A build without separate packs carries all content already, so every name counts as Valid,
    // even an unknown one, and DLCCore is not asked.
    return DLCCore::dlcSwitch() ? DLCCore::CheckValid(dlcName) : DLC_CheckValid_Result::Valid;
}

void DLCMgr::GetDownloadSize(const std::string& dlcName, DLCSizeCallback cb) {
    // The callback is dropped along with the request, so a script that waits for it must ask
    // IsDLCPackage first.
    if (!DLCCore::dlcSwitch()) return kiln::Log::Error("dlc===[DLCMgr.GetDownloadSize] 未开启DLC！！！");
    kiln::Immortal<Queues>().getsizeTask->Enqueue(dlcName, std::move(cb));
}

void DLCMgr::Download(const std::string& dlcName, kiln::Action downloadBegin, DLCProgressCallback downloading,
                      DLCEndCallback downloadEnd) {
    if (!DLCCore::dlcSwitch()) return kiln::Log::Error("dlc===[DLCMgr.Download] 未开启DLC！！！");
    // Enqueue takes the end callback before the begin and progress ones, unlike the parameters of
    // this method.
    kiln::Immortal<Queues>().downloadTask->Enqueue(dlcName, std::move(downloadEnd), std::move(downloadBegin),
                                                   std::move(downloading));
}

void DLCMgr::Describe(kiln::Class<DLCMgr>& type) {
    // ClearOneDLC, ClearAllDLC and IsDLCPackage are bound to DLCCore's own functions.
    // UseBreakPointTransfer writes the same variable that DLCCore offers as
    // USING_BREAK_POINT_TRANSFER, so it applies to all packs at once. PATCH_MIN_FREEDISK is also
    // passed to HasOverrun by DLCFileTransfer, so a script that changes it affects that test in
    // running downloads too.
    type.Summary(
            "The scripts' way to content packs: `CheckValid`, then `GetDownloadSize` to ask the player, then "
            "`Download`. Size queries and downloads each wait in a queue of their own. With packs switched off, "
            "neither calls back.")
        .Static("CheckValid", &CheckValid)
        .Doc(
            "Whether the pack is there and recent enough, a `DLC_CheckValid_Result`; on `Error` the pack has been "
            "forgotten.",
            {"dlcName"})
        .Static("GetDownloadSize", &GetDownloadSize)
        .Doc(
            "Queues a size request; `cb(bytes, result)` has how many bytes the pack still needs and a "
            "`DLC_GetSize_Result`.",
            {"dlcName", "cb"})
        .Static("Download", &Download)
        .Doc(
            "Queues the pack's download: `downloadBegin()`, then `downloading(info)` as it goes, then "
            "`downloadEnd(success, detail)`.",
            {"dlcName", "downloadBegin", "downloading", "downloadEnd"})
        .Static("ClearOneDLC", &DLCCore::ClearOneDLC)
        .Doc("Forgets the pack, and leaves its files.", {"dlcName"})
        .Static("ClearAllDLC", &DLCCore::ClearAllDLC)
        .Doc("Forgets every pack, and deletes their content, the record and the downloads.")
        .Static("IsDLCPackage", &DLCCore::dlcSwitch)
        .Doc("False in a build that carries all content in its package.")
        .Static("UseBreakPointTransfer", [](bool isUse) { DLCSettings::USING_BREAK_POINT_TRANSFER = isUse; })
        .Doc("Whether partial files are kept and resumed.", {"isUse"})
        .StaticField("MAX_TASK_NUM", &DLCSettings::MAX_TASK_NUM)
        .Doc("The most tasks of one queue that run at once.")
        .StaticField("MAX_WAIT_TASK_TIME", &DLCSettings::MAX_WAIT_TASK_TIME)
        .Doc("Seconds after which a task or a request that has not reported is given up.")
        .StaticField("PATCH_MIN_FREEDISK", &DLCSettings::PATCH_MIN_FREEDISK)
        .Doc("The least free disk space that a download needs, in megabytes; a large one needs twice its size.");
}
KILN_CLASS(DLCMgr);

}  // namespace zib
