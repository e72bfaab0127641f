#include "platform/pack/script_encoding.h"

#include <cstdint>

namespace kiln {
namespace {

constexpr uint8_t kFactor = 167;
constexpr uint8_t kInverse = 23;
constexpr uint8_t kShift = 0x5B;
static_assert(static_cast<uint8_t>(kFactor * kInverse) == 1);

}  // namespace

std::string EncodeScript(std::string source) {
    for (char& byte : source) byte = static_cast<char>(byte * kFactor + kShift);
    return source;
}

void DecodeScript(std::span<char> stored) {
    for (char& byte : stored) byte = static_cast<char>((byte - kShift) * kInverse);
}

}  // namespace kiln
