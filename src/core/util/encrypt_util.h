#pragma once

#include <string>
#include <string_view>

#include "platform/base/strings.h"
#include "platform/reflect/fwd.h"

namespace zib {

/// Disguises for the scripts' texts. Neither keeps a secret from someone who has the client.
class EncryptUtil {
public:
    /// From one character to another.
    using Mapping = kiln::TextMap<std::string>;

    static void Describe(kiln::Class<EncryptUtil>& type);

    /// "ZIB", then the id with its digits and capitals exchanged. Publish mode exchanges them differently.
    static std::string EncryptRoleId(std::string_view input);
    /// The empty text for one without the prefix.
    static std::string DecryptRoleId(std::string_view input);
    static std::string Transform(std::string_view input, const Mapping& mapping);

    /// As Base64. The key is cut, or filled with zeros, to 16 bytes.
    static std::string EncryptXXTEA(std::string_view input, std::string_view key);
    /// Throws `FormatError` for data that this key did not make.
    static std::string DecryptXXTEA(std::string_view input, std::string_view key);
};

}  // namespace zib
