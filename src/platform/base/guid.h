#pragma once

#include <string>

namespace kiln {

/// A new random identifier in its 36-character form: 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
std::string NewGuid();

}  // namespace kiln
