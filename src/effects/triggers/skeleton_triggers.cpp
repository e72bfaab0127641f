/*
 * Starts sounds and vibrations when the animations of a skeleton start. Both components fetch the
 * player through PlayerOf when they wake, subscribe to its events, and compare the starting
 * animation's name with their configured list; OnDestroy takes the listeners off again. The sound
 * component also holds the id of its current sound, which blocks further starts until an end event
 * clears it. The vibration component has no such lock and passes each matching entry to
 * VibrateEffectProxy.
 */
#include "effects/triggers/skeleton_triggers.h"

#include "core/log/debugger.h"
#include "effects/sound/sound_manager.h"
#include "platform/reflect/class.h"
#include "platform/skeleton/skeleton_graphic.h"

namespace zib {

using namespace kiln;

namespace {

/// Initialised first, so that the starting animation is set before anyone listens, whichever of the two wakes first.
Handle<SkeletonPlayer> PlayerOf(const Handle<SkeletonGraphic>& skeleton) {
    // A component without a skeleton gets a null player, adds no listeners and stays silent; its
    // OnDestroy tests for the same null.
    if (!skeleton) return nullptr;
    skeleton->Initialize(false);
    return skeleton->Player();
}

}  // namespace

void SpineSGAnimAudioEvent::OnWake() {
    // The player is kept so that OnDestroy removes the listeners from the very object they were
    // added to, without asking skeletonGraphic again.
    m_Player = PlayerOf(skeletonGraphic);
    if (!m_Player) return;
    m_Player->started.AddListener(Bind(this, &SpineSGAnimAudioEvent::OnAnimationStart));
    m_Player->ended.AddListener(Bind(this, &SpineSGAnimAudioEvent::OnAnimationEnd));

    const Ref<TrackEntry> entry = m_Player->Current(0);
    // The starting animation was set inside PlayerOf, before the listeners were added, so its
    // start is handed over by hand. It is passed over only when it is complete at time 0: time 0
    // and not complete plays, and so does time 0.5 and complete.
    if (playOnCreate && entry && (entry->TrackTime() > 0 || !entry->IsComplete())) OnAnimationStart(*entry);
}

// Once the listeners are gone no end event can stop a running sound, so StopSound is called here
// as well. Without a player soundId is still 0.
void SpineSGAnimAudioEvent::OnDestroy() {
    if (m_Player) {
        m_Player->started.RemoveListener(Bind(this, &SpineSGAnimAudioEvent::OnAnimationStart));
        m_Player->ended.RemoveListener(Bind(this, &SpineSGAnimAudioEvent::OnAnimationEnd));
    }
    StopSound();
}

void SpineSGAnimAudioEvent::OnAnimationStart(TrackEntry& entry) {
    // A positive soundId means that a sound was started and no end event has come since, even if
    // the clip has run out by itself. If one animation's sound got id 7, a second animation that
    // starts before an end event gets no sound. The active test guards starts alone; an end event
    // stops the sound on an inactive object too.
    if (!GetGameObject().ActiveInHierarchy() || soundId > 0) return;
    // Later entries with the same name are never reached. An animation that is not listed leaves
    // soundId at 0, so the next start can still play.
    const auto config = std::ranges::find(eventSoundConfigs, entry.AnimationName(), &SpineSGAnimSoundConfig::animName);
    if (config == eventSoundConfigs.end()) return;
    Debugger::LogFormat("SpineSGAnimAudioEvent Play: anim={0}, sound={1}", config->animName, config->soundClipResPath);
    soundId = SoundManager::PlayEffect(config->soundClipResPath, 1, config->loop);
}

void SpineSGAnimAudioEvent::StopSound() {
    // The id is reset as it is read, which lets the next start play again. OnAnimationEnd comes
    // here for whichever animation ended, not just the one that started the sound; with nothing
    // started, StopEffect receives 0.
    SoundManager::StopEffect(std::exchange(soundId, 0));
}

void SpineSGAnimVibrateEvent::OnWake() {
    m_Player = PlayerOf(skeletonGraphic);
    // Unlike the sound component, this one does not look at the animation already on a track: it
    // answers only starts that are reported after it has subscribed.
    if (m_Player) m_Player->started.AddListener(Bind(this, &SpineSGAnimVibrateEvent::OnAnimationStart));
}

void SpineSGAnimVibrateEvent::OnDestroy() {
    if (m_Player) m_Player->started.RemoveListener(Bind(this, &SpineSGAnimVibrateEvent::OnAnimationStart));
}

void SpineSGAnimVibrateEvent::OnAnimationStart(TrackEntry& entry) {
    if (!GetGameObject().ActiveInHierarchy()) return;
    // The loop runs over a copy because Vibrate calls into the scripts, and a change they made to
    // the list would otherwise invalidate the iteration.
    for (const SpineSGAnimVibrateConfig& config : std::vector(eventVibrateConfigs)) {
        // There is no break after a match, so two entries with the same name make two requests, in
        // list order.
        if (config.animName != entry.AnimationName()) continue;
        VibrateEffectProxy::Vibrate(config.vibrateType, config.count, config.interapt, config.delay);
    }
}

void SpineSGAnimSoundConfig::Describe(Class<SpineSGAnimSoundConfig>& type) {
    type.Summary("The sound that a skeleton plays when one of its animations starts, found by the animation's name.")
        .StoredField("animName", &SpineSGAnimSoundConfig::animName)
        .Doc("The name of the animation whose start plays the sound.")
        .StoredField("soundClipResPath", &SpineSGAnimSoundConfig::soundClipResPath)
        .Doc("The path of the sound's clip.")
        .StoredField("loop", &SpineSGAnimSoundConfig::loop)
        .Doc("Whether the sound loops until an animation ends.");
}

void SpineSGAnimAudioEvent::Describe(Class<SpineSGAnimAudioEvent>& type) {
    type.Summary(
            "Plays the first sound that is listed for a starting animation, and no other until an animation ends and "
            "stops it.")
        .StoredField("skeletonGraphic", &SpineSGAnimAudioEvent::skeletonGraphic)
        .Doc("The `SkeletonGraphic` whose animations it listens to.")
        .StoredField("playOnCreate", &SpineSGAnimAudioEvent::playOnCreate)
        .Doc("Whether the animation that is on track 0 at waking counts as starting.")
        .StoredField("eventSoundConfigs", &SpineSGAnimAudioEvent::eventSoundConfigs)
        .Doc("The `SpineSGAnimSoundConfig`s, of which the first that names a starting animation plays.");
}

// An entry left at its defaults asks for one Medium pulse, which is type 2, with a gap and delay
// of 0.
void SpineSGAnimVibrateConfig::Describe(Class<SpineSGAnimVibrateConfig>& type) {
    type.Summary(
            "A vibration that a skeleton asks for when one of its animations starts, found by the animation's name.")
        .StoredField("animName", &SpineSGAnimVibrateConfig::animName)
        .Doc("The name of the animation whose start asks for the vibration.")
        .StoredField("vibrateType", &SpineSGAnimVibrateConfig::vibrateType)
        .Doc("How strong each pulse is, a `VibrateEffectProxy.EnumVibrateType` as a number.")
        .StoredField("count", &SpineSGAnimVibrateConfig::count)
        .Doc("The number of pulses.")
        .StoredField("interapt", &SpineSGAnimVibrateConfig::interapt)
        .Doc("The milliseconds between two pulses.")
        .StoredField("delay", &SpineSGAnimVibrateConfig::delay)
        .Doc("The milliseconds before the first pulse.");
}

void SpineSGAnimVibrateEvent::Describe(Class<SpineSGAnimVibrateEvent>& type) {
    type.Summary("Asks for every vibration that is listed for a starting animation.")
        .StoredField("skeletonGraphic", &SpineSGAnimVibrateEvent::skeletonGraphic)
        .Doc("The `SkeletonGraphic` whose animations it listens to.")
        .StoredField("eventVibrateConfigs", &SpineSGAnimVibrateEvent::eventVibrateConfigs)
        .Doc("The `SpineSGAnimVibrateConfig`s; each that names a starting animation vibrates.");
}

KILN_CLASS(SpineSGAnimSoundConfig);
KILN_CLASS(SpineSGAnimAudioEvent, Behaviour);
KILN_CLASS(SpineSGAnimVibrateConfig);
KILN_CLASS(SpineSGAnimVibrateEvent, Behaviour);

}  // namespace zib
