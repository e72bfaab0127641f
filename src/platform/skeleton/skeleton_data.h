#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/asset.h"
#include "platform/base/math/curve.h"
#include "platform/base/math/math.h"
#include "platform/reflect/fwd.h"

// What a skeleton file holds. Parts refer to each other by name; the indices are filled in once the file is read.

namespace kiln {

class Texture;

/// A place in the plane of a parent. The rotation is in degrees, counter-clockwise.
struct PlanarPose {
    glm::mat3 ToMatrix() const;

    Vector2 position;
    float rotation = 0;
    Vector2 scale{1};
};

/// A parent stands before its children.
struct BoneData : PlanarPose {
    std::string name;
    std::string parent;
    int parentIndex = -1;
};

/// A place on a bone that shows one attachment at a time. Slots are drawn in their order.
struct SlotData {
    std::string name;
    std::string bone;
    std::string attachment;
    Color color = Color::White();
    size_t boneIndex = 0;
};

/// A piece of the skeleton's texture, centred on its pose.
struct AttachmentData : PlanarPose {
    std::string slot;
    std::string name;
    Rect region;  ///< In pixels from the picture's top left; without a size, the whole picture.
    size_t slotIndex = 0;
};

/// What the slots' attachment names stand for. What a skin lacks is taken from the skin "default".
struct SkinData {
    std::string name;
    std::vector<AttachmentData> attachments;
};

/// Moves one bone from its setup pose: positions and the rotation are added, scales multiplied. A curve without keys
/// leaves its value alone.
struct BoneKeys {
    std::string bone;
    Curve x;
    Curve y;
    Curve rotation;
    Curve scaleX;
    Curve scaleY;
    size_t boneIndex = 0;
};

struct NameKey {
    float time = 0;
    std::string name;
};

struct TintKey {
    float time = 0;
    Color color;
};

struct SlotKeys {
    std::string slot;
    std::vector<TintKey> colors;
    std::vector<NameKey> attachments;  ///< The empty name shows nothing.
    size_t slotIndex = 0;
};

/// One keyed animation.
struct SkeletonClip {
    std::string name;
    float duration = 0;  ///< At least until the last key.
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
    std::vector<NameKey> events;
};

/// The bones, slots, skins and animations that all skeletons of one kind share, and the mix times between them.
class SkeletonDataAsset final : public Asset {
public:
    static void Describe(Class<SkeletonDataAsset>& type);

    const Ref<Texture>& GetTexture() const { return m_Texture; }
    const std::vector<BoneData>& Bones() const { return m_Bones; }
    const std::vector<SlotData>& Slots() const { return m_Slots; }

    // These throw `ArgumentError` for an unknown name.
    size_t BoneIndex(std::string_view name) const;
    size_t SlotIndex(std::string_view name) const;
    const SkinData& Skin(std::string_view name) const;
    const SkeletonClip& Clip(std::string_view name) const;

    /// Null when neither the skin, which may be null, nor the default skin has it.
    const AttachmentData* FindAttachment(const SkinData* skin, size_t slot, std::string_view name) const;

    void SetMix(std::string_view from, std::string_view to, float seconds);
    float MixBetween(const SkeletonClip& from, const SkeletonClip& to) const;

    /// Seconds, for the pairs of animations that have no mix time of their own.
    float defaultMix = 0;

private:
    void Link();
    void Link(SkeletonClip& clip) const;

    Ref<Texture> m_Texture;
    std::vector<BoneData> m_Bones;
    std::vector<SlotData> m_Slots;
    std::vector<SkinData> m_Skins;
    std::vector<SkeletonClip> m_Clips;
    const SkinData* m_DefaultSkin = nullptr;
    std::map<std::pair<const SkeletonClip*, const SkeletonClip*>, float> m_Mixes;
};

}  // namespace kiln
