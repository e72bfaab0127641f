#pragma once

#include <optional>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/math/curve.h"
#include "platform/base/math/math.h"
#include "platform/scene/component.h"

namespace zib {

/// Moves its object along a cubic Bezier path in game time: its world position, or else its anchored position.
/// Durations are milliseconds. Disabling it ends the move as `StopMove` does.
class BezierMove final : public kiln::Behaviour {
public:
    static constexpr float MAX_MOVE_DURA = 60000;

    static void Describe(kiln::Class<BezierMove>& type);

    /// Starts fast and slows down toward the end.
    void StartMove(kiln::Vector3 startPoint, kiln::Vector3 endPoint, float duration, bool isWorldSet);
    /// The easing point's y is 1 for the standard easing, and 0 for a slow start.
    void StartMove(kiln::Vector3 startPoint, kiln::Vector3 endPoint, float duration, kiln::Vector2 timeCurvePoint,
                   bool isWorldSet);
    /// The progress follows the curve over 0..1, in this move and in all later ones until another curve, or none, is
    /// given.
    void StartMove(kiln::Vector3 startPoint, kiln::Vector3 endPoint, float duration,
                   const std::optional<kiln::Curve>& curve, bool isWorldSet, bool refreshImmediate);

    /// They stay for later moves.
    void SetCtrlPoints(kiln::Vector3 ctrlPoint1, kiln::Vector3 ctrlPoint2);
    void ChangeEndPoint(kiln::Vector3 endPoint);
    /// For one move. The mover resets after calling it, which cancels a move that the action has started on it.
    void SetOnMoveEndAction(kiln::Action action) { _onMoveEnd = std::move(action); }
    /// Leaves the object where it is, and drops the end action.
    void StopMove();
    bool IsMoving() const { return _moving; }

private:
    enum PointIndex { kStart, kFirstControl, kSecondControl, kEnd, kPointCount };

    static inline const kiln::Vector2 kStandardEasing{1, 1};

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { StopMove(); }
    void OnUpdate() override;

    void Begin(kiln::Vector3 startPoint, kiln::Vector3 endPoint, float duration, bool isWorldSet);
    float CurveParameter() const;
    void Place(kiln::Vector3 point) const;
    /// Checked, because scripts can change the length of the list.
    kiln::Vector3& Point(PointIndex index);

    bool _autoStart = false;
    std::vector<kiln::Vector3> _controlPoints = std::vector<kiln::Vector3>(kPointCount);
    float _duration = 0;
    int _targetFps = 0;
    bool _moving = false;
    double m_Elapsed = 0;
    kiln::Vector2 _timeCurvePoint = kStandardEasing;
    std::optional<kiln::Curve> _speedCureve;
    kiln::Action _onMoveEnd;
    bool isWorld = false;
};

}  // namespace zib
