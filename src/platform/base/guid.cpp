/*
 * Draws 128 random bits from one generator shared under a lock, fixes the version and variant bits
 * and spells the result in hexadecimal.
 */
#include "platform/base/guid.h"

#include <cstdint>
#include <mutex>
#include <random>

namespace kiln {

std::string NewGuid() {
    static std::mutex lock;
    static std::mt19937_64 random(std::random_device{}());
    uint64_t halves[2];
    {
        const std::scoped_lock locked(lock);
        halves[0] = random();
        halves[1] = random();
    }
    // A random identifier of version 4, variant 1.
    halves[0] = (halves[0] & ~uint64_t{0xF000}) | 0x4000;
    // Only the top two bits are fixed, so this digit comes out as 8, 9, a or b.
    halves[1] = (halves[1] & ~(uint64_t{0xC} << 60)) | (uint64_t{0x8} << 60);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string guid;
    guid.reserve(36);
    for (int at = 0; at < 32; ++at) {
        if (at == 8 || at == 12 || at == 16 || at == 20) guid += '-';
        const uint64_t half = halves[at / 16];
        // At 12 the shift is 12, which picks the version digit 4.
        guid += kDigits[(half >> (60 - 4 * (at % 16))) & 0xF];
    }
    return guid;
}

}  // namespace kiln
