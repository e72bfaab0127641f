#pragma once

#include <string>

#include "platform/scene/game_object.h"

namespace zib {

/// Puts "BootUI" into the scene: the loading screen and the message box that are compiled into the program, and so need
/// no bundle. Its buttons need an `EventSystem`.
kiln::Handle<kiln::GameObject> CreateBootUI();

/// Brings "BootUI" back, and shows in its message box why start-up stopped, with a button that quits.
void ShowStartUpError(const std::string& message);

}  // namespace zib
