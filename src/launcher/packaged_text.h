#pragma once

#include <string>

#include "platform/base/async/routine.h"

namespace zib {

/// Reads a streaming asset into `text`, which is left empty when there is no such file.
kiln::Routine ReadPackagedText(std::string path, std::string* text);

}  // namespace zib
