#pragma once

#include <string>

#include "platform/base/asset.h"
#include "platform/scene/game_object.h"

namespace kiln {

class PlayableDirector;

/// What one clip does during one play of its timeline. An exception ends only the hook that threw it, and is logged. A
/// hook may stop or replace the timeline that is running it.
class PlayableBehaviour : public Object {
public:
    /// The clip's length in seconds.
    double Duration() const { return m_Duration; }
    /// What the clip's track was bound to when the play began.
    const Handle<Object>& TrackBinding() const { return m_TrackBinding; }

protected:
    /// Comes to every clip before any of them plays.
    virtual void OnCreate() {}
    /// The playhead enters the clip, or the timeline resumes inside it.
    virtual void OnPlay() {}
    // Every frame that finds the playhead inside the clip. All clips prepare before any processes.
    virtual void OnPrepareFrame(float /*delta*/) {}
    virtual void OnProcessFrame(float /*delta*/) {}
    /// The playhead leaves the clip, or the timeline is paused inside it or stopped before its end. So this also comes
    /// to a clip that never played: undo only what `OnPlay` has recorded.
    virtual void OnStop() {}
    /// The play is over, and this behaviour is about to be dropped.
    virtual void OnGraphStop() {}

private:
    friend class PlayableGraph;

    double m_Duration = 0;
    Handle<Object> m_TrackBinding;
};

/// The authored half of a clip. A kind of clip is a registered subclass whose stored fields are its settings.
class PlayableAsset : public Asset {
public:
    /// Called anew for each play. A clip without a behaviour does nothing.
    virtual Ref<PlayableBehaviour> CreatePlayable(PlayableDirector& /*director*/) { return nullptr; }
};

/// How a clip names a scene object, which an asset cannot hold: by a key into the table of the director that plays it.
/// Content writes the key as a text.
struct ExposedReference {
    /// Null when the director has nothing under the key.
    Handle<GameObject> Resolve(const PlayableDirector& director) const;

    std::string key;
};

template <>
struct Crossing<ExposedReference> {
    static constexpr std::string_view kName = "exposed reference";
    static Value ToValue(const ExposedReference& reference) { return reference.key; }
    static ExposedReference FromValue(const Value& value) { return {value.ToString()}; }
    static Fit Fits(const Value& value) { return value.IsText() || value.IsNil() ? Fit::Good : Fit::None; }
};

}  // namespace kiln
