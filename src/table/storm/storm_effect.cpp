/*
 * Plays the timelines and tap sounds of the Storm mini-game through the engine's shared managers,
 * and gives back what was loaded for them. In StormEffect the public play methods only choose a
 * host object and a path, and one static Play does the work. StormAudio keeps one handle for each
 * kind of tap sound; a tap first stops the sound under its handle, then chooses a path, then plays
 * it and stores the new handle. Both components release from OnDisable and again from OnDestroy,
 * so their release steps have to bear being run twice.
 */
#include "table/storm/storm_effect.h"

#include <algorithm>

#include "effects/fx/fx_effect_manager.h"
#include "effects/sound/sound_manager.h"
#include "effects/timeline/timeline_manager.h"
#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"
#include "resources/resource_manager.h"

namespace zib {

using namespace kiln;

void StormEffect::Play(const Handle<GameObject>& host, const std::string& path) {
    // The clear has to come first: in the other order it would remove the timeline that was just
    // started.
    TimelineManager::ClearTimeline(host);
    TimelineManager::PlayTimeline(host, OwnerID, path);
}

void StormEffect::PlayStartGameTimeline() {
    Play(StartGameTimelineGo, StartGameTimeline);
}

void StormEffect::PlayWinGameTimeline() {
    // The win, lose and item endings share one host, so starting any of them clears whichever
    // ending ran there before.
    Play(EndGameTimelineGo, WinGameTimeline);
}

void StormEffect::PlayLoseGameTimeline() {
    Play(EndGameTimelineGo, LoseGameTimeline);
}

void StormEffect::PlayPropEndGameTimeline() {
    Play(EndGameTimelineGo, PropEndGameTimeline);
}

void StormEffect::PlayCardEffect(int cardType) {
    // Looked up with find because operator[] would add an empty path for an unknown type to a map
    // that is a stored field. With an entry for type 3 only, a tap on type 5 plays nothing and
    // leaves the map as it was.
    const auto found = EffectRefMap.find(cardType);
    if (found != EffectRefMap.end()) Play(ClickCardFXGo, found->second);
}

void StormEffect::ClearAllTimeline() {
    for (const Handle<GameObject>& host : {EndGameTimelineGo, StartGameTimelineGo, ClickCardFXGo}) {
        // A host that is unset or already destroyed tests false and is skipped, so the rest are
        // still cleared.
        if (host) TimelineManager::ClearTimeline(host);
    }
    FXEffectManager& effects = FXEffectManager::Instance();
    // ClickCardFXGo stands in both loops because it hosts the tap timelines and owns effects as
    // well. The other three owners host no timeline here, so unloading by owner is all they need.
    for (const Handle<GameObject>& owner : {BigFlashFXGo, RainAndFlashFXGo, RainbowFXGo, ClickCardFXGo}) {
        if (owner) effects.UnloadFXByOwner(Owner(owner));
    }
}

// Releases by owner, for the three objects that Play uses as hosts. No record of what was released
// is kept, so a second call goes through the same hosts again, less those that no longer exist.
void StormEffect::ReleaseAssets() {
    ResourceManager& resources = ResourceManager::Instance();
    for (const Handle<GameObject>& owner : {StartGameTimelineGo, EndGameTimelineGo, ClickCardFXGo}) {
        if (owner) resources.DestroyOrCancelAllAsset(Owner(owner));
    }
}

void StormEffect::OnDisable() {
    ReleaseAssets();
}

void StormEffect::OnDestroy() {
    ReleaseAssets();
}

// The result tells whether a sound manager exists, not whether a sound was stopped: a handle of -1
// still gives true, and the caller goes on to play.
bool StormAudio::Stop(int handle) {
    if (!SoundManager::Inst) return false;
    SoundGroup& sounds = SoundManager::freeSoundGroup();
    // A handle keeps its number after its sound has ended, so IsPlaying is asked before stopping.
    // The range test comes first and keeps -1, the value for no sound, out of that question.
    if (handle >= 0 && sounds.IsPlaying(handle)) sounds.StopSound(handle);
    return true;
}

// The handle is taken by reference, so the caller's field receives the new sound. An empty path
// returns before that and leaves the old number in place.
void StormAudio::Play(int& handle, const std::string& path) {
    if (path.empty()) return;
    // Held before it is played, so the clip is already requested under this component when the
    // sound needs it.
    Hold(path);
    handle = SoundManager::freeSoundGroup().PlayOneShot2DSound(
        path, static_cast<int>(SoundManager::SoundEventPriority::NORMAL), {}, 1);
}

// Requests a clip once per path. A path that is already in m_Held returns early, so the list has
// no duplicates and repeated taps make no further requests.
void StormAudio::Hold(const std::string& path) {
    if (std::ranges::find(m_Held, path) != m_Held.end()) return;
    // A clip that fails to load is reported by the sound that plays it.
    ResourceManager::Instance().GetAsset<AudioClip>(path, Owner(Handle<StormAudio>(this)));
    m_Held.push_back(path);
}

// The release goes by owner and covers every held clip at once; m_Held only tells whether there is
// something to release. After OnDisable has emptied it, the call from OnDestroy returns at once.
void StormAudio::ReleaseClips() {
    if (m_Held.empty()) return;
    ResourceManager::Instance().DestroyOrCancelAllAsset(Owner(Handle<StormAudio>(this)));
    // Without this, a component that is enabled again would find its paths still listed, and Hold
    // would skip requesting clips that were already given back.
    m_Held.clear();
}

void StormAudio::OnDisable() {
    ReleaseClips();
}

void StormAudio::OnDestroy() {
    ReleaseClips();
}

void StormAudio::PlayClickAudioByClickNum(int clickNum) {
    // Tested before the cast to size_t below, where -2 would turn into a huge number and pick the
    // last entry, and 0 would wrap round in the subtraction.
    if (clickNum < 1) return Log::Error("[StormAudio] PlayClickAudioByClickNum: a click count of {0}", clickNum);
    if (!Stop(_CurClickSucSoundHandle)) return;
    // Picked only now: the scripts hear that the last sound stopped, and may have changed the list.
    const size_t count = ClickAudioList.size();
    // With three entries, counts 1, 2 and 3 give indexes 0, 1 and 2, and count 7 gives min(7, 3) -
    // 1 = 2, the last. An empty list must be kept out, since 0 - 1 wraps to the largest size_t.
    if (count > 0) Play(_CurClickSucSoundHandle, ClickAudioList[std::min(static_cast<size_t>(clickNum), count) - 1]);
}

void StormAudio::PlayClickFailAudio() {
    // Uses its own handle, so a failed tap does not cut off a good tap's sound. With an empty path
    // the last failure sound is still stopped and nothing follows it.
    if (Stop(_CurClickFailSoundHandle)) Play(_CurClickFailSoundHandle, ClickFailAudioPath);
}

// Stops the sounds but keeps their clips held, so the next tap can play without a new request. The
// loop works on copies of the handles, and the fields keep their numbers.
void StormAudio::ClearAllAudio() {
    if (!SoundManager::Inst) return;
    SoundGroup& sounds = SoundManager::freeSoundGroup();
    for (const int handle : {_CurClickFailSoundHandle, _CurClickSucSoundHandle}) {
        if (handle >= 0 && sounds.IsPlaying(handle)) sounds.StopSound(handle);
    }
}

void StormEffect::Describe(Class<StormEffect>& type) {
    using E = StormEffect;
    type.Summary(
            "The timelines of the Storm mini-game and the objects that own its effects. Every timeline is played under "
            "the owner id \"StormEffect\", after the object's last one is cleared, so a second play starts from the "
            "beginning.")
        .Constant("OwnerID", std::string(OwnerID))
        .Doc("The owner id that every timeline of the game plays under: \"StormEffect\".")
        .StoredField("EffectRefMap", &E::EffectRefMap)
        .Doc("By card type, the timeline that a tap on such a card plays.")
        .StoredField("WinGameTimeline", &E::WinGameTimeline)
        .Doc("The timeline of a game won.")
        .StoredField("LoseGameTimeline", &E::LoseGameTimeline)
        .Doc("The timeline of a game lost.")
        .StoredField("StartGameTimeline", &E::StartGameTimeline)
        .Doc("The timeline of a game's start.")
        .StoredField("PropEndGameTimeline", &E::PropEndGameTimeline)
        .Doc("The timeline of a game won through an item.")
        .StoredField("EndGameTimelineGo", &E::EndGameTimelineGo)
        .Doc("The object that plays the ends of a game.")
        .StoredField("StartGameTimelineGo", &E::StartGameTimelineGo)
        .Doc("The object that plays the start of a game.")
        .StoredField("ClickCardFXGo", &E::ClickCardFXGo)
        .Doc("The object that plays the taps' timelines.")
        .StoredField("BigFlashFXGo", &E::BigFlashFXGo)
        .Doc("The owner of the big flash's effects.")
        .StoredField("RainAndFlashFXGo", &E::RainAndFlashFXGo)
        .Doc("The owner of the rain and flash effects.")
        .StoredField("RainbowFXGo", &E::RainbowFXGo)
        .Doc("The owner of the rainbow's effects.")
        .Method("PlayStartGameTimeline", &E::PlayStartGameTimeline)
        .Doc("Plays the start of a game from its beginning.")
        .Method("PlayWinGameTimeline", &E::PlayWinGameTimeline)
        .Doc("Plays the game won from its beginning.")
        .Method("PlayLoseGameTimeline", &E::PlayLoseGameTimeline)
        .Doc("Plays the game lost from its beginning.")
        .Method("PlayPropEndGameTimeline", &E::PlayPropEndGameTimeline)
        .Doc("Plays the game won through an item from its beginning.")
        .Method("PlayCardEffect", &E::PlayCardEffect)
        .Doc("Nothing for a type that has no timeline.", {"cardType"})
        .Method("ClearAllTimeline", &E::ClearAllTimeline)
        .Doc("Clears every timeline and unloads every effect of the mini-game.");
}

void StormAudio::Describe(Class<StormAudio>& type) {
    // The list and the failure path are registered with StoredField. The two handles, which Play
    // overwrites at run time, go through Field instead.
    type.Summary(
            "The tap sounds of the Storm mini-game: at most one good-tap sound and one failure sound at a time. Each "
            "sound's clip stays loaded from its first play until the component is disabled, since a tap's sound ends "
            "before the next tap.")
        .StoredField("ClickAudioList", &StormAudio::ClickAudioList)
        .Doc("The good taps' sounds: entry n for the nth tap in a row, the last for every tap after.")
        .StoredField("ClickFailAudioPath", &StormAudio::ClickFailAudioPath)
        .Doc("The sound of a tap on a card that cannot cover; empty for silence.")
        .Field("_CurClickSucSoundHandle", &StormAudio::_CurClickSucSoundHandle)
        .Doc("The handle of the good tap's sound that plays; -1 for none.")
        .Field("_CurClickFailSoundHandle", &StormAudio::_CurClickFailSoundHandle)
        .Doc("The handle of the failed tap's sound that plays; -1 for none.")
        .Method("PlayClickAudioByClickNum", &StormAudio::PlayClickAudioByClickNum)
        .Doc(
            "Entry `clickNum` of the list, counted from 1, and the last one from there on. A count below 1 is logged "
            "and plays nothing.",
            {"clickNum"})
        .Method("PlayClickFailAudio", &StormAudio::PlayClickFailAudio)
        .Doc("Plays the failed tap's sound, stopping the last one.")
        .Method("ClearAllAudio", &StormAudio::ClearAllAudio)
        .Doc("Stops both tap sounds.");
}

KILN_CLASS(StormEffect, Behaviour);
KILN_CLASS(StormAudio, Behaviour);

}  // namespace zib
