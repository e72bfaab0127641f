/*
 * Answers a Lua state's memory requests from lists of freed small blocks, from chunks that are cut
 * up as needed, or from the general heap. Reallocate settles the two frequent cases and leaves the
 * rest to Resize, which moves a block between lists or between the two sources. No block records
 * its size, so the old size that Lua passes decides where the block goes back to.
 */
#include "platform/script/heap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace kiln {

LuaHeap::~LuaHeap() {
    for (void* chunk : m_Chunks) ::operator delete(chunk);
}

void* LuaHeap::Reallocate(void* heap, void* block, size_t oldSize, size_t newSize) noexcept {
    auto& self = *static_cast<LuaHeap*>(heap);
    // The commonest by far: a new small block, and a small block freed.
    if (!block && IsPooled(newSize)) return self.Take(newSize);
    if (block && newSize == 0 && IsPooled(oldSize)) {
        self.Give(block, oldSize);
        return nullptr;
    }
    // For a new block Lua passes a kind of object as the old size; 0 replaces it, and 0 - 1 wraps
    // round, so IsPooled rejects it.
    return self.Resize(block, block ? oldSize : 0, newSize);
}

void* LuaHeap::Resize(void* block, size_t oldSize, size_t newSize) noexcept {
    const bool wasPooled = IsPooled(oldSize);
    const bool isPooled = IsPooled(newSize);
    if (newSize == 0) {
        std::free(block);
        return nullptr;
    }
    if (!wasPooled && !isPooled) return std::realloc(block, newSize);
    // With a unit of 16, blocks of 20 and 30 bytes both take 32 and share list 1, so nothing
    // moves.
    if (wasPooled && isPooled && ListFor(oldSize) == ListFor(newSize)) return block;

    void* const moved = isPooled ? Take(newSize) : std::malloc(newSize);
    // On failure the old block stays untouched and still belongs to Lua.
    if (!moved || !block) return moved;
    std::memcpy(moved, block, std::min(oldSize, newSize));
    if (wasPooled) {
        Give(block, oldSize);
    } else {
        std::free(block);
    }
    return moved;
}

void* LuaHeap::Cut(size_t size) noexcept {
    const size_t bytes = (ListFor(size) + 1) * kUnit;
    if (static_cast<size_t>(m_End - m_Next) < bytes) {
        void* const chunk = ::operator new(kChunkSize, std::nothrow);
        if (!chunk) return nullptr;
        try {
            m_Chunks.push_back(chunk);
        } catch (const std::bad_alloc&) {
            ::operator delete(chunk);
            return nullptr;
        }
        // What is left of the old chunk is smaller than this block, and waits for a block of its own size.
        if (m_Next != m_End) Give(m_Next, m_End - m_Next);
        m_Next = static_cast<std::byte*>(chunk);
        m_End = m_Next + kChunkSize;
    }
    return std::exchange(m_Next, m_Next + bytes);
}

}  // namespace kiln
