#include "platform/scene/pool.h"

namespace kiln {

OrderedMemoryPool& ScenePool() {
    static OrderedMemoryPool* const scene = new OrderedMemoryPool();
    return *scene;
}

}  // namespace kiln
