#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/base/signal.h"
#include "platform/base/strings.h"
#include "platform/timeline/timeline_asset.h"

namespace kiln {

class PlayableGraph;

/// What a director does at the end of its timeline: stay there, start over, or stop.
enum class DirectorWrapMode { Hold, Loop, None };

/// Plays a timeline in game time. While it is disabled or its object inactive, the timeline stands still as if paused.
class PlayableDirector final : public Behaviour {
public:
    static void Describe(Class<PlayableDirector>& type);

    const Ref<TimelineAsset>& Timeline() const { return m_Timeline; }
    /// Another timeline ends the play that is under way, without the stop notice.
    void SetTimeline(Ref<TimelineAsset> timeline);
    /// A play keeps its length, and goes on, when its timeline is unloaded.
    double Duration() const;
    double CurrentTime() const { return m_Time; }
    /// The clips learn of it with the next evaluation; never, when a stop comes first.
    void SetTime(double seconds) { m_Time = seconds > 0 ? seconds : 0; }
    bool IsPlaying() const { return m_Graph && !m_Paused; }

    /// Resumes after a pause. Otherwise builds the timeline anew; its first clips play in the next timeline stage.
    void Play();
    void Pause();
    /// Ends the play and goes back to the start.
    void Stop();
    /// Brings the clips up to the current time at once.
    void Evaluate() { Advance(0); }

    // Both tables outlast plays and timelines.
    void SetGenericBinding(const Handle<Object>& track, const Handle<Object>& target);
    Handle<Object> GetGenericBinding(const Handle<Object>& track) const;
    void SetReferenceValue(const std::string& key, const Handle<Object>& target) { m_References[key] = target; }
    Handle<Object> GetReferenceValue(std::string_view key) const;

    DirectorWrapMode wrapMode = DirectorWrapMode::None;
    bool playOnAwake = true;
    /// Raised inside the call that stops a play, after the clips' hooks; not when one of those has begun the next play.
    Signal<> stopped;

private:
    void OnWake() override;
    void OnDisable() override;
    void OnDestroy() override { EndPlay(); }
    void OnStage(Stage stage) override;

    void Advance(float delta);
    void EndPlay();

    Ref<TimelineAsset> m_Timeline;
    std::shared_ptr<PlayableGraph> m_Graph;
    std::unordered_map<Handle<Object>, Handle<Object>> m_Bindings;
    TextMap<Handle<Object>> m_References;
    double m_Time = 0;
    int64_t m_StartFrame = 0;
    bool m_Paused = false;
};

}  // namespace kiln
