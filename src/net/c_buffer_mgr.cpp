/*
 * Recycles buffers through two lists under one lock: released ones gather in `m_ReleaseList`, and
 * `CreateBuffer` takes from `m_Cache`, swapping the lists when that is empty.
 */
#include "net/c_buffer_mgr.h"

#include "platform/base/immortal.h"

namespace zib::Corvane::Engine {

void ReturnToPool::operator()(CBuffer* buffer) const {
    CBufferMgr::Inst().ReleaseBuffer(std::unique_ptr<CBuffer>(buffer));
}

CBufferMgr& CBufferMgr::Inst() {
    return kiln::Immortal<CBufferMgr>();
}

PooledBuffer CBufferMgr::CreateBuffer() {
    const std::scoped_lock lock(m_Lock);
    if (m_Cache.empty()) m_Cache.swap(m_ReleaseList);
    if (m_Cache.empty()) return PooledBuffer(new CBuffer());
    PooledBuffer buffer(m_Cache.back().release());
    m_Cache.pop_back();
    return buffer;
}

void CBufferMgr::ReleaseBuffer(std::unique_ptr<CBuffer> buffer) {
    buffer->CleanUp();
    const std::scoped_lock lock(m_Lock);
    // When the list is full, the buffer is freed as the parameter goes away.
    if (m_ReleaseList.size() < kMaxReleased) m_ReleaseList.push_back(std::move(buffer));
}

}  // namespace zib::Corvane::Engine
