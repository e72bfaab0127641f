#include "core/web/stall_watch.h"

#include <utility>

#include "core/web/download_file_util.h"

namespace zib {

bool StallWatch::HasStalled(uint64_t bytes) {
    const double now = kiln::Time::Machine();
    if (now - m_LastTime < m_Window) return false;
    m_LastTime = now;
    return bytes - std::exchange(m_LastBytes, bytes) <= DownloadFileUtil::MinTimeoutDownloadBytes;
}

}  // namespace zib
