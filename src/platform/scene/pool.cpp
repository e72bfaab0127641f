#include "platform/scene/pool.h"

#include <algorithm>
#include <array>
#include <functional>
#include <mutex>
#include <new>
#include <vector>

#include "platform/base/immortal.h"

namespace kiln {
namespace {

constexpr size_t kAlignment = alignof(std::max_align_t);
constexpr size_t kLargest = 1024;  ///< Anything larger comes from the general heap.
constexpr size_t kBlockSize = 64 * 1024;

/// On top of each heap of freed pieces lies the lowest address.
constexpr std::greater<> kLowestFirst;

/// Pieces are sized in units of `kAlignment`. Freed ones are handed out again lowest address first, so that a tree
/// of objects made where another was freed lies in the order in which it is made, each object beside its transform,
/// as it would in fresh memory.
struct Pool {
    std::mutex mutex;
    std::array<std::vector<void*>, kLargest / kAlignment + 1> freed;
    std::byte* next = nullptr;
    std::byte* end = nullptr;
};

size_t UnitsFor(size_t size) {
    return (size + kAlignment - 1) / kAlignment;
}

}  // namespace

void* ScenePool::Allocate(size_t size) {
    if (!kPooled || size > kLargest) return ::operator new(size);
    const size_t units = UnitsFor(size);
    Pool& pool = Immortal<Pool>();
    const std::lock_guard lock(pool.mutex);
    std::vector<void*>& freed = pool.freed[units];
    if (!freed.empty()) {
        std::ranges::pop_heap(freed, kLowestFirst);
        void* const piece = freed.back();
        freed.pop_back();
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
    if (!kPooled || size > kLargest) return ::operator delete(memory);
    Pool& pool = Immortal<Pool>();
    const std::lock_guard lock(pool.mutex);
    std::vector<void*>& freed = pool.freed[UnitsFor(size)];
    try {
        freed.push_back(memory);
        std::ranges::push_heap(freed, kLowestFirst);
    } catch (const std::bad_alloc&) {
        // With no memory to list it in, the piece stays unused.
    }
}

}  // namespace kiln
