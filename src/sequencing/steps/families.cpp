#include "sequencing/steps/families.h"

#include "platform/reflect/class.h"

namespace zib {

KILN_CLASS(EffectFrameAssetBase, kiln::PlayableAsset);
KILN_CLASS(GameplayFrameAssetBase, kiln::PlayableAsset);
KILN_CLASS(BossSkillFrameAssetBase, kiln::PlayableAsset);
KILN_CLASS(StormPlayFrameAssetBase, kiln::PlayableAsset);
KILN_CLASS(GroupEffectTrack, kiln::TrackAsset);
KILN_CLASS(GameplayTrack, kiln::TrackAsset);
KILN_CLASS(BossSkillTrack, kiln::TrackAsset);
KILN_CLASS(StormPlayTrack, kiln::TrackAsset);

}  // namespace zib
