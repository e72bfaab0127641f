/*
 * Builds a skeleton's pose in three steps: the setup values are copied, the channels a clip has
 * keys for are overwritten, and the result may be mixed with another pose. `SetToSetup` must come
 * first, since it sizes the vectors that `Sample` and `BlendFrom` index. Blended poses need the
 * same bones and slots in the same order.
 */
#include "platform/skeleton/skeleton_pose.h"

namespace kiln {
namespace {

template <class Key>
auto FirstKeyAfter(const std::vector<Key>& keys, float time) {
    // Needs keys sorted by time. A key exactly at `time` counts as passed: with keys at 0, 1 and
    // 2, time 1 gives the key at 2.
    return std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
}

Color SampleTint(const std::vector<TintKey>& keys, float time) {
    const auto next = FirstKeyAfter(keys, time);
    if (next == keys.begin()) return next->color;
    const TintKey& last = *std::prev(next);
    return next == keys.end() ? last.color : Lerp(last.color, next->color, InverseLerp(last.time, next->time, time));
}

float ShortestTurn(float from, float to) {
    // From 350 to 10 the difference is -340; adding 180 gives -160, which wraps to 200, and taking
    // 180 off leaves a turn of 20.
    return Repeat(to - from + 180, 360) - 180;
}

}  // namespace

void SkeletonPose::SetToSetup(const SkeletonDataAsset& data) {
    bones.assign(data.Bones().begin(), data.Bones().end());
    slots.clear();
    for (const SlotData& slot : data.Slots()) slots.push_back({slot.color, slot.attachment});
}

void SkeletonPose::Sample(const SkeletonDataAsset& data, const SkeletonClip& clip, float time) {
    for (const BoneKeys& keys : clip.bones) {
        const PlanarPose& setup = data.Bones()[keys.boneIndex];
        PlanarPose& bone = bones[keys.boneIndex];
        // Keys are relative to the setup pose, not to the current one, so repeated sampling does
        // not add up. Channels without keys keep what the pose held.
        if (!keys.x.keys.empty()) bone.position.x = setup.position.x + keys.x.Evaluate(time);
        if (!keys.y.keys.empty()) bone.position.y = setup.position.y + keys.y.Evaluate(time);
        if (!keys.rotation.keys.empty()) bone.rotation = setup.rotation + keys.rotation.Evaluate(time);
        if (!keys.scaleX.keys.empty()) bone.scale.x = setup.scale.x * keys.scaleX.Evaluate(time);
        if (!keys.scaleY.keys.empty()) bone.scale.y = setup.scale.y * keys.scaleY.Evaluate(time);
    }
    for (const SlotKeys& keys : clip.slots) {
        Slot& slot = slots[keys.slotIndex];
        if (!keys.colors.empty()) slot.color = SampleTint(keys.colors, time);
        const auto next = FirstKeyAfter(keys.attachments, time);
        // Before its first key the attachment stays as it was, whereas a tint already takes its
        // first key's color.
        if (next != keys.attachments.begin()) slot.attachment = std::prev(next)->name;
    }
}

void SkeletonPose::BlendFrom(const SkeletonPose& other, float weight) {
    for (size_t i = 0; i < bones.size(); ++i) {
        const PlanarPose& from = other.bones[i];
        bones[i].position = Lerp(from.position, bones[i].position, weight);
        bones[i].rotation = from.rotation + ShortestTurn(from.rotation, bones[i].rotation) * weight;
        bones[i].scale = Lerp(from.scale, bones[i].scale, weight);
    }
    for (size_t i = 0; i < slots.size(); ++i) slots[i].color = Lerp(other.slots[i].color, slots[i].color, weight);
}

}  // namespace kiln
