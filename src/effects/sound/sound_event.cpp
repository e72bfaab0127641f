/*
 * Plays one sound at a time on a reusable object and reports its end. `Using` records the sound's
 * data and activates the object, then one of the play methods loads the clip, and the load's
 * callback starts the audio source. `StopSound` undoes all of this: it ends the timer, tells the
 * scripts, gives the clip back, clears the handle and at last calls the stop handler, through
 * which `SoundGroup` returns the event to the pool. `m_Ticket` stands for the clip held or being
 * loaded.
 */
#include "effects/sound/sound_event.h"

#include "core/log/debugger.h"
#include "effects/sound/sound_manager.h"
#include "platform/base/scope.h"
#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

Handle<SoundEvent> SoundEvent::CreateTemplate(Transform& root) {
    const Handle<GameObject> object = GameObject::Create("SoundEvent", root);
    const auto source = object->AddComponent<AudioSource>();
    // Playback is left to `Start`, which has to set the clip and the muting first.
    source->playOnAwake = false;
    const auto event = object->AddComponent<SoundEvent>();
    event->m_AudioSource = source;
    // Idle events are inactive: `Using` activates them and `StopSound` puts them back into this
    // state.
    object->SetActive(false);
    return event;
}

void SoundEvent::Using(const std::string& clipResPath, int handle, int priority, bool loop, float volume,
                       StopHandler onStop) {
    m_SoundResPath = clipResPath;
    m_SoundHandle = handle;
    m_Priority = priority;
    m_OnStop = std::move(onStop);
    // `SoundGroup` compares these times to find the older of two sounds of equal priority.
    m_UsingTime = static_cast<float>(Time::Real());
    m_AudioSource->loop = loop;
    m_AudioSource->SetVolume(volume);
    GetGameObject().SetActive(true);
}

void SoundEvent::Play2DSound(const std::string& clipResPath, const FinishCallback& finishCallback, bool mute) {
    Start(clipResPath, finishCallback, mute, false);
}

void SoundEvent::PlayOneShot2DSound(const std::string& clipResPath, const FinishCallback& finishCallback, bool mute) {
    Start(clipResPath, finishCallback, mute, true);
}

void SoundEvent::Start(const std::string& clipResPath, const FinishCallback& finishCallback, bool mute,
                       bool isOneShot) {
    // The captures are copies, because the load may finish after this call has returned and its
    // reference parameters are gone.
    LoadAudioClipRes(clipResPath, Bind(this, [=](SoundEvent& self, const Ref<AudioClip>& clip) {
                         if (clip) {
                             if (isOneShot) self.GetGameObject().SetActive(true);
                             self.Set2DSoundInfo(clip);
                             // Before it plays, or the mixer might let the first samples through.
                             self.MuteSound(mute);
                             self.m_AudioSource->Play();
                             // A sound that is not a one-shot gets no timer and stays in use until
                             // `StopSound` is called.
                             if (isOneShot) self.StartRoutine(self.StopAfter(clip->Length()));
                         }
                         // Runs after a failed load too, with false. The event is not stopped
                         // then: it keeps its handle until someone stops it.
                         if (finishCallback) finishCallback(static_cast<bool>(clip));
                     }));
}

void SoundEvent::LoadAudioClipRes(const std::string& clipResPath, const ClipCallback& onLoadSuccess) {
    const auto report = [onLoadSuccess](const Ref<AudioClip>& clip) {
        // Without the guard, an exception thrown by the callback would pass from `Then` into
        // `Catch`, which would log it as a failed load and call the callback a second time, with
        // null.
        if (onLoadSuccess) Guarded([&] { onLoadSuccess(clip); });
    };
    ResourceManager& resources = ResourceManager::Instance();
    // The old ticket is moved aside so that the new request can use `m_Ticket`, and is given back
    // only after that request is made. If both name the same clip, it is thus held throughout and
    // need not be loaded again.
    const AssetTicket previous = std::exchange(m_Ticket, {});
    const auto request = resources.GetAsset<AudioClip>(clipResPath, SoundManager::SOUND_MANAGER_OWNER_NAME, &m_Ticket);
    resources.DestroyOrCancelAsset(previous);
    request.Then(report).Catch([report, &path = resources.KeptPath(clipResPath)](const std::exception_ptr& error) {
        Debugger::LogErrorFormat(
            "SoundManager LoadAudioClipRes load audio clip failed, res path is: {0}, exception is: {1}", path,
            MessageOf(error));
        // In `Start` this null leads to `finishCallback(false)`.
        report(nullptr);
    });
}

Routine SoundEvent::StopAfter(float seconds) {
    co_await Seconds(seconds);
    // Has to be the last step, since `StopSound` stops all routines of the event, and this is one
    // of them.
    StopSound();
}

void SoundEvent::PauseSound(bool pause) {
    pause ? m_AudioSource->Pause() : m_AudioSource->UnPause();
}

void SoundEvent::StopSound() {
    // The notification below runs script code while the handle is still set, so the scripts can
    // find this sound and stop it again. Such a nested call ends here, and the sound's end is told
    // once.
    if (m_IsStopping) return;
    // A one-shot's timer that outlived its sound would cut off the next sound played on this
    // pooled event.
    StopAllRoutines();
    m_AudioSource->SetClip(nullptr);
    // An idle event has handle 0, so stopping it again tells the scripts nothing, and the stop
    // handler is already empty.
    if (m_SoundHandle != 0) {
        const ScopedValue stopping(m_IsStopping, true);
        SoundManager::NotifySoundPlayEnd(m_SoundHandle);
    }

    // Given back only now, so that a sound that the scripts have just played again finds its clip loaded.
    ResourceManager::Instance().DestroyOrCancelAsset(std::exchange(m_Ticket, {}));
    // The scripts may have destroyed the event during the notification. Its object must not be
    // touched then, nor the event put back into the pool.
    if (IsDestroyed()) return;
    const int handle = std::exchange(m_SoundHandle, 0);
    m_SoundResPath.clear();
    GetGameObject().SetActive(false);
    // Comes last, with the state already cleared, because the handler puts the event into the
    // pool, where it can be taken for another sound. The handler is moved out before the call, so
    // a new one set by `Using` in the meantime is not wiped.
    if (const StopHandler onStop = std::exchange(m_OnStop, nullptr)) onStop(handle, *this);
}

// `Discard` is a second name for `StopSound`; a change to that method changes both.
void SoundEvent::Describe(Class<SoundEvent>& type) {
    type.Summary(
            "What one sound plays on: a pooled object with an audio source, inactive while it is idle. It holds the "
            "sound's clip until the sound stops.")
        .Static("CreateTemplate", &CreateTemplate)
        .Doc("A new, idle event.", {"root"})
        .Property("usingTime", &SoundEvent::usingTime)
        .Doc("The real time at which it was taken into use.")
        .Property("priority", &SoundEvent::priority)
        .Doc("The priority of the sound it plays; a full group stops sounds of no higher priority first.")
        .Property("handle", &SoundEvent::handle)
        .Doc("The handle of the sound it plays; 0 while idle.")
        .Property("audioSource", &SoundEvent::audioSource)
        .Doc("The `AudioSource` on the event's object, which plays the clip.")
        .Property("soundResPath", &SoundEvent::soundResPath)
        .Doc("The path of the clip being played; empty while idle.")
        .Method("Using", &SoundEvent::Using)
        .Doc("Takes the event into use, until it is stopped.",
             {"clipResPath", "handle", "priority", "loop", "volume", "onStop"})
        .Method("Play2DSound", &SoundEvent::Play2DSound)
        .Doc("Loads the clip and plays it; `finishCallback` hears whether it started.",
             {"clipResPath", "finishCallback", "mute"})
        .Method("PlayOneShot2DSound", &SoundEvent::PlayOneShot2DSound)
        .Doc("Stops by itself once the clip's length has passed in game time, paused or not.",
             {"clipResPath", "finishCallback", "mute"})
        .Method("PauseSound", &SoundEvent::PauseSound)
        .Doc("Holds the sound where it is, or lets it go on.", {"pause"})
        .Method("MuteSound", &SoundEvent::MuteSound)
        .Doc("Mutes the sound, which plays on unheard, or lets it be heard.", {"bMute"})
        .Method("StopSound", &SoundEvent::StopSound)
        .Doc(
            "Tells the scripts and the stop handler, once, whether or not there is a clip; a load under way is "
            "cancelled.")
        .Method("Discard", &SoundEvent::StopSound)
        .Doc(
            "Tells the scripts and the stop handler, once, whether or not there is a clip; a load under way is "
            "cancelled.")
        .Method("Set2DSoundInfo", &SoundEvent::Set2DSoundInfo)
        .Doc("Gives the audio source this `AudioClip`.", {"clip"})
        .Method("LoadAudioClipRes", &SoundEvent::LoadAudioClipRes)
        .Doc("Takes the place of the clip that the event holds. A failure is logged and reported with nil.",
             {"clipResPath", "onLoadSuccess"});
}

KILN_CLASS(SoundEvent, Behaviour);

}  // namespace zib
