#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <type_traits>
#include <vector>

namespace kiln {

/// Held for a few instructions at a time, so that a thread that waits for it spins rather than sleeps.
class SpinLock {
public:
    void lock() noexcept {
        while (m_Held.exchange(true, std::memory_order_acquire)) Wait();
    }
    void unlock() noexcept { m_Held.store(false, std::memory_order_release); }

private:
    void Wait() const noexcept;

    std::atomic<bool> m_Held{false};
};

/// In place of a lock, for what only one thread uses at a time.
struct NoLock {
    void lock() noexcept {}
    void unlock() noexcept {}
};

/// Which of the freed pieces of a size a pool hands out next.
enum class PoolReuse {
    /// The one freed last, which is the likeliest to be in the cache still.
    LastFreed,
    /// The lowest in memory, so that things made where others were freed lie in the order of their making, as they
    /// would in fresh memory.
    LowestAddress,
};

/// Memory for small things that are made and freed all the time. Pieces are cut from large blocks that hold nothing
/// but this pool's pieces, and a freed piece waits for the next request of its size; nothing goes back to the system
/// while the pool lasts. Requests of no bytes or of more than `kLargest` go to the general heap.
///
/// Sizes up to `kEvenUpTo` are served in steps of `alignof(std::max_align_t)`. Above it there are `kStepsPerDoubling`
/// sizes to each doubling, so that a piece holds at most a quarter more than its request, and the storage of a list of
/// any length up to `kLargest` finds a freed piece that an earlier list of about its length gave back.
///
/// `reuse` says which freed piece goes first, and `Lock` who may use the pool. A `MemoryPool` takes a spin lock for
/// each call: any thread may allocate and free, and a piece freed on one thread may be handed out on another. It hands
/// out the lowest freed piece first, so that what is made together, and read together, stays together. A
/// `SingleThreadMemoryPool` is one thread's at a time and spends nothing on locking; the piece freed last goes first,
/// since it is the likeliest to be in the cache still.
///
/// Each block is taken with `operator new`, so that a count of allocations sees the pool grow. What is left at the end
/// of a block too small for a request is cut into the largest pieces that it holds, which wait as freed ones.
///
/// Under the address sanitizer every piece has memory of its own, so that a use after freeing is still caught.
///
///     static void* operator new(size_t size) { return MemoryPool::Common().Allocate(size); }
///     static void operator delete(void* memory, size_t size) noexcept { MemoryPool::Common().Free(memory, size); }
template <class Lock, PoolReuse reuse>
class BasicMemoryPool {
public:
    /// False under the address sanitizer.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kPooled = false;
#elif defined(__has_feature)
    static constexpr bool kPooled = !__has_feature(address_sanitizer);
#else
    static constexpr bool kPooled = true;
#endif
    static constexpr size_t kEvenUpTo = 1024;
    static constexpr size_t kStepsPerDoubling = 4;
    /// An eighth of a block, so that most of a block is used before a request finds it too full.
    static constexpr size_t kLargest = 8 * 1024;
    /// What the pool takes from the system at a time.
    static constexpr size_t kBlockSize = 64 * 1024;

    static constexpr PoolReuse kReuse = reuse;

    BasicMemoryPool() = default;
    BasicMemoryPool(const BasicMemoryPool&) = delete;
    BasicMemoryPool& operator=(const BasicMemoryPool&) = delete;
    /// Gives the blocks back; every piece must have been freed.
    ~BasicMemoryPool();

    /// Whether a piece of `size` bytes comes from this pool's blocks.
    static constexpr bool IsPooled(size_t size) { return kPooled && size - 1 < kLargest; }
    /// The bytes that a pooled piece of `size` holds: a piece may grow to that in place.
    static constexpr size_t PieceSize(size_t size) { return SizeOf(ListFor(size)); }

    /// Aligned for any type that needs no more than `std::max_align_t`. Throws `std::bad_alloc`.
    void* Allocate(size_t size) {
        if (!IsPooled(size)) return ::operator new(size);
        const std::lock_guard lock(m_Lock);
        if (void* const piece = Take(size)) return piece;
        throw std::bad_alloc();
    }
    /// As `Allocate`, but null when there is no memory.
    void* TryAllocate(size_t size) noexcept {
        if (!IsPooled(size)) return ::operator new(size, std::nothrow);
        const std::lock_guard lock(m_Lock);
        return Take(size);
    }
    /// `size` is the one asked for.
    void Free(void* memory, size_t size) noexcept {
        if (!memory) return;
        if (!IsPooled(size)) return ::operator delete(memory);
        const std::lock_guard lock(m_Lock);
        Give(memory, ListFor(size));
    }

    /// The pool of small things of every kind: objects and their identities, callbacks, tweens, and the storage of
    /// the containers that take a `PoolAllocator`.
    static BasicMemoryPool& Common()
        requires(std::is_same_v<Lock, SpinLock> && reuse == PoolReuse::LowestAddress);

private:
    static constexpr size_t kUnit = alignof(std::max_align_t);
    static constexpr size_t kEvenLists = kEvenUpTo / kUnit;
    static constexpr size_t kDoublings = std::bit_width(kLargest / kEvenUpTo) - 1;
    static constexpr size_t kLists = kEvenLists + kDoublings * kStepsPerDoubling;
    static_assert(kLargest == kEvenUpTo << kDoublings, "the largest piece ends a doubling");
    static_assert(kEvenUpTo / kStepsPerDoubling % kUnit == 0, "every piece keeps the alignment");

    /// A freed piece, when the last freed goes first.
    struct Freed {
        Freed* next;
    };

    /// Of a pooled size: the list of the smallest pieces that hold it, 0 for the smallest of all.
    static constexpr size_t ListFor(size_t size) {
        if (size <= kEvenUpTo) return (size - 1) / kUnit;
        const size_t doubling = std::bit_width((size - 1) / kEvenUpTo) - 1;
        const size_t start = kEvenUpTo << doubling;
        return kEvenLists + doubling * kStepsPerDoubling + (size - 1 - start) / (start / kStepsPerDoubling);
    }
    /// The bytes of each piece in a list.
    static constexpr size_t SizeOf(size_t list) {
        if (list < kEvenLists) return (list + 1) * kUnit;
        const size_t step = list - kEvenLists;
        const size_t start = kEvenUpTo << (step / kStepsPerDoubling);
        return start + (step % kStepsPerDoubling + 1) * (start / kStepsPerDoubling);
    }

    // With the lock held. The commonest cases are here, the others out of line.
    void* Take(size_t size) noexcept {
        const size_t list = ListFor(size);
        if constexpr (reuse == PoolReuse::LastFreed) {
            if (Freed* const piece = m_Freed[list]) {
                m_Freed[list] = piece->next;
                return piece;
            }
        } else {
            if (!m_Freed[list].empty()) return TakeLowest(list);
        }
        return Cut(size);
    }
    void Give(void* memory, size_t list) noexcept {
        if constexpr (reuse == PoolReuse::LastFreed) {
            m_Freed[list] = ::new (memory) Freed{m_Freed[list]};
        } else {
            GiveByAddress(memory, list);
        }
    }
    void* TakeLowest(size_t list) noexcept
        requires(reuse == PoolReuse::LowestAddress);
    void GiveByAddress(void* memory, size_t list) noexcept
        requires(reuse == PoolReuse::LowestAddress);
    /// From the block, for a size that has no freed piece. Null when there is no memory.
    void* Cut(size_t size) noexcept;

    [[no_unique_address]] Lock m_Lock;
    /// For each size, the freed piece that goes next: the top of a list, or of a heap with the lowest address on top.
    std::array<std::conditional_t<reuse == PoolReuse::LastFreed, Freed*, std::vector<void*>>, kLists> m_Freed{};
    std::vector<void*> m_Blocks;
    std::byte* m_Next = nullptr;
    std::byte* m_End = nullptr;
};

using MemoryPool = BasicMemoryPool<SpinLock, PoolReuse::LowestAddress>;
using SingleThreadMemoryPool = BasicMemoryPool<NoLock, PoolReuse::LastFreed>;

/// A standard allocator over a pool, for the containers of things that are made and freed all the time: what they
/// hold comes back to the pool, and the next container of their kind takes it from there instead of the general heap.
/// Their storage goes to the general heap where it outgrows `MemoryPool::kLargest`.
///
///     std::vector<Ref<Component>, PoolAllocator<Ref<Component>, &ScenePool>> components;
template <class T, MemoryPool& (*kPool)() = &MemoryPool::Common>
class PoolAllocator {
public:
    static_assert(alignof(T) <= alignof(std::max_align_t), "a pool aligns no further than the general heap");

    using value_type = T;
    template <class U>
    struct rebind {
        using other = PoolAllocator<U, kPool>;
    };

    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U, kPool>&) noexcept {}  // NOLINT(google-explicit-constructor)

    T* allocate(size_t count) {
        if (count > SIZE_MAX / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(kPool().Allocate(count * sizeof(T)));
    }
    void deallocate(T* memory, size_t count) noexcept { kPool().Free(memory, count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U, kPool>&) const noexcept {
        return true;
    }
};

extern template class BasicMemoryPool<SpinLock, PoolReuse::LowestAddress>;
extern template class BasicMemoryPool<NoLock, PoolReuse::LastFreed>;

}  // namespace kiln
