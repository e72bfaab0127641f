#pragma once

#include "launcher/states/zidare_state.h"

namespace zib {

/// The last state: opens the script pack for the game, and finishes the launcher.
class EnterGameState final : public ZidareState {
public:
    using ZidareState::ZidareState;

    void EnterState(ZidareState* prevState) override;
};

}  // namespace zib
