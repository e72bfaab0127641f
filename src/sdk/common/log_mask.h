#pragma once

#include <optional>
#include <string>

namespace zib::sdk {

/// A JSON text as a log may show it: the string values of "token" and "sessionID", at any depth, become "***". Null
/// is the empty text.
std::string MaskSecrets(const std::optional<std::string>& text);

}  // namespace zib::sdk
