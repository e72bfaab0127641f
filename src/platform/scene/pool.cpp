#include "platform/scene/pool.h"

#include <array>
#include <mutex>
#include <new>

#include "platform/base/immortal.h"

#if defined(__SANITIZE_ADDRESS__)
#define KILN_SCENE_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KILN_SCENE_POOL 0
#endif
#endif
#ifndef KILN_SCENE_POOL
#define KILN_SCENE_POOL 1
#endif

namespace kiln {
namespace {

constexpr size_t kAlignment = alignof(std::max_align_t);
constexpr size_t kLargest = 1024;  ///< Anything larger comes from the general heap.
constexpr size_t kBlockSize = 64 * 1024;

/// A freed piece, linked through its own memory.
struct FreedPiece {
    FreedPiece* next;
};

/// Pieces are sized in units of `kAlignment`, and each size has a list of freed ones.
struct Pool {
    std::mutex mutex;
    std::array<FreedPiece*, kLargest / kAlignment + 1> freed{};
    std::byte* next = nullptr;
    std::byte* end = nullptr;
};

size_t UnitsFor(size_t size) {
    return (size + kAlignment - 1) / kAlignment;
}

}  // namespace

void* ScenePool::Allocate(size_t size) {
    if (!KILN_SCENE_POOL || size > kLargest) return ::operator new(size);
    const size_t units = UnitsFor(size);
    Pool& pool = Immortal<Pool>();
    const std::lock_guard lock(pool.mutex);
    if (FreedPiece* const piece = pool.freed[units]) {
        pool.freed[units] = piece->next;
        return piece;
    }
    const size_t bytes = units * kAlignment;
    if (static_cast<size_t>(pool.end - pool.next) < bytes) {
        // The rest of the old block is too small for this, and stays unused.
        pool.next = static_cast<std::byte*>(::operator new(kBlockSize));
        pool.end = pool.next + kBlockSize;
    }
    void* const piece = pool.next;
    pool.next += bytes;
    return piece;
}

void ScenePool::Free(void* memory, size_t size) noexcept {
    if (!memory) return;
    if (!KILN_SCENE_POOL || size > kLargest) return ::operator delete(memory);
    const size_t units = UnitsFor(size);
    Pool& pool = Immortal<Pool>();
    const std::lock_guard lock(pool.mutex);
    pool.freed[units] = new (memory) FreedPiece{pool.freed[units]};
}

}  // namespace kiln
