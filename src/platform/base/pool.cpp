#include "platform/base/pool.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <new>
#include <thread>

namespace kiln {
namespace {

/// On top of a heap of freed pieces lies the lowest address.
constexpr std::greater<> kLowestFirst;

}  // namespace

void MemoryPool::Lock::Wait() const noexcept {
    while (m_Held.load(std::memory_order_relaxed)) std::this_thread::yield();
}

MemoryPool::~MemoryPool() {
    for (void* const block : m_Blocks) ::operator delete(block);
}

void* MemoryPool::Allocate(size_t size) {
    if (!kPooled || size > kLargest) return ::operator new(size);
    const size_t units = UnitsFor(size);
    const std::lock_guard lock(m_Lock);
    std::vector<void*>& freed = m_Freed[units];
    if (!freed.empty()) {
        std::ranges::pop_heap(freed, kLowestFirst);
        void* const piece = freed.back();
        freed.pop_back();
        return piece;
    }
    const size_t bytes = units * kUnit;
    if (static_cast<size_t>(m_End - m_Next) < bytes) {
        // The rest of the old block is too small for this, and stays unused.
        m_Blocks.reserve(m_Blocks.size() + 1);
        m_Next = static_cast<std::byte*>(::operator new(kBlockSize));
        m_End = m_Next + kBlockSize;
        m_Blocks.push_back(m_Next);
    }
    void* const piece = m_Next;
    m_Next += bytes;
    return piece;
}

void MemoryPool::Free(void* memory, size_t size) noexcept {
    if (!memory) return;
    if (!kPooled || size > kLargest) return ::operator delete(memory);
    const std::lock_guard lock(m_Lock);
    std::vector<void*>& freed = m_Freed[UnitsFor(size)];
    try {
        freed.push_back(memory);
        std::ranges::push_heap(freed, kLowestFirst);
    } catch (const std::bad_alloc&) {
        // With no memory to list it in, the piece stays unused.
    }
}

MemoryPool& MemoryPool::Common() {
    static MemoryPool* const common = new MemoryPool();
    return *common;
}

}  // namespace kiln
