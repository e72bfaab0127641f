#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/pool.h"
#include "platform/timeline/timeline_asset.h"

namespace kiln {

/// One play of a timeline: the clips' behaviours, and the order in which the playhead meets their edges. Its lists
/// come from the pool, where the last play left them.
///
/// A hook may re-enter any method, so a clip's state always changes before its hook is called, and the caller keeps the
/// graph alive. Once it has ended, nothing more happens.
class PlayableGraph {
public:
    /// Makes the behaviours and runs their create hooks.
    void Build(const TimelineAsset& timeline, PlayableDirector& director);
    /// Plays and stops every clip whose edges lie between the playhead and `seconds`.
    void AdvanceTo(double seconds);
    /// Runs the per-frame hooks of the playing clips.
    void RunFrame(float delta);
    /// Stops the playing clips; the next advance plays them again.
    void Suspend();
    /// Moves the playhead back; the clips that end later are to come again.
    void RewindTo(double seconds);
    void End();

    double Duration() const { return m_Duration; }
    bool HasReached(double seconds) const { return m_Playhead >= ToTicks(seconds); }
    bool HasPassed(double seconds) const { return m_Playhead > ToTicks(seconds); }

private:
    /// Whole microseconds, so that a clip at 0.1 of length 0.2 ends exactly where the clip at 0.3 starts.
    using Ticks = int64_t;

    enum class State { Waiting, Playing, Suspended, Finished };

    struct Clip {
        Ref<PlayableBehaviour> behaviour;
        Ticks start;
        Ticks end;
        State state = State::Waiting;
    };

    struct Edge {
        Ticks time;
        bool comesLate;  ///< Plays follow the stops of their moment; so does the stop of a clip without length.
        size_t clip;
        bool isEnd;

        auto operator<=>(const Edge&) const = default;
    };

    template <class T>
    using List = std::vector<T, PoolAllocator<T>>;

    static Ticks ToTicks(double seconds);
    void Add(const TimelineClip& clip, const Handle<Object>& binding, PlayableDirector& director);
    static void Enter(Clip& clip, State state);

    List<Clip> m_Clips;
    List<Edge> m_Edges;
    double m_Duration = 0;
    size_t m_NextEdge = 0;
    Ticks m_Playhead = -1;
    bool m_Ended = false;
};

}  // namespace kiln
