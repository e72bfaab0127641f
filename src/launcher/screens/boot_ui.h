#pragma once

#include "platform/scene/game_object.h"

namespace zib {

/// Puts "BootUI" into the scene: the loading screen and the message box that are compiled into the program, and so need
/// no bundle. Its buttons need an `EventSystem`.
kiln::Handle<kiln::GameObject> CreateBootUI();

}  // namespace zib
