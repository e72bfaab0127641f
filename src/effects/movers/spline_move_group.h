#pragma once

#include <optional>
#include <vector>

#include "effects/movers/spline_assets.h"
#include "platform/scene/component.h"

namespace zib {

/// Marks an object that the `SplineMoveGroup` above it moves.
class SplineMove final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<SplineMove>& type);

    /// How far ahead on the path the object is, in the path's seconds.
    float InitMoveTime() const { return m_initMoveTime; }

private:
    float m_initMoveTime = 0;
};

/// Moves a train of objects round and round a path, at the speed of a chosen curve, until that curve ends.
class SplineMoveGroup final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<SplineMoveGroup>& type);

    /// The cubic from `P0` to `P1` through the control points `T0` and `T1`, worked out in double precision.
    static kiln::Vector3 Bezier(kiln::Vector3 T0, kiln::Vector3 P0, kiln::Vector3 P1, kiln::Vector3 T1, float f);

    /// Goes on from where the objects are, with the speed curve of that number; stops when there is none.
    void MoveByType(int type);
    void SetStop(bool isStop) { m_isStop = isStop; }
    /// Throws `RangeError` for a path that has too few points.
    kiln::Vector3 CalculatePos(float moveTime) const;

private:
    void OnWake() override;
    void OnUpdate() override;

    float Wrap(float moveTime) const;

    kiln::Ref<SplineAsset> m_splineAsset;
    kiln::Ref<SplineMoveSpeedCurveAsset> m_moveSpeedCurveAsset;
    std::vector<kiln::Handle<SplineMove>> m_splineMoveList;
    float m_moveTime = 0;      ///< The place on the path.
    float m_realMoveTime = 0;  ///< The place on the speed curve.
    std::optional<kiln::Curve> m_curMoveSpeedCurve;
    bool m_isStop = true;
};

}  // namespace zib
