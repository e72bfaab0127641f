/*
 * Disguises texts in two ways and turns them back. Role ids go through `Transform` with a table
 * made from two alphabets, and exchanging the alphabets gives the way back; both sides must be in
 * the same publish mode. For XXTEA the text becomes 32-bit words with its length as the last one,
 * which `Xxtea` scrambles in place before they are written as Base64. Decryption undoes these
 * steps in reverse and checks the length.
 */
#include "core/util/encrypt_util.h"

#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "core/config/game_util.h"
#include "platform/base/bytes/codec.h"
#include "platform/reflect/class.h"

namespace zib {
namespace {

using namespace kiln;

// Players pass scrambled ids to one another, so these must never change.
constexpr std::string_view kPrefix = "ZIB";
// Characters are paired by position, so each row of images must hold these same characters, once
// each, or ids could not be turned back. Lowercase letters and signs are not listed and stay as
// they are.
constexpr std::string_view kPlain = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kDevelopImages = "9MK2JSF4AXG7VLO651EPIQRDHTCWN083ZYUB";
constexpr std::string_view kPublishImages = "EX1VLNTYOG2W6BP9F7QDURKS4HJIA3Z0M58C";

std::string_view Images() {
    return GameUtil::IsPublishMode() ? kPublishImages : kDevelopImages;
}

EncryptUtil::Mapping MappingOf(std::string_view from, std::string_view to) {
    EncryptUtil::Mapping mapping;
    for (size_t i = 0; i < from.size(); ++i) mapping.emplace(from.substr(i, 1), to.substr(i, 1));
    return mapping;
}

static_assert(std::endian::native == std::endian::little, "words are copied straight from and to bytes");
using Words = std::vector<uint32_t>;

/// The last word is filled with zeros.
Words ToWords(std::string_view bytes) {
    // Rounds up: 5 bytes take (5 + 3) / 4 = 2 words.
    Words words((bytes.size() + 3) / 4);
    bytes.copy(reinterpret_cast<char*>(words.data()), bytes.size());
    return words;
}

// A view into `words`, valid only while they live unchanged.
std::string_view BytesOf(const Words& words) {
    return {reinterpret_cast<const char*>(words.data()), words.size() * 4};
}

/// Corrected Block TEA, on two words or more.
class Xxtea {
public:
    explicit Xxtea(std::string_view key) { key.copy(reinterpret_cast<char*>(m_Key.data()), sizeof m_Key); }

    void Encrypt(Words& words) const {
        for (uint32_t round = 1; round <= Rounds(words); ++round) {
            for (size_t at = 0; at < words.size(); ++at) words[at] += Mix(words, at, round * kDelta);
        }
    }

    void Decrypt(Words& words) const {
        for (uint32_t round = Rounds(words); round > 0; --round) {
            // Each step of `Encrypt` uses neighbours that earlier steps have changed, so both
            // loops must run exactly backwards for `Mix` to see the same values.
            for (size_t at = words.size(); at-- > 0;) words[at] -= Mix(words, at, round * kDelta);
        }
    }

private:
    static constexpr uint32_t kDelta = 0x9E3779B9;

    // Fewer words get more rounds: 2 words get 6 + 26 = 32, and 53 or more get 6. An empty list
    // would divide by zero; both callers pass at least two words.
    static uint32_t Rounds(const Words& words) { return static_cast<uint32_t>(6 + 52 / words.size()); }

    uint32_t Mix(const Words& words, size_t at, uint32_t sum) const {
        // The neighbours wrap round at the ends. The word at `at` itself is not read, which is why
        // subtracting the same mix undoes the addition.
        const uint32_t y = words[(at + 1) % words.size()];
        const uint32_t z = words[(at + words.size() - 1) % words.size()];
        return ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (m_Key[(at ^ sum >> 2) & 3] ^ z));
    }

    std::array<uint32_t, 4> m_Key{};
};

}  // namespace

std::string EncryptUtil::EncryptRoleId(std::string_view input) {
    if (input.empty()) return {};
    return std::string(kPrefix) + Transform(input, MappingOf(kPlain, Images()));
}

std::string EncryptUtil::DecryptRoleId(std::string_view input) {
    if (!input.starts_with(kPrefix)) return {};
    return Transform(input.substr(kPrefix.size()), MappingOf(Images(), kPlain));
}

std::string EncryptUtil::Transform(std::string_view input, const Mapping& mapping) {
    std::string output;
    for (size_t i = 0; i < input.size(); ++i) {
        // Goes byte by byte and never looks at the output again, so exchanges do not chain: with A
        // to B and B to A, "AB" becomes "BA". A key longer than one byte never matches.
        const auto image = mapping.find(input.substr(i, 1));
        output += image == mapping.end() ? input.substr(i, 1) : image->second;
    }
    return output;
}

std::string EncryptUtil::EncryptXXTEA(std::string_view input, std::string_view key) {
    if (input.empty()) return {};
    Words words = ToWords(input);
    // The length lets decryption cut off the filling zeros: 5 bytes make 2 words and this one, 12
    // bytes in all.
    words.push_back(static_cast<uint32_t>(input.size()));
    Xxtea(key).Encrypt(words);
    return ToBase64(BytesOf(words));
}

std::string EncryptUtil::DecryptXXTEA(std::string_view input, std::string_view key) {
    const std::string bytes = FromBase64(input);
    if (bytes.empty()) return {};
    // The shortest result of `EncryptXXTEA` is one word of text and the length, 8 bytes.
    if (bytes.size() < 8 || bytes.size() % 4 != 0) throw FormatError("XXTEA data of {0} bytes", bytes.size());
    Words words = ToWords(bytes);
    Xxtea(key).Decrypt(words);
    const size_t length = words.back();
    // The length must fit the number of words: with 3 words, only 5 to 8 pass. This also keeps the
    // cut below within the text's words.
    if ((length + 3) / 4 != words.size() - 1) throw FormatError("the XXTEA data is damaged, or the key is wrong");
    return std::string(BytesOf(words).substr(0, length));
}

void EncryptUtil::Describe(Class<EncryptUtil>& type) {
    type.Summary("Disguises for the scripts' texts. Neither keeps a secret from someone who has the client.")
        .Static("EncryptRoleId", &EncryptRoleId)
        .Doc("\"ZIB\", then the id with its digits and capitals exchanged. Publish mode exchanges them differently.",
             {"input"})
        .Static("DecryptRoleId", &DecryptRoleId)
        .Doc("The empty text for one without the prefix.", {"input"})
        .Static("Transform", &Transform)
        .Doc("The text with each character that the mapping names replaced by its image, and the others kept.",
             {"input", "mapping"})
        .Static("EncryptXXTEA", &EncryptXXTEA)
        .Doc("As Base64. The key is cut, or filled with zeros, to 16 bytes.", {"input", "key"})
        .Static("DecryptXXTEA", &DecryptXXTEA)
        .Doc("Throws `FormatError` for data that this key did not make.", {"input", "key"});
}

KILN_CLASS(EncryptUtil);

}  // namespace zib
