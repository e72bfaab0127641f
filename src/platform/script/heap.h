#pragma once

#include <cstddef>

#include "platform/base/pool.h"

// The memory of one Lua state, private to this library.

namespace kiln {

/// Lua's allocation function, with the state's own `SingleThreadMemoryPool` as its user data. Scripts make and drop
/// small blocks by the thousand in every frame (vectors, tables, closures, texts): those the pool holds come from it,
/// and larger ones from the general heap, where they may grow in place. The pool's blocks go back only when the pool
/// does, after the state has closed.
///
/// `oldSize` is the block's size, or of a new block the kind of object; a `newSize` of 0 frees. Null when there is no
/// memory.
void* LuaAllocate(void* pool, void* block, size_t oldSize, size_t newSize) noexcept;

}  // namespace kiln
