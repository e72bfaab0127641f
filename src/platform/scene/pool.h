#pragma once

#include <cstddef>

namespace kiln {

/// The memory of scene objects and of their transforms, which every walk over a scene reads. They are cut from large
/// blocks that hold nothing else, an object beside the transform made with it, so that a large scene spans few pages
/// and caches no less. Freed memory waits for the next thing of its size, lowest address first, and is never handed
/// back to the system.
///
/// Under the address sanitizer each thing has memory of its own, so that a use after freeing is still caught.
class ScenePool {
public:
    /// False under the address sanitizer.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kPooled = false;
#elif defined(__has_feature)
    static constexpr bool kPooled = !__has_feature(address_sanitizer);
#else
    static constexpr bool kPooled = true;
#endif

    static void* Allocate(size_t size);
    static void Free(void* memory, size_t size) noexcept;
};

}  // namespace kiln
