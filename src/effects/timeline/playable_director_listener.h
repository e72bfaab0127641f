#pragma once

#include "effects/timeline/timeline_script_object.h"

namespace zib {

/// Binds and plays timelines on its object's director, which it adds when there is none, and reports their end.
class PlayableDirectorListener final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<PlayableDirectorListener>& type);

    /// Unless the timeline loops, `cb` runs once its length has passed in game time, even on an inactive object. It
    /// also runs whenever the director stops, other than through `Stop`. Needs a `RoutineStarter` in the scene.
    void Play(const TimelineScriptObject& asset, kiln::Action cb);
    /// Without the end callback. The clips that have not been reached never play.
    void Stop();
    /// With the end callback.
    void Clear();
    /// Takes the timeline off the director.
    void Destroy();

    kiln::Handle<kiln::Transform> BindRoot;

private:
    void OnWake() override { Director(); }
    void OnDestroy() override { Destroy(); }

    static kiln::Routine WaitForEnd(kiln::Handle<PlayableDirectorListener> self, double endTime);

    kiln::PlayableDirector& Director();
    void Finish();
    void ReportEnd() const;

    kiln::Action m_OnPlayEnd;
    kiln::RoutineHandle m_WaitRoutine;
    kiln::Handle<kiln::PlayableDirector> m_Director;
};

}  // namespace zib
