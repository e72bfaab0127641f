#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "net/c_buffer.h"

namespace zib::Corvane::Engine {

/// The pool of byte buffers. They keep the storage they have grown to. Any thread.
class CBufferMgr {
public:
    static constexpr size_t kMaxReleased = 32;

    static CBufferMgr& Inst();

    /// An empty buffer.
    PooledBuffer CreateBuffer();
    /// What dropping a `PooledBuffer` does.
    void ReleaseBuffer(std::unique_ptr<CBuffer> buffer);

private:
    std::mutex m_Lock;
    std::vector<std::unique_ptr<CBuffer>> m_Cache;
    std::vector<std::unique_ptr<CBuffer>> m_ReleaseList;
};

}  // namespace zib::Corvane::Engine
