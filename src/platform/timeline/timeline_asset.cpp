#include "platform/timeline/timeline_asset.h"

#include "platform/reflect/class.h"

namespace kiln {

Ref<TrackAsset> TimelineAsset::FindTrack(std::string_view name) const {
    for (const Ref<TrackAsset>& track : m_Tracks) {
        if (track->TrackName() == name) return track;
    }
    return nullptr;
}

void TimelineAsset::Measure() {
    for (const Ref<TrackAsset>& track : m_Tracks) {
        if (!track) throw ArgumentError("a track is missing");
        for (const TimelineClip& clip : track->Clips()) m_Duration = std::max(m_Duration, clip.start + clip.duration);
    }
}

void TimelineClip::Describe(Class<TimelineClip>& type) {
    type.Stored("start", &TimelineClip::start)
        .Stored("duration", &TimelineClip::duration)
        .Stored("asset", &TimelineClip::asset)
        .AfterLoad([](TimelineClip& clip) {
            if (clip.start < 0 || clip.duration < 0) throw ArgumentError("a clip's times cannot be negative");
        });
}

void TrackAsset::Describe(Class<TrackAsset>& type) {
    type.StoredField("name", &TrackAsset::m_TrackName).Stored("clips", &TrackAsset::m_Clips);
}

void TimelineAsset::Describe(Class<TimelineAsset>& type) {
    type.Stored("tracks", &TimelineAsset::m_Tracks)
        .Stored("duration", &TimelineAsset::m_Duration)
        .AfterLoad(&TimelineAsset::Measure)
        .Property("duration", &TimelineAsset::Duration)
        .Method("FindTrack", &TimelineAsset::FindTrack);
}

KILN_CLASS(TimelineClip);
KILN_CLASS(TrackAsset, Asset);
KILN_CLASS(TimelineAsset, Asset);

}  // namespace kiln
