/*
 * Plays one clip through a mixer voice and keeps its own real-time record of when the sound ends.
 * `Play` makes the voice and sets the end, `Pause` notes the moment, and `UnPause` moves the end
 * by the time spent paused. `IsPlaying` asks this clock and not the mixer, so a finished voice is
 * kept until the next `Play` or `Stop`.
 */
#include "platform/audio/audio_source.h"

#include "platform/base/math/math.h"
#include "platform/reflect/class.h"

namespace kiln {

void AudioSource::SetClip(Ref<AudioClip> clip) {
    // The voice goes first, because letting go of the old clip may free the samples it plays.
    Stop();
    m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_Volume = Clamp01(volume);
    if (m_Voice) m_Voice->SetVolume(HeardVolume());
}

void AudioSource::SetMute(bool mute) {
    m_Mute = mute;
    if (m_Voice) m_Voice->SetVolume(HeardVolume());
}

void AudioSource::Play() {
    if (!m_Clip || !IsActiveAndEnabled()) return;
    // Replaces a voice that is still held, so a second `Play` starts over and does not overlap the
    // first.
    m_Voice.emplace(m_Clip->GetSamples(), loop, HeardVolume());
    // Infinity keeps a loop playing by the clock, and stays infinite when `UnPause` adds to it.
    m_EndsAt = loop ? std::numeric_limits<double>::infinity() : Time::Real() + m_Clip->Length();
    // `Stop` leaves an earlier pause set, which would make the new sound count as paused.
    m_PausedAt.reset();
}

void AudioSource::Pause() {
    // Also false while paused, so a second `Pause` cannot overwrite the first moment.
    if (!IsPlaying()) return;
    m_PausedAt = Time::Real();
    m_Voice->SetPaused(true);
}

void AudioSource::UnPause() {
    if (!m_Voice || !m_PausedAt) return;
    // A sound due to end at 10, paused at 4 and resumed at 7, now ends at 13.
    m_EndsAt += Time::Real() - *std::exchange(m_PausedAt, std::nullopt);
    m_Voice->SetPaused(false);
}

bool AudioSource::IsPlaying() const {
    return m_Voice && m_Clip && !m_PausedAt && Time::Real() < m_EndsAt;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Describe(Class<AudioSource>& type) {
    type.Summary(
            "Plays one clip at a time, without a position, and whatever the time scale. Disabling it stops the sound.")
        .StoredProperty("clip", &AudioSource::m_Clip, &AudioSource::SetClip)
        .Doc("The `AudioClip` that it plays; setting another stops what is playing.")
        .StoredProperty("volume", &AudioSource::m_Volume, &AudioSource::SetVolume)
        .Doc("The loudness, clamped to 0..1.")
        .StoredProperty("mute", &AudioSource::m_Mute, &AudioSource::SetMute)
        .Doc("A muted sound plays on, unheard.")
        .StoredField("loop", &AudioSource::loop)
        .Doc("Whether the clip starts again at its end; read when a play begins.")
        .StoredField("playOnAwake", &AudioSource::playOnAwake)
        .Doc("Whether it plays its clip each time it is enabled.")
        .Property("isPlaying", &AudioSource::IsPlaying)
        .Doc("Whether the clip is playing; false while paused.")
        .Method("Play", &AudioSource::Play)
        .Doc("From the start. Does nothing without a clip, or while the source is not active and enabled.")
        .Method("Stop", &AudioSource::Stop)
        .Doc("Ends the sound; the next `Play` starts from the beginning.")
        .Method("Pause", &AudioSource::Pause)
        .Doc("Holds the sound where it is, until `UnPause`.")
        .Method("UnPause", &AudioSource::UnPause)
        .Doc("Goes on from where `Pause` held it.");
}

KILN_CLASS(AudioSource, Behaviour);

}  // namespace kiln
