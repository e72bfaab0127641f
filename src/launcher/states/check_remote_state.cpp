/*
 * Decides how the launcher goes on after asking for the app's update status: to patching, to the
 * game, or to a message box. `CheckRoutine` waits for disk space and starts the query, and
 * `OnCheckAppUpdate` receives the answer. A timeout or an unlisted status can lead to an offline
 * start, but not while a patch is unfinished.
 */
#include "launcher/states/check_remote_state.h"

#include "core/device/native_utility.h"
#include "core/files/file_util.h"
#include "launcher/server_setting.h"
#include "launcher/states/enter_game_state.h"
#include "launcher/states/patch_game_state.h"
#include "launcher/zidare.h"
#include "launcher/zidare_util.h"
#include "platform/base/log.h"

namespace zib {
namespace {

using kiln::Bind;

constexpr const char* LocalRemoteGameConfigPath = "game_config.json";
/// Megabytes.
constexpr int32_t CHECKREMOTE_MIN_FREEDISK = 100;

}  // namespace

kiln::Routine CheckRemoteState::CheckRoutine() {
    m_Zidare.SetZidareLoadingPrgs(0, 0);
    m_Zidare.SetZidareLoadingInfo("LAUNCH_PATCH_CHECKING_UPDATE", 0.4f, 1.5f);
    co_await m_Zidare.WaitDiskFreeEnough(CHECKREMOTE_MIN_FREEDISK);
    // Restarted after the wait for disk space, so that this wait does not count towards the logged
    // step.
    m_BiItem.Restart();
    ZidareUtil::CheckAppUpdate(Bind(this, &CheckRemoteState::OnCheckAppUpdate), m_Zidare.DownloadFileTimeout);
}

void CheckRemoteState::OnCheckAppUpdate(ZidareUpdateStatus status) {
    m_Zidare.SetZidareLoadingPrgs(0.5f, 0);
    switch (status) {
        case ZidareUpdateStatus::FORCE_UPDATE_APP: PopupVersionLowerMsg(); return m_BiItem.Commit(true);
        // The step is committed after the change of state has been asked for, so this object must
        // still exist when `ChangeState` returns.
        case ZidareUpdateStatus::CUR_ONLINE_APP: m_Zidare.ChangeState<PatchGameState>(); return m_BiItem.Commit(true);
        case ZidareUpdateStatus::SANDBOX_APP: SmoothToGame(); return m_BiItem.Commit(true);
        case ZidareUpdateStatus::TIMEOUT:
            // The first action enters this same state afresh and so asks again; the second goes on
            // without the server.
            m_Zidare.PopNetworkTimeoutMsg(m_Zidare.ChangeStateAction<CheckRemoteState>(),
                                          Bind(this, &CheckRemoteState::UseLocalOfficialRemoteServer));
            return m_BiItem.Commit(false, "Timeout");
        default: UseLocalOfficialRemoteServer(); return m_BiItem.Commit(false, "Bad Network");
    }
}

void CheckRemoteState::PopupVersionLowerMsg() {
    m_Zidare.PopupQuickMsgBox("", "LAUNCH_PATCH_NEW_VERSION_AVAILABLE", "OK", "PATCH_WND_BTN_EXIT",
                              Bind(this, &CheckRemoteState::GotoAppStore),
                              Bind(this, &CheckRemoteState::SkipUpdateOrQuit));
}

// Called from the box's own button, which has hidden the box by then.
void CheckRemoteState::GotoAppStore() {
    // The box is to be there when the user comes back.
    PopupVersionLowerMsg();
    NativeUtility::TryJump2AppStore();
}

void CheckRemoteState::SkipUpdateOrQuit() {
    // Where the check may not be skipped, declining the update ends the app.
    if (!ZidareUtil::CanSkipUpdateCheck()) return m_Zidare.Quit();
    SmoothToGame();
}

void CheckRemoteState::UseLocalOfficialRemoteServer() {
    // A patch begun but not finished has to be completed first, so the offline way is closed until
    // then.
    if (m_Zidare.hasUnfinishPatchGameOp()) return m_Zidare.PopupMustPatchGameMsg();
    EnterOffline();
}

void CheckRemoteState::EnterOffline() {
    // Without a server to ask, starting offline is the rule and goes without saying.
    if (!m_Zidare.LastTextFailure().empty()) kiln::Log::Notice("Starts offline: {0}", m_Zidare.LastTextFailure());
    const auto config = m_Zidare.ParserRemoteConfig(FileUtil::ReadStreamingAssetsString(LocalRemoteGameConfigPath));
    // A packaged configuration that gives no object leaves an empty set of pairs. This and the
    // offline flag are set before the fade starts, so both are in place when `EnterGameState` is
    // entered.
    ServerSetting::Inst().defaultRemoteServer = config ? config->official : TextPairs();
    m_Zidare.m_IsOfflineLogin = true;
    SmoothToGame();
}

void CheckRemoteState::SmoothToGame() {
    m_Zidare.FadeToState<EnterGameState>(0.3f, 0.1f);
}

}  // namespace zib
