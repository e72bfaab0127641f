/*
 * Masks sign-in values in a text with one regular expression, after a plain search that lets texts
 * without either name through unchanged.
 */
#include "sdk/common/log_mask.h"

#include <regex>

namespace zib::sdk {

std::string MaskSecrets(const std::optional<std::string>& text) {
    if (!text) return {};
    if (text->find("token") == std::string::npos && text->find("sessionID") == std::string::npos) return *text;
    // Compiled once, on the first text that needs it. The value part steps over escaped quotes, so
    // `"token": "a\"b"` becomes `"token": "***"` as a whole, with its spacing kept.
    static const std::regex kSecret(R"rx("(token|sessionID)"(\s*):(\s*)"(?:[^"\\]|\\.)*")rx");
    return std::regex_replace(*text, kSecret, R"("$1"$2:$3"***")");
}

}  // namespace zib::sdk
