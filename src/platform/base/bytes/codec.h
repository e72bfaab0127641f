#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Bytes to bytes and to text. What decodes throws `FormatError` for input that is malformed or cut short.

namespace kiln {

enum class LetterCase { Lower, Upper };

/// Two digits a byte, without separators.
std::string ToHex(std::string_view bytes, LetterCase letters = LetterCase::Lower);

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
/// Passes over white space.
std::string FromBase64(std::string_view text);

/// What surrounds deflated data: RFC 1952 or RFC 1950. Each refuses the other.
enum class Wrapping { Gzip, Zlib };

std::string Compress(std::string_view bytes, Wrapping wrapping);
/// Throws `FormatError` also when the result would be longer than `limit` bytes, before it takes more room than that.
std::string Decompress(std::string_view bytes, Wrapping wrapping, uint64_t limit = UINT64_MAX);

}  // namespace kiln
