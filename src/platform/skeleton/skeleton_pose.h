#pragma once

#include <string_view>
#include <vector>

#include "platform/skeleton/skeleton_data.h"

namespace kiln {

/// All that animations change in a skeleton. It points into the skeleton's data, which must outlive it.
struct SkeletonPose {
    struct Slot {
        Color color;
        std::string_view attachment;
    };

    void SetToSetup(const SkeletonDataAsset& data);
    /// Writes what the clip has keys for.
    void Sample(const SkeletonDataAsset& data, const SkeletonClip& clip, float time);
    /// Goes back toward `other`, keeping the share `weight` of this pose. Attachments stay as they are.
    void BlendFrom(const SkeletonPose& other, float weight);

    std::vector<PlanarPose> bones;
    std::vector<Slot> slots;
};

}  // namespace kiln
