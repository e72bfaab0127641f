#include "app/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/base/clock.h"
#include "platform/device/application.h"

namespace zib {

using namespace kiln;

FramePacer::FramePacer(bool followsFrameRate) : m_FollowsFrameRate(followsFrameRate), m_FrameStart(Time::Machine()) {}

void FramePacer::WaitForNextFrame() {
    // A frame that ran late is not made up for by hurrying the next ones.
    m_FrameStart = std::max(m_FrameStart + Period(), Time::Machine());
    std::this_thread::sleep_for(std::chrono::duration<double>(m_FrameStart - Time::Machine()));
}

double FramePacer::Period() const {
    const int rate = Application::TargetFrameRate();
    // A replay or a count of frames off screen waits only for the work that it awaits, and then goes on at once.
    return m_FollowsFrameRate && rate > 0 ? 1.0 / rate : 0;
}

}  // namespace zib
