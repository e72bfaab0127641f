#include "platform/base/pool.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <list>
#include <mutex>
#include <set>
#include <thread>

namespace kiln {
namespace {

struct Piece {
    std::byte* memory;
    size_t size;  ///< As asked for.
    size_t held;  ///< As the pool says it holds, all of which is written.
    std::byte mark;
};

template <class Pool>
void Take(Pool& pool, std::vector<Piece>& pieces, size_t size) {
    const auto mark = static_cast<std::byte>(pieces.size() % 251 + 1);
    auto* const memory = static_cast<std::byte*>(pool.Allocate(size));
    const size_t held = Pool::IsPooled(size) ? Pool::PieceSize(size) : size;
    std::memset(memory, static_cast<int>(mark), held);
    pieces.push_back({memory, size, held, mark});
}

bool StillHolds(const Piece& piece) {
    return std::all_of(piece.memory, piece.memory + piece.held, [&](std::byte b) { return b == piece.mark; });
}

/// Every piece is aligned, still holds what was written into it, and overlaps no other.
void ExpectSound(std::vector<Piece> pieces) {
    std::ranges::sort(pieces, {}, &Piece::memory);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        EXPECT_EQ(reinterpret_cast<uintptr_t>(piece.memory) % alignof(std::max_align_t), 0u);
        EXPECT_TRUE(StillHolds(piece)) << "a piece of " << piece.size << " bytes was written over";
        if (i > 0) EXPECT_LE(pieces[i - 1].memory + pieces[i - 1].held, piece.memory);
    }
}

/// Each test runs on both forms of pool.
template <class Pool>
class MemoryPoolTest : public testing::Test {};

struct FormName {
    template <class Pool>
    static std::string GetName(int) {
        return std::is_same_v<Pool, MemoryPool> ? "AnyThread" : "SingleThread";
    }
};

using Forms = testing::Types<MemoryPool, SingleThreadMemoryPool>;
TYPED_TEST_SUITE(MemoryPoolTest, Forms, FormName);

TYPED_TEST(MemoryPoolTest, PiecesOfAnySizeStayApartThroughFreeingAndReuse) {
    TypeParam pool;
    // Nothing, small, odd, exactly a unit, the last of the even steps and beyond them, the largest pooled size and
    // beyond it; several blocks' worth, with the ends of blocks left over.
    constexpr size_t kLargest = TypeParam::kLargest;
    const std::vector<size_t> sizes = {0,    1,    15,   16,   17,   112,      368,
                                       1000, 1024, 1025, 1824, 5000, kLargest, kLargest + 1};
    std::vector<Piece> pieces;
    for (int round = 0; round < 150; ++round) {
        for (const size_t size : sizes) Take(pool, pieces, size);
    }
    ExpectSound(pieces);

    // Every other piece goes back, and their sizes come again in another order.
    std::vector<Piece> kept;
    std::vector<size_t> freed;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i % 2 == 0) {
            kept.push_back(pieces[i]);
        } else {
            pool.Free(pieces[i].memory, pieces[i].size);
            freed.push_back(pieces[i].size);
        }
    }
    std::ranges::reverse(freed);
    for (const size_t size : freed) Take(pool, kept, size);
    ExpectSound(kept);
    for (const Piece& piece : kept) pool.Free(piece.memory, piece.size);
}

/// Frees the pieces in a mixed order, and says the order in which they come back.
template <class Pool>
void ExpectReuse(Pool& pool, size_t size, size_t sameSize, const std::vector<int>& freeing, bool byAddress) {
    std::vector<void*> pieces;
    for (size_t i = 0; i < freeing.size(); ++i) pieces.push_back(pool.Allocate(size));
    std::vector<void*> expected;
    for (const int i : freeing) {
        pool.Free(pieces[i], size);
        expected.insert(expected.begin(), pieces[i]);
    }
    if (byAddress) std::ranges::sort(expected, std::less<>());
    // Taken back with fewer bytes that round up to the same piece.
    for (void* const piece : expected) EXPECT_EQ(pool.TryAllocate(sameSize), piece) << size;
    for (void* const piece : expected) pool.Free(piece, sameSize);
}

TYPED_TEST(MemoryPoolTest, TheLastFreedPieceComesBackFirst) {
    if (!TypeParam::kPooled) GTEST_SKIP() << "each piece has memory of its own";
    // In an even step, and in a quarter of a doubling; fewer than a thread keeps of either size.
    TypeParam pool;
    ExpectReuse(pool, 1000, 993, {3, 1, 4, 0, 2}, false);
    ExpectReuse(pool, 2560, 2049, {1, 0}, false);
}

TEST(MemoryPoolTest, AWholeBatchComesBackInTheOrderOfItsAddresses) {
    if (!MemoryPool::kPooled) GTEST_SKIP() << "each piece has memory of its own";
    MemoryPool pool;
    static_assert(MemoryPool::kBatchBytes / 1008 == 8, "eight pieces of 1008 bytes make a batch");
    ExpectReuse(pool, 1000, 993, {5, 1, 7, 0, 3, 6, 2, 4}, true);
}

TEST(MemoryPoolTest, APieceHoldsItsRequestAndAtMostAQuarterMore) {
    for (size_t size = 1; size <= MemoryPool::kLargest; ++size) {
        const size_t held = MemoryPool::PieceSize(size);
        ASSERT_GE(held, size);
        ASSERT_LE(held, std::max(size + alignof(std::max_align_t) - 1, size + size / 4)) << size;
        ASSERT_EQ(held % alignof(std::max_align_t), 0u) << size;
    }
}

TYPED_TEST(MemoryPoolTest, TheEndOfABlockIsCutIntoTheLargestPiecesThatFit) {
    if (!TypeParam::kPooled) GTEST_SKIP() << "each piece has memory of its own";
    static_assert(TypeParam::kBlockSize == 64 * 1024, "the sizes below fill one block");
    // After the block's link, twelve pieces of 5120 bytes leave 4080, too few for another 5120: they make a piece of
    // 3584 and one of 496.
    TypeParam pool;
    std::vector<std::pair<void*, size_t>> taken;
    const auto take = [&](size_t size) { return taken.emplace_back(pool.Allocate(size), size).first; };
    auto* const start = static_cast<std::byte*>(take(5000));
    for (int i = 1; i < 12; ++i) take(5000);
    take(5000);
    std::byte* const end = start + 12 * 5120;
    EXPECT_EQ(take(3500), end);
    EXPECT_EQ(take(490), end + 3584);
    for (const auto& [memory, size] : taken) pool.Free(memory, size);
}

TEST(MemoryPoolTest, PiecesFreedOnOneThreadServeAnother) {
    MemoryPool pool;
    constexpr int kRounds = 2000;
    std::vector<Piece> handed(kRounds);
    std::atomic<int> ready{0};
    // The maker writes each piece and hands it over; the taker checks it, frees it, and the maker gets it back.
    std::thread taker([&] {
        for (int i = 0; i < kRounds; ++i) {
            while (ready.load(std::memory_order_acquire) <= i) std::this_thread::yield();
            EXPECT_TRUE(StillHolds(handed[i]));
            pool.Free(handed[i].memory, handed[i].size);
        }
    });
    std::vector<Piece> made;
    for (int i = 0; i < kRounds; ++i) {
        Take(pool, made, 48 + static_cast<size_t>(i % 3) * 16);
        handed[i] = made.back();
        ready.store(i + 1, std::memory_order_release);
    }
    taker.join();
}

TEST(MemoryPoolTest, WhatAThreadFreedServesOthersOnceItEnds) {
    if (!MemoryPool::kPooled) GTEST_SKIP() << "each piece has memory of its own";
    // More than a thread keeps of one size, and an odd count, so that whole batches and single pieces go back.
    constexpr int kCount = 101;
    MemoryPool pool;
    std::set<void*> freed;
    std::thread([&] {
        std::vector<void*> pieces;
        for (int i = 0; i < kCount; ++i) pieces.push_back(pool.Allocate(48));
        for (void* const piece : pieces) pool.Free(piece, 48);
        freed.insert(pieces.begin(), pieces.end());
    }).join();
    std::set<void*> taken;
    for (int i = 0; i < kCount; ++i) taken.insert(pool.Allocate(48));
    EXPECT_EQ(taken, freed);
    for (void* const piece : taken) pool.Free(piece, 48);
}

TEST(MemoryPoolTest, ManyMakersAndTakersShareOnePool) {
    // Makers write each piece and hand it on; takers check it and free it, so that most pieces are freed on a thread
    // other than their maker's and come back to makers through the shared lists.
    constexpr int kThreads = 4;
    constexpr int kPiecesEach = 20'000;
    constexpr size_t kMostInFlight = 512;
    MemoryPool pool;
    std::mutex lock;
    std::condition_variable changed;
    std::deque<Piece> handed;
    int makersLeft = kThreads;
    std::atomic<int> spoilt{0};
    std::vector<std::thread> threads;
    for (int maker = 0; maker < kThreads; ++maker) {
        threads.emplace_back([&, maker] {
            std::vector<Piece> made;
            for (int i = 0; i < kPiecesEach; ++i) {
                Take(pool, made, 16 + static_cast<size_t>((i * 7 + maker) % 16) * 16);
                std::unique_lock held(lock);
                changed.wait(held, [&] { return handed.size() < kMostInFlight; });
                handed.push_back(made.back());
                changed.notify_all();
            }
            const std::lock_guard held(lock);
            --makersLeft;
            changed.notify_all();
        });
    }
    for (int taker = 0; taker < kThreads; ++taker) {
        threads.emplace_back([&] {
            for (;;) {
                std::unique_lock held(lock);
                changed.wait(held, [&] { return !handed.empty() || makersLeft == 0; });
                if (handed.empty()) return;
                const Piece piece = handed.front();
                handed.pop_front();
                changed.notify_all();
                held.unlock();
                if (!StillHolds(piece)) ++spoilt;
                pool.Free(piece.memory, piece.size);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(spoilt, 0) << "a piece was handed out twice";
}

}  // namespace
}  // namespace kiln

namespace kiln {
namespace {

MemoryPool& ListPool() {
    static MemoryPool pool;
    return pool;
}

TEST(PoolAllocatorTest, AContainerTakesWhatAnEarlierOneGaveBack) {
    using List = std::list<int, PoolAllocator<int, &ListPool>>;
    const auto nodes = [](const List& list) {
        std::set<const int*> addresses;
        for (const int& value : list) addresses.insert(&value);
        return addresses;
    };
    auto first = std::make_unique<List>();
    for (int i = 0; i < 100; ++i) first->push_back(i);
    const std::set<const int*> firstNodes = nodes(*first);
    first.reset();
    List second;
    for (int i = 0; i < 100; ++i) second.push_back(i * 3);
    for (int i = 0; int value : second) EXPECT_EQ(value, 3 * i++);
    if (MemoryPool::kPooled) EXPECT_EQ(nodes(second), firstNodes);
    // Storage past the largest piece still works, from the general heap.
    std::vector<int, PoolAllocator<int, &ListPool>> large(MemoryPool::kLargest);
    large.back() = 7;
    EXPECT_EQ(large.back(), 7);
}

}  // namespace
}  // namespace kiln
