/*
 * Turns a pose into textured quads. Refresh composes the bones' matrices, then has Place work out
 * a quad for each slot whose attachment is found. The quads stay as they are until the next
 * Refresh, so a change to the pose, skin or scale shows only after one.
 */
#include "platform/skeleton/skeleton.h"

#include "platform/reflect/class.h"
#include "platform/render/texture.h"

namespace kiln {

// m_Data is declared before m_Bones, so it is already set when the bones are counted; the
// parameter has been moved from by then.
Skeleton::Skeleton(Ref<SkeletonDataAsset> data) : m_Data(std::move(data)), m_Bones(m_Data->Bones().size()) {
    SetToSetupPose();
}

bool Skeleton::Refresh() {
    const glm::mat3 whole = PlanarPose{.scale = {scaleX, scaleY}}.ToMatrix();
    for (size_t i = 0; i < m_Bones.size(); ++i) {
        const int parent = m_Data->Bones()[i].parentIndex;
        // Reads the parent's matrix from the same pass, which works only because Link rejects a
        // parent that doesn't stand before its child.
        m_Bones[i] = (parent < 0 ? whole : m_Bones[parent]) * m_Pose.bones[i].ToMatrix();
    }

    // Keeps the last quads for the comparison below and reuses their storage.
    m_Quads.swap(m_LastQuads);
    m_Quads.clear();
    for (size_t slot = 0; slot < m_Pose.slots.size(); ++slot) {
        const AttachmentData* const attachment = m_Data->FindAttachment(m_Skin, slot, m_Pose.slots[slot].attachment);
        if (attachment) m_Quads.push_back(Place(*attachment, slot));
    }
    return m_Quads != m_LastQuads;
}

Skeleton::Quad Skeleton::Place(const AttachmentData& attachment, size_t slot) const {
    static const std::array<Vector2, 4> kCorners = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

    const Vector2 picture = m_Data->GetTexture() ? m_Data->GetTexture()->Size() : Vector2(1);
    const Rect region = attachment.region.Size() == Vector2(0) ? Rect::FromCorners({}, picture) : attachment.region;
    // Regions count down from the top, uvs up from the bottom. In a picture 100 high, a region
    // from 10 to 30 has its bottom at 70.
    const Vector2 bottomLeft(region.x, picture.y - region.Max().y);
    const glm::mat3 place = m_Bones[m_Data->Slots()[slot].boneIndex] * attachment.ToMatrix();

    Quad quad{.color = m_Pose.slots[slot].color};
    for (size_t i = 0; i < kCorners.size(); ++i) {
        quad.corners[i] = Vector2(place * Vector3((kCorners[i] - 0.5f) * region.Size(), 1));
        quad.uvs[i] = (bottomLeft + kCorners[i] * region.Size()) / picture;
    }
    return quad;
}

std::array<Vertex, 4> Skeleton::Quad::ToVertices(Color tint, float scale) const {
    const auto corner = [&, tinted = Color32::From(color * tint)](size_t i) {
        return Vertex{.position = Vector3(corners[i] * scale, 0), .color = tinted, .uv0 = uvs[i]};
    };
    return {corner(0), corner(1), corner(2), corner(3)};
}

void Skeleton::Describe(Class<Skeleton>& type) {
    type.Summary("One figure: a pose, a skin, and the pictures that they come to.")
        .Field("scaleX", &Skeleton::scaleX)
        .Doc("The whole figure's scale along x; negative flips it.")
        .Field("scaleY", &Skeleton::scaleY)
        .Doc("The whole figure's scale along y; negative flips it.")
        .Method("SetToSetupPose", &Skeleton::SetToSetupPose)
        .Doc("Puts every bone and slot back in the pose that the data sets up.")
        .Method("SetSkin", &Skeleton::SetSkin)
        .Doc("Throws `ArgumentError` for an unknown skin.", {"name"});
}

KILN_CLASS(Skeleton);

}  // namespace kiln
