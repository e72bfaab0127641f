#include "platform/scene/pool.h"

namespace kiln {

MemoryPool& ScenePool() {
    static MemoryPool* const scene = new MemoryPool(MemoryPool::Reuse::LowestAddress);
    return *scene;
}

}  // namespace kiln
