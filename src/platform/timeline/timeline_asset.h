#pragma once

#include <string_view>
#include <vector>

#include "platform/timeline/playable.h"

namespace kiln {

/// A stretch of a track, in seconds.
struct TimelineClip {
    static void Describe(Class<TimelineClip>& type);

    double start = 0;
    double duration = 0;
    Ref<PlayableAsset> asset;
};

/// A row of clips. They may overlap, and do not blend.
class TrackAsset : public Asset {
public:
    static void Describe(Class<TrackAsset>& type);

    const std::string& TrackName() const { return m_TrackName; }
    const std::vector<TimelineClip>& Clips() const { return m_Clips; }

private:
    std::string m_TrackName;
    std::vector<TimelineClip> m_Clips;
};

/// What a `PlayableDirector` plays.
class TimelineAsset final : public Asset {
public:
    static void Describe(Class<TimelineAsset>& type);

    const std::vector<Ref<TrackAsset>>& Tracks() const { return m_Tracks; }
    /// Null when no track has that name.
    Ref<TrackAsset> FindTrack(std::string_view name) const;
    /// Seconds, to the end of the last clip unless the content asks for more.
    double Duration() const { return m_Duration; }

private:
    void Measure();

    std::vector<Ref<TrackAsset>> m_Tracks;
    double m_Duration = 0;
};

}  // namespace kiln
