#pragma once

#include "platform/base/pool.h"

namespace kiln {

/// The memory of scene objects and of their transforms, which every walk over a scene reads. Its blocks hold nothing
/// else, an object beside the transform made with it, so that a large scene spans few pages and caches no less.
MemoryPool& ScenePool();

}  // namespace kiln
