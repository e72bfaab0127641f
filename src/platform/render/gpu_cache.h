#pragma once

#include <memory>

namespace kiln {

/// What the back end keeps for a texture, a mesh or a shader. It is made at the first draw and goes with its owner.
struct GpuObject {
    virtual ~GpuObject() = default;
};

using GpuCache = std::unique_ptr<GpuObject>;

}  // namespace kiln
