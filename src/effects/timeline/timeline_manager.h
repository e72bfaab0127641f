#pragma once

#include <string>

#include "platform/scene/game_object.h"

namespace zib {

/// Plays timelines on scene objects by their asset paths. Scripts also see these as methods of scene objects.
///
/// It keeps the last timeline of each object loaded, so whoever has played on an object clears it when done. Only the
/// owner's release cancels a timeline that is still loading: after a stop, a clear or another play it arrives and
/// plays.
class TimelineManager {
public:
    using Target = const kiln::Handle<kiln::GameObject>&;

    static void Describe(kiln::Class<TimelineManager>& type);

    /// Ends the object's previous play without its callback. A timeline that is loaded already is built inside this
    /// call. One that cannot be had is logged, and `endCallback` never runs; nor does it for one that loops.
    static void PlayTimeline(Target go, const std::string& ownerID, const std::string& assetPath,
                             const kiln::Action& endCallback = {});
    /// Without the end callback. The timeline stays loaded.
    static void StopTimeline(Target go);
    /// Stops, and gives the timeline back. For a destroyed object it does the latter, after an error.
    static void ClearTimeline(Target go);
};

}  // namespace zib
