#pragma once

#include "platform/timeline/timeline_asset.h"

// The four families of steps, each an asset base and a track. A track accepts any step; the family says what a step
// works on: effects, the card table, a boss's skill, or the Storm game.

namespace zib {

class EffectFrameAssetBase : public kiln::PlayableAsset {
protected:
    EffectFrameAssetBase() = default;
};

/// Its steps may decline to make a behaviour, when they consult `CanCreatePlayable`.
class GameplayFrameAssetBase : public kiln::PlayableAsset {
public:
    virtual bool CanCreatePlayable() const { return true; }

protected:
    GameplayFrameAssetBase() = default;
};

class BossSkillFrameAssetBase : public kiln::PlayableAsset {
public:
    virtual bool CanCreatePlayable() const { return true; }

protected:
    BossSkillFrameAssetBase() = default;
};

class StormPlayFrameAssetBase : public kiln::PlayableAsset {
public:
    virtual bool CanCreatePlayable() const { return true; }

protected:
    StormPlayFrameAssetBase() = default;
};

class GroupEffectTrack final : public kiln::TrackAsset {};
class GameplayTrack final : public kiln::TrackAsset {};
class BossSkillTrack final : public kiln::TrackAsset {};
class StormPlayTrack final : public kiln::TrackAsset {};

}  // namespace zib
