/*
 * Runs a timeline by the game's clock. `Play` builds a graph and joins the timeline stage, where
 * `OnStage` moves the time and the graph on; `EndPlay` leaves the stage and ends the graph. Clip
 * hooks run inside these calls and may play, pause or stop the same director. So the director's
 * own state is changed before the graph is told to suspend or end, a local pointer keeps the graph
 * alive meanwhile, and `Advance` checks between steps whether it is still the current one.
 */
#include "platform/timeline/playable_director.h"

#include "platform/base/ordered_map.h"
#include "platform/reflect/class.h"
#include "platform/timeline/playable_graph.h"

namespace kiln {

void PlayableDirector::SetTimeline(Ref<TimelineAsset> timeline) {
    if (timeline == m_Timeline) return;
    // Set before the old play ends, so that a stop hook that calls `Play` gets the new timeline.
    m_Timeline = std::move(timeline);
    EndPlay();
}

double PlayableDirector::Duration() const {
    if (m_Graph) return m_Graph->Duration();
    return m_Timeline ? m_Timeline->Duration() : 0;
}

void PlayableDirector::Play() {
    m_StartFrame = Time::FrameCount();
    // Resuming needs no more: `Suspend` has set the sweep back to the first edge, so the next
    // advance enters the interrupted clips again.
    if (std::exchange(m_Paused, false)) return;
    if (m_Graph) EndPlay();
    // A stop hook may have begun a play of its own, which stands.
    if (m_Graph || !m_Timeline) return;

    // The graph is in place and the stage joined before any `OnCreate` runs, so a hook that stops
    // the play undoes both for good. The local copies keep the graph and the timeline alive
    // through the build.
    const auto graph = m_Graph = std::allocate_shared<PlayableGraph>(PoolAllocator<PlayableGraph>());
    const Ref<TimelineAsset> timeline = m_Timeline;
    JoinStage(Stage::Timelines);
    graph->Build(*timeline, *this);
}

void PlayableDirector::Pause() {
    if (!IsPlaying()) return;
    m_Paused = true;
    // The copy keeps the graph alive should a stop hook end the play.
    std::shared_ptr(m_Graph)->Suspend();
}

void PlayableDirector::Stop() {
    const bool wasUnderWay = m_Graph != nullptr;
    EndPlay();
    if (wasUnderWay && !m_Graph) stopped.Invoke();
}

void PlayableDirector::EndPlay() {
    m_Time = 0;
    m_Paused = false;
    LeaveStage(Stage::Timelines);
    // Detached first, so the hooks find no play under way, and one that calls `Play` starts a new
    // one that nothing here touches afterwards.
    if (const auto graph = std::exchange(m_Graph, nullptr)) graph->End();
}

void PlayableDirector::Advance(float delta) {
    const auto graph = m_Graph;
    const auto goesOn = [&] { return graph == m_Graph && IsPlaying() && IsActiveAndEnabled(); };
    if (!goesOn()) return;

    const double duration = Duration();
    // The graph sweeps its edges forwards only, so a time that was set back takes a rewind.
    if (graph->HasPassed(m_Time)) graph->RewindTo(m_Time);
    if (!goesOn()) return;
    const double time = m_Time + delta;
    m_Time = std::min(time, duration);
    graph->AdvanceTo(m_Time);

    if (goesOn() && graph->HasReached(duration)) {
        if (wrapMode == DirectorWrapMode::None) return Stop();
        if (wrapMode == DirectorWrapMode::Loop && duration > 0) {
            // With a length of 5, a time of 5.1 starts the next round at 0.1, and 12 skips a whole
            // round and starts at 2. `max` covers a time just short of the end that the graph
            // already counts as reached: it goes to 0 instead of staying near the end.
            m_Time = std::fmod(std::max(time, duration), duration);
            graph->RewindTo(0);
            graph->AdvanceTo(m_Time);
        }
    }
    // Once a hook has ended the graph, no clip in it is playing and this does nothing.
    graph->RunFrame(delta);
}

void PlayableDirector::SetGenericBinding(const Handle<Object>& track, const Handle<Object>& target) {
    std::erase_if(m_Bindings, [](const auto& binding) { return !binding.first; });
    m_Bindings[track] = target;
}

Handle<Object> PlayableDirector::GetGenericBinding(const Handle<Object>& track) const {
    const Handle<Object>* const target = FindIn(m_Bindings, track);
    return target ? *target : nullptr;
}

Handle<Object> PlayableDirector::GetReferenceValue(std::string_view key) const {
    const Handle<Object>* const target = FindIn(m_References, key);
    return target ? *target : nullptr;
}

void PlayableDirector::OnWake() {
    // A play begun before the object woke goes on rather than starting over.
    if (playOnAwake && !m_Graph) Play();
}

void PlayableDirector::OnDisable() {
    // `m_Paused` stays as it is, so a play that was not paused can go on without `Play` once the
    // director is enabled again.
    if (m_Graph) std::shared_ptr(m_Graph)->Suspend();
}

void PlayableDirector::OnStage(Stage) {
    // This frame's time had passed before the play began.
    Advance(Time::FrameCount() == m_StartFrame ? 0 : Time::Delta());
}

void PlayableDirector::Describe(Class<PlayableDirector>& type) {
    type.Summary(
            "Plays a timeline in game time. While it is disabled or its object inactive, the timeline stands still as "
            "if paused.")
        .StoredProperty("playableAsset", &PlayableDirector::m_Timeline, &PlayableDirector::SetTimeline)
        .Doc("Another timeline ends the play that is under way, without the stop notice.")
        .StoredField("wrapMode", &PlayableDirector::wrapMode)
        .Doc("What it does at the end of the timeline: hold there, start over or stop, a `DirectorWrapMode`.")
        .StoredField("playOnAwake", &PlayableDirector::playOnAwake)
        .Doc("Whether it plays once its object wakes.")
        .Stored("references", &PlayableDirector::m_References)
        .Property("time", &PlayableDirector::CurrentTime, &PlayableDirector::SetTime)
        .Doc("The seconds into the timeline; the clips learn of a new time at the next evaluation.")
        .Property("duration", &PlayableDirector::Duration)
        .Doc("A play keeps its length, and goes on, when its timeline is unloaded.")
        .Property("isPlaying", &PlayableDirector::IsPlaying)
        .Doc("Whether a play is under way and not paused.")
        .Method("Play", &PlayableDirector::Play)
        .Doc(
            "Resumes after a pause. Otherwise builds the timeline anew; its first clips play in the next timeline "
            "stage.")
        .Method("Pause", &PlayableDirector::Pause)
        .Doc("Holds the timeline where it is, until `Play`.")
        .Method("Stop", &PlayableDirector::Stop)
        .Doc("Ends the play and goes back to the start.")
        .Method("Evaluate", &PlayableDirector::Evaluate)
        .Doc("Brings the clips up to the current time at once.")
        .Method("SetGenericBinding", &PlayableDirector::SetGenericBinding)
        .Doc("Binds a track to the object that its clips act on.", {"track", "target"})
        .Method("GetGenericBinding", &PlayableDirector::GetGenericBinding)
        .Doc("The object bound to the track; nil when none is.", {"track"})
        .Method("SetReferenceValue", &PlayableDirector::SetReferenceValue)
        .Doc("Names an object that the timeline's clips find by `key`.", {"key", "target"})
        .Method("GetReferenceValue", &PlayableDirector::GetReferenceValue)
        .Doc("The object named by `key`; nil when none is.", {"key"});
}

KILN_ENUM(DirectorWrapMode, Hold, Loop, None);
KILN_ENUM_SUMMARY(
    DirectorWrapMode, "What a director does at the end of its timeline: stay there, start over, or stop.",
    "Hold: Stays at the end of the timeline, still playing there, until it is stopped.",
    "Loop: Starts over from the beginning, carrying on with the time that ran past the end.",
    "None: Stops at the end, as `Stop` does: the time goes back to 0 and its listeners hear that it stopped.");
KILN_CLASS(PlayableDirector, Behaviour);

}  // namespace kiln
