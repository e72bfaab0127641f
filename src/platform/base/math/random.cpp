/*
 * Steps one 64-bit state, mixes it into random bits, and shapes those into doubles, integers and
 * floats, at most one step a call.
 */
#include "platform/base/math/random.h"

#include <random>

#include "platform/base/immortal.h"

namespace kiln {

Random::Random() {
    std::random_device device;
    m_State = std::uniform_int_distribution<uint64_t>()(device);
}

Random& Random::Shared() {
    return Immortal<Random>();
}

// SplitMix64.
uint64_t Random::NextBits() {
    uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

double Random::NextDouble() {
    // Keeps 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

int64_t Random::NextInt(int64_t min, int64_t limit) {
    if (limit <= min) return min;
    const auto first = static_cast<uint64_t>(min);
    // Unsigned, so a wide range cannot overflow: for -5 and 5 the difference wraps round to 10.
    return static_cast<int64_t>(first + NextBits() % (static_cast<uint64_t>(limit) - first));
}

float Random::NextFloat(float from, float to) {
    return from + (to - from) * static_cast<float>(NextDouble());
}

}  // namespace kiln
