#include "platform/script/heap.h"

#include <atomic>
#include <cstring>
#include <new>

#include <gtest/gtest.h>
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

// The thread sanitizer's own allocation functions cannot be replaced.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KILN_CAN_FAIL_ALLOCATION 0
#endif
#endif
#ifndef KILN_CAN_FAIL_ALLOCATION
#define KILN_CAN_FAIL_ALLOCATION 1
#endif

namespace {

/// While set, the pool finds no memory for a new block.
std::atomic<bool> g_NoMemory = false;

}  // namespace

#if KILN_CAN_FAIL_ALLOCATION
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    if (g_NoMemory) return nullptr;
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
#endif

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

/// Takes every piece of one size that the pool's blocks hold, and gives them back at the end.
class Exhausted {
public:
    Exhausted(SingleThreadMemoryPool& pool, size_t size) : m_Pool(pool), m_Size(size) {
        while (void* const piece = pool.TryAllocate(size)) m_Taken.push_back(piece);
    }
    ~Exhausted() {
        for (void* const piece : m_Taken) m_Pool.Free(piece, m_Size);
    }

private:
    SingleThreadMemoryPool& m_Pool;
    size_t m_Size;
    std::vector<void*> m_Taken;
};

TEST(LuaAllocateTest, WithNoMemoryANewBlockIsNullAndAGrownOneStaysAsItWas) {
    if (!SingleThreadMemoryPool::kPooled) GTEST_SKIP() << "under the address sanitizer the general heap serves all";
    if (!KILN_CAN_FAIL_ALLOCATION) GTEST_SKIP() << "under the thread sanitizer allocation cannot be made to fail";
    SingleThreadMemoryPool pool;
    auto* const block = static_cast<char*>(LuaAllocate(&pool, nullptr, kKind, 40));
    std::strcpy(block, "kept");
    g_NoMemory = true;
    {
        const Exhausted full(pool, 200);
        EXPECT_EQ(LuaAllocate(&pool, nullptr, kKind, 200), nullptr);
        EXPECT_EQ(LuaAllocate(&pool, block, 40, 200), nullptr);
        EXPECT_STREQ(block, "kept");
    }
    g_NoMemory = false;
    EXPECT_EQ(LuaAllocate(&pool, block, 40, 0), nullptr);
}

TEST(LuaAllocateTest, AScriptThatFindsNoMemoryGetsAnErrorAndTheStateGoesOn) {
    if (!SingleThreadMemoryPool::kPooled) GTEST_SKIP() << "under the address sanitizer the general heap serves all";
    if (!KILN_CAN_FAIL_ALLOCATION) GTEST_SKIP() << "under the thread sanitizer allocation cannot be made to fail";
    SingleThreadMemoryPool pool;
    lua_State* const state = lua_newstate(&LuaAllocate, &pool);
    ASSERT_NE(state, nullptr);
    luaL_openlibs(state);
    constexpr const char* kGrow = "local t = {} for i = 1, 1e7 do t[i] = tostring(i) .. 'x' end";
    ASSERT_EQ(luaL_loadstring(state, kGrow), LUA_OK);
    g_NoMemory = true;
    EXPECT_EQ(lua_pcall(state, 0, 0, 0), LUA_ERRMEM);
    g_NoMemory = false;
    EXPECT_STREQ(lua_tostring(state, -1), "not enough memory");
    lua_pop(state, 1);
    lua_gc(state, LUA_GCCOLLECT);
    ASSERT_EQ(luaL_dostring(state, "return #string.rep('ab', 3)"), LUA_OK);
    EXPECT_EQ(lua_tointeger(state, -1), 6);
    lua_close(state);
}

}  // namespace
}  // namespace kiln
