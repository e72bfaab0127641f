#pragma once

#include <string>
#include <vector>

#include "effects/sound/sound_event.h"

namespace zib {

class SoundManager;

/// The sounds that share one limit. A sound is known by its handle from the call that plays it until it stops, also
/// while its clip is loading or when that has failed. What is asked of any other handle is ignored.
class SoundGroup final : public kiln::Object {
public:
    static void Describe(kiln::Class<SoundGroup>& type);

    /// Without a limit for 0 or less.
    SoundGroup(SoundManager& manager, int maxActiveSound);

    /// Returns the handle, or a `SoundErrorCode`.
    int Play2DSound(int soundType, const std::string& clipResPath, int priority, bool isLoop,
                    const SoundEvent::FinishCallback& finishCallback = {}, float volume = 1, bool mute = false);
    int PlayOneShot2DSound(const std::string& clipResPath, int priority,
                           const SoundEvent::FinishCallback& finishCallback = {}, float volume = 1);

    bool IsPlaying(int handle) const { return Find(handle) != nullptr; }
    void StopSound(int handle);
    void PauseSound(int handle, bool pause);
    void MuteSound(int handle, bool bMute);

    /// While the group holds more than its limit, first stops sounds of no higher priority.
    kiln::Handle<SoundEvent> GetFreeEvent(int priority);
    /// Stops every sound.
    void Destroy();

    // Hold a clip for the scripts, and give it back. `onLoadSuccess` does not hear of a failure.
    void LoadAudioClipRes(const std::string& clipResPath, const SoundEvent::ClipCallback& onLoadSuccess);
    void DestroyAudioClipRes(const std::string& resPath);

private:
    SoundEvent& UsingSound(const std::string& clipResPath, int priority, bool isLoop, float volume);
    SoundEvent* Find(int handle) const;
    SoundEvent* FindSoundToEvict(int priority) const;
    void OnSoundStopped(int handle, SoundEvent& event);

    kiln::Handle<SoundManager> m_Manager;
    int m_MaxActiveSound;
    SoundEvent::StopHandler m_OnStop;
    std::vector<kiln::Handle<SoundEvent>> m_ListSoundEvent;  ///< In the order in which they started.
};

}  // namespace zib
