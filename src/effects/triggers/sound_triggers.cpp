/*
 * Plays effect sounds through SoundManager when a component is enabled or disabled, when an
 * animation event asks, or when a button is clicked. Each component remembers the handles that
 * PlayEffect returns so that it can stop those sounds later. PlaySoundTrigger goes from OnEnable
 * or OnDisable through Trigger to Play, with a one-time TickMgr timer in between when Delay is
 * positive. SoundAnimEvent keeps a list of handles, while the other two keep one and replace it at
 * each play.
 */
#include "effects/triggers/sound_triggers.h"

#include "core/tasks/tick_mgr.h"
#include "effects/sound/sound_manager.h"
#include "platform/reflect/class.h"
#include "platform/toolkit/controls/button.h"

namespace zib {

using namespace kiln;

void PlaySoundTrigger::OnEnable() {
    // The handle doubles as the record of a first play: it is -1 until Play has run. A delayed
    // OnActiveOnce sound whose timer has not fired therefore still counts as unplayed.
    const bool hasPlayed = _clickSoundHandle != kNone;
    if (TrigType == SoundTrigType::OnActive || (TrigType == SoundTrigType::OnActiveOnce && !hasPlayed)) Trigger();
}

// A pending timer is left running here, which the delayed sound of an OnDisable trigger depends
// on. OnDestroy is what drops it.
void PlaySoundTrigger::OnDisable() {
    if (TrigType == SoundTrigType::OnDisable) Trigger();
}

void PlaySoundTrigger::Trigger() {
    // Zero and negative delays play at once, without a timer.
    if (Delay <= 0) return Play();
    // The earliest of several triggers plays for them all.
    if (_delayPlayTick > 0) return;
    const auto play = Bind(this, [](PlaySoundTrigger& self, int) { self.Play(); });
    _delayPlayTick = TickMgr::RegisterTick(play, Delay, EnumTickType::Once);
}

void PlaySoundTrigger::Play() {
    // Clears the timer id also when the timer itself led here; otherwise Trigger would take the
    // old id for a pending timer and never start another.
    CancelTimer();
    SoundManager::StopEffect(_clickSoundHandle);
    _clickSoundHandle = SoundManager::PlayEffect(AudioClipResPath, Volume);
}

void PlaySoundTrigger::CancelTimer() {
    // The id is set back to -1 as it is handed over, so a second call does nothing.
    if (_delayPlayTick > 0) TickMgr::UnRegisterTick(std::exchange(_delayPlayTick, kNone));
}

void SoundAnimEvent::PlayOneShot2DSound(const std::string& soundClipResPath) {
    if (!SoundManager::Inst) return;
    // A looping clip would otherwise grow the list for as long as it runs.
    std::erase_if(_soundEventIds, [](int handle) { return !SoundManager::freeSoundGroup().IsPlaying(handle); });
    // Handles of sounds that are still playing stay in the list, so sounds from several events can
    // overlap and OnDisable can stop them all.
    _soundEventIds.push_back(SoundManager::PlayEffect(soundClipResPath));
}

void SoundAnimEvent::OnDisable() {
    // The list is emptied before the first stop, so no handle is stopped twice.
    for (int handle : std::exchange(_soundEventIds, {})) SoundManager::StopEffect(handle);
}

void UGUIClickSound::OnWake() {
    if (DestButton) DestButton->onClick.AddListener(Bind(this, &UGUIClickSound::OnClick));
}

void UGUIClickSound::OnClick() {
    // Before the first click the handle is -1, and StopEffect is called with that value.
    SoundManager::StopEffect(ClickSoundHandle);
    ClickSoundHandle = SoundManager::PlayEffect(audioClipResPath, volume);
}

void PlaySoundTrigger::Describe(Class<PlaySoundTrigger>& type) {
    type.Summary("Plays a sound when it is enabled or disabled, cutting its previous one short.")
        .StoredField("AudioClipResPath", &PlaySoundTrigger::AudioClipResPath)
        .Doc("The path of the sound's clip.")
        .StoredField("Volume", &PlaySoundTrigger::Volume)
        .Doc("The sound's volume, 0..1.")
        .StoredField("TrigType", &PlaySoundTrigger::TrigType)
        .Doc("When it plays: at each enable, at the first only, or at a disable, a `SoundTrigType`.")
        .StoredField("Delay", &PlaySoundTrigger::Delay)
        .Doc("The milliseconds between the trigger and the sound.");
}

void SoundAnimEvent::Describe(Class<SoundAnimEvent>& type) {
    type.Summary(
            "Plays the sounds that the events of its object's animation clips name, and stops them when it is "
            "disabled.")
        .StoredField("Volume", &SoundAnimEvent::Volume)
        .Doc("Templates hold it, but the sounds play at full volume.")
        .Method("PlayOneShot2DSound", &SoundAnimEvent::PlayOneShot2DSound)
        .Doc(
            "Plays the clip as an effect sound, which stops when the component is disabled; an animation event calls "
            "it.",
            {"soundClipResPath"});
}

void UGUIClickSound::Describe(Class<UGUIClickSound>& type) {
    type.Summary("Plays a sound for each click of a button, cutting the previous one short.")
        .StoredField("audioClipResPath", &UGUIClickSound::audioClipResPath)
        .Doc("The path of the sound's clip.")
        .StoredField("volume", &UGUIClickSound::volume)
        .Doc("The sound's volume, 0..1.")
        .StoredField("DestButton", &UGUIClickSound::DestButton)
        .Doc("The `Button` whose clicks it hears.");
}

// OnEnable answers the first two values and OnDisable the third, so one component reacts to one
// side of the cycle; playing at both takes two components.
KILN_ENUM(SoundTrigType, OnActive, OnActiveOnce, OnDisable);
KILN_ENUM_SUMMARY(SoundTrigType, "What starts a sound event.",
                  "OnActive: Plays each time the component is enabled, as when its object is activated.",
                  "OnActiveOnce: Plays at the first enable only.",
                  "OnDisable: Plays when the component is disabled, as when its object is deactivated.");
KILN_CLASS(PlaySoundTrigger, Behaviour);
KILN_CLASS(SoundAnimEvent, Behaviour);
KILN_CLASS(UGUIClickSound, Behaviour);

}  // namespace zib
