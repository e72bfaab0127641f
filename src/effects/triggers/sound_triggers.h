#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

// Components that play effect sounds in the free group, without code.

namespace kiln {
class Button;
}

namespace zib {

enum class SoundTrigType { OnActive, OnActiveOnce, OnDisable };

/// Plays a sound when it is enabled or disabled, cutting its previous one short.
class PlaySoundTrigger final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<PlaySoundTrigger>& type);

    std::string AudioClipResPath;
    float Volume = 1;
    SoundTrigType TrigType = SoundTrigType::OnActive;
    int Delay = 0;  ///< Milliseconds.

private:
    static constexpr int kNone = -1;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { CancelTimer(); }

    void Trigger();
    void Play();
    void CancelTimer();

    int _clickSoundHandle = kNone;
    int _delayPlayTick = kNone;
};

/// Plays the sounds that the events of its object's animation clips name, and stops them when it is disabled.
class SoundAnimEvent final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<SoundAnimEvent>& type);

    void PlayOneShot2DSound(const std::string& soundClipResPath);

    float Volume = 1;  ///< Templates hold it, but the sounds play at full volume.

private:
    void OnEnable() override { _soundEventIds.clear(); }
    void OnDisable() override;

    std::vector<int> _soundEventIds;
};

/// Plays a sound for each click of a button, cutting the previous one short.
class UGUIClickSound final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<UGUIClickSound>& type);

    std::string audioClipResPath;
    float volume = 1;
    kiln::Handle<kiln::Button> DestButton;

private:
    void OnWake() override;
    void OnClick();

    int ClickSoundHandle = -1;
};

}  // namespace zib
