/*
 * Computes MD5 digests, CRC-32 and a text hash. Both MD5 functions feed a local `Md5`, which owns
 * an OpenSSL context: `Md5Hex` in one piece, `FileMd5Hex` block by block, so that a file need not
 * fit in memory.
 */
#include "platform/base/bytes/digest.h"

#include <algorithm>
#include <array>
#include <memory>

#include <openssl/evp.h>
#include <zlib.h>

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/strings.h"

namespace kiln {
namespace {

class Md5 {
public:
    Md5() {
        if (!m_Context || !EVP_DigestInit_ex(m_Context.get(), EVP_md5(), nullptr)) throw Error("MD5 is not available");
    }

    void Add(std::string_view bytes) { EVP_DigestUpdate(m_Context.get(), bytes.data(), bytes.size()); }

    // Ends the digest: call it once, after the last `Add`.
    std::string Finish(LetterCase letters) {
        std::array<char, EVP_MAX_MD_SIZE> digest;
        unsigned size = 0;
        EVP_DigestFinal_ex(m_Context.get(), reinterpret_cast<unsigned char*>(digest.data()), &size);
        return ToHex({digest.data(), size}, letters);
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> m_Context{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

}  // namespace

std::string Md5Hex(std::string_view bytes, LetterCase letters) {
    Md5 md5;
    md5.Add(bytes);
    return md5.Finish(letters);
}

std::string FileMd5Hex(const std::string& path, LetterCase letters) {
    Md5 md5;
    ReadBlocks(path, [&](std::string_view block) { md5.Add(block); });
    return md5.Finish(letters);
}

uint32_t Crc32(std::string_view bytes, uint32_t before) {
    // zlib continues from the value passed in, so `Crc32(b, Crc32(a))` equals the CRC of `a`
    // followed by `b`.
    uLong crc = before;
    // zlib takes at most 4 GB at a time.
    for (size_t at = 0; at < bytes.size(); at += UINT32_MAX) {
        const size_t count = std::min<size_t>(bytes.size() - at, UINT32_MAX);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at), static_cast<uInt>(count));
    }
    return static_cast<uint32_t>(crc);
}

int32_t StringHash(std::string_view text) {
    constexpr uint32_t kSeed = 5381;
    constexpr uint32_t kMix = 1566083941;
    std::array<uint32_t, 2> halves = {kSeed, kSeed};
    size_t position = 0;
    for (const char16_t unit : ToUtf16(text)) {
        if (unit == 0) break;
        // Units at even positions go into the first half, the others into the second. For `a` the
        // first becomes 5381 * 33 ^ 97 = 177604 and the second stays 5381. The arithmetic is
        // unsigned because it relies on wrapping around.
        uint32_t& half = halves[position++ % 2];
        half = half * 33 ^ unit;
    }
    return static_cast<int32_t>(halves[0] + halves[1] * kMix);
}

}  // namespace kiln
