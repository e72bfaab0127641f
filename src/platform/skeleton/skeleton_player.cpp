/*
 * Plays clips on numbered tracks and poses a skeleton from them. Advance moves time along, and
 * Apply samples the tracks from the lowest up. A track holds one current entry, which keeps the
 * entry it fades from in m_Fading; that one may still be fading from another, so they form a
 * chain. Methods that change the tracks gather notices and deliver them last, when the state is
 * settled and listeners can call back in.
 */
#include "platform/skeleton/skeleton_player.h"

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/reflect/class.h"

namespace kiln {
namespace {

// Bounds how far SetAnimation can grow m_Tracks, since one high number makes room for all the
// tracks below it.
constexpr int kTrackLimit = 256;

}  // namespace

const SkeletonClip& TrackEntry::Clip() const {
    // m_Clip points into the data asset, so it may be followed only while m_Data still holds.
    if (!m_Data) throw NullReferenceError("the skeleton's data has been unloaded");
    return *m_Clip;
}

void TrackEntry::Apply(SkeletonPose& pose) {
    if (m_Fading) {
        m_FadingPose = pose;
        // The old entry poses a copy, so that both sides of the mix start from what the lower
        // tracks left.
        m_Fading->Apply(m_FadingPose);
    }
    // A looping clip of 2 seconds is sampled at 1 when the time is 5. The check on the duration
    // keeps fmod from dividing by zero.
    const double time = m_Loop && Clip().duration > 0 ? std::fmod(m_Time, Clip().duration) : m_Time;
    pose.Sample(*m_Data, Clip(), static_cast<float>(time));
    // At 0.1 seconds into a mix of 0.4 the weight is 0.25. The duration is above zero here,
    // because SetAnimation sets m_Fading only then.
    if (m_Fading) pose.BlendFrom(m_FadingPose, TrackTime() / m_MixDuration);
}

void SkeletonPlayer::Reset(Ref<SkeletonDataAsset> data) {
    m_Data = std::move(data);
    fired.RemoveAllListeners();
    Notices notices;
    for (const Ref<TrackEntry>& entry : std::exchange(m_Tracks, {})) Retire(entry, notices);
    Deliver(notices);
}

Ref<TrackEntry> SkeletonPlayer::SetAnimation(int track, std::string_view name, bool loop) {
    if (track < 0 || track >= kTrackLimit) throw RangeError("there is no animation track {0}", track);
    // Made before the tracks are touched, so an unknown name throws and leaves them as they were.
    const auto entry = Make<TrackEntry>(m_Data, m_Data->Clip(name), loop);
    entry->m_StartFrame = Time::FrameCount();
    m_Tracks.resize(std::max<size_t>(m_Tracks.size(), track + 1));

    Notices notices;
    if (const Ref<TrackEntry> last = std::exchange(m_Tracks[track], entry)) {
        // What has not been shown yet leaves nothing to mix from.
        entry->m_MixDuration = last->m_Time > 0 ? m_Data->MixBetween(last->Clip(), entry->Clip()) : 0;
        // While it is mixed out, the old entry still runs; its End notice waits until Advance
        // drops it.
        if (entry->m_MixDuration > 0) {
            entry->m_Fading = last;
        } else {
            Retire(last, notices);
        }
    }
    notices.Add(Notice{Notice::Kind::Start, entry});
    Deliver(notices);
    return entry;
}

void SkeletonPlayer::ClearTrack(int track) {
    // Current also checks the range, so a track that doesn't exist is ignored like an empty one.
    if (!Current(track)) return;
    Notices notices;
    Retire(std::exchange(m_Tracks[track], nullptr), notices);
    Deliver(notices);
}

Ref<TrackEntry> SkeletonPlayer::Current(int track) const {
    return track >= 0 && track < std::ssize(m_Tracks) ? m_Tracks[track] : nullptr;
}

void SkeletonPlayer::Advance(float delta) {
    Notices notices;
    for (const Ref<TrackEntry>& current : m_Tracks) {
        if (!current) continue;
        // Goes down the whole chain, so entries that are fading out keep moving. A finished mix
        // cuts the chain, which ends the loop. Without a mix the duration is 0, and Retire gets
        // null and does nothing.
        for (TrackEntry* entry = current.Get(); entry; entry = entry->m_Fading.Get()) {
            entry->m_Time += delta > 0 ? delta : 0;
            if (entry->m_Time >= entry->m_MixDuration) Retire(std::exchange(entry->m_Fading, nullptr), notices);
        }
        // Only the current entry reports events and completions, not those fading out.
        CollectEvents(*current, notices);
        CollectCompletion(*current, notices);
    }
    Deliver(notices);
}

void SkeletonPlayer::Apply(SkeletonPose& pose) const {
    bool isReset = false;
    for (const Ref<TrackEntry>& entry : m_Tracks) {
        if (!entry) continue;
        // The reset waits for the first occupied track, so that later tracks build on the earlier
        // ones.
        if (!std::exchange(isReset, true)) pose.SetToSetup(*m_Data);
        entry->Apply(pose);
    }
}

void SkeletonPlayer::Retire(Ref<TrackEntry> entry, Notices& notices) {
    for (; entry; entry = std::exchange(entry->m_Fading, nullptr)) notices.Add(Notice{Notice::Kind::End, entry});
}

void SkeletonPlayer::CollectEvents(TrackEntry& entry, Notices& notices) {
    const SkeletonClip& clip = entry.Clip();
    const bool repeats = entry.m_Loop && clip.duration > 0;
    // The rest of one lap and the start of another. Bounded, because at a huge time one lap more is the same number.
    for (int lapsEnded = 0; lapsEnded < 2 && entry.m_NextEvent < clip.events.size();) {
        const NameKey& event = clip.events[entry.m_NextEvent];
        // Event times count from the start of a lap: with a duration of 2, an event at 0.5 in lap
        // 2 is due at 4.5.
        if (entry.m_EventLap * clip.duration + event.time > entry.m_Time) return;
        notices.Add(Notice{Notice::Kind::Event, entry, event.name});
        // With a duration of 2, one event at 0.5 and a step from 0 to 9, lap 0 fires, the lap
        // jumps to 4, its event at 8.5 fires, and the loop ends.
        if (++entry.m_NextEvent == clip.events.size() && repeats) {
            // Laps that a long step has jumped over altogether stay silent.
            entry.m_EventLap = std::max(entry.m_EventLap + 1, std::floor(entry.m_Time / clip.duration));
            entry.m_NextEvent = 0;
            ++lapsEnded;
        }
    }
}

void SkeletonPlayer::CollectCompletion(TrackEntry& entry, Notices& notices) {
    // Whoever set the animation gets the rest of the frame to start listening.
    if (!entry.IsComplete() || entry.m_StartFrame == Time::FrameCount()) return;
    const double duration = entry.Clip().duration;
    const double laps = entry.m_Loop && duration > 0 ? std::floor(entry.m_Time / duration) : 1;
    // A step across several laps gives one notice, and a clip that doesn't loop gives one in all.
    if (std::exchange(entry.m_ReportedLaps, laps) < laps) notices.Add(Notice{Notice::Kind::Completion, entry});
}

void SkeletonPlayer::Deliver(const Notices& notices) {
    // A listener may drop the last other reference to the player.
    const Ref<SkeletonPlayer> keepAlive = this;
    for (const Notice& notice : notices) {
        // Guarded one by one, so that a listener's exception doesn't hold back the later notices.
        Guarded([&] {
            switch (notice.kind) {
                case Notice::Kind::Start: return started.Invoke(*notice.entry);
                case Notice::Kind::End: return ended.Invoke(*notice.entry);
                case Notice::Kind::Completion: return notice.entry->completed.Invoke();
                case Notice::Kind::Event: return fired.Invoke(*notice.entry, notice.event);
            }
        });
    }
}

// The name and isComplete go through Clip and throw once the data is unloaded; trackTime can still
// be read.
void TrackEntry::Describe(Class<TrackEntry>& type) {
    type.Summary("One animation's run on a track.")
        .Property("animationName", &TrackEntry::AnimationName)
        .Doc("The name of the animation that runs.")
        .Property("trackTime", &TrackEntry::TrackTime)
        .Doc("The seconds since the animation was set on its track.")
        .Property("isComplete", &TrackEntry::IsComplete)
        .Doc("Whether it has run through at least once.");
}

void SkeletonPlayer::Describe(Class<SkeletonPlayer>& type) {
    type.Summary("The animation state of one skeleton: numbered tracks, of which the higher ones override the lower.")
        .Method("SetAnimation", &SkeletonPlayer::SetAnimation)
        .Doc(
            "Mixes over from the track's animation, in the time that the data gives for the pair. Throws without data, "
            "for an unknown animation and for a track that is negative or absurdly high.",
            {"track", "name", "loop"})
        .Method("ClearTrack", &SkeletonPlayer::ClearTrack)
        .Doc("Ends the track's animation, which then no longer poses the figure.", {"track"})
        .Method("GetCurrent", &SkeletonPlayer::Current)
        .Doc("Nil for an empty track.", {"track"});
}

KILN_CLASS(TrackEntry);
KILN_CLASS(SkeletonPlayer);

}  // namespace kiln
