#pragma once

namespace zib {

/// Lets the time between two frames pass.
class FramePacer {
public:
    /// Keeping to the application's target frame rate; otherwise the next frame follows at once.
    explicit FramePacer(bool followsFrameRate);

    void WaitForNextFrame();

private:
    /// In seconds of the machine's clock.
    double Period() const;

    bool m_FollowsFrameRate;
    double m_FrameStart;
};

}  // namespace zib
