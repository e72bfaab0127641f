#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace zib::Corvane::Engine {

class CBuffer;

struct ReturnToPool {
    void operator()(CBuffer* buffer) const;
};

/// A buffer from `CBufferMgr`, to which it goes back.
using PooledBuffer = std::unique_ptr<CBuffer, ReturnToPool>;

/// Bytes between a read head and a write tail, in storage that grows up to a limit. Numbers are big-endian. It has no
/// lock of its own.
class CBuffer {
public:
    static constexpr size_t DEFAULT_BUFFER_SIZE = 1024;
    static constexpr size_t MAX_BUFFER_SIZE = 512 * 1024;
    /// What every resize adds beyond what was asked for, even past the limit.
    static constexpr size_t kSlack = 1024;
    /// The payload's length, the message id and the sequence id.
    static constexpr size_t kFrameHeaderSize = 12;
    static constexpr size_t kMaxTextSize = 255;

    explicit CBuffer(size_t BufferLen = DEFAULT_BUFFER_SIZE, size_t MaxBufferLen = MAX_BUFFER_SIZE)
        : m_Buffer(BufferLen, '\0'), m_MaxBufferLen(MaxBufferLen) {}
    /// Takes `data` as empty storage.
    explicit CBuffer(std::string data) : m_Buffer(std::move(data)), m_MaxBufferLen(m_Buffer.size()) {}

    /// The whole storage.
    std::span<char> Data() { return m_Buffer; }
    size_t Offset() const { return m_Head; }
    size_t DataLength() const { return m_Tail - m_Head; }
    std::string_view Unread() const { return {m_Buffer.data() + m_Head, DataLength()}; }
    /// The unread bytes in hexadecimal, each after a blank.
    std::string printdata() const;

    size_t writeIndex() const { return m_Tail; }
    /// For bytes that were put behind the tail from outside.
    void moveWriteIndex(size_t len) { m_Tail += len; }
    /// One less than the room behind the tail.
    int64_t writeableBytes() const { return static_cast<int64_t>(Room()) - 1; }
    bool CanWirteMore() const { return m_Buffer.size() <= m_MaxBufferLen; }

    void CleanUp() { m_Head = m_Tail = 0; }
    /// Moves the unread bytes to the front.
    void BackFill();
    /// False for 0, and for more than is unread.
    bool Skip(size_t len);

    // These make room, moving the unread bytes to the front of new storage. They fail at the limit, with a warning.
    /// For `len` more bytes, by growing no more than that needs.
    bool CanWrite(size_t len);
    /// For more than `target` bytes, by growing twice as much.
    bool optimizeAndResize(size_t target);
    bool Resize(size_t size);

    // These append, and return the count of bytes; 0 when there is no room.
    size_t Write(std::string_view bytes);
    size_t Write(const CBuffer& other) { return Write(other.Unread()); }
    /// From an index of the other's storage.
    size_t Write(const CBuffer& other, size_t offset, size_t len);

    template <class Scalar>
        requires std::is_arithmetic_v<Scalar>
    bool Write(Scalar value) {
        const auto bytes = InOtherOrder(std::bit_cast<std::array<char, sizeof(Scalar)>>(value));
        return Write(std::string_view(bytes.data(), bytes.size())) != 0;
    }

    /// After its length. A longer text than `kMaxTextSize` is refused.
    bool WriteText(std::string_view text);

    // These consume nothing, and are false when too few bytes are unread.
    bool Peek(size_t len) const { return len <= DataLength(); }
    /// Counts from the head.
    bool Peek(std::span<char> buf, size_t fromIndex) const;
    /// These two count from the start of the storage.
    bool CopyBytes(std::string& bytes, size_t offset, size_t len) const;
    bool CopyBytesNoAlloc(std::span<char> buffer, size_t offset) const;

    // The same, at a cursor that counts from the head and moves past what is read. A failure gives an empty result.
    bool TryGet(std::string& bytes, size_t& start, int64_t len) const;
    bool TryGetText(std::string& text, size_t& start) const;

    template <class Scalar>
        requires std::is_arithmetic_v<Scalar>
    bool TryGet(Scalar& value, size_t& start) const {
        std::array<char, sizeof(Scalar)> bytes{};
        const bool isThere = Peek(bytes, start);
        if (isThere) start += bytes.size();
        using Stored = std::conditional_t<std::is_same_v<Scalar, bool>, uint8_t, Scalar>;
        value = std::bit_cast<Stored>(InOtherOrder(bytes));
        return isThere;
    }

    /// A whole frame, header included. Throws `FormatError` as soon as the header shows a length that is negative, or
    /// that would make the frame longer than `MAX_BUFFER_SIZE`.
    bool TryGet(PooledBuffer& frame, size_t& start) const;

private:
    /// From the host's byte order to the network's, or back.
    template <size_t kSize>
    static std::array<char, kSize> InOtherOrder(std::array<char, kSize> bytes) {
        if constexpr (std::endian::native == std::endian::little) std::ranges::reverse(bytes);
        return bytes;
    }

    size_t Room() const { return m_Buffer.size() - m_Tail; }
    bool Holds(size_t start, size_t len) const { return start <= DataLength() && len <= DataLength() - start; }

    std::string m_Buffer;
    size_t m_MaxBufferLen;
    size_t m_Head = 0;
    size_t m_Tail = 0;
};

}  // namespace zib::Corvane::Engine
