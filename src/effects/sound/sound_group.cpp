/*
 * Plays sounds under a shared limit and finds them again by handle. A request is checked, gets a
 * handle and an event from the manager's pool, if need be after other sounds have been stopped,
 * and joins `m_ListSoundEvent`. When the event stops, it calls `OnSoundStopped`, which removes it
 * from the list and returns it to the pool. Stopping a sound runs script code that may play or
 * stop others, so the list can change during any such call. Clips that the scripts load for
 * themselves are kept apart, in `HeldClips`.
 */
#include "effects/sound/sound_group.h"

#include "core/log/debugger.h"
#include "effects/sound/sound_manager.h"
#include "platform/base/immortal.h"
#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;
using enum SoundManager::SoundType;
using enum SoundManager::SoundErrorCode;

namespace {

/// The scripts' own requests. They share an owner with the playing sounds, so a release must name its request.
struct HeldClips {
    static std::deque<AssetTicket>& Of(std::string_view path) {
        // Paths that differ only in case share one queue, so a clip can be released under another
        // spelling than it was loaded with. Looking up an unknown path adds an empty queue.
        return ProcessState<HeldClips>().byPath[ToLower(ResourceManager::UniformPath(path))];
    }

    // A deque, because `LoadAudioClipRes` hands out the address of an element: adding at the back
    // or removing another at the front leaves that address valid, where a vector might move its
    // elements.
    TextMap<std::deque<AssetTicket>> byPath;
};

}  // namespace

SoundGroup::SoundGroup(SoundManager& manager, int maxActiveSound)
    : m_Manager(manager), m_MaxActiveSound(maxActiveSound), m_OnStop(Bind(this, &SoundGroup::OnSoundStopped)) {}

int SoundGroup::Play2DSound(int soundType, const std::string& clipResPath, int priority, bool isLoop,
                            const SoundEvent::FinishCallback& finishCallback, float volume, bool mute) {
    const auto type = static_cast<SoundManager::SoundType>(soundType);
    // The type arrives as a plain int, so the cast can yield a value that is no enumerator. It is
    // refused before a handle or an event is used up.
    if (type != SFX && type != MUSIC) {
        Debugger::Log("SoundGroup:Play2DSound error, wrong soundType!");
        return static_cast<int>(SOUND_ERROR_TYPE_NOT_MATCH);
    }
    if (clipResPath.empty()) return static_cast<int>(SOUND_ERROR_UNKNOWN);

    // A switch that is off mutes the sound but does not refuse it: the sound gets a handle, and
    // `MuteSound` can make it heard later. The switch is read here once, at the start of the
    // sound.
    const bool isMuted = mute || !(type == SFX ? m_Manager->EnableSfx : m_Manager->EnableMusic);
    SoundEvent& event = UsingSound(clipResPath, priority, isLoop, volume);
    // Read now: the callback may run at once, and stop the sound.
    const int handle = event.handle();
    // A loop lasts until it is stopped; the other kind sets its own timer once the clip has
    // loaded.
    if (isLoop) {
        event.Play2DSound(clipResPath, finishCallback, isMuted);
    } else {
        event.PlayOneShot2DSound(clipResPath, finishCallback, isMuted);
    }
    return handle;
}

int SoundGroup::PlayOneShot2DSound(const std::string& clipResPath, int priority,
                                   const SoundEvent::FinishCallback& finishCallback, float volume) {
    return Play2DSound(static_cast<int>(SFX), clipResPath, priority, false, finishCallback, volume);
}

SoundEvent& SoundGroup::UsingSound(const std::string& clipResPath, int priority, bool isLoop, float volume) {
    // Taken before `GetFreeEvent`, which may stop sounds and so let the scripts start new ones.
    // Those get higher numbers than this earlier request.
    const int handle = SoundManager::SoundHandle();
    SoundEvent& event = *GetFreeEvent(priority);
    event.Using(clipResPath, handle, priority, isLoop, volume, m_OnStop);
    // Joins the list only after `Using` has set the handle, as `Find` compares handles. Adding at
    // the end keeps the list in starting order.
    m_ListSoundEvent.push_back(event);
    return event;
}

void SoundGroup::StopSound(int handle) {
    if (SoundEvent* const event = Find(handle)) event->StopSound();
}

void SoundGroup::PauseSound(int handle, bool pause) {
    if (SoundEvent* const event = Find(handle)) event->PauseSound(pause);
}

void SoundGroup::MuteSound(int handle, bool bMute) {
    if (SoundEvent* const event = Find(handle)) event->MuteSound(bMute);
}

SoundEvent* SoundGroup::Find(int handle) const {
    for (const Handle<SoundEvent>& event : m_ListSoundEvent) {
        // The list holds handles, and one whose event has been destroyed tests false and is passed
        // over.
        if (event && event->handle() == handle) return event.Get();
    }
    return nullptr;
}

Handle<SoundEvent> SoundGroup::GetFreeEvent(int priority) {
    // With a limit of 0 or less this is false at any size, and no sound is stopped.
    const auto isOverLimit = [this] { return m_MaxActiveSound > 0 && std::ssize(m_ListSoundEvent) > m_MaxActiveSound; };
    // Bounded, because the scripts may answer every stop with a new sound.
    for (size_t tries = m_ListSoundEvent.size(); tries > 0 && isOverLimit(); --tries) {
        SoundEvent* const evicted = FindSoundToEvict(priority);
        // With only higher priorities playing there is nothing to stop, and the new sound still
        // gets an event.
        if (!evicted) break;
        evicted->StopSound();
    }
    return m_Manager->FetchEvent();
}

// Looks for a sound that may give way to one of the given priority. A lower number gives way
// first: for a new sound of 1, a playing 0 is chosen over a playing 1, and a 2 is passed over.
// Null means that all of them rank higher.
SoundEvent* SoundGroup::FindSoundToEvict(int priority) const {
    SoundEvent* candidate = nullptr;
    float earliest = std::numeric_limits<float>::max();
    for (const Handle<SoundEvent>& event : m_ListSoundEvent) {
        if (event->priority() == priority && event->usingTime() < earliest) {
            candidate = event.Get();
            earliest = event->usingTime();
        } else if (event->priority() < priority) {
            candidate = event.Get();
            // Lowers the bar for the rest of the scan, so that a sound of the earlier, higher
            // priority can no longer replace this candidate.
            priority = event->priority();
        }
    }
    return candidate;
}

void SoundGroup::OnSoundStopped(int handle, SoundEvent& event) {
    // An event that is not in the list has been handed back before. Putting it into the pool a
    // second time would let two sounds share one event, so it is only logged.
    if (std::erase(m_ListSoundEvent, Handle<SoundEvent>(event)) == 0) {
        return Debugger::LogWarningFormat("Repeated release sound:{0}", handle);
    }
    m_Manager->PutbackEvent(event);
}

void SoundGroup::Destroy() {
    // Goes through a copy, because each stop erases its event from `m_ListSoundEvent` by way of
    // `OnSoundStopped`, which would invalidate the iteration. The check skips events destroyed by
    // the scripts on the way.
    for (const Handle<SoundEvent>& event : std::vector(m_ListSoundEvent)) {
        if (event) event->StopSound();
    }
}

void SoundGroup::LoadAudioClipRes(const std::string& clipResPath, const SoundEvent::ClipCallback& onLoadSuccess) {
    if (clipResPath.empty()) return;
    // Each call adds a ticket of its own, so a clip loaded twice has to be released twice.
    AssetTicket& ticket = HeldClips::Of(clipResPath).emplace_back();
    ResourceManager& resources = ResourceManager::Instance();
    resources.GetAsset<AudioClip>(clipResPath, SoundManager::SOUND_MANAGER_OWNER_NAME, &ticket)
        .Then([onLoadSuccess](const Ref<AudioClip>& clip) {
            // Guarded, or its failure would be logged as the load's.
            if (onLoadSuccess) Guarded([&] { onLoadSuccess(clip); });
        })
        .Catch([&path = resources.KeptPath(clipResPath)](const std::exception_ptr& error) {
            Debugger::LogErrorFormat(
                "SoundManager LoadAudioClipRes_Impl load audio clip failed, res path is: {0}, exception is: {1}", path,
                MessageOf(error));
        });
}

void SoundGroup::DestroyAudioClipRes(const std::string& resPath) {
    std::deque<AssetTicket>& held = HeldClips::Of(resPath);
    // A release without a matching load does nothing, so it cannot take a clip away from a playing
    // sound.
    if (held.empty()) return;
    // Releases the oldest request first. The ticket is used before `pop_front`, which destroys it.
    ResourceManager::Instance().DestroyOrCancelAsset(held.front());
    held.pop_front();
}

// The lists `{nullptr, 1, false}` and `{nullptr, 1}` repeat the default arguments of the header,
// because a pointer to a method does not carry them. A default changed there has to be changed
// here as well.
void SoundGroup::Describe(Class<SoundGroup>& type) {
    type.Summary(
            "The sounds that share one limit. A sound is known by its handle from the call that plays it until it "
            "stops, also while its clip is loading or when that has failed. What is asked of any other handle is "
            "ignored.")
        .Method("Play2DSound", &SoundGroup::Play2DSound, {nullptr, 1, false})
        .Doc("Returns the handle, or a `SoundErrorCode`.",
             {"soundType", "clipResPath", "priority", "isLoop", "finishCallback", "volume", "mute"})
        .Method("PlayOneShot2DSound", &SoundGroup::PlayOneShot2DSound, {nullptr, 1})
        .Doc("Plays an effect sound once; returns its handle, or a `SoundErrorCode`.",
             {"clipResPath", "priority", "finishCallback", "volume"})
        .Method("IsPlaying", &SoundGroup::IsPlaying)
        .Doc("Whether the sound of that handle is playing.", {"handle"})
        .Method("StopSound", &SoundGroup::StopSound)
        .Doc("Stops the sound of that handle, and tells the scripts that it ended.", {"handle"})
        .Method("PauseSound", &SoundGroup::PauseSound)
        .Doc("Holds the sound of that handle, or lets it go on.", {"handle", "pause"})
        .Method("MuteSound", &SoundGroup::MuteSound)
        .Doc("Mutes the sound of that handle, or lets it be heard.", {"handle", "bMute"})
        .Method("GetFreeEvent", &SoundGroup::GetFreeEvent)
        .Doc("While the group holds more than its limit, first stops sounds of no higher priority.", {"priority"})
        .Method("Destroy", &SoundGroup::Destroy)
        .Doc("Stops every sound of the group.")
        .Method("LoadAudioClipRes", &SoundGroup::LoadAudioClipRes)
        .Doc(
            "Loads a clip and keeps it until `DestroyAudioClipRes`; `onLoadSuccess` gets the `AudioClip`, or nil after "
            "a failure.",
            {"clipResPath", "onLoadSuccess"})
        .Method("DestroyAudioClipRes", &SoundGroup::DestroyAudioClipRes)
        .Doc("Gives back one hold that `LoadAudioClipRes` took on the clip.", {"resPath"});
}

KILN_CLASS(SoundGroup);

}  // namespace zib
