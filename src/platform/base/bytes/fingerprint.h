#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

namespace kiln {

/// A 64-bit summary of some values, to tell cheaply whether they are the same as last time. Two lists of values that
/// differ may, very rarely, give one fingerprint; never use it where that would matter more than one stale picture.
class Fingerprint {
public:
    /// Plain values, whose bytes are all they are. Vectors and matrices count, though their constructors are their own.
    template <class T>
    static constexpr bool kIsPlain =
        std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T> && !std::is_pointer_v<T> &&
        !std::is_convertible_v<T, std::string_view> && !requires(T list) { list.data(); };

    template <class T>
        requires kIsPlain<T>
    Fingerprint& Add(const T& value) {
        return AddBytes(&value, sizeof(value));
    }

    template <class T>
        requires kIsPlain<T>
    Fingerprint& AddAll(std::span<const T> values) {
        Add(values.size());
        return AddBytes(values.data(), values.size_bytes());
    }

    Fingerprint& Add(std::string_view text) {
        Add(text.size());
        return AddBytes(text.data(), text.size());
    }

    uint64_t Value() const { return m_Value; }
    bool operator==(const Fingerprint&) const = default;

private:
    static constexpr uint64_t kOffset = 14695981039346656037ull;
    static constexpr uint64_t kPrime = 1099511628211ull;

    Fingerprint& AddBytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // Whole words first: a frame's fingerprint covers every matrix of every draw.
        for (; size >= sizeof(uint64_t); bytes += sizeof(uint64_t), size -= sizeof(uint64_t)) {
            uint64_t word;
            std::memcpy(&word, bytes, sizeof(word));
            m_Value = (m_Value ^ word) * kPrime;
            m_Value ^= m_Value >> 29;
        }
        for (; size > 0; ++bytes, --size) m_Value = (m_Value ^ *bytes) * kPrime;
        return *this;
    }

    uint64_t m_Value = kOffset;
};

}  // namespace kiln
