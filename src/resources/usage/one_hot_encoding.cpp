/*
 * Packs bits into the bytes of a string, lowest bit first, and turns them to and from Base64.
 */
#include "resources/usage/one_hot_encoding.h"

#include "core/log/debugger.h"
#include "platform/base/bytes/codec.h"
#include "platform/base/error.h"

namespace zib {

OneHotEncoding::OneHotEncoding(int length)
    : m_BitArray((std::max(length, 0) + kBitsPerByte - 1) / kBitsPerByte, '\0') {}

OneHotEncoding::OneHotEncoding(std::string_view base64) {
    try {
        m_BitArray = kiln::FromBase64(base64);
    } catch (const kiln::FormatError&) {
        Debugger::LogErrorFormat("base65 decode error:{0}", base64);
    }
}

std::string OneHotEncoding::ToString() const {
    return kiln::ToBase64(m_BitArray);
}

void OneHotEncoding::Add(int bit) {
    // Bit 10 is in byte 1, under the mask 1 << 2.
    if (Has(bit)) m_BitArray[bit / kBitsPerByte] |= MaskOf(bit);
}

void OneHotEncoding::Remove(int bit) {
    if (Has(bit)) m_BitArray[bit / kBitsPerByte] &= static_cast<char>(~MaskOf(bit));
}

void OneHotEncoding::Or(const OneHotEncoding& other) {
    if (other.Length() != Length()) return;
    for (size_t i = 0; i < m_BitArray.size(); ++i) m_BitArray[i] |= other.m_BitArray[i];
}

}  // namespace zib
