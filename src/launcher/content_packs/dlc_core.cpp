/*
 * Publishes the content pack functions to scripts as one class, and adds timers that fire once on
 * top of TickMgr. DLCCore has little code of its own: most functions that Describe registers come
 * from its bases for files, versions and requests. A call made through this class goes straight to
 * the function, while DLCMgr puts its size requests and downloads into queues that end in the same
 * DLCCore functions.
 */
#include "launcher/content_packs/dlc_core.h"

#include "core/config/game_util.h"
#include "core/tasks/tick_mgr.h"
#include "core/web/download_file_util.h"
#include "launcher/content_packs/dlc_settings.h"
#include "launcher/zidare.h"
#include "platform/reflect/async.h"
#include "platform/reflect/class.h"

namespace zib {

// Turns the seconds into the milliseconds that TickMgr takes. The id that comes back is the one to
// give to UnRegisterTick if the timer must not fire.
int32_t DLCCore::RegisterTick(int32_t delaySeconds, kiln::Action delayCall) {
    // The lambda drops the number that TickMgr passes and holds its own copy of delayCall, since
    // the timer fires after this method has returned. An empty delayCall still gets a timer and an
    // id, but firing does nothing.
    const auto fire = [delayCall](int) {
        if (delayCall) delayCall();
    };
    // The product is formed in 64 bits, because 3,000,000 seconds make 3,000,000,000 milliseconds,
    // too many for an int32_t. The clamp then keeps the cast below within range: -5 seconds become
    // 0, and 5,000,000 seconds become 4,294,967,295 milliseconds, about 49.7 days, instead of
    // wrapping round to a short delay.
    const int64_t milliseconds = std::clamp<int64_t>(delaySeconds * int64_t{1000}, 0, UINT32_MAX);
    return TickMgr::RegisterTick(fire, static_cast<uint32_t>(milliseconds), EnumTickType::Once);
}

void DLCCore::UnRegisterTick(int32_t tickId) {
    TickMgr::UnRegisterTick(tickId);
}

// Scripts know these members by the quoted names, so changing a string here breaks the scripts
// that use it, even if the C++ name stays. The pointer beside each string may be renamed freely
// along with its function.
void DLCCore::Describe(kiln::Class<DLCCore>& type) {
    // Each Doc describes the entry just before it, so a new entry has to go after the Doc of the
    // previous one, never between the two. The names in braces follow the order of the function's
    // parameters. A property with one function can be read only; dlcSwitch and localDLCVer also
    // pass a setter. The StaticField entries bind the address of the variable itself, so they
    // share it with the C++ code. GetDownloadSize and Download, called from here, pass by the test
    // of dlcSwitch that DLCMgr makes before it queues them.
    type.Summary(
            "Content packs, optional bundles that are fetched after installation, as scripts see them without the "
            "queues of `DLCMgr`.")
        .Static("GetDLCPlatformUrl", &GetDLCPlatformUrl)
        .Doc(
            "The URL of the pack's file on the remote server, below the platform's folder; empty when the channel "
            "names no server.",
            {"dlcName", "dlcFilePath"})
        .Static("GetBackupDLCPlatformUrl", &GetBackupDLCPlatformUrl)
        .Doc("The URL of the pack's file on the backup remote server; empty when the channel names none.",
             {"dlcName", "dlcFilePath"})
        .Static("SaveLocalDLCVer", &SaveLocalDLCVer)
        .Doc("Writes the record of the packs' versions to disk, if there is one.")
        .Static("UpdateLocalDLCVerByApk", &UpdateLocalDLCVerByApk)
        .Doc("Takes the required versions from the package.")
        .Static("UpdateLocalDLCVerByPatch", &UpdateLocalDLCVerByPatch)
        .Doc("Takes them from a hot patch.", {"dlc_ver"})
        .Static("BackUpDLC", &BackUpDLC)
        .Doc("Moves the applied packs aside, to be put back by `RecoverBackUpDLC`.")
        .Static("RecoverBackUpDLC", &RecoverBackUpDLC)
        .Doc("Puts back the packs that `BackUpDLC` moved aside, and deletes the backup.")
        .Static("CheckValid", &CheckValid)
        .Doc("On `Error` the pack has been forgotten.", {"dlcName"})
        .Static("ClearOneDLC", &ClearOneDLC)
        .Doc("Forgets the pack, and leaves its files.", {"dlcName"})
        .Static("ClearAllDLC", &ClearAllDLC)
        .Doc("Forgets every pack, and deletes their content, the record and the downloads.")
        .Static("GetDownloadSize", &GetDownloadSize)
        .Doc("How many bytes the pack still needs.", {"dlcName", "cb"})
        .Static("Download", &Download)
        .Doc("For an empty callback, the one that an earlier download of the pack gave is called.",
             {"dlcName", "downloadBegin", "downloading", "downloadEnd"})
        .Static("RegisterTick", &RegisterTick)
        .Doc("Starts a timer that fires once, and returns its id.", {"delaySeconds", "delayCall"})
        .Static("UnRegisterTick", &UnRegisterTick)
        .Doc("Stops the timer of that id.", {"tickId"})
        .Static("StopDoingTask_getSize", &StopDoingTask_getSize)
        .Doc("Stops the pack's running size request, if any, calling nothing back; its lock holds until it expires.",
             {"dlcName"})
        .Static("StopDoingTask_download", &StopDoingTask_download)
        .Doc("Stops the pack's running download, if any, calling nothing back; its lock holds until it expires.",
             {"dlcName"})
        .StaticProperty("zidareDLCFullDir", &zidareDLCFullDir)
        .Doc("The patch directory: applied packs lie below it, beside the hot patches' files.")
        .StaticProperty("zidareDLCBackUpFullDir", &zidareDLCBackUpFullDir)
        .Doc("Where `BackUpDLC` keeps the packs that it moved aside.")
        .StaticProperty("zidareDLCTempFullDir", &zidareDLCTempFullDir)
        .Doc("Downloads in progress, a folder for each pack.")
        .StaticProperty("curSvnVersion", &curSvnVersion)
        .Doc("The client's resource version.")
        .StaticProperty("downloadFileTimeout", [] { return Zidare::Inst->DownloadFileTimeout; })
        .Doc("In seconds: the stall window of every file download, as `Zidare.DownloadFileTimeout`.")
        .StaticProperty("minTimeoutDownloadBytes",
                        [] { return static_cast<float>(DownloadFileUtil::MinTimeoutDownloadBytes); })
        .Doc("A download that gains no more than this many bytes in a stall window has stalled.")
        .StaticProperty("isDevelopMode", &GameUtil::IsDevelopMode)
        .Doc("Whether the build is in develop mode, as `GameUtil.IsDevelopMode`.")
        .StaticProperty("dlcSwitch", &dlcSwitch, &SetDlcSwitch)
        .Doc("False in a build that carries all content in its package.")
        .StaticProperty("localDLCVer", &localDLCVer, &SetLocalDLCVer)
        .Doc("Nil while there is no record, or only a damaged one.")
        .StaticField("USING_BREAK_POINT_TRANSFER", &DLCSettings::USING_BREAK_POINT_TRANSFER)
        .Doc("Partial files are kept and resumed.")
        .StaticField("MAX_TRY_TIMES", &DLCSettings::MAX_TRY_TIMES)
        .Doc("How many times each file's download is tried.")
        .StaticField("startVer", &startVer)
        .Doc("The version of a pack that has no record. Up to it, a pack counts as not downloaded.");
}
KILN_CLASS(DLCCore);

}  // namespace zib
