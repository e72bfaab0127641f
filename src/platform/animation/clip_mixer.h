#pragma once

#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/base/pool.h"
#include "platform/scene/game_object.h"

namespace kiln {

struct Member;

/// Blends clips and writes the result into one object's tree: what the animator and the legacy player share.
///
/// A frame is first gathered, which runs no foreign code, and then applied, which may run anything.
class ClipMixer {
public:
    /// Mixes in the clip as it is after `time` seconds of play. A field that only some clips write follows those alone.
    void Add(GameObject& root, AnimationClip& clip, float time, float weight = 1);
    /// What has been mixed so far gives way wherever a later clip writes.
    void NextLayer() { ++m_Layer; }
    /// Queues the events that playing from `from` to `to` passes, `from` itself only when `justStarted`.
    void Pass(AnimationClip& clip, float from, float to, bool justStarted);
    /// Writes the fields, then sends the events.
    void Apply(GameObject& root);

private:
    // From the pool: the mixer of a new object takes what that of a destroyed one gave back.
    template <class T>
    using List = std::vector<T, PoolAllocator<T>>;

    struct Channel {
        Handle<Object> target;
        const Member* member = nullptr;
        const Member* part = nullptr;
        float sum = 0;
        float weight = 0;
        int layer = 0;
    };

    struct BoundClip {
        Handle<AnimationClip> clip;
        List<int> channels;  ///< Per track; -1 for one that has nothing to write to.
    };

    struct DueEvent {
        Ref<AnimationClip> clip;
        size_t index;
    };

    const BoundClip& BindClip(GameObject& root, AnimationClip& clip);
    int BindTrack(GameObject& root, const AnimationClip& clip, const ClipTrack& track);
    static void Write(const Channel& channel, float value);
    static void Send(GameObject& root, const DueEvent& due);

    List<Channel> m_Channels;
    List<BoundClip> m_Clips;
    List<DueEvent> m_Due;
    int m_Layer = 0;
};

}  // namespace kiln
