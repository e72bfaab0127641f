#pragma once

#include "launcher/states/step_log.h"
#include "launcher/states/zidare_state.h"
#include "launcher/zidare_update_status.h"

namespace zib {

/// Asks the configuration server whether this app may play, and where. Without an answer the game is entered offline,
/// on the packaged configuration.
class CheckRemoteState final : public ZidareState {
public:
    using ZidareState::ZidareState;

    void ResetState() override { Run(CheckRoutine()); }

private:
    kiln::Routine CheckRoutine();
    void OnCheckAppUpdate(ZidareUpdateStatus status);
    void PopupVersionLowerMsg();
    void GotoAppStore();
    void SkipUpdateOrQuit();
    void UseLocalOfficialRemoteServer();
    void EnterOffline();
    void SmoothToGame();

    StepLog m_BiItem{BIZidareType::DL_GAMEVER_FILE};
};

}  // namespace zib
