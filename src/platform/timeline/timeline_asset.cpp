/*
 * Looks up tracks by name, works out how long a timeline lasts, and registers the stored fields of
 * clips, tracks and timelines. The load hook of a clip refuses negative times, and that of the
 * timeline, Measure, refuses missing tracks and extends the duration. FindTrack relies on Measure,
 * as it dereferences each track untested.
 */
#include "platform/timeline/timeline_asset.h"

#include "platform/reflect/class.h"

namespace kiln {

Ref<TrackAsset> TimelineAsset::FindTrack(std::string_view name) const {
    // Of several tracks with one name, the first in stored order is found.
    for (const Ref<TrackAsset>& track : m_Tracks) {
        if (track->TrackName() == name) return track;
    }
    return nullptr;
}

void TimelineAsset::Measure() {
    for (const Ref<TrackAsset>& track : m_Tracks) {
        if (!track) throw ArgumentError("a track is missing");
        // The stored duration is the least it can be: with a last clip from 4 to 6, a stored 5
        // becomes 6 and a stored 8 stays 8.
        for (const TimelineClip& clip : track->Clips()) m_Duration = std::max(m_Duration, clip.start + clip.duration);
    }
}

void TimelineClip::Describe(Class<TimelineClip>& type) {
    type.Summary("A stretch of a track, in seconds.")
        .Stored("start", &TimelineClip::start)
        .Stored("duration", &TimelineClip::duration)
        .Stored("asset", &TimelineClip::asset)
        .AfterLoad([](TimelineClip& clip) {
            // Zero passes, as a clip without length may be played; a negative duration would put
            // the end before the start.
            if (clip.start < 0 || clip.duration < 0) throw ArgumentError("a clip's times cannot be negative");
        });
}

void TrackAsset::Describe(Class<TrackAsset>& type) {
    type.Summary("A row of clips. They may overlap, and do not blend.")
        .StoredField("name", &TrackAsset::m_TrackName)
        .Doc("The track's name, by which `FindTrack` finds it.")
        .Stored("clips", &TrackAsset::m_Clips);
}

void TimelineAsset::Describe(Class<TimelineAsset>& type) {
    type.Summary("What a `PlayableDirector` plays.")
        .Stored("tracks", &TimelineAsset::m_Tracks)
        .Stored("duration", &TimelineAsset::m_Duration)
        .AfterLoad(&TimelineAsset::Measure)
        .Property("duration", &TimelineAsset::Duration)
        .Doc("The timeline's length in seconds, to the end of the last clip unless the content asks for more.")
        .Method("FindTrack", &TimelineAsset::FindTrack)
        .Doc("Nil when no track has that name.", {"name"});
}

KILN_CLASS(TimelineClip);
KILN_CLASS(TrackAsset, Asset);
KILN_CLASS(TimelineAsset, Asset);

}  // namespace kiln
