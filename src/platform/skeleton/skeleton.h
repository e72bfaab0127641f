#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/skeleton/skeleton_pose.h"

namespace kiln {

/// One figure: a pose, a skin, and the pictures that they come to.
class Skeleton final : public Object {
public:
    /// One slot's picture, in the space of the skeleton's object. Corners go from the bottom left, clockwise.
    struct Quad {
        /// `scale` is the size of one of the picture's pixels.
        std::array<Vertex, 4> ToVertices(Color tint, float scale) const;

        std::array<Vector2, 4> corners;
        std::array<Vector2, 4> uvs;
        Color color;

        bool operator==(const Quad&) const = default;
    };

    static void Describe(Class<Skeleton>& type);

    explicit Skeleton(Ref<SkeletonDataAsset> data);

    SkeletonDataAsset& Data() const { return *m_Data; }
    SkeletonPose& Pose() { return m_Pose; }
    void SetToSetupPose() { m_Pose.SetToSetup(*m_Data); }
    /// Throws `ArgumentError` for an unknown skin.
    void SetSkin(std::string_view name) { m_Skin = &m_Data->Skin(name); }

    /// Works out the bones' places and the quads from the pose. False when the quads are as they were.
    bool Refresh();
    /// As of the last refresh, in drawing order.
    std::span<const Quad> Quads() const { return m_Quads; }

    // Of the whole figure; negative to flip it.
    float scaleX = 1;
    float scaleY = 1;

private:
    Quad Place(const AttachmentData& attachment, size_t slot) const;

    Ref<SkeletonDataAsset> m_Data;
    const SkinData* m_Skin = nullptr;
    SkeletonPose m_Pose;
    std::vector<glm::mat3> m_Bones;
    std::vector<Quad> m_Quads;
    std::vector<Quad> m_LastQuads;
};

}  // namespace kiln
