#include "platform/base/pool.h"

#include <algorithm>
#include <functional>
#include <thread>
#include <utility>

namespace kiln {
namespace {

/// On top of a heap of freed pieces lies the lowest address.
constexpr std::greater<> kLowestFirst;

}  // namespace

void SpinLock::Wait() const noexcept {
    while (m_Held.load(std::memory_order_relaxed)) std::this_thread::yield();
}

template <class Lock, PoolReuse reuse>
BasicMemoryPool<Lock, reuse>::~BasicMemoryPool() {
    for (void* const block : m_Blocks) ::operator delete(block);
}

template <class Lock, PoolReuse reuse>
void* BasicMemoryPool<Lock, reuse>::TakeLowest(size_t list) noexcept
    requires(reuse == PoolReuse::LowestAddress)
{
    std::vector<void*>& freed = m_Freed[list];
    std::ranges::pop_heap(freed, kLowestFirst);
    void* const piece = freed.back();
    freed.pop_back();
    return piece;
}

template <class Lock, PoolReuse reuse>
void BasicMemoryPool<Lock, reuse>::GiveByAddress(void* memory, size_t list) noexcept
    requires(reuse == PoolReuse::LowestAddress)
{
    std::vector<void*>& freed = m_Freed[list];
    try {
        freed.push_back(memory);
        std::ranges::push_heap(freed, kLowestFirst);
    } catch (const std::bad_alloc&) {
        // With no memory to list it in, the piece stays unused.
    }
}

template <class Lock, PoolReuse reuse>
void* BasicMemoryPool<Lock, reuse>::Cut(size_t size) noexcept {
    const size_t bytes = PieceSize(size);
    if (static_cast<size_t>(m_End - m_Next) < bytes) {
        void* const block = ::operator new(kBlockSize, std::nothrow);
        if (!block) return nullptr;
        try {
            m_Blocks.push_back(block);
        } catch (const std::bad_alloc&) {
            ::operator delete(block);
            return nullptr;
        }
        // What is left of the old block is smaller than this piece: the largest pieces that fit in it wait for
        // requests of their sizes. The smallest piece is the unit, so nothing is left over.
        while (m_Next != m_End) {
            const auto left = static_cast<size_t>(m_End - m_Next);
            const size_t list = ListFor(left) - (PieceSize(left) != left);
            Give(m_Next, list);
            m_Next += SizeOf(list);
        }
        m_Next = static_cast<std::byte*>(block);
        m_End = m_Next + kBlockSize;
    }
    return std::exchange(m_Next, m_Next + bytes);
}

template <class Lock, PoolReuse reuse>
BasicMemoryPool<Lock, reuse>& BasicMemoryPool<Lock, reuse>::Common()
    requires(std::is_same_v<Lock, SpinLock> && reuse == PoolReuse::LowestAddress)
{
    static MemoryPool* const common = new MemoryPool();
    return *common;
}

template class BasicMemoryPool<SpinLock, PoolReuse::LowestAddress>;
template class BasicMemoryPool<NoLock, PoolReuse::LastFreed>;

}  // namespace kiln
