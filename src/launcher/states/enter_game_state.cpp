#include "launcher/states/enter_game_state.h"

#include "core/scripts/core_lib.h"
#include "launcher/zidare.h"
#include "launcher/zidare_util.h"

namespace zib {

void EnterGameState::EnterState(ZidareState*) {
    m_Zidare.SetZidareLoadingPrgs(0, 0);
    // The bar climbs on through the loading of the resources.
    m_Zidare.SetZidareLoadingInfo("LAUNCH_PATCH_ERTERING_GAME", 0.8f, 7);
    m_Zidare.StartEnterGame();
    if (!CoreLib::core_OpenFilePack2Game(ZidareUtil::PatchPackageFullDir())) return m_Zidare.PopupResetGameDataMsgBox();
    m_Zidare.Finish();
}

}  // namespace zib
