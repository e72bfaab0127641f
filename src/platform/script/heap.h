#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

// The memory of one Lua state, private to this library.

namespace kiln {

/// Scripts make and drop small blocks by the thousand in every frame: vectors, tables, closures, texts. Blocks of up to
/// `kLargest` bytes are cut from large chunks, and a freed one waits on the list of its size for the next request of
/// that size, the one freed last going first; a chunk goes back to the system only when the heap does. Larger blocks
/// come from the general heap. One thread at a time, as the state itself.
///
/// Under the address sanitizer every block has memory of its own, so that a use after freeing is still caught.
class LuaHeap {
public:
    static constexpr size_t kLargest = 512;
    /// False under the address sanitizer.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kPooled = false;
#elif defined(__has_feature)
    static constexpr bool kPooled = !__has_feature(address_sanitizer);
#else
    static constexpr bool kPooled = true;
#endif

    LuaHeap() = default;
    LuaHeap(const LuaHeap&) = delete;
    LuaHeap& operator=(const LuaHeap&) = delete;
    /// Gives the chunks back: only after the state has closed.
    ~LuaHeap();

    /// Lua's allocation function, with this heap as its user data. `oldSize` is the block's size, or of a new block
    /// the kind of object; a `newSize` of 0 frees. Null when there is no memory.
    static void* Reallocate(void* heap, void* block, size_t oldSize, size_t newSize) noexcept;

private:
    static constexpr size_t kUnit = alignof(std::max_align_t);
    static constexpr size_t kChunkSize = 64 * 1024;

    struct Freed {
        Freed* next;
    };

    /// A block of 1 to `kLargest` bytes, when blocks are pooled.
    static bool IsPooled(size_t size) { return kPooled && size - 1 < kLargest; }
    /// Of a small size, 0 for the smallest.
    static size_t ListFor(size_t size) { return (size - 1) / kUnit; }

    /// `oldSize` is 0 for a new block.
    [[gnu::noinline]] void* Resize(void* block, size_t oldSize, size_t newSize) noexcept;
    void* Take(size_t size) noexcept {
        Freed*& last = m_Freed[ListFor(size)];
        return last ? std::exchange(last, last->next) : Cut(size);
    }
    /// From the chunk, for a size that has no freed block.
    void* Cut(size_t size) noexcept;
    void Give(void* block, size_t size) noexcept {
        Freed*& last = m_Freed[ListFor(size)];
        last = new (block) Freed{last};
    }

    std::array<Freed*, kLargest / kUnit> m_Freed{};
    std::vector<void*> m_Chunks;
    std::byte* m_Next = nullptr;
    std::byte* m_End = nullptr;
};

}  // namespace kiln
