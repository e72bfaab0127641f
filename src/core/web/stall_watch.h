#pragma once

#include <cstdint>

#include "platform/base/clock.h"

namespace zib {

/// The stall rule of all downloads: once in each window of the machine's time, the byte count must have grown by more
/// than `DownloadFileUtil::MinTimeoutDownloadBytes`. The first window begins now.
class StallWatch {
public:
    explicit StallWatch(float windowSeconds, uint64_t bytes = 0) : m_Window(windowSeconds), m_LastBytes(bytes) {}

    /// To be asked once a frame.
    bool HasStalled(uint64_t bytes);

private:
    float m_Window;
    uint64_t m_LastBytes;
    double m_LastTime = kiln::Time::Machine();
};

}  // namespace zib
