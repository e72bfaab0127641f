#pragma once

#include "platform/base/pool.h"

namespace kiln {

/// The memory of scene objects, of their transforms and of their lists of components and children, which every walk
/// over a scene reads. Its blocks hold nothing else, an object beside the transform and the lists made with it, so that
/// a large scene spans few pages and caches no less.
MemoryPool& ScenePool();

}  // namespace kiln
