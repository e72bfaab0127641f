#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

namespace kiln {

/// The sizes that the memory pools serve, and the pieces that serve them.
///
/// Requests of no bytes or of more than `kLargest` go to the general heap. Sizes up to `kEvenUpTo` are served in steps
/// of `alignof(std::max_align_t)`. Above it there are `kStepsPerDoubling` sizes to each doubling, so that a piece holds
/// at most a quarter more than its request, and the storage of a list of any length up to `kLargest` finds a freed
/// piece that an earlier list of about its length gave back.
///
/// Under the address sanitizer every piece has memory of its own, so that a use after freeing is still caught.
class PoolPieces {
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
    /// What a pool takes from the system at a time.
    static constexpr size_t kBlockSize = 64 * 1024;

    /// Whether a piece of `size` bytes comes from a pool's blocks.
    static constexpr bool IsPooled(size_t size) { return kPooled && size - 1 < kLargest; }
    /// The bytes that a pooled piece of `size` holds: a piece may grow to that in place.
    static constexpr size_t PieceSize(size_t size) { return SizeOf(ListFor(size)); }

protected:
    static constexpr size_t kUnit = alignof(std::max_align_t);
    static constexpr size_t kEvenLists = kEvenUpTo / kUnit;
    static constexpr size_t kDoublings = std::bit_width(kLargest / kEvenUpTo) - 1;
    static constexpr size_t kLists = kEvenLists + kDoublings * kStepsPerDoubling;
    static_assert(kLargest == kEvenUpTo << kDoublings, "the largest piece ends a doubling");
    static_assert(kEvenUpTo / kStepsPerDoubling % kUnit == 0, "every piece keeps the alignment");

    /// A freed piece. The first of a batch also leads to the next batch.
    struct Freed {
        Freed* next;
        Freed* nextBatch;
    };
    static_assert(sizeof(Freed) <= kUnit, "the smallest piece holds its links");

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
};

/// The blocks of a pool, kept until the pool goes. Each is taken with `operator new`, so that a count of allocations
/// sees a pool grow; its first unit links it to the block before.
class PoolBlocks : PoolPieces {
public:
    PoolBlocks() = default;
    PoolBlocks(const PoolBlocks&) = delete;
    PoolBlocks& operator=(const PoolBlocks&) = delete;
    ~PoolBlocks();

    /// Keeps `block`, of `kBlockSize` bytes, and says where its pieces may start.
    std::byte* Keep(void* block) noexcept {
        m_Newest = ::new (block) Link{m_Newest};
        return static_cast<std::byte*>(block) + kUnit;
    }

private:
    struct Link {
        Link* previous;
    };

    Link* m_Newest = nullptr;
};

/// The part of a block that pieces are cut from, one after another, so that what is made together lies together.
class PoolRegion : PoolPieces {
public:
    [[nodiscard]] size_t Left() const { return static_cast<size_t>(m_End - m_Next); }
    /// `bytes` of the region, which has them left.
    void* Cut(size_t bytes) { return std::exchange(m_Next, m_Next + bytes); }
    /// Starts over with the rest of a new block, from `start`. What is left of the old one is cut into the largest
    /// pieces that fit, each handed to `give(piece, list)`; the smallest piece is the unit, so nothing is left over.
    template <class Give>
    void Renew(std::byte* start, Give give) noexcept {
        Retire(give);
        m_Next = start;
        m_End = start + kBlockSize - kUnit;
    }
    /// Hands what is left to `give`, as `Renew` does.
    template <class Give>
    void Retire(Give give) noexcept {
        while (m_Next != m_End) {
            const size_t left = Left();
            const size_t list = left >= kLargest ? kLists - 1 : ListFor(left) - (PieceSize(left) != left);
            give(m_Next, list);
            m_Next += SizeOf(list);
        }
    }

private:
    std::byte* m_Next = nullptr;
    std::byte* m_End = nullptr;
};

/// Memory for small things that are made and freed all the time, for one thread at a time. Pieces are cut from large
/// blocks that hold nothing but this pool's pieces, and a freed piece waits for the next request of its size; nothing
/// goes back to the system while the pool lasts. The piece freed last goes first, since it is the likeliest to be in
/// the cache still.
class SingleThreadMemoryPool : public PoolPieces {
public:
    SingleThreadMemoryPool() = default;

    /// Aligned for any type that needs no more than `std::max_align_t`. Throws `std::bad_alloc`.
    void* Allocate(size_t size) {
        if (!IsPooled(size)) return ::operator new(size);
        if (void* const piece = Take(ListFor(size))) return piece;
        throw std::bad_alloc();
    }
    /// As `Allocate`, but null when there is no memory.
    void* TryAllocate(size_t size) noexcept {
        if (!IsPooled(size)) return ::operator new(size, std::nothrow);
        return Take(ListFor(size));
    }
    /// `size` is the one asked for.
    void Free(void* memory, size_t size) noexcept {
        if (!memory) return;
        if (!IsPooled(size)) return ::operator delete(memory);
        const size_t list = ListFor(size);
        m_Freed[list] = ::new (memory) Freed{m_Freed[list], nullptr};
    }

private:
    void* Take(size_t list) noexcept {
        Freed* const piece = m_Freed[list];
        if (!piece) return Cut(list);
        m_Freed[list] = piece->next;
        return piece;
    }
    void* Cut(size_t list) noexcept;

    std::array<Freed*, kLists> m_Freed{};
    PoolBlocks m_Blocks;
    PoolRegion m_Region;
};

/// Memory for small things that any thread makes and frees, as `SingleThreadMemoryPool` is for one thread, and a
/// piece freed on one thread may be handed out on another.
///
/// Each thread keeps the pieces it freed in a cache of its own, a few of each size, and takes from there first: the
/// piece freed last goes first. Then it cuts new pieces from a block of its own, so that what one thread makes
/// together lies together. A cache trades whole batches with the pool's shared lists, so that the lock is taken once
/// for a batch, for a few pointer moves and never a call of the general heap. The batches that it takes are in order
/// of their addresses, and come in the order they were given, so that what is made again where many things were freed
/// lies much as it would in fresh memory. What a thread's cache holds goes back to
/// the shared lists when the thread ends.
///
///     static void* operator new(size_t size) { return MemoryPool::Common().Allocate(size); }
///     static void operator delete(void* memory, size_t size) noexcept { MemoryPool::Common().Free(memory, size); }
class MemoryPool : public PoolPieces {
public:
    /// The bytes of the pieces of one size that move between a thread's cache and the shared lists at a time.
    static constexpr size_t kBatchBytes = 8 * 1024;
    /// The most pieces in a batch, however small.
    static constexpr size_t kMostInBatch = 32;

    MemoryPool();
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;
    /// Gives the blocks back; every piece must have been freed. Threads other than this one may still hold pieces
    /// in their caches, which they then drop.
    ~MemoryPool();

    /// Aligned for any type that needs no more than `std::max_align_t`. Throws `std::bad_alloc`.
    void* Allocate(size_t size) {
        if (void* const piece = TryAllocate(size)) return piece;
        throw std::bad_alloc();
    }
    /// As `Allocate`, but null when there is no memory.
    void* TryAllocate(size_t size) noexcept {
        if (!IsPooled(size)) return ::operator new(size, std::nothrow);
        const size_t list = ListFor(size);
        Cache* const cache = ThisThreadsCache();
        if (!cache) return TakeShared(list);
        Cached& cached = cache->lists[list];
        Freed* const piece = cached.top;
        if (!piece) return Refill(*cache, list);
        cached.top = piece->next;
        --cached.count;
        return piece;
    }
    /// `size` is the one asked for.
    void Free(void* memory, size_t size) noexcept {
        if (!memory) return;
        if (!IsPooled(size)) return ::operator delete(memory);
        const size_t list = ListFor(size);
        Cache* const cache = ThisThreadsCache();
        if (!cache) return GiveShared(memory, list);
        Keep(*cache, memory, list);
    }

    /// The pool of small things of every kind: objects and their identities, callbacks, routines, tweens, and the
    /// storage of the containers that take a `PoolAllocator`.
    static MemoryPool& Common();

private:
    /// What a thread holds of one size: fewer than a batch on top, from which it serves, and one whole batch aside.
    struct Cached {
        Freed* top = nullptr;
        size_t count = 0;
        Freed* spare = nullptr;
    };
    struct Cache {
        std::array<Cached, kLists> lists{};
        PoolRegion region;
    };
    /// The cache that this thread used last, and the pool it is for; no pool's serial is 0.
    struct Recent {
        uint64_t serial;
        Cache* cache;
    };
    /// What all threads share of one size: whole batches, first given first taken, and single pieces.
    struct Shared {
        Freed* batches = nullptr;
        Freed* lastBatch = nullptr;
        Freed* loose = nullptr;
        size_t looseCount = 0;
        /// Whether there are any, read without the lock, so that a thread that would only find none cuts a new
        /// piece without taking it.
        std::atomic<bool> any{false};

        void Changed() noexcept { any.store(batches || loose, std::memory_order_relaxed); }
        void Append(Freed* batch) noexcept;
        Freed* TakeBatch() noexcept;
    };
    friend struct ThreadCaches;

    static constexpr size_t BatchOf(size_t list) {
        return std::clamp(kBatchBytes / SizeOf(list), size_t{1}, kMostInBatch);
    }

    Cache* ThisThreadsCache() noexcept { return s_Recent.serial == m_Serial ? s_Recent.cache : FindCache(); }
    /// Null once the thread's caches have gone, as it ends, or when there is no memory for one.
    Cache* FindCache() noexcept;
    /// For a cache whose top is empty: its spare batch, a batch from the shared lists, or a piece of its region.
    void* Refill(Cache& cache, size_t list) noexcept;
    void Keep(Cache& cache, void* memory, size_t list) noexcept {
        Cached& cached = cache.lists[list];
        cached.top = ::new (memory) Freed{cached.top, nullptr};
        if (++cached.count == BatchOf(list)) Spill(cached, list);
    }
    /// For a cache whose top is a whole batch: it becomes the spare, and the spare goes to the shared lists. A batch
    /// is put in the order of its addresses first, so that things made one after another from it lie in that order.
    void Spill(Cached& cached, size_t list) noexcept;
    /// The `count` pieces that start at `first`, linked again in the order of their addresses.
    static Freed* SortedByAddress(Freed* first, size_t count) noexcept;
    /// What a cache holds goes back to the shared lists.
    void GiveBack(Cache& cache) noexcept;
    /// A new block, kept; null when there is no memory. Taken without the lock.
    std::byte* NewBlock() noexcept;
    // For a thread without a cache, a piece at a time.
    void* TakeShared(size_t list) noexcept;
    void GiveShared(void* memory, size_t list) noexcept;
    // With the lock held.
    void Loosen(void* memory, size_t list) noexcept;
    /// Up to `most` of the loose pieces, linked; `taken` says how many.
    Freed* TakeLoose(size_t list, size_t most, size_t& taken) noexcept;

    static inline thread_local Recent s_Recent{};

    /// Tells a cache's pool from one made later at the same address.
    const uint64_t m_Serial;
    std::mutex m_Lock;
    std::array<Shared, kLists> m_Shared{};
    PoolBlocks m_Blocks;
    /// Cut from by threads without a cache.
    PoolRegion m_Region;
};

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

}  // namespace kiln
