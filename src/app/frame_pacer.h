#pragma once

#include <chrono>

namespace zib {

/// Lets the time between two frames pass.
class FramePacer {
public:
    struct Options {
        /// Holds each frame back for the worker and, until the scripts begin, for downloads. Booting, or a database
        /// query, then takes the same few frames on any machine.
        bool awaitsBackgroundWork = false;
        /// Keeps to the application's target frame rate. Otherwise the next frame follows at once.
        bool followsFrameRate = true;
    };

    explicit FramePacer(Options options) : m_Options(options) {}

    void WaitForNextFrame();

private:
    using Clock = std::chrono::steady_clock;

    Clock::duration Period() const;

    Options m_Options;
    Clock::time_point m_FrameStart = Clock::now();
};

}  // namespace zib
