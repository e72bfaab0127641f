#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"

namespace zib {

/// Bytes that a script can change in place, which a Lua string is not. Offsets count from 0; a range that does not lie
/// inside throws `RangeError`.
class RentedBuffer final : public kiln::Object {
public:
    static void Describe(kiln::Class<RentedBuffer>& type);

    explicit RentedBuffer(size_t size) : m_Bytes(size, '\0') {}

    size_t Length() const { return m_Bytes.size(); }
    std::string Read(int64_t offset, int64_t count) const;
    void Write(int64_t offset, std::string_view bytes);

private:
    void RequireInside(int64_t offset, int64_t count) const;

    std::string m_Bytes;
};

/// Lends one large buffer, the same to everyone: a borrower must finish before the next begins.
class BufferRentManager final : public Singleton<BufferRentManager> {
public:
    static constexpr int MAX_SIZE = 4 << 20;

    static void Describe(kiln::Class<BufferRentManager>& type);

    kiln::Ref<RentedBuffer> Rent();
    /// The next `Rent` makes a new one.
    void DisposeBuffer() { m_Buffer = nullptr; }

private:
    kiln::Ref<RentedBuffer> m_Buffer;
};

}  // namespace zib
