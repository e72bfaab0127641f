#pragma once

namespace zib {

/// The outcome of the app-version check or of the hot-update check.
enum class ZidareUpdateStatus {
    /// The configuration could not be had, or was unusable.
    OFFLINE = 0,
    FORCE_UPDATE_APP = 1,
    CUR_ONLINE_APP = 2,
    /// The app is newer than the released one, and plays on the review servers.
    SANDBOX_APP = 3,
    NEED_HOT_UPDATE = 11,
    CUR_NEWEST_RES = 12,
    /// The download stalled.
    TIMEOUT = 21
};

}  // namespace zib
