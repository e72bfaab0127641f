#pragma once

#include <string>
#include <string_view>

namespace zib {

/// A fixed number of bits, a multiple of 8, whose text form is Base64. A bit outside it reads as clear and is not
/// written.
class OneHotEncoding {
public:
    explicit OneHotEncoding(int length = 0);
    /// A text that does not decode is logged, and gives no bits.
    explicit OneHotEncoding(std::string_view base64);

    int Length() const { return static_cast<int>(m_BitArray.size()) * kBitsPerByte; }
    bool IsEmpty() const { return m_BitArray.find_first_not_of('\0') == std::string::npos; }
    std::string ToString() const;

    bool Get(int bit) const { return Has(bit) && (m_BitArray[bit / kBitsPerByte] & MaskOf(bit)) != 0; }
    void Add(int bit);
    void Remove(int bit);
    /// Does nothing when the lengths differ.
    void Or(const OneHotEncoding& other);
    void Clear() { m_BitArray.assign(m_BitArray.size(), '\0'); }

private:
    static constexpr int kBitsPerByte = 8;

    static char MaskOf(int bit) { return static_cast<char>(1 << bit % kBitsPerByte); }
    bool Has(int bit) const { return bit >= 0 && bit < Length(); }

    std::string m_BitArray;
};

}  // namespace zib
