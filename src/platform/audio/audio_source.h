#pragma once

#include <optional>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace kiln {

/// Plays one clip at a time, without a position, and whatever the time scale. Disabling it stops the sound.
class AudioSource final : public Behaviour {
public:
    static void Describe(Class<AudioSource>& type);

    const Ref<AudioClip>& Clip() const { return m_Clip; }
    /// Stops what is playing.
    void SetClip(Ref<AudioClip> clip);
    float Volume() const { return m_Volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    bool IsMuted() const { return m_Mute; }
    /// A muted sound plays on, unheard.
    void SetMute(bool mute);

    /// From the start. Does nothing without a clip, or while the source is not active and enabled.
    void Play();
    void Stop() { m_Voice.reset(); }
    void Pause();
    void UnPause();
    /// False while paused.
    bool IsPlaying() const;

    bool loop = false;  ///< Read when a play begins.
    bool playOnAwake = true;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    float HeardVolume() const { return m_Mute ? 0 : m_Volume; }

    Ref<AudioClip> m_Clip;
    float m_Volume = 1;
    bool m_Mute = false;

    std::optional<Voice> m_Voice;
    // In real time. The engine's clock decides when a sound is over, so that a stepped run does not depend on the
    // device.
    double m_EndsAt = 0;
    std::optional<double> m_PausedAt;
};

}  // namespace kiln
