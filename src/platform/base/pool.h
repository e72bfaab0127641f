#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <vector>

namespace kiln {

/// Memory for small things that are made and freed all the time. Pieces are cut from large blocks that hold nothing
/// but this pool's pieces, and a freed piece waits for the next request of its size; nothing goes back to the system
/// while the pool lasts. Larger requests than `kLargest` go to the general heap.
///
/// The freed piece handed out first is the lowest in memory, so that things made where others were freed lie in the
/// order of their making, as they would in fresh memory: what is made together, and read together, stays together.
///
/// Any thread may allocate and free, and a piece freed on one thread may be handed out on another. Each block is taken
/// with `operator new`, so that a count of allocations sees the pool grow.
///
/// Under the address sanitizer every piece has memory of its own, so that a use after freeing is still caught.
///
///     static void* operator new(size_t size) { return MemoryPool::Common().Allocate(size); }
///     static void operator delete(void* memory, size_t size) noexcept { MemoryPool::Common().Free(memory, size); }
class MemoryPool {
public:
    /// False under the address sanitizer.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kPooled = false;
#elif defined(__has_feature)
    static constexpr bool kPooled = !__has_feature(address_sanitizer);
#else
    static constexpr bool kPooled = true;
#endif
    static constexpr size_t kLargest = 1024;

    MemoryPool() = default;
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;
    /// Gives the blocks back; every piece must have been freed.
    ~MemoryPool();

    /// Aligned for any type that needs no more than `std::max_align_t`.
    void* Allocate(size_t size);
    /// `size` is the one asked for.
    void Free(void* memory, size_t size) noexcept;

    /// The pool of small things of every kind: callbacks, the identities of objects, tweens.
    static MemoryPool& Common();

private:
    static constexpr size_t kUnit = alignof(std::max_align_t);
    static constexpr size_t kBlockSize = 64 * 1024;

    /// Held for a few instructions at a time, so that a thread that waits for it spins rather than sleeps.
    class Lock {
    public:
        void lock() noexcept {
            while (m_Held.exchange(true, std::memory_order_acquire)) Wait();
        }
        void unlock() noexcept { m_Held.store(false, std::memory_order_release); }

    private:
        void Wait() const noexcept;

        std::atomic<bool> m_Held{false};
    };

    static size_t UnitsFor(size_t size) { return size == 0 ? 1 : (size + kUnit - 1) / kUnit; }

    Lock m_Lock;
    /// For each size, a heap of its freed pieces with the lowest address on top.
    std::array<std::vector<void*>, kLargest / kUnit + 1> m_Freed;
    std::vector<void*> m_Blocks;
    std::byte* m_Next = nullptr;
    std::byte* m_End = nullptr;
};

}  // namespace kiln
