#pragma once

#include <vector>

#include "platform/scene/transform.h"

namespace zib {

/// An aid for authoring a path: the curve between four marker objects.
class BezierTool final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<BezierTool>& type);

    /// The world points of the preview, one for each frame of the move; none while a marker is missing.
    std::vector<kiln::Vector3> SampleCurve() const;
    /// Logs the markers' anchored positions, to be copied into a `BezierMove`.
    void Print() const;

private:
    static constexpr int _targetFps = 60;

    void OnStart() override { TotalCurve = kiln::Truncate(TotalTime * _targetFps); }

    kiln::Handle<kiln::Transform> BeginPoint;
    kiln::Handle<kiln::Transform> CenterPoint_1;
    kiln::Handle<kiln::Transform> CenterPoint_2;
    kiln::Handle<kiln::Transform> EndPoint;
    float TotalTime = 2;
    int TotalCurve = 0;
};

}  // namespace zib
