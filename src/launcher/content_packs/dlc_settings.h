#pragma once

#include <cstdint>

namespace zib {

/// What the scripts may tune about content packs, through `DLCMgr` and `DLCCore`. Each is read where it is used.
struct DLCSettings {
    /// The most tasks of one queue that run at once.
    static inline int32_t MAX_TASK_NUM = 2;
    /// Seconds after which a task or a request that has not reported is given up.
    static inline int32_t MAX_WAIT_TASK_TIME = 600;
    /// Megabytes.
    static inline int32_t PATCH_MIN_FREEDISK = 200;
    /// Attempts per file.
    static inline int32_t MAX_TRY_TIMES = 3;
    /// Partial files are kept and resumed.
    static inline bool USING_BREAK_POINT_TRANSFER = true;
};

}  // namespace zib
