#pragma once

#include "platform/base/pool.h"

namespace kiln {

/// The memory of scene objects and of their transforms, which every walk over a scene reads. Its blocks hold nothing
/// else, an object beside the transform made with it, so that a large scene spans few pages and caches no less. Freed
/// memory goes to the next thing of its size lowest address first, so that a tree made where another was freed lies as
/// it would in fresh memory.
MemoryPool& ScenePool();

}  // namespace kiln
