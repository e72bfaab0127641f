#pragma once

#include <string>
#include <string_view>

namespace kiln {

/// True on the thread that started the process, which runs the frame loop and the scripts.
bool IsMainThread();

/// Names the calling thread for debuggers. The system keeps 15 bytes of it.
void SetThreadName(std::string_view name);
/// The calling thread's name, which, unlike its id, no later thread takes over.
std::string ThreadName();

}  // namespace kiln
