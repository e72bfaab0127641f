#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "effects/sound/sound_group.h"
#include "platform/base/pool.h"

namespace zib {

/// Plays sounds from asset paths, in two groups, on pooled events that are its child objects. The scripts are told the
/// handle of every sound that ends. Main thread only.
class SoundManager final : public kiln::Behaviour {
public:
    enum class SoundType { MUSIC = 1, SFX = 2 };
    enum class SoundEventPriority { LOWER, NORMAL, HIGH };
    enum class SoundErrorCode {
        SOUND_ERROR_SWITCHER_OFF = -1,
        SOUND_ERROR_TYPE_NOT_MATCH = -2,
        SOUND_ERROR_UNKNOWN = -3
    };

    /// The owner of every clip.
    static constexpr std::string_view SOUND_MANAGER_OWNER_NAME = "SoundManager";
    static constexpr int LIMIT_SOUND_GROUP_MAX_COUNT = 10;

    static void Describe(kiln::Class<SoundManager>& type);

    // The groups of `Inst`; these throw when there is none.
    static SoundGroup& freeSoundGroup() { return *Inst->m_FreeSoundGroup; }
    static SoundGroup& limitSoundGroup() { return *Inst->m_LimitSoundGroup; }

    /// An effect sound of normal priority in the free group. Without a manager at work nothing plays, and the result is
    /// 0.
    static int PlayEffect(const std::string& clipResPath, float volume = 1, bool loop = false);
    /// Harmless for any number that is not the handle of a playing sound of the free group.
    static void StopEffect(int handle);

    /// Takes the next handle; the first is 1.
    static int SoundHandle() { return ++m_SoundHandle; }
    /// Takes the scripts' "SoundManager_NotifySoundPlayEnd" as the end notification.
    static void RegLuaGlobalFunctions();
    static void NotifySoundPlayEnd(int handle);

    kiln::Handle<SoundEvent> FetchEvent();
    void PutbackEvent(SoundEvent& event) { m_ListCacheSoundEvent.push_back(event); }
    void GrowEventCache(int cnt);

    static inline kiln::Handle<SoundManager> Inst;
    // Sounds of a type that is switched off still play, muted.
    bool EnableSfx = true;
    bool EnableMusic = true;

private:
    static constexpr int kNoLimit = -1;

    void OnWake() override;
    void OnDestroy() override;

    static inline int m_SoundHandle = 0;
    kiln::Callback<void(int handle)> m_NotifySoundPlayEnd;
    /// The idle events, the longest idle first. The queue moves on through memory as events are taken and put back, so
    /// its pieces come from the pool, where the one that it left serves the next.
    std::deque<kiln::Handle<SoundEvent>, kiln::PoolAllocator<kiln::Handle<SoundEvent>>> m_ListCacheSoundEvent;
    kiln::Ref<SoundGroup> m_FreeSoundGroup = kiln::Make<SoundGroup>(*this, kNoLimit);
    kiln::Ref<SoundGroup> m_LimitSoundGroup = kiln::Make<SoundGroup>(*this, LIMIT_SOUND_GROUP_MAX_COUNT);
};

}  // namespace zib
