#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/bytes/codec.h"

namespace kiln {

/// The MD5 digest as 32 hexadecimal digits.
std::string Md5Hex(std::string_view bytes, LetterCase letters = LetterCase::Lower);
/// The same of a file, which is read piece by piece. Throws `IoError`.
std::string FileMd5Hex(const std::string& path, LetterCase letters = LetterCase::Lower);

/// CRC-32 as zlib and gzip reckon it, carried on from the one of the bytes before.
uint32_t Crc32(std::string_view bytes, uint32_t before = 0);

/// A hash of the text's UTF-16 code units, up to the first of value 0. Names of cache files and stored indices are made
/// from it, so it must never change.
int32_t StringHash(std::string_view text);

}  // namespace kiln
