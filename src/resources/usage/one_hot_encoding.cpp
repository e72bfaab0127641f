#include "resources/usage/one_hot_encoding.h"

#include "core/log/debugger.h"
#include "platform/base/bytes/codec.h"
#include "platform/base/error.h"

namespace zib {

OneHotEncoding::OneHotEncoding(int length) : m_Bytes((std::max(length, 0) + kBitsPerByte - 1) / kBitsPerByte, '\0') {}

OneHotEncoding::OneHotEncoding(std::string_view base64) {
    try {
        m_Bytes = kiln::FromBase64(base64);
    } catch (const kiln::FormatError&) {
        Debugger::LogErrorFormat("base65 decode error:{0}", base64);
    }
}

std::string OneHotEncoding::ToString() const {
    return kiln::ToBase64(m_Bytes);
}

void OneHotEncoding::Add(int bit) {
    if (Has(bit)) m_Bytes[bit / kBitsPerByte] |= MaskOf(bit);
}

void OneHotEncoding::Remove(int bit) {
    if (Has(bit)) m_Bytes[bit / kBitsPerByte] &= static_cast<char>(~MaskOf(bit));
}

void OneHotEncoding::Or(const OneHotEncoding& other) {
    if (other.Length() != Length()) return;
    for (size_t i = 0; i < m_Bytes.size(); ++i) m_Bytes[i] |= other.m_Bytes[i];
}

}  // namespace zib
