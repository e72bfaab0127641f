/*
 * Sweeps a playhead over the sorted starts and ends of a timeline's clips and calls their hooks as
 * it passes. `Build` has to come first; `AdvanceTo` then enters and finishes clips, and `RunFrame`
 * serves those that are playing. `Suspend` and `RewindTo` send the sweep back to the first edge,
 * and a clip's state decides what its edges do when they come up again.
 */
#include "platform/timeline/playable_graph.h"

#include "platform/base/log.h"
#include "platform/timeline/playable_director.h"

namespace kiln {

PlayableGraph::Ticks PlayableGraph::ToTicks(double seconds) {
    constexpr double kTicksPerSecond = 1e6;
    // Whole ticks let clips meet exactly: 0.1 + 0.2 and 0.3 seconds both make 300000.
    return Truncate<Ticks>(std::round(seconds * kTicksPerSecond));
}

void PlayableGraph::Build(const TimelineAsset& timeline, PlayableDirector& director) {
    m_Duration = timeline.Duration();
    for (const Ref<TrackAsset>& track : timeline.Tracks()) {
        for (const TimelineClip& clip : track->Clips()) {
            if (m_Ended) return;
            if (clip.asset) Guarded([&] { Add(clip, director.GetGenericBinding(track), director); });
        }
    }
    m_Edges.reserve(2 * m_Clips.size());
    for (size_t i = 0; i < m_Clips.size(); ++i) {
        m_Edges.push_back({m_Clips[i].start, true, i, false});
        m_Edges.push_back({m_Clips[i].end, m_Clips[i].end == m_Clips[i].start, i, true});
    }
    std::sort(m_Edges.begin(), m_Edges.end());
}

void PlayableGraph::Add(const TimelineClip& clip, const Handle<Object>& binding, PlayableDirector& director) {
    const Ref<PlayableBehaviour> behaviour = clip.asset->CreatePlayable(director);
    // `CreatePlayable` may itself have ended the play, and a clip added after that would miss the
    // hooks that `End` calls.
    if (!behaviour || m_Ended) return;
    behaviour->m_Duration = clip.duration;
    behaviour->m_TrackBinding = binding;
    m_Clips.push_back({behaviour, ToTicks(clip.start), ToTicks(clip.start + clip.duration)});
    behaviour->OnCreate();
}

void PlayableGraph::Enter(Clip& clip, State state) {
    // Set before the hook runs, so that a suspension or an end from within it finds the new state
    // and is not overwritten.
    clip.state = state;
    Guarded([&] { state == State::Playing ? clip.behaviour->OnPlay() : clip.behaviour->OnStop(); });
}

void PlayableGraph::AdvanceTo(double seconds) {
    m_Playhead = ToTicks(seconds);
    while (!m_Ended && m_NextEdge < m_Edges.size() && m_Edges[m_NextEdge].time <= m_Playhead) {
        const Edge& edge = m_Edges[m_NextEdge++];
        Clip& clip = m_Clips[edge.clip];
        if (edge.isEnd && clip.state == State::Playing) {
            Enter(clip, State::Finished);
        } else if (!edge.isEnd && (clip.state == State::Waiting || clip.state == State::Suspended)) {
            Enter(clip, State::Playing);
        }
    }
}

void PlayableGraph::RunFrame(float delta) {
    for (const auto hook : {&PlayableBehaviour::OnPrepareFrame, &PlayableBehaviour::OnProcessFrame}) {
        for (const Clip& clip : m_Clips) {
            if (clip.state == State::Playing) Guarded([&] { (*clip.behaviour.*hook)(delta); });
        }
    }
}

void PlayableGraph::Suspend() {
    // Also ends an advance that is under way further up the stack.
    m_Playhead = -1;
    m_NextEdge = 0;
    for (Clip& clip : m_Clips) {
        if (clip.state == State::Playing) Enter(clip, State::Suspended);
    }
}

void PlayableGraph::RewindTo(double seconds) {
    Suspend();
    if (m_Ended) return;
    const Ticks time = ToTicks(seconds);
    for (Clip& clip : m_Clips) {
        // Rewinding to 4 marks a clip from 1 to 3 as finished, so the sweep passes it by, and lets
        // one from 2 to 6 wait for its start. The second test keeps a clip of no length at 4 from
        // being skipped.
        clip.state = clip.end > time || clip.start == time ? State::Waiting : State::Finished;
    }
}

void PlayableGraph::End() {
    if (std::exchange(m_Ended, true)) return;
    for (Clip& clip : m_Clips) {
        // Suspended clips are left out because they have had their `OnStop` already.
        if (clip.state == State::Waiting || clip.state == State::Playing) Enter(clip, State::Finished);
    }
    for (const Clip& clip : m_Clips) Guarded([&] { clip.behaviour->OnGraphStop(); });
}

}  // namespace kiln
