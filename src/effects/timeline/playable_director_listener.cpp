/*
 * Plays a timeline on the director of its own object and reports the end by two routes: the
 * director's `stopped` event, and a routine that waits for the timeline's length in game time.
 * Both routes lead to the one stored callback, so the order in which that callback, the routine
 * and the director are reset decides whether an ending play is reported.
 */
#include "effects/timeline/playable_director_listener.h"

#include "core/tasks/routine_starter.h"
#include "platform/base/log.h"
#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

// Looks the director up once and caches it. Later calls return early, so the `stopped` listener is
// added only once to it. If the director is destroyed, the handle turns false and the next call
// finds or adds another.
PlayableDirector& PlayableDirectorListener::Director() {
    if (m_Director) return *m_Director;
    m_Director = GetComponent<PlayableDirector>();
    if (!m_Director) {
        m_Director = GetGameObject().AddComponent<PlayableDirector>();
        m_Director->playOnAwake = false;
    }
    m_Director->stopped.AddListener(Bind(this, &PlayableDirectorListener::ReportEnd));
    return *m_Director;
}

// `Clear` reports the earlier play first. The new callback is stored only after `Restore`, so a
// stop before that cannot report it.
void PlayableDirectorListener::Play(const TimelineScriptObject& asset, Action cb) {
    Clear();
    PlayableDirector& director = Director();
    asset.Restore(&GetGameObject(), *this);
    m_OnPlayEnd = std::move(cb);
    // Before the clips' create hooks run, which may stop this play or begin another.
    if (director.wrapMode != DirectorWrapMode::Loop) {
        m_WaitRoutine =
            RoutineStarter::Instance()->StartRoutine(WaitForEnd(this, Time::PreciseNow() + director.Duration()));
    }
    director.Play();
}

// Static and given a handle, because the component may be destroyed during the wait. Started at
// 12.0 with a length of 3.5, it goes on in the first frame later than 15.5.
Routine PlayableDirectorListener::WaitForEnd(Handle<PlayableDirectorListener> self, double endTime) {
    while (endTime >= Time::PreciseNow()) co_await NextFrame();
    if (self && self->m_Director) self->Finish();
}

void PlayableDirectorListener::Finish() {
    // Copied, because clips run by `Evaluate` may start another play, which replaces the member.
    const RoutineHandle thisPlay = m_WaitRoutine;
    PlayableDirector& director = *m_Director;
    // Routines run ahead of timelines in a frame, so the director has yet to play the clips of this last stretch.
    if (director.IsPlaying() && director.IsActiveAndEnabled()) {
        director.SetTime(director.Duration());
        director.Evaluate();
    }
    // A play that was stopped or replaced during `Evaluate` must not be ended again here.
    if (!thisPlay.IsRunning()) return;
    // `Stop` reports through the `stopped` event; in the other modes the director is left alone
    // and the end is reported directly.
    director.wrapMode == DirectorWrapMode::None ? director.Stop() : ReportEnd();
}

void PlayableDirectorListener::ReportEnd() const {
    // Guarded, because the next play may be what is ending this one.
    if (m_OnPlayEnd) Guarded(m_OnPlayEnd);
}

// The callback goes first, since stopping the director raises `stopped`. `Clear` has the opposite
// order for the opposite effect.
void PlayableDirectorListener::Stop() {
    m_OnPlayEnd = nullptr;
    m_WaitRoutine.Stop();
    if (m_Director) m_Director->Stop();
}

void PlayableDirectorListener::Clear() {
    if (m_Director) m_Director->Stop();
    m_OnPlayEnd = nullptr;
    m_WaitRoutine.Stop();
}

// The routine goes first, so that `Finish` cannot run later on a director without its timeline.
void PlayableDirectorListener::Destroy() {
    m_WaitRoutine.Stop();
    if (m_Director) m_Director->SetTimeline(nullptr);
}

void PlayableDirectorListener::Describe(Class<PlayableDirectorListener>& type) {
    type.Summary(
            "Binds and plays timelines on its object's director, which it adds when there is none, and reports their "
            "end.")
        .StoredField("BindRoot", &PlayableDirectorListener::BindRoot)
        .Doc("The transform below which the timeline's paths are looked up. Required for any path.")
        .Method("Play", &PlayableDirectorListener::Play)
        .Doc(
            "Unless the timeline loops, `cb` runs once its length has passed in game time, even on an inactive object. "
            "It also runs whenever the director stops, other than through `Stop`. Needs a `RoutineStarter` in the "
            "scene.",
            {"asset", "cb"})
        .Method("Stop", &PlayableDirectorListener::Stop)
        .Doc("Without the end callback. The clips that have not been reached never play.")
        .Method("Clear", &PlayableDirectorListener::Clear)
        .Doc("With the end callback.")
        .Method("Destroy", &PlayableDirectorListener::Destroy)
        .Doc("Takes the timeline off the director.");
}

KILN_CLASS(PlayableDirectorListener, Behaviour);

}  // namespace zib
