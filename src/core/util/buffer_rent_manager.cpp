/*
 * Gives scripts a block of bytes with checked reads and writes, and a lender that holds one such
 * block. `Read` and `Write` pass their range through `RequireInside` before they touch the bytes.
 * `Rent` makes the block on demand and keeps no record of who has it.
 */
#include "core/util/buffer_rent_manager.h"

namespace zib {

using namespace kiln;

std::string RentedBuffer::Read(int64_t offset, int64_t count) const {
    // Without this, `substr` would quietly return fewer bytes for a count past the end.
    RequireInside(offset, count);
    return m_Bytes.substr(offset, count);
}

void RentedBuffer::Write(int64_t offset, std::string_view bytes) {
    RequireInside(offset, std::ssize(bytes));
    // Replaces as many bytes as it puts in, so the buffer's length never changes.
    m_Bytes.replace(offset, bytes.size(), bytes);
}

void RentedBuffer::RequireInside(int64_t offset, int64_t count) const {
    // Compares with the room left, because `offset + count` could overflow. In a buffer of 10, 3
    // bytes at 8 fail since only 2 are left, while 0 bytes at 10 pass.
    if (offset < 0 || count < 0 || count > std::ssize(m_Bytes) - offset)
        throw RangeError("{0} bytes at {1} are outside a buffer of {2}", count, offset, Length());
}

Ref<RentedBuffer> BufferRentManager::Rent() {
    // Only a newly made buffer starts as zeros; a reused one is not cleared.
    if (!m_Buffer) m_Buffer = Make<RentedBuffer>(MAX_SIZE);
    return m_Buffer;
}

void RentedBuffer::Describe(Class<RentedBuffer>& type) {
    type.Summary(
            "Bytes that a script can change in place, which a Lua string is not. Offsets count from 0; a range that "
            "does not lie inside throws `RangeError`.")
        .Property("Length", &RentedBuffer::Length)
        .Doc("The buffer's size in bytes.")
        .Method("Read", &RentedBuffer::Read)
        .Doc("The `count` bytes from `offset`, as a string.", {"offset", "count"})
        .Method("Write", &RentedBuffer::Write)
        .Doc("Puts the bytes in place from `offset`.", {"offset", "bytes"})
        .Static("__len", [](RentedBuffer& buffer) { return buffer.Length(); })
        .Doc("The buffer's size in bytes, for Lua's `#`.", {"buffer"});
}

void BufferRentManager::Describe(Class<BufferRentManager>& type) {
    Singleton::Describe(type);
    type.Summary("Lends one large buffer, the same to everyone: a borrower must finish before the next begins.")
        .Constant("MAX_SIZE", MAX_SIZE)
        .Doc("The size of the lent buffer in bytes: 4 MiB.")
        .Method("Rent", &BufferRentManager::Rent)
        .Doc("The one buffer of `MAX_SIZE` bytes, made on the first call; it holds what the last borrower left.")
        .Method("DisposeBuffer", &BufferRentManager::DisposeBuffer)
        .Doc("The next `Rent` makes a new one.");
}

KILN_CLASS(RentedBuffer);
KILN_CLASS(BufferRentManager);

}  // namespace zib
