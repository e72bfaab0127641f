#pragma once

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/scene/game_object.h"
#include "resources/resource_manager.h"

namespace zib {

/// What one sound plays on: a pooled object with an audio source, inactive while it is idle. It holds the sound's clip
/// until the sound stops.
class SoundEvent final : public kiln::Behaviour {
public:
    using StopHandler = kiln::Callback<void(int handle, SoundEvent& event)>;
    using ClipCallback = kiln::Callback<void(const kiln::Ref<kiln::AudioClip>& clip)>;
    /// Hears whether the sound has started, perhaps inside the call that plays it; nothing when it is stopped first.
    using FinishCallback = kiln::Callback<void(bool started)>;

    static void Describe(kiln::Class<SoundEvent>& type);

    /// A new, idle event.
    static kiln::Handle<SoundEvent> CreateTemplate(kiln::Transform& root);

    /// Takes the event into use, until it is stopped.
    void Using(const std::string& clipResPath, int handle, int priority, bool loop, float volume, StopHandler onStop);
    void Play2DSound(const std::string& clipResPath, const FinishCallback& finishCallback, bool mute);
    /// Stops by itself once the clip's length has passed in game time, paused or not.
    void PlayOneShot2DSound(const std::string& clipResPath, const FinishCallback& finishCallback, bool mute);
    void PauseSound(bool pause);
    void MuteSound(bool bMute) { m_AudioSource->SetMute(bMute); }
    /// Tells the scripts and the stop handler, once, whether or not there is a clip; a load under way is cancelled.
    void StopSound();

    void Set2DSoundInfo(const kiln::Ref<kiln::AudioClip>& clip) { m_AudioSource->SetClip(clip); }
    /// Takes the place of the clip that the event holds. A failure is logged and reported with null.
    void LoadAudioClipRes(const std::string& clipResPath, const ClipCallback& onLoadSuccess);

    /// The real time at which it was taken into use.
    float usingTime() const { return m_UsingTime; }
    int priority() const { return m_Priority; }
    /// 0 while idle.
    int handle() const { return m_SoundHandle; }
    const kiln::Handle<kiln::AudioSource>& audioSource() const { return m_AudioSource; }
    const std::string& soundResPath() const { return m_SoundResPath; }

private:
    void Start(const std::string& clipResPath, const FinishCallback& finishCallback, bool mute, bool isOneShot);
    kiln::Routine StopAfter(float seconds);

    kiln::Handle<kiln::AudioSource> m_AudioSource;
    int m_Priority = 0;
    float m_UsingTime = 0;
    StopHandler m_OnStop;
    int m_SoundHandle = 0;
    std::string m_SoundResPath;
    AssetTicket m_Ticket;
    bool m_IsStopping = false;
};

}  // namespace zib
