#include "platform/script/heap.h"

#include <gtest/gtest.h>

namespace kiln {
namespace {

/// In place of a new block's old size, Lua passes the kind of object that it is for.
constexpr size_t kKind = 5;

class LuaHeapTest : public testing::Test {
protected:
    void* Resize(void* block, size_t from, size_t to) { return LuaHeap::Reallocate(&heap, block, from, to); }

    LuaHeap heap;
};

TEST_F(LuaHeapTest, ABlockKeepsItsBytesThroughEveryResize) {
    // Within one size, to a larger and a smaller one, to the general heap, within it, and back.
    const size_t sizes[] = {10, 16, 40, 512, 513, 4000, 600, 24, 1};
    auto* block = static_cast<unsigned char*>(Resize(nullptr, kKind, 1));
    block[0] = 0;
    size_t size = 1;
    for (const size_t next : sizes) {
        block = static_cast<unsigned char*>(Resize(block, size, next));
        ASSERT_NE(block, nullptr);
        for (size_t i = 0; i < std::min(size, next); ++i) ASSERT_EQ(block[i], i % 251) << size << " to " << next;
        for (size_t i = 0; i < next; ++i) block[i] = i % 251;
        size = next;
    }
    EXPECT_EQ(Resize(block, size, 0), nullptr);
}

TEST_F(LuaHeapTest, BlocksDoNotOverlapAndAFreedOneIsTakenAgain) {
    // More than a chunk holds, in sizes that leave pieces of chunks over.
    std::vector<std::pair<size_t*, size_t>> blocks;
    for (size_t i = 0; i < 20'000; ++i) {
        const size_t size = 8 * (1 + i % 60);
        auto* block = static_cast<size_t*>(Resize(nullptr, kKind, size));
        std::fill_n(block, size / sizeof(size_t), i);
        blocks.emplace_back(block, size);
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
        const auto [block, size] = blocks[i];
        ASSERT_EQ(std::count(block, block + size / sizeof(size_t), i), size / sizeof(size_t)) << i;
        Resize(block, size, 0);
    }
    if (!LuaHeap::kPooled) GTEST_SKIP() << "every block has memory of its own";
    void* const freed = blocks.back().first;
    EXPECT_EQ(Resize(nullptr, kKind, blocks.back().second - 7), freed);
}

}  // namespace
}  // namespace kiln
