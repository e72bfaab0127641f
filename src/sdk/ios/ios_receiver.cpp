/*
 * Splits a command message into an integer code and an optional content text.
 */
#include "sdk/ios/ios_receiver.h"

#include "platform/base/error.h"

namespace zib::sdk::ios {

ReceivedCommand ParseCommand(std::string_view message, std::string_view codeMember) {
    const kiln::Value json = kiln::ParseJson(message);
    const kiln::Value code = json[std::string(codeMember)];
    if (!code.IsInteger()) throw kiln::FormatError("the message {0} has no integer \"{1}\"", message, codeMember);
    // An absent or null content becomes `nullopt`, so a receiver can tell it from an empty text.
    const kiln::Value content = json["content"];
    return {static_cast<int32_t>(code.Integer()),
            content.IsNil() ? std::nullopt : std::optional<std::string>(content.ToString())};
}

}  // namespace zib::sdk::ios
