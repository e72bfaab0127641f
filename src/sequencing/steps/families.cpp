/*
 * Registers the four step asset bases and their four tracks with the reflection system, each
 * followed by its summary text. The classes themselves are defined in the header; nothing here
 * runs a step.
 */
#include "sequencing/steps/families.h"

#include "platform/reflect/class.h"

namespace zib {

// The second argument repeats the C++ parent declared in the header, so change both together.
KILN_CLASS(EffectFrameAssetBase, kiln::PlayableAsset);
KILN_SUMMARY(EffectFrameAssetBase, "The asset base of the effect steps, which play on a `GroupEffectTrack`.");
KILN_CLASS(GameplayFrameAssetBase, kiln::PlayableAsset);
KILN_SUMMARY(GameplayFrameAssetBase, "The asset base of the gameplay steps, which play on a `GameplayTrack`.");
KILN_CLASS(BossSkillFrameAssetBase, kiln::PlayableAsset);
KILN_SUMMARY(BossSkillFrameAssetBase, "The asset base of the boss-skill steps, which play on a `BossSkillTrack`.");
KILN_CLASS(StormPlayFrameAssetBase, kiln::PlayableAsset);
KILN_SUMMARY(StormPlayFrameAssetBase, "The asset base of the storm steps, which play on a `StormPlayTrack`.");
// The tracks are empty final classes: only their registered type tells one from another.
KILN_CLASS(GroupEffectTrack, kiln::TrackAsset);
KILN_SUMMARY(GroupEffectTrack, "A timeline track of effect steps.");
KILN_CLASS(GameplayTrack, kiln::TrackAsset);
KILN_SUMMARY(GameplayTrack, "A timeline track of gameplay steps.");
KILN_CLASS(BossSkillTrack, kiln::TrackAsset);
KILN_SUMMARY(BossSkillTrack, "A timeline track of boss-skill steps.");
KILN_CLASS(StormPlayTrack, kiln::TrackAsset);
KILN_SUMMARY(StormPlayTrack, "A timeline track of storm steps.");

}  // namespace zib
