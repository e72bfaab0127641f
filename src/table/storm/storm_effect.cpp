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
    TimelineManager::ClearTimeline(host);
    TimelineManager::PlayTimeline(host, OwnerID, path);
}

void StormEffect::PlayStartGameTimeline() {
    Play(StartGameTimelineGo, StartGameTimeline);
}

void StormEffect::PlayWinGameTimeline() {
    Play(EndGameTimelineGo, WinGameTimeline);
}

void StormEffect::PlayLoseGameTimeline() {
    Play(EndGameTimelineGo, LoseGameTimeline);
}

void StormEffect::PlayPropEndGameTimeline() {
    Play(EndGameTimelineGo, PropEndGameTimeline);
}

void StormEffect::PlayCardEffect(int cardType) {
    const auto found = EffectRefMap.find(cardType);
    if (found != EffectRefMap.end()) Play(ClickCardFXGo, found->second);
}

void StormEffect::ClearAllTimeline() {
    for (const Handle<GameObject>& host : {EndGameTimelineGo, StartGameTimelineGo, ClickCardFXGo}) {
        if (host) TimelineManager::ClearTimeline(host);
    }
    FXEffectManager& effects = FXEffectManager::Instance();
    for (const Handle<GameObject>& owner : {BigFlashFXGo, RainAndFlashFXGo, RainbowFXGo, ClickCardFXGo}) {
        if (owner) effects.UnloadFXByOwner(Owner(owner));
    }
}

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

bool StormAudio::Stop(int handle) {
    if (!SoundManager::Inst) return false;
    SoundGroup& sounds = SoundManager::freeSoundGroup();
    if (handle >= 0 && sounds.IsPlaying(handle)) sounds.StopSound(handle);
    return true;
}

void StormAudio::Play(int& handle, const std::string& path) {
    if (path.empty()) return;
    Hold(path);
    handle = SoundManager::freeSoundGroup().PlayOneShot2DSound(
        path, static_cast<int>(SoundManager::SoundEventPriority::NORMAL), {}, 1);
}

void StormAudio::Hold(const std::string& path) {
    if (std::ranges::find(m_Held, path) != m_Held.end()) return;
    // A clip that fails to load is reported by the sound that plays it.
    ResourceManager::Instance().GetAsset<AudioClip>(path, Owner(Handle<StormAudio>(this)));
    m_Held.push_back(path);
}

void StormAudio::ReleaseClips() {
    if (m_Held.empty()) return;
    ResourceManager::Instance().DestroyOrCancelAllAsset(Owner(Handle<StormAudio>(this)));
    m_Held.clear();
}

void StormAudio::OnDisable() {
    ReleaseClips();
}

void StormAudio::OnDestroy() {
    ReleaseClips();
}

void StormAudio::PlayClickAudioByClickNum(int clickNum) {
    if (clickNum < 1) return Log::Error("[StormAudio] PlayClickAudioByClickNum: a click count of {0}", clickNum);
    if (!Stop(_CurClickSucSoundHandle)) return;
    // Picked only now: the scripts hear that the last sound stopped, and may have changed the list.
    const size_t count = ClickAudioList.size();
    if (count > 0) Play(_CurClickSucSoundHandle, ClickAudioList[std::min(static_cast<size_t>(clickNum), count) - 1]);
}

void StormAudio::PlayClickFailAudio() {
    if (Stop(_CurClickFailSoundHandle)) Play(_CurClickFailSoundHandle, ClickFailAudioPath);
}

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
        .StoredField("EffectRefMap", &E::EffectRefMap)
        .StoredField("WinGameTimeline", &E::WinGameTimeline)
        .StoredField("LoseGameTimeline", &E::LoseGameTimeline)
        .StoredField("StartGameTimeline", &E::StartGameTimeline)
        .StoredField("PropEndGameTimeline", &E::PropEndGameTimeline)
        .StoredField("EndGameTimelineGo", &E::EndGameTimelineGo)
        .StoredField("StartGameTimelineGo", &E::StartGameTimelineGo)
        .StoredField("ClickCardFXGo", &E::ClickCardFXGo)
        .StoredField("BigFlashFXGo", &E::BigFlashFXGo)
        .StoredField("RainAndFlashFXGo", &E::RainAndFlashFXGo)
        .StoredField("RainbowFXGo", &E::RainbowFXGo)
        .Method("PlayStartGameTimeline", &E::PlayStartGameTimeline)
        .Method("PlayWinGameTimeline", &E::PlayWinGameTimeline)
        .Method("PlayLoseGameTimeline", &E::PlayLoseGameTimeline)
        .Method("PlayPropEndGameTimeline", &E::PlayPropEndGameTimeline)
        .Method("PlayCardEffect", &E::PlayCardEffect)
        .Doc("Nothing for a type that has no timeline.", {"cardType"})
        .Method("ClearAllTimeline", &E::ClearAllTimeline)
        .Doc("Clears every timeline and unloads every effect of the mini-game.");
}

void StormAudio::Describe(Class<StormAudio>& type) {
    type.Summary(
            "The tap sounds of the Storm mini-game: at most one good-tap sound and one failure sound at a time. Each "
            "sound's clip stays loaded from its first play until the component is disabled, since a tap's sound ends "
            "before the next tap.")
        .StoredField("ClickAudioList", &StormAudio::ClickAudioList)
        .StoredField("ClickFailAudioPath", &StormAudio::ClickFailAudioPath)
        .Field("_CurClickSucSoundHandle", &StormAudio::_CurClickSucSoundHandle)
        .Field("_CurClickFailSoundHandle", &StormAudio::_CurClickFailSoundHandle)
        .Method("PlayClickAudioByClickNum", &StormAudio::PlayClickAudioByClickNum)
        .Doc(
            "Entry `clickNum` of the list, counted from 1, and the last one from there on. A count below 1 is logged "
            "and plays nothing.",
            {"clickNum"})
        .Method("PlayClickFailAudio", &StormAudio::PlayClickFailAudio)
        .Method("ClearAllAudio", &StormAudio::ClearAllAudio);
}

KILN_CLASS(StormEffect, Behaviour);
KILN_CLASS(StormAudio, Behaviour);

}  // namespace zib
