/*
 * Creates the scene's pool on first use and never deletes it, so objects freed during exit still
 * find it.
 */
#include "platform/scene/pool.h"

namespace kiln {

MemoryPool& ScenePool() {
    static MemoryPool* const scene = new MemoryPool();
    return *scene;
}

}  // namespace kiln
