/*
 * Moves objects along a shared path with two clocks: `m_realMoveTime` runs over the speed curve,
 * and `m_moveTime` is the common place on the path. An update advances the first by the frame's
 * time and the second by that time multiplied by the curve's factor. Each mover is then set to the
 * common place plus its own offset, which `CalculatePos` turns into a segment and a fraction, and
 * `Bezier` into a position. `OnWake` collects the movers, and nothing moves until `MoveByType` has
 * found a curve.
 */
#include "effects/movers/spline_move_group.h"

#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"

namespace zib {

using namespace kiln;

void SplineMoveGroup::OnWake() {
    m_splineMoveList = GetComponentsInChildren<SplineMove>();
    // Switched off here, the group also ignores `MoveByType`, which returns at once while it is
    // not enabled.
    if (!m_splineAsset || !m_moveSpeedCurveAsset || m_splineMoveList.empty()) SetEnabled(false);
}

void SplineMoveGroup::MoveByType(int type) {
    if (!Enabled()) return;
    m_curMoveSpeedCurve = m_moveSpeedCurveAsset ? m_moveSpeedCurveAsset->GetMoveSpeedCurve(type) : std::nullopt;
    m_isStop = !m_curMoveSpeedCurve;
    // Starts the new curve from its beginning. `m_moveTime` is left alone on purpose of
    // continuity: resetting it too would make the objects jump back to their first places.
    m_realMoveTime = 0;
}

void SplineMoveGroup::OnUpdate() {
    if (!m_splineAsset || m_isStop || !m_curMoveSpeedCurve) return;
    m_realMoveTime += Time::Delta();
    // The empty check comes before `EndTime`, which is then asked only of a curve with keys. The
    // frame that passes the end moves nothing. The clock stays past the end, so `SetStop(false)`
    // alone does not revive a finished curve; `MoveByType` does.
    if (m_curMoveSpeedCurve->keys.empty() || m_realMoveTime > m_curMoveSpeedCurve->EndTime()) return SetStop(true);

    // Adds up speed over time: a factor of 2 in a frame of 0.02 seconds moves the place by 0.04
    // path seconds.
    m_moveTime += m_curMoveSpeedCurve->Evaluate(m_realMoveTime) * Time::Delta();
    for (const Handle<SplineMove>& mover : m_splineMoveList) {
        if (mover) mover->GetTransform().SetPosition(CalculatePos(m_moveTime + mover->InitMoveTime()));
    }
    // Keeps the place small however many rounds are made, since a growing float would lose the
    // precision that small frame steps need.
    m_moveTime = Wrap(m_moveTime);
}

float SplineMoveGroup::Wrap(float moveTime) const {
    const float total = m_splineAsset->MoveTotalTime();
    // On a path of 4 seconds, 5.5 becomes 1.5, while exactly 4 stays 4. Values below 0 are not
    // wrapped.
    return moveTime > total ? Repeat(moveTime, total) : moveTime;
}

Vector3 SplineMoveGroup::CalculatePos(float moveTime) const {
    const std::vector<float>& times = m_splineAsset->MoveTimeList();
    // Wrapped again here, because a mover's offset can carry it past the end. With times of 1, 2
    // and 1, a place of 2.5 uses up the first segment and leaves 1.5 of the second's 2 seconds:
    // segment 1, fraction 0.75.
    float left = Wrap(moveTime);
    size_t segment = 0;
    while (segment < times.size() && left >= times[segment]) left -= times[segment++];
    // A place exactly at the end uses up all the segments. It then counts as the start of the
    // path, with the 0 that is left as its fraction.
    if (segment == times.size()) segment = 0;

    const SplinePoint& from = At(m_splineAsset->PointList(), segment);
    const SplinePoint& to = At(m_splineAsset->PointList(), segment + 1);
    return Bezier(from.Out, from.Position, to.Position, to.In, DivideOrZero(left, At(times, segment)));
}

Vector3 SplineMoveGroup::Bezier(Vector3 T0, Vector3 P0, Vector3 P1, Vector3 T1, float f) {
    const glm::dvec3 t0(T0);
    const glm::dvec3 p0(P0);
    const glm::dvec3 p1(P1);
    const glm::dvec3 t1(T1);
    const double x = f;
    // The cubic in nested form, in powers of `x`: 0 gives `p0`, 1 gives `p1`, and 0.5 gives (p0 +
    // 3 t0 + 3 t1 + p1) / 8. `f` is not clamped, so a value outside 0 to 1 runs on beyond the end
    // points.
    return Vector3(p0 +
                   x * (3.0 * (t0 - p0) + x * (3.0 * p0 - 6.0 * t0 + 3.0 * t1 + x * (-p0 + 3.0 * t0 - 3.0 * t1 + p1))));
}

void SplineMove::Describe(Class<SplineMove>& type) {
    type.Summary("Marks an object that the `SplineMoveGroup` above it moves.")
        .Stored("m_initMoveTime", &SplineMove::m_initMoveTime)
        .Property("InitMoveTime", &SplineMove::InitMoveTime)
        .Doc("How far ahead on the path the object is, in the path's seconds.");
}

void SplineMoveGroup::Describe(Class<SplineMoveGroup>& type) {
    type.Summary(
            "Moves a train of objects round and round a path, at the speed of a chosen curve, until that curve ends.")
        .StoredField("m_splineAsset", &SplineMoveGroup::m_splineAsset)
        .Doc("The `SplineAsset` that the objects go round.")
        .StoredField("m_moveSpeedCurveAsset", &SplineMoveGroup::m_moveSpeedCurveAsset)
        .Doc("The `SplineMoveSpeedCurveAsset` whose curves `MoveByType` chooses from.")
        .Method("MoveByType", &SplineMoveGroup::MoveByType)
        .Doc("Goes on from where the objects are, with the speed curve of that number; stops when there is none.",
             {"type"})
        .Method("SetStop", &SplineMoveGroup::SetStop)
        .Doc("Stops the objects where they are, or lets them go on.", {"isStop"})
        .Method("CalculatePos", &SplineMoveGroup::CalculatePos)
        .Doc("Throws `RangeError` for a path that has too few points.", {"moveTime"})
        .Method("Bezier", [](SplineMoveGroup&, Vector3 T0, Vector3 P0, Vector3 P1, Vector3 T1,
                             float f) { return Bezier(T0, P0, P1, T1, f); })
        .Doc("The cubic from `P0` to `P1` through the control points `T0` and `T1` at `f`, from 0 to 1.",
             {"T0", "P0", "P1", "T1", "f"})
        .Static("Bezier", &Bezier)
        .Doc("The cubic from `P0` to `P1` through the control points `T0` and `T1`, worked out in double precision.",
             {"T0", "P0", "P1", "T1", "f"});
}

KILN_CLASS(SplineMove, Behaviour);
KILN_CLASS(SplineMoveGroup, Behaviour);

}  // namespace zib
