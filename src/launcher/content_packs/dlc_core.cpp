#include "launcher/content_packs/dlc_core.h"

#include "core/config/game_util.h"
#include "core/tasks/tick_mgr.h"
#include "core/web/download_file_util.h"
#include "launcher/content_packs/dlc_settings.h"
#include "launcher/zidare.h"
#include "platform/reflect/async.h"
#include "platform/reflect/class.h"

namespace zib {

int32_t DLCCore::RegisterTick(int32_t delaySeconds, kiln::Action delayCall) {
    const auto fire = [delayCall](int) {
        if (delayCall) delayCall();
    };
    const int64_t milliseconds = std::clamp<int64_t>(delaySeconds * int64_t{1000}, 0, UINT32_MAX);
    return TickMgr::RegisterTick(fire, static_cast<uint32_t>(milliseconds), EnumTickType::Once);
}

void DLCCore::UnRegisterTick(int32_t tickId) {
    TickMgr::UnRegisterTick(tickId);
}

void DLCCore::Describe(kiln::Class<DLCCore>& type) {
    type.Static("GetDLCPlatformUrl", &GetDLCPlatformUrl)
        .Static("GetBackupDLCPlatformUrl", &GetBackupDLCPlatformUrl)
        .Static("SaveLocalDLCVer", &SaveLocalDLCVer)
        .Static("UpdateLocalDLCVerByApk", &UpdateLocalDLCVerByApk)
        .Static("UpdateLocalDLCVerByPatch", &UpdateLocalDLCVerByPatch)
        .Static("BackUpDLC", &BackUpDLC)
        .Static("RecoverBackUpDLC", &RecoverBackUpDLC)
        .Static("CheckValid", &CheckValid)
        .Static("ClearOneDLC", &ClearOneDLC)
        .Static("ClearAllDLC", &ClearAllDLC)
        .Static("GetDownloadSize", &GetDownloadSize)
        .Static("Download", &Download)
        .Static("RegisterTick", &RegisterTick)
        .Static("UnRegisterTick", &UnRegisterTick)
        .Static("StopDoingTask_getSize", &StopDoingTask_getSize)
        .Static("StopDoingTask_download", &StopDoingTask_download)
        .StaticProperty("zidareDLCFullDir", &zidareDLCFullDir)
        .StaticProperty("zidareDLCBackUpFullDir", &zidareDLCBackUpFullDir)
        .StaticProperty("zidareDLCTempFullDir", &zidareDLCTempFullDir)
        .StaticProperty("curSvnVersion", &curSvnVersion)
        .StaticProperty("downloadFileTimeout", [] { return Zidare::Inst->DownloadFileTimeout; })
        .StaticProperty("minTimeoutDownloadBytes",
                        [] { return static_cast<float>(DownloadFileUtil::MinTimeoutDownloadBytes); })
        .StaticProperty("isDevelopMode", &GameUtil::IsDevelopMode)
        .StaticProperty("dlcSwitch", &dlcSwitch, &SetDlcSwitch)
        .StaticProperty("localDLCVer", &localDLCVer, &SetLocalDLCVer)
        .StaticField("USING_BREAK_POINT_TRANSFER", &DLCSettings::USING_BREAK_POINT_TRANSFER)
        .StaticField("MAX_TRY_TIMES", &DLCSettings::MAX_TRY_TIMES)
        .StaticField("startVer", &startVer);
}
KILN_CLASS(DLCCore);

}  // namespace zib
