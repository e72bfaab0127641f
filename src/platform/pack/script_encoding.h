#pragma once

#include <span>
#include <string>

// Scripts are stored under a fixed byte substitution. It keeps their text from casual eyes and still compresses; it is
// not a secret, and nothing may rely on it as one.

namespace kiln {

std::string EncodeScript(std::string source);
void DecodeScript(std::span<char> stored);

}  // namespace kiln
