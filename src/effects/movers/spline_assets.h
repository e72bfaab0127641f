#pragma once

#include <optional>
#include <vector>

#include "platform/base/asset.h"
#include "platform/base/math/curve.h"
#include "platform/base/math/math.h"
#include "platform/reflect/fwd.h"

namespace zib {

/// In the world. A segment leaves one point toward its `Out`, and comes to the next from that one's `In`.
struct SplinePoint {
    static void Describe(kiln::Class<SplinePoint>& type);

    kiln::Vector3 Position;
    kiln::Vector3 Out;
    kiln::Vector3 In;
};

/// A path of cubic Bezier segments, and the seconds that each takes.
class SplineAsset final : public kiln::Asset {
public:
    static void Describe(kiln::Class<SplineAsset>& type);

    const std::vector<SplinePoint>& PointList() const { return m_pointList; }
    void SetPointList(std::vector<SplinePoint> list) { m_pointList = std::move(list); }
    const std::vector<float>& MoveTimeList() const { return m_moveTimeList; }
    void SetMoveTimeList(std::vector<float> list);
    float MoveTotalTime() const { return m_moveTotalTime; }
    bool IsValid() const { return m_moveTotalTime > 0 && m_pointList.size() == m_moveTimeList.size() + 1; }

private:
    std::vector<SplinePoint> m_pointList;
    float m_moveTotalTime = 0;
    std::vector<float> m_moveTimeList;
};

/// Curves of a speed factor over the seconds of a move. Each one's last key ends the move.
class SplineMoveSpeedCurveAsset final : public kiln::Asset {
public:
    static void Describe(kiln::Class<SplineMoveSpeedCurveAsset>& type);

    /// Counts from 0.
    std::optional<kiln::Curve> GetMoveSpeedCurve(int index) const;

private:
    std::vector<kiln::Curve> m_moveSpeedCurveList;
};

}  // namespace zib
