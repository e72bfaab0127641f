#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace zib {

/// From card type to the timeline that a tap on such a card plays.
using StormCardEffectRefMap = std::map<int, std::string>;

/// The timelines of the Storm mini-game and the objects that own its effects. Every timeline is played under the owner
/// id "StormEffect", after the object's last one is cleared, so a second play starts from the beginning.
class StormEffect final : public kiln::Behaviour {
public:
    static constexpr char OwnerID[] = "StormEffect";

    static void Describe(kiln::Class<StormEffect>& type);

    void PlayStartGameTimeline();
    void PlayWinGameTimeline();
    void PlayLoseGameTimeline();
    void PlayPropEndGameTimeline();
    /// Nothing for a type that has no timeline.
    void PlayCardEffect(int cardType);
    /// Clears every timeline and unloads every effect of the mini-game.
    void ClearAllTimeline();

    StormCardEffectRefMap EffectRefMap;
    std::string WinGameTimeline;
    std::string LoseGameTimeline;
    std::string StartGameTimeline;
    std::string PropEndGameTimeline;
    kiln::Handle<kiln::GameObject> EndGameTimelineGo;
    kiln::Handle<kiln::GameObject> StartGameTimelineGo;
    kiln::Handle<kiln::GameObject> ClickCardFXGo;
    kiln::Handle<kiln::GameObject> BigFlashFXGo;
    kiln::Handle<kiln::GameObject> RainAndFlashFXGo;
    kiln::Handle<kiln::GameObject> RainbowFXGo;

private:
    static void Play(const kiln::Handle<kiln::GameObject>& host, const std::string& path);

    void OnDisable() override;
    void OnDestroy() override;
    void ReleaseAssets();
};

/// The tap sounds of the Storm mini-game: at most one good-tap sound and one failure sound at a time. Each sound's clip
/// stays loaded from its first play until the component is disabled, since a tap's sound ends before the next tap.
class StormAudio final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<StormAudio>& type);

    /// Entry `clickNum` of the list, counted from 1, and the last one from there on. A count below 1 is logged and
    /// plays nothing.
    void PlayClickAudioByClickNum(int clickNum);
    void PlayClickFailAudio();
    void ClearAllAudio();

    std::vector<std::string> ClickAudioList;
    std::string ClickFailAudioPath;

private:
    /// Stops the sound under the handle when it still plays. False when there is no sound manager: a tap is then
    /// silent, and the rest of it goes on.
    static bool Stop(int handle);
    /// Plays the path unless it is empty, and keeps the handle.
    void Play(int& handle, const std::string& path);
    void Hold(const std::string& path);

    void OnDisable() override;
    void OnDestroy() override;
    void ReleaseClips();

    std::vector<std::string> m_Held;
    int _CurClickSucSoundHandle = -1;
    int _CurClickFailSoundHandle = -1;
};

}  // namespace zib
