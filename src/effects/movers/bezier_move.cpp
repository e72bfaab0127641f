/*
 * Moves an object along a cubic Bezier path, frame by frame. The StartMove overloads meet in
 * Begin, which sets the ends, restarts the clock and joins the update stage. From then on OnUpdate
 * adds the frame's time, has CurveParameter turn it into progress, and places the object. At
 * progress 1 it lands on the end point, calls the end action and resets. The control points and
 * the speed curve outlast a move; the easing point and the end action do not.
 */
#include "effects/movers/bezier_move.h"

#include "effects/movers/bezier_utility.h"
#include "platform/base/scope.h"
#include "platform/device/application.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"

namespace zib {

using namespace kiln;

// A speed curve left by an earlier call still goes before the easing in CurveParameter. Only the
// overload that takes a curve can replace or clear it.
void BezierMove::StartMove(Vector3 startPoint, Vector3 endPoint, float duration, bool isWorldSet) {
    StartMove(startPoint, endPoint, duration, kStandardEasing, isWorldSet);
}

void BezierMove::StartMove(Vector3 startPoint, Vector3 endPoint, float duration, Vector2 timeCurvePoint,
                           bool isWorldSet) {
    Begin(startPoint, endPoint, duration, isWorldSet);
    _timeCurvePoint = timeCurvePoint;
}

void BezierMove::StartMove(Vector3 startPoint, Vector3 endPoint, float duration, const std::optional<Curve>& curve,
                           bool isWorldSet, bool refreshImmediate) {
    Begin(startPoint, endPoint, duration, isWorldSet);
    _speedCureve = curve;
    // This has to follow Begin, since Place reads the isWorld that Begin sets. Without the refresh
    // the object stays where it is until the next update.
    if (refreshImmediate) Place(startPoint);
}

// Starting during a move restarts it from zero and keeps the end action already set. The ends and
// the duration overwrite the stored ones, so a later automatic start repeats the latest move's
// path.
void BezierMove::Begin(Vector3 startPoint, Vector3 endPoint, float duration, bool isWorldSet) {
    Point(kStart) = startPoint;
    Point(kEnd) = endPoint;
    isWorld = isWorldSet;
    _duration = duration;
    _moving = true;
    m_Elapsed = 0;
    // OnUpdate leaves the stage when it finds the mover at rest, so each move has to join again.
    JoinStage(Stage::Update);
}

void BezierMove::SetCtrlPoints(Vector3 ctrlPoint1, Vector3 ctrlPoint2) {
    Point(kFirstControl) = ctrlPoint1;
    Point(kSecondControl) = ctrlPoint2;
}

void BezierMove::ChangeEndPoint(Vector3 endPoint) {
    Point(kEnd) = endPoint;
}

// The speed curve and the control points stay. The update stage is not left here but on the next
// OnUpdate, which sees that nothing is moving.
void BezierMove::StopMove() {
    _moving = false;
    _timeCurvePoint = kStandardEasing;
    _onMoveEnd = nullptr;
}

void BezierMove::OnWake() {
    _targetFps = Application::TargetFrameRate();
}

// Runs on every enabling, not just the first, and always moves the anchored position.
void BezierMove::OnEnable() {
    if (_autoStart) StartMove(Point(kStart), Point(kEnd), _duration, false);
}

void BezierMove::OnUpdate() {
    // A mover at rest costs the frame nothing until the next move.
    if (!_moving) return LeaveStage(Stage::Update);
    // The frame time comes in seconds and the clock runs in milliseconds: 0.02 adds 20.
    m_Elapsed += Time::Delta() * 1000;
    const float t = CurveParameter();
    if (t < 1) {
        return Place(
            BezierUtility::BezierPoint(Point(kStart), Point(kFirstControl), Point(kSecondControl), Point(kEnd), t));
    }
    // The reset runs on leaving the scope, even if the action throws. Until then IsMoving stays
    // true, also inside the action.
    const ScopeExit reset([this] { StopMove(); });
    // The exact end point is used, because the move stops up to half a frame early and the curve
    // would fall just short of it.
    Place(Point(kEnd));
    if (_onMoveEnd) _onMoveEnd();
}

// A result of 1 or more ends the move in OnUpdate, so a speed curve that reaches 1 early also
// finishes the move early.
float BezierMove::CurveParameter() const {
    // Half a frame early, so that the move ends on the frame that is nearest to its duration.
    const float halfFrame = DivideOrZero(0.5f * 1000, static_cast<float>(_targetFps));
    // At 60 frames a second half a frame is about 8.3 ms, so a move of 1000 ms ends from about
    // 991.7 ms on. The floor of 1 ms serves moves shorter than half a frame, whose limit would
    // otherwise be negative.
    const float limit = std::max(1.0f, _duration - halfFrame);
    // The first test holds whatever the duration: a move of 90000 ms gets two thirds of the way
    // through its time and then jumps to its end at 60000.
    if (m_Elapsed >= MAX_MOVE_DURA || m_Elapsed >= limit) return 1;

    // With a duration of 0 and less than 1 ms elapsed the limit is not yet reached; taking 1 here
    // avoids the division by zero.
    const float u = m_Elapsed < _duration ? static_cast<float>(m_Elapsed / _duration) : 1;
    if (_speedCureve) return _speedCureve->Evaluate(u);
    const Vector3 easing(_timeCurvePoint, 0);
    // The easing point serves as both inner control points of a curve from 0 to 1, of which only y
    // is read, so its x has no effect. With y 1 the result is 1 - (1 - u)^3, or 0.875 at half
    // time; with y 0 it is u^3, or 0.125.
    return BezierUtility::BezierPoint(Vector3(0), easing, easing, Vector3(1), u).y;
}

void BezierMove::Place(Vector3 point) const {
    // The anchored position has two axes, so z counts only for a move in world space.
    isWorld ? GetTransform().SetPosition(point) : GetRectTransform().SetAnchoredPosition(Vector2(point));
}

Vector3& BezierMove::Point(PointIndex index) {
    return At(_controlPoints, index);
}

// StartMove has three signatures, so each registration must name its own through Overload.
void BezierMove::Describe(Class<BezierMove>& type) {
    type.Summary(
            "Moves its object along a cubic Bezier path in game time: its world position, or else its anchored "
            "position. Durations are milliseconds. Disabling it ends the move as `StopMove` does.")
        .Stored("_autoStart", &BezierMove::_autoStart)
        .Stored("_controlPoints", &BezierMove::_controlPoints)
        .Stored("_duration", &BezierMove::_duration)
        .AfterLoad([](BezierMove& self) {
            // PointIndex addresses the list by fixed places, so stored data of another length is
            // refused on loading.
            if (self._controlPoints.size() != kPointCount) throw ArgumentError("a path has four control points");
        })
        .Constant("MAX_MOVE_DURA", MAX_MOVE_DURA)
        .Doc("The longest move, in milliseconds: 60000.")
        .Field("AutoStart", &BezierMove::_autoStart)
        .Doc("Whether it moves along its own control points when it starts.")
        .Field("ControlPoints", &BezierMove::_controlPoints)
        .Doc("The four points of the path: the start, the two inner control points and the end, a list of `Vector3`.")
        .Field("Duration", &BezierMove::_duration)
        .Doc("The milliseconds of a move along the stored points.")
        .Method("StartMove", Overload<Vector3, Vector3, float, bool>(&BezierMove::StartMove))
        .Doc("Starts fast and slows down toward the end.", {"startPoint", "endPoint", "duration", "isWorldSet"})
        .Method("StartMove", Overload<Vector3, Vector3, float, Vector2, bool>(&BezierMove::StartMove))
        .Doc("The easing point's y is 1 for the standard easing, and 0 for a slow start.",
             {"startPoint", "endPoint", "duration", "timeCurvePoint", "isWorldSet"})
        .Method("StartMove",
                Overload<Vector3, Vector3, float, const std::optional<Curve>&, bool, bool>(&BezierMove::StartMove))
        .Doc(
            "The progress follows the curve over 0..1, in this move and in all later ones until another curve, or "
            "none, is given.",
            {"startPoint", "endPoint", "duration", "curve", "isWorldSet", "refreshImmediate"})
        .Method("SetCtrlPoints", &BezierMove::SetCtrlPoints)
        .Doc("They stay for later moves.", {"ctrlPoint1", "ctrlPoint2"})
        .Method("ChangeEndPoint", &BezierMove::ChangeEndPoint)
        .Doc("Moves the path's end, also during a move.", {"endPoint"})
        .Method("SetOnMoveEndAction", &BezierMove::SetOnMoveEndAction)
        .Doc("For one move. The mover resets after calling it, which cancels a move that the action has started on it.",
             {"action"})
        .Method("StopMove", &BezierMove::StopMove)
        .Doc("Leaves the object where it is, and drops the end action.")
        .Method("IsMoving", &BezierMove::IsMoving)
        .Doc("Whether a move is under way.");
}

KILN_CLASS(BezierMove, Behaviour);

}  // namespace zib
