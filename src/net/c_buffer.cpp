/*
 * Keeps bytes in one string, split by two indexes: consumed bytes before `m_Head`, unread ones up
 * to `m_Tail`, and free room behind. Writes first ask `CanWrite`, which wins back the consumed
 * front before it grows the storage. The `TryGet` readers leave the head alone and move a cursor
 * of the caller's instead. Everything relies on head <= tail <= storage size.
 */
#include "net/c_buffer.h"

#include <cstring>

#include "core/log/debugger.h"
#include "net/c_buffer_mgr.h"
#include "platform/base/error.h"
#include "platform/base/strings.h"

namespace zib::Corvane::Engine {

std::string CBuffer::printdata() const {
    std::string text;
    for (const uint8_t byte : Unread()) text += kiln::Format(" {0:x}", byte);
    return text;
}

void CBuffer::BackFill() {
    if (m_Head == 0) return;
    // The two ranges may overlap, hence `memmove`. With head 100 and tail 300, the 200 unread
    // bytes move to 0 and the tail becomes 200.
    std::memmove(m_Buffer.data(), m_Buffer.data() + m_Head, DataLength());
    m_Tail -= std::exchange(m_Head, 0);
}

bool CBuffer::Skip(size_t len) {
    if (len == 0 || !Peek(len)) return false;
    m_Head += len;
    return true;
}

bool CBuffer::CanWrite(size_t len) {
    if (len <= Room()) return true;
    // Counts the consumed front too. Storage of 1024 with head 300 and tail 1000 has 24 bytes of
    // room but 324 free, so 200 more bytes fit once `Resize(0)` has moved the unread ones.
    const size_t free = m_Head + Room();
    if (m_Head > 0 && !Resize(0)) return false;
    return len <= free || Resize(len - free);
}

bool CBuffer::optimizeAndResize(size_t target) {
    const auto isRoomy = [&] { return writeableBytes() > static_cast<int64_t>(target); };
    if (isRoomy()) return true;
    // The result can be ignored, because the room is measured again right after.
    Resize(0);
    return isRoomy() || Resize(2 * target);
}

bool CBuffer::Resize(size_t size) {
    // The order matters: once slack has taken the storage past the limit, the unsigned subtraction
    // would wrap to a huge number.
    if (!CanWirteMore() || size > m_MaxBufferLen - m_Buffer.size()) {
        Debugger::LogWarning("CBuffer.Resize Fail: big than m_MaxBufferLen!");
        return false;
    }
    BackFill();
    m_Buffer.resize(m_Buffer.size() + size + kSlack);
    return true;
}

size_t CBuffer::Write(std::string_view bytes) {
    if (!CanWrite(bytes.size())) return 0;
    m_Tail += bytes.copy(m_Buffer.data() + m_Tail, bytes.size());
    return bytes.size();
}

size_t CBuffer::Write(const CBuffer& other, size_t offset, size_t len) {
    return Write(std::string_view(other.m_Buffer).substr(offset, len));
}

bool CBuffer::WriteText(std::string_view text) {
    if (text.size() > kMaxTextSize) {
        Debugger::LogErrorFormat("Write:data length is over max length:{0}", text.size());
        return false;
    }
    // Asks for the length and the text together, so that a length is never written without its
    // text. A text of 3 bytes needs 7.
    if (!CanWrite(sizeof(int32_t) + text.size())) return false;
    Write(static_cast<int32_t>(text.size()));
    Write(text);
    return true;
}

bool CBuffer::Peek(std::span<char> buf, size_t fromIndex) const {
    if (!Holds(fromIndex, buf.size())) return false;
    Unread().copy(buf.data(), buf.size(), fromIndex);
    return true;
}

bool CBuffer::CopyBytes(std::string& bytes, size_t offset, size_t len) const {
    const bool isThere = Holds(offset, len);
    bytes = isThere ? m_Buffer.substr(offset, len) : "";
    return isThere;
}

bool CBuffer::CopyBytesNoAlloc(std::span<char> buffer, size_t offset) const {
    if (!Holds(offset, buffer.size())) return false;
    m_Buffer.copy(buffer.data(), buffer.size(), offset);
    return true;
}

bool CBuffer::TryGet(std::string& bytes, size_t& start, int64_t len) const {
    bytes.clear();
    if (len < 0 || !Holds(start, len)) return false;
    bytes = Unread().substr(start, len);
    start += len;
    return true;
}

bool CBuffer::TryGetText(std::string& text, size_t& start) const {
    int32_t len = 0;
    std::string bytes;
    const bool isThere = TryGet(len, start) && TryGet(bytes, start, len);
    // The cursor has moved by the stored length, which may differ from the size of the repaired
    // text.
    text = kiln::RepairUtf8(bytes);
    return isThere;
}

bool CBuffer::TryGet(PooledBuffer& frame, size_t& start) const {
    frame.reset();
    if (!Holds(start, kFrameHeaderSize)) return false;
    const size_t first = start;
    int32_t payloadSize = 0;
    TryGet(payloadSize, start);
    // A payload of 5 bytes makes a frame of 17. A negative length gives a meaningless size here,
    // but the next line refuses it before the size is used.
    const size_t size = kFrameHeaderSize + static_cast<size_t>(payloadSize);
    if (payloadSize < 0 || size > MAX_BUFFER_SIZE) throw kiln::FormatError("a frame declares {0} bytes", payloadSize);
    if (!Holds(first, size)) return false;

    // An empty buffer can always grow to exactly this.
    frame = CBufferMgr::Inst().CreateBuffer();
    // `first` counts from the head, whereas this `Write` counts from the start of the storage, so
    // the head is added.
    frame->Write(*this, m_Head + first, size);
    start = first + size;
    return true;
}

}  // namespace zib::Corvane::Engine
