/*
 * Turns bytes into hexadecimal, Base64 and deflated data, and the last two back. The text codecs
 * are plain loops; `Compress` and `Decompress` each set up a `z_stream` and hand it to `Pump` with
 * their own zlib step, flush mode and limit. Their scope guard frees the zlib state, also when
 * `Pump` throws.
 */
#include "platform/base/bytes/codec.h"

#include <algorithm>
#include <array>

#define ZLIB_CONST
#include <zlib.h>

#include "platform/base/error.h"
#include "platform/base/scope.h"

namespace kiln {
namespace {

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr int kDefaultMemoryLevel = 8;

int WindowBits(Wrapping wrapping) {
    // zlib takes 16 on top of the window bits as the request for a gzip header and trailer instead
    // of its own.
    constexpr int kGzipFlag = 16;
    return MAX_WBITS + (wrapping == Wrapping::Gzip ? kGzipFlag : 0);
}

/// Runs `step` on the whole input until the stream ends.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int flush,
                 uint64_t limit = UINT64_MAX) {
    // `avail_in` is a 32-bit count, so the cast below would cut a longer input short.
    if (input.size() > UINT32_MAX) throw FormatError("too much data for one stream");
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, 16384> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        // When the input runs out before the stream ends, inflate can make no progress and returns
        // `Z_BUF_ERROR`, which ends the loop here.
        if (status != Z_OK && status != Z_STREAM_END)
            throw FormatError("bad compressed data: {0}", stream.msg ? stream.msg : "it is incomplete");
        const size_t produced = chunk.size() - stream.avail_out;
        // `output` never outgrows `limit`, so this subtraction cannot wrap. With a limit of 20000,
        // a first chunk of 16384 leaves 3616, and a second one of 3617 is refused before it is
        // appended.
        if (produced > limit - output.size()) throw FormatError("the data inflates to more than {0} bytes", limit);
        output.append(chunk.data(), produced);
    }
    return output;
}

}  // namespace

std::string ToHex(std::string_view bytes, LetterCase letters) {
    const char* const digits = letters == LetterCase::Lower ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    // Unsigned, so that a byte above 127 still shifts down to an index from 0 to 15.
    for (const unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

std::string ToBase64(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes take (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t at = 0; at < bytes.size(); at += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - at);
        uint32_t group = 0;
        for (size_t i = 0; i < count; ++i) group |= static_cast<uint8_t>(bytes[at + i]) << (16 - 8 * i);
        // `count` bytes need `count + 1` digits. The single byte 0x4D makes the group 0x4D0000,
        // whose digits 19 and 16 give `TQ==`.
        for (size_t i = 0; i < 4; ++i) text += i <= count ? kBase64[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes;
    uint32_t pending = 0;
    int pendingBits = 0;
    size_t digits = 0;
    size_t padding = 0;
    for (const char c : text) {
        if (kWhiteSpace.find(c) != std::string_view::npos) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const size_t digit = kBase64.find(c);
        if (digit == std::string_view::npos || padding > 0) throw FormatError("bad Base64: a stray character");
        ++digits;
        pending = pending << 6 | static_cast<uint32_t>(digit);
        pendingBits += 6;
        if (pendingBits < 8) continue;
        pendingBits -= 8;
        // Bits already written stay in `pending` above the new byte, and the cast drops them. For
        // `TQ`, 12 bits are pending: the upper 8 make 0x4D and 4 are left.
        bytes += static_cast<char>(pending >> pendingBits);
    }
    // `TQ==` passes with 2 digits and 2 signs of padding; `TQ` without them does not.
    if (padding > 2 || (digits + padding) % 4 != 0) throw FormatError("bad Base64: a wrong length");
    return bytes;
}

std::string Compress(std::string_view bytes, Wrapping wrapping) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(wrapping), kDefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const ScopeExit end([&] { deflateEnd(&stream); });
    return Pump(stream, bytes, &deflate, Z_FINISH);
}

std::string Decompress(std::string_view bytes, Wrapping wrapping, uint64_t limit) {
    z_stream stream{};
    if (inflateInit2(&stream, WindowBits(wrapping)) != Z_OK) throw std::bad_alloc();
    const ScopeExit end([&] { inflateEnd(&stream); });
    return Pump(stream, bytes, &inflate, Z_NO_FLUSH, limit);
}

}  // namespace kiln
