#pragma once

#include "launcher/states/zidare_state.h"

namespace zib {

/// A state in which the launcher rests. No other state leads to it.
class PrepareGameState final : public ZidareState {
public:
    using ZidareState::ZidareState;
};

}  // namespace zib
