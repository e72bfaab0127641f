/*
 * Resolves the names in a skeleton's data to indices and answers lookups by name. Link runs after
 * loading and prepares what posing and playing rely on: ordered bones, filled-in indices, sorted
 * keys and clip durations that reach the last key. Skins and clips are handed out by reference and
 * mix times are keyed by clip addresses, so those vectors must not be resized afterwards. The rest
 * registers the stored fields of each type.
 */
#include "platform/skeleton/skeleton_data.h"

#include "platform/base/ordered_map.h"
#include "platform/reflect/class.h"
#include "platform/render/texture.h"

namespace kiln {
namespace {

// A linear search that returns the first match, so of two parts with one name the later can't be
// reached by it. The kind only words the error.
template <class Part>
size_t IndexOf(const std::vector<Part>& parts, std::string_view name, std::string_view kind) {
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].name == name) return i;
    }
    throw ArgumentError("the skeleton has no {0} \"{1}\"", kind, name);
}

/// Returns the time of the last key.
template <class Key>
float SortByTime(std::vector<Key>& keys) {
    // Stable, so keys with equal times keep the order they were stored in.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    return keys.empty() ? 0 : keys.back().time;
}

}  // namespace

glm::mat3 PlanarPose::ToMatrix() const {
    const float cos = std::cos(glm::radians(rotation));
    const float sin = std::sin(glm::radians(rotation));
    // These are columns: where the x axis goes, where the y axis goes, and the offset. A point is
    // thus scaled, then rotated, then moved. With scale (2, 1), rotation 90 and position (5, 0),
    // the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
    return {Vector3(cos, sin, 0) * scale.x, Vector3(-sin, cos, 0) * scale.y, Vector3(position, 1)};
}

size_t SkeletonDataAsset::BoneIndex(std::string_view name) const {
    return IndexOf(m_Bones, name, "bone");
}

size_t SkeletonDataAsset::SlotIndex(std::string_view name) const {
    return IndexOf(m_Slots, name, "slot");
}

const SkinData& SkeletonDataAsset::Skin(std::string_view name) const {
    return m_Skins[IndexOf(m_Skins, name, "skin")];
}

const SkeletonClip& SkeletonDataAsset::Clip(std::string_view name) const {
    return m_Clips[IndexOf(m_Clips, name, "animation")];
}

const AttachmentData* SkeletonDataAsset::FindAttachment(const SkinData* skin, size_t slot,
                                                        std::string_view name) const {
    // The figure's own skin comes first, so it overrides the default one attachment at a time.
    // Either may be null and is then skipped.
    for (const SkinData* searched : {skin, m_DefaultSkin}) {
        if (!searched) continue;
        for (const AttachmentData& attachment : searched->attachments) {
            if (attachment.slotIndex == slot && attachment.name == name) return &attachment;
        }
    }
    return nullptr;
}

void SkeletonDataAsset::SetMix(std::string_view from, std::string_view to, float seconds) {
    // The pair is ordered: a time from one clip to another says nothing about the way back.
    // Setting a pair again replaces its time.
    m_Mixes[{&Clip(from), &Clip(to)}] = seconds;
}

float SkeletonDataAsset::MixBetween(const SkeletonClip& from, const SkeletonClip& to) const {
    const float* const seconds = FindIn(m_Mixes, std::pair(&from, &to));
    // A pair set to 0 is found and gives 0, a cut without a mix; only a pair that was never set
    // falls back to defaultMix.
    return seconds ? *seconds : defaultMix;
}

void SkeletonDataAsset::Link() {
    for (size_t i = 0; i < m_Bones.size(); ++i) {
        BoneData& bone = m_Bones[i];
        // A bone without a parent keeps the index -1, which Skeleton::Refresh takes as the sign to
        // start from the whole figure's scale.
        if (bone.parent.empty()) continue;
        const size_t parent = BoneIndex(bone.parent);
        // Refresh goes through the bones once, in order, so a parent must have the lower index. A
        // bone at 2 whose parent is at 3 is refused, and so is one that names itself, as the
        // indices are then equal. This also rules out cycles.
        if (parent >= i) throw ArgumentError("the bone \"{0}\" must stand after its parent", bone.name);
        bone.parentIndex = static_cast<int>(parent);
    }
    for (SlotData& slot : m_Slots) slot.boneIndex = BoneIndex(slot.bone);
    for (SkinData& skin : m_Skins) {
        // Points into m_Skins. Without a skin of this name it stays null, and FindAttachment
        // searches the figure's skin alone.
        if (skin.name == "default") m_DefaultSkin = &skin;
        for (AttachmentData& attachment : skin.attachments) attachment.slotIndex = SlotIndex(attachment.slot);
    }
    for (SkeletonClip& clip : m_Clips) Link(clip);
}

void SkeletonDataAsset::Link(SkeletonClip& clip) const {
    // A stored duration counts only if it is the longest: 1 with a last event at 1.5 becomes 1.5,
    // while 3 stays 3. A negative one becomes at least 0. The sorting matters too, since
    // SkeletonPlayer::CollectEvents stops at the first event that isn't due yet.
    clip.duration = std::max({0.0f, clip.duration, SortByTime(clip.events)});
    for (BoneKeys& keys : clip.bones) {
        keys.boneIndex = BoneIndex(keys.bone);
        for (const Curve* curve : {&keys.x, &keys.y, &keys.rotation, &keys.scaleX, &keys.scaleY}) {
            clip.duration = std::max(clip.duration, curve->EndTime());
        }
    }
    for (SlotKeys& keys : clip.slots) {
        keys.slotIndex = SlotIndex(keys.slot);
        // SortByTime does two jobs here: it orders the keys in place and gives the time up to
        // which the clip must last.
        clip.duration = std::max({clip.duration, SortByTime(keys.colors), SortByTime(keys.attachments)});
    }
}

// Of the mix times only defaultMix is stored; those of single pairs come from calls to SetMix.
void SkeletonDataAsset::Describe(Class<SkeletonDataAsset>& type) {
    type.Summary(
            "The bones, slots, skins and animations that all skeletons of one kind share, and the mix times between "
            "them.")
        .Stored("texture", &SkeletonDataAsset::m_Texture)
        .Stored("bones", &SkeletonDataAsset::m_Bones)
        .Stored("slots", &SkeletonDataAsset::m_Slots)
        .Stored("skins", &SkeletonDataAsset::m_Skins)
        .Stored("animations", &SkeletonDataAsset::m_Clips)
        .StoredField("defaultMix", &SkeletonDataAsset::defaultMix)
        .Doc("The seconds that a mix takes between animations that have no mix time of their own.")
        .AfterLoad(Overload<>(&SkeletonDataAsset::Link))
        .Method("SetMix", &SkeletonDataAsset::SetMix)
        .Doc("Sets the seconds that a mix from one animation to the other takes; throws for an unknown animation.",
             {"from", "to", "seconds"});
}

namespace {

// Adds the three fields that bones and attachments inherit from PlanarPose, so both store them
// under the same names.
template <class T>
void DescribePose(Class<T>& type) {
    type.Stored("position", &T::position).Stored("rotation", &T::rotation).Stored("scale", &T::scale);
}

// parentIndex is left out, as Link derives it from the parent's name. The same goes for the
// indices of slots, attachments and keys below.
void DescribeBone(Class<BoneData>& type) {
    DescribePose(type.Stored("name", &BoneData::name).Stored("parent", &BoneData::parent));
}

void DescribeSlot(Class<SlotData>& type) {
    type.Stored("name", &SlotData::name)
        .Stored("bone", &SlotData::bone)
        .Stored("attachment", &SlotData::attachment)
        .Stored("color", &SlotData::color);
}

void DescribeAttachment(Class<AttachmentData>& type) {
    DescribePose(type.Stored("slot", &AttachmentData::slot)
                     .Stored("name", &AttachmentData::name)
                     .Stored("region", &AttachmentData::region)
                     .Doc("In pixels from the picture's top left; without a size, the whole picture."));
}

void DescribeSkin(Class<SkinData>& type) {
    type.Stored("name", &SkinData::name).Stored("attachments", &SkinData::attachments);
}

void DescribeBoneKeys(Class<BoneKeys>& type) {
    type.Stored("bone", &BoneKeys::bone)
        .Stored("x", &BoneKeys::x)
        .Stored("y", &BoneKeys::y)
        .Stored("rotation", &BoneKeys::rotation)
        .Stored("scaleX", &BoneKeys::scaleX)
        .Stored("scaleY", &BoneKeys::scaleY);
}

void DescribeNameKey(Class<NameKey>& type) {
    type.Stored("time", &NameKey::time).Stored("name", &NameKey::name);
}

void DescribeTintKey(Class<TintKey>& type) {
    type.Stored("time", &TintKey::time).Stored("color", &TintKey::color);
}

void DescribeSlotKeys(Class<SlotKeys>& type) {
    type.Stored("slot", &SlotKeys::slot)
        .Stored("colors", &SlotKeys::colors)
        .Stored("attachments", &SlotKeys::attachments)
        .Doc("The empty name shows nothing.");
}

void DescribeClip(Class<SkeletonClip>& type) {
    type.Stored("name", &SkeletonClip::name)
        .Stored("duration", &SkeletonClip::duration)
        .Doc("At least until the last key.")
        .Stored("bones", &SkeletonClip::bones)
        .Stored("slots", &SkeletonClip::slots)
        .Stored("events", &SkeletonClip::events);
}

}  // namespace

// These structs have no Describe of their own, so each is registered with its free function from
// above.
KILN_CLASS_WITH(DescribeBone, BoneData);
KILN_SUMMARY(BoneData, "A parent stands before its children.");
KILN_CLASS_WITH(DescribeSlot, SlotData);
KILN_SUMMARY(SlotData, "A place on a bone that shows one attachment at a time. Slots are drawn in their order.");
KILN_CLASS_WITH(DescribeAttachment, AttachmentData);
KILN_SUMMARY(AttachmentData, "A piece of the skeleton's texture, centred on its pose.");
KILN_CLASS_WITH(DescribeSkin, SkinData);
KILN_SUMMARY(SkinData,
             "What the slots' attachment names stand for. What a skin lacks is taken from the skin \"default\".");
KILN_CLASS_WITH(DescribeBoneKeys, BoneKeys);
KILN_SUMMARY(BoneKeys,
             "Moves one bone from its setup pose: positions and the rotation are added, scales multiplied. A curve "
             "without keys leaves its value alone.");
KILN_CLASS_WITH(DescribeNameKey, NameKey);
KILN_SUMMARY(NameKey, "An attachment's name for a slot from a key of a skeleton's animation.");
KILN_CLASS_WITH(DescribeTintKey, TintKey);
KILN_SUMMARY(TintKey, "Keys that tint a slot over time.");
KILN_CLASS_WITH(DescribeSlotKeys, SlotKeys);
KILN_SUMMARY(SlotKeys, "Keys that change a slot over time: its attachment and its colour.");
KILN_CLASS_WITH(DescribeClip, SkeletonClip);
KILN_SUMMARY(SkeletonClip, "One keyed animation.");
KILN_CLASS(SkeletonDataAsset, Asset);

}  // namespace kiln
