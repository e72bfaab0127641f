#pragma once

#include <string>

#include "launcher/content_packs/dlc_records.h"
#include "platform/base/async/routine.h"

namespace zib {

/// Brings content packs up to date on request. A request that finds one of its kind running for the same pack joins it,
/// and every caller hears the one outcome. Any callback may be empty. Main thread only; the routines run on `Zidare`.
///
/// Both requests return the routine that they started: none when they joined another, or could answer at once.
class DLCRequests {
public:
    /// How many bytes the pack still needs.
    static kiln::RoutineHandle GetDownloadSize(const std::string& dlcName, DLCSizeCallback cb);
    /// For an empty callback, the one that an earlier download of the pack gave is called.
    static kiln::RoutineHandle Download(const std::string& dlcName, kiln::Action downloadBegin,
                                        DLCProgressCallback downloading, DLCEndCallback downloadEnd);

    // Nobody is called back, and the request counts as running until `MAX_WAIT_TASK_TIME` has passed.
    static void StopDoingTask_getSize(const std::string& dlcName);
    static void StopDoingTask_download(const std::string& dlcName);
};

}  // namespace zib
