/*
 * Builds a WAV file in memory by nesting length-prefixed chunks: the RIFF chunk wraps the format
 * and data chunks.
 */
#include "support/sound/wave.h"

namespace kiln::test {
namespace {

template <class... Numbers>
std::string LittleEndian(Numbers... numbers) {
    // The numbers' bytes are copied as they lie in memory, which gives WAV's byte order on a
    // little-endian machine only.
    static_assert(std::endian::native == std::endian::little);
    return (std::string(reinterpret_cast<const char*>(&numbers), sizeof(numbers)) + ...);
}

std::string Chunk(const char* name, const std::string& body) {
    return name + LittleEndian(static_cast<uint32_t>(body.size())) + body;
}

}  // namespace

std::string WaveFile(float seconds, int16_t level, uint32_t sampleRate) {
    constexpr uint16_t kPlainSamples = 1;
    constexpr uint16_t kMono = 1;
    constexpr uint16_t kBytes = sizeof(level);
    constexpr uint16_t kBits = kBytes * 8;

    std::string samples;
    // Half a second at 44100 Hz gives 22050 samples, or 44100 bytes.
    for (long i = std::lround(seconds * sampleRate); i > 0; --i) samples += LittleEndian(level);
    const std::string format = LittleEndian(kPlainSamples, kMono, sampleRate, sampleRate * kBytes, kBytes, kBits);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}

}  // namespace kiln::test
