#pragma once

#include <cstdint>
#include <string>

namespace kiln::test {

/// A mono WAV file in which every sample has the same level.
std::string WaveFile(float seconds, int16_t level = 1000, uint32_t sampleRate = 44100);

}  // namespace kiln::test
