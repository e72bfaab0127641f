#pragma once

#include <string>
#include <vector>

#include "effects/vibrate_effect_proxy.h"
#include "platform/scene/component.h"

// Components that answer the animations of a UI skeleton while their object is active. They go on listening when
// it gets other data.

namespace kiln {
class SkeletonGraphic;
class SkeletonPlayer;
class TrackEntry;
}  // namespace kiln

namespace zib {

struct SpineSGAnimSoundConfig {
    static void Describe(kiln::Class<SpineSGAnimSoundConfig>& type);

    std::string animName;
    std::string soundClipResPath;
    bool loop = false;
};

/// Plays the first sound that is listed for a starting animation, and no other until an animation ends and stops it.
class SpineSGAnimAudioEvent final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<SpineSGAnimAudioEvent>& type);

    kiln::Handle<kiln::SkeletonGraphic> skeletonGraphic;
    bool playOnCreate = false;  ///< Whether the animation that is on track 0 at waking counts as starting.
    std::vector<SpineSGAnimSoundConfig> eventSoundConfigs;

private:
    void OnWake() override;
    void OnDestroy() override;

    void OnAnimationStart(kiln::TrackEntry& entry);
    void OnAnimationEnd(kiln::TrackEntry&) { StopSound(); }
    void StopSound();

    kiln::Handle<kiln::SkeletonPlayer> m_Player;
    int soundId = 0;
};

struct SpineSGAnimVibrateConfig {
    static void Describe(kiln::Class<SpineSGAnimVibrateConfig>& type);

    std::string animName;
    int vibrateType = static_cast<int>(VibrateEffectProxy::EnumVibrateType::Medium);
    int count = 1;
    int interapt = 0;
    int delay = 0;
};

/// Asks for every vibration that is listed for a starting animation.
class SpineSGAnimVibrateEvent final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<SpineSGAnimVibrateEvent>& type);

    kiln::Handle<kiln::SkeletonGraphic> skeletonGraphic;
    std::vector<SpineSGAnimVibrateConfig> eventVibrateConfigs;

private:
    void OnWake() override;
    void OnDestroy() override;

    void OnAnimationStart(kiln::TrackEntry& entry);

    kiln::Handle<kiln::SkeletonPlayer> m_Player;
};

}  // namespace zib
