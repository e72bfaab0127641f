#pragma once

#include <string_view>
#include <vector>

#include "platform/base/signal.h"
#include "platform/base/small_list.h"
#include "platform/skeleton/skeleton_pose.h"

namespace kiln {

/// One animation's run on a track.
class TrackEntry final : public Object {
public:
    static void Describe(Class<TrackEntry>& type);

    TrackEntry(Ref<SkeletonDataAsset> data, const SkeletonClip& clip, bool loop)
        : m_Data(std::move(data)), m_Clip(&clip), m_Loop(loop) {}

    const std::string& AnimationName() const { return Clip().name; }
    /// Seconds since it was set.
    float TrackTime() const { return static_cast<float>(m_Time); }
    /// Whether it has run through at least once.
    bool IsComplete() const { return m_Time >= Clip().duration; }

    /// At the end of the animation, and of every lap of a looping one; never within the frame in which it was set.
    Signal<> completed;

private:
    friend class SkeletonPlayer;

    /// Throws once the data has been unloaded.
    const SkeletonClip& Clip() const;
    void Apply(SkeletonPose& pose);

    Ref<SkeletonDataAsset> m_Data;
    const SkeletonClip* m_Clip;
    bool m_Loop;
    double m_Time = 0;
    int64_t m_StartFrame = 0;
    double m_ReportedLaps = 0;
    double m_EventLap = 0;
    size_t m_NextEvent = 0;

    Ref<TrackEntry> m_Fading;  ///< What this one is taking over from.
    float m_MixDuration = 0;
    SkeletonPose m_FadingPose;
};

/// The animation state of one skeleton: numbered tracks, of which the higher ones override the lower.
///
/// Notices come at the end of the call that caused them, so a listener may do anything; its exception is logged.
class SkeletonPlayer final : public Object {
public:
    static void Describe(Class<SkeletonPlayer>& type);

    /// Starts over with other data, or none: clears every track, and drops the listeners of `fired`, which wait for
    /// events of the old data. Those of `started` and `ended` stay.
    void Reset(Ref<SkeletonDataAsset> data);

    /// Mixes over from the track's animation, in the time that the data gives for the pair. Throws without data,
    /// for an unknown animation and for a track that is negative or absurdly high.
    Ref<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    void ClearTrack(int track);
    /// Null for an empty track.
    Ref<TrackEntry> Current(int track) const;

    void Advance(float delta);
    /// Poses from the setup pose up. With no animation on any track, the pose stays.
    void Apply(SkeletonPose& pose) const;

    Signal<TrackEntry&> started;
    /// The entry has been cleared, replaced or mixed out. One that merely runs to its end holds its last pose.
    Signal<TrackEntry&> ended;
    /// A named event of any track's current animation.
    Signal<TrackEntry&, std::string_view> fired;

private:
    struct Notice {
        enum class Kind { Start, End, Completion, Event };

        Kind kind;
        Ref<TrackEntry> entry;
        std::string_view event;
    };
    using Notices = SmallList<Notice, 8>;

    static void Retire(Ref<TrackEntry> entry, Notices& notices);
    static void CollectEvents(TrackEntry& entry, Notices& notices);
    static void CollectCompletion(TrackEntry& entry, Notices& notices);
    void Deliver(const Notices& notices);

    Ref<SkeletonDataAsset> m_Data;
    std::vector<Ref<TrackEntry>> m_Tracks;
};

}  // namespace kiln
