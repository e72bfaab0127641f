#include "platform/script/heap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace kiln {
namespace {

using Pool = SingleThreadMemoryPool;

/// `oldSize` is 0 for a new block.
[[gnu::noinline]] void* Resize(Pool& pool, void* block, size_t oldSize, size_t newSize) noexcept {
    const bool wasPooled = Pool::IsPooled(oldSize);
    const bool isPooled = Pool::IsPooled(newSize);
    if (newSize == 0) {
        std::free(block);
        return nullptr;
    }
    if (!wasPooled && !isPooled) return std::realloc(block, newSize);
    if (wasPooled && isPooled && Pool::PieceSize(oldSize) == Pool::PieceSize(newSize)) return block;

    void* const moved = isPooled ? pool.TryAllocate(newSize) : std::malloc(newSize);
    if (!moved || !block) return moved;
    std::memcpy(moved, block, std::min(oldSize, newSize));
    if (wasPooled) {
        pool.Free(block, oldSize);
    } else {
        std::free(block);
    }
    return moved;
}

}  // namespace

void* LuaAllocate(void* pool, void* block, size_t oldSize, size_t newSize) noexcept {
    auto& memory = *static_cast<Pool*>(pool);
    // The commonest by far: a new small block, and a small block freed.
    if (!block && Pool::IsPooled(newSize)) return memory.TryAllocate(newSize);
    if (block && newSize == 0 && Pool::IsPooled(oldSize)) {
        memory.Free(block, oldSize);
        return nullptr;
    }
    return Resize(memory, block, block ? oldSize : 0, newSize);
}

}  // namespace kiln
