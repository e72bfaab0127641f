#include "platform/script/heap.h"

#include <gtest/gtest.h>

namespace kiln {
namespace {

/// In place of a new block's old size, Lua passes the kind of object that it is for.
constexpr size_t kKind = 5;

TEST(LuaAllocateTest, ABlockKeepsItsBytesThroughEveryResize) {
    SingleThreadMemoryPool pool;
    const auto resize = [&](void* block, size_t from, size_t to) { return LuaAllocate(&pool, block, from, to); };
    constexpr size_t kLargest = SingleThreadMemoryPool::kLargest;
    // Within one size, to a larger and a smaller one, within one of the sizes beyond the even steps, to the general
    // heap, within it, and back.
    const size_t sizes[] = {10, 16, 40, 1100, 1250, kLargest, kLargest + 1, 4 * kLargest, kLargest + 88, 24, 1};
    auto* block = static_cast<unsigned char*>(resize(nullptr, kKind, 1));
    block[0] = 0;
    size_t size = 1;
    for (const size_t next : sizes) {
        block = static_cast<unsigned char*>(resize(block, size, next));
        ASSERT_NE(block, nullptr);
        for (size_t i = 0; i < std::min(size, next); ++i) ASSERT_EQ(block[i], i % 251) << size << " to " << next;
        for (size_t i = 0; i < next; ++i) block[i] = i % 251;
        size = next;
    }
    EXPECT_EQ(resize(block, size, 0), nullptr);
}

}  // namespace
}  // namespace kiln
