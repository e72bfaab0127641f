/*
 * Hands out memory in pieces of fixed sizes, cut from large blocks, with one free list for each
 * size. In `MemoryPool` a thread takes from and frees to its own cache, and whole batches pass
 * between the caches and the shared lists, so that the lock is seldom needed. A thread that ends
 * gives its cache back, if the pool still lives. A thread without a cache works on the shared
 * lists directly. Blocks go back to the system only with their `PoolBlocks`.
 */
#include "platform/base/pool.h"

#include <functional>
#include <memory>
#include <vector>

namespace kiln {

PoolBlocks::~PoolBlocks() {
    // The link lies in the block itself, so `previous` is read before the block is freed.
    for (Link* link = m_Newest; link;) ::operator delete(std::exchange(link, link->previous));
}

void* SingleThreadMemoryPool::Cut(size_t list) noexcept {
    const size_t bytes = SizeOf(list);
    if (m_Region.Left() < bytes) {
        void* const block = ::operator new(kBlockSize, std::nothrow);
        if (!block) return nullptr;
        // Pieces left over from the old region go onto the free lists instead of being lost.
        m_Region.Renew(m_Blocks.Keep(block), [&](void* piece, size_t into) { Free(piece, SizeOf(into)); });
    }
    return m_Region.Cut(bytes);
}

/// The pools that may still take back what a thread's cache holds.
struct LivePools {
    std::mutex lock;
    // Serials and not addresses, since a new pool may lie where a destroyed one did. They count up
    // from 1 and are not used twice.
    std::vector<uint64_t> serials;
    uint64_t last = 0;

    static LivePools& Get() {
        // Never deleted, so that threads ending late in the process can still lock it.
        static LivePools* const live = new LivePools();
        return *live;
    }
};

namespace {

/// Whether this thread's caches have gone, so that what it frees after that goes straight to the shared lists.
thread_local bool s_CachesGone = false;

}  // namespace

/// This thread's caches, one for each pool it used, given back as it ends.
struct ThreadCaches {
    struct Entry {
        uint64_t serial;
        MemoryPool* pool;
        std::unique_ptr<MemoryPool::Cache> cache;
    };
    std::vector<Entry> entries;

    ~ThreadCaches() {
        s_CachesGone = true;
        // It may point at a cache that is about to go with `entries`.
        MemoryPool::s_Recent = {};
        LivePools& live = LivePools::Get();
        // Held through every `GiveBack`: a pool being destroyed must take this lock to remove its
        // serial, so it cannot vanish between the lookup and the call. `m_Lock` is taken inside
        // this lock, so nothing may take the two the other way round.
        const std::lock_guard lock(live.lock);
        for (Entry& entry : entries) {
            if (std::ranges::find(live.serials, entry.serial) != live.serials.end()) entry.pool->GiveBack(*entry.cache);
        }
    }
};

namespace {

thread_local ThreadCaches s_Caches;

}  // namespace

MemoryPool::MemoryPool()
    : m_Serial([] {
          LivePools& live = LivePools::Get();
          const std::lock_guard lock(live.lock);
          live.serials.push_back(++live.last);
          return live.last;
      }()) {}

MemoryPool::~MemoryPool() {
    LivePools& live = LivePools::Get();
    {
        const std::lock_guard lock(live.lock);
        // From here on, an ending thread skips its cache for this pool; the pieces in it belong to
        // blocks that go with the pool.
        std::erase(live.serials, m_Serial);
    }
    if (s_Recent.serial == m_Serial) s_Recent = {};
    // `s_Caches` must not be touched once this thread has destroyed it.
    if (!s_CachesGone) std::erase_if(s_Caches.entries, [&](const auto& entry) { return entry.serial == m_Serial; });
}

void MemoryPool::Shared::Append(Freed* batch) noexcept {
    // Batches join at the end and leave from the front, so the oldest is used first.
    batch->nextBatch = nullptr;
    if (lastBatch) {
        lastBatch->nextBatch = batch;
    } else {
        batches = batch;
    }
    lastBatch = batch;
}

MemoryPool::Freed* MemoryPool::Shared::TakeBatch() noexcept {
    Freed* const batch = batches;
    if (!batch) return nullptr;
    batches = batch->nextBatch;
    // Otherwise the next `Append` would link its batch to one already taken, and `batches` would
    // stay null.
    if (!batches) lastBatch = nullptr;
    return batch;
}

MemoryPool& MemoryPool::Common() {
    static MemoryPool* const common = new MemoryPool();
    return *common;
}

MemoryPool::Cache* MemoryPool::FindCache() noexcept {
    if (s_CachesGone) return nullptr;
    std::vector<ThreadCaches::Entry>& entries = s_Caches.entries;
    auto found = std::ranges::find(entries, m_Serial, &ThreadCaches::Entry::serial);
    if (found == entries.end()) {
        try {
            entries.push_back({m_Serial, this, std::make_unique<Cache>()});
        } catch (const std::bad_alloc&) {
            // Without memory for a cache the caller gets null, as it does once the thread's caches
            // have gone.
            return nullptr;
        }
        found = entries.end() - 1;
    }
    s_Recent = {m_Serial, found->cache.get()};
    return s_Recent.cache;
}

// Call it only when the list's `top` is empty, because `top` is overwritten. It tries the spare
// batch, then the shared lists, then the thread's own region, and takes a new block last.
void* MemoryPool::Refill(Cache& cache, size_t list) noexcept {
    Cached& cached = cache.lists[list];
    Shared& shared = m_Shared[list];
    // Read without the lock, so it may be out of date. That costs a needless lock or a fresh cut
    // at worst, as the lists are looked at again under the lock.
    if (!cached.spare && shared.any.load(std::memory_order_relaxed)) {
        const std::lock_guard lock(m_Lock);
        if (shared.batches) {
            cached.spare = shared.TakeBatch();
        } else if (shared.loose) {
            cached.top = TakeLoose(list, BatchOf(list), cached.count);
        }
        shared.Changed();
    }
    if (cached.spare) {
        cached.top = std::exchange(cached.spare, nullptr);
        cached.count = BatchOf(list);
    }
    if (Freed* const piece = cached.top) {
        cached.top = piece->next;
        // From a batch of 8, one piece is returned and 7 stay counted.
        --cached.count;
        return piece;
    }
    const size_t bytes = SizeOf(list);
    if (cache.region.Left() < bytes) {
        std::byte* const start = NewBlock();
        if (!start) return nullptr;
        cache.region.Renew(start, [&](void* piece, size_t into) { Keep(cache, piece, into); });
    }
    return cache.region.Cut(bytes);
}

// The list must hold at least `count` pieces, and `count` may be `kMostInBatch` at most. Pieces at
// 96, 32 and 64 come back linked as 32, 64, 96, so that later takes walk upwards through memory.
MemoryPool::Freed* MemoryPool::SortedByAddress(Freed* first, size_t count) noexcept {
    std::array<Freed*, kMostInBatch> pieces{};
    for (size_t i = 0; i < count; ++i) pieces[i] = std::exchange(first, first->next);
    std::sort(pieces.begin(), pieces.begin() + static_cast<ptrdiff_t>(count), std::less<>());
    Freed* next = nullptr;
    // Built from the last piece to the first, so each can point at the one after it; the last gets
    // null.
    for (size_t i = count; i-- > 0;) next = ::new (pieces[i]) Freed{next, nullptr};
    return next;
}

void MemoryPool::Spill(Cached& cached, size_t list) noexcept {
    // `top` must hold exactly one batch. It becomes the spare, and only an earlier spare goes to
    // the shared list, so a thread that frees and takes around a batch's edge does not lock each
    // time.
    Freed* const full = std::exchange(cached.spare, SortedByAddress(std::exchange(cached.top, nullptr), BatchOf(list)));
    cached.count = 0;
    if (!full) return;
    const std::lock_guard lock(m_Lock);
    Shared& shared = m_Shared[list];
    shared.Append(full);
    shared.Changed();
}

void MemoryPool::GiveBack(Cache& cache) noexcept {
    const std::lock_guard lock(m_Lock);
    cache.region.Retire([&](void* piece, size_t list) { Loosen(piece, list); });
    for (size_t list = 0; list < kLists; ++list) {
        Cached& cached = cache.lists[list];
        Shared& shared = m_Shared[list];
        // A spare is a full batch and moves whole; `top` may hold any number, so its pieces go
        // loose one by one.
        if (cached.spare) shared.Append(cached.spare);
        for (Freed* piece = cached.top; piece;) Loosen(std::exchange(piece, piece->next), list);
        shared.Changed();
        cached = {};
    }
}

std::byte* MemoryPool::NewBlock() noexcept {
    void* const block = ::operator new(kBlockSize, std::nothrow);
    if (!block) return nullptr;
    const std::lock_guard lock(m_Lock);
    return m_Blocks.Keep(block);
}

void* MemoryPool::TakeShared(size_t list) noexcept {
    std::unique_lock lock(m_Lock);
    Shared& shared = m_Shared[list];
    if (Freed* const piece = shared.loose) {
        shared.loose = piece->next;
        --shared.looseCount;
        shared.Changed();
        return piece;
    }
    if (Freed* const batch = shared.TakeBatch()) {
        // The loose list is empty here, so the rest of the batch can become it.
        shared.loose = batch->next;
        shared.looseCount = BatchOf(list) - 1;
        shared.Changed();
        return batch;
    }
    const size_t bytes = SizeOf(list);
    if (m_Region.Left() < bytes) {
        // `NewBlock` takes the same lock. Another thread may renew the region meanwhile; `Renew`
        // then passes on what is left of that one.
        lock.unlock();
        std::byte* const start = NewBlock();
        if (!start) return nullptr;
        lock.lock();
        m_Region.Renew(start, [&](void* piece, size_t into) { Loosen(piece, into); });
    }
    return m_Region.Cut(bytes);
}

void MemoryPool::GiveShared(void* memory, size_t list) noexcept {
    const std::lock_guard lock(m_Lock);
    Loosen(memory, list);
}

// Needs `m_Lock` held. The link is written into the freed piece itself, so its old contents are
// lost.
void MemoryPool::Loosen(void* memory, size_t list) noexcept {
    Shared& shared = m_Shared[list];
    shared.loose = ::new (memory) Freed{shared.loose, nullptr};
    ++shared.looseCount;
    shared.Changed();
}

MemoryPool::Freed* MemoryPool::TakeLoose(size_t list, size_t most, size_t& taken) noexcept {
    Shared& shared = m_Shared[list];
    Freed* const first = shared.loose;
    Freed* last = first;
    taken = 1;
    // Stops at the end of the list: of 5 loose pieces with `most` 8 it takes 5, and of 12 it takes
    // 8 and leaves 4. The list must not be empty, as the first piece is counted unseen.
    for (; taken < most && last->next; ++taken) last = last->next;
    shared.loose = std::exchange(last->next, nullptr);
    shared.looseCount -= taken;
    return first;
}

}  // namespace kiln
