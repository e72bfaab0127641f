/*
 * Holds the data from which a move along a path is worked out: points with their control points,
 * the seconds of the segments, and curves of a speed factor. `SetMoveTimeList` keeps the total in
 * step with the times, and loading goes through it too when the stored total is 0. The `Describe`
 * methods register the members by name. `SplineMoveGroup` reads both assets through their const
 * getters and changes neither.
 */
#include "effects/movers/spline_assets.h"

#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

void SplineAsset::SetMoveTimeList(std::vector<float> list) {
    m_moveTimeList = std::move(list);
    // The `0.0f` makes the sum run in float; a plain `0` would cut it to an int at each step.
    // Times of 1, 2.5 and 0.5 give 4. An empty list gives 0, which `IsValid` rejects.
    m_moveTotalTime = std::accumulate(m_moveTimeList.begin(), m_moveTimeList.end(), 0.0f);
}

std::optional<Curve> SplineMoveSpeedCurveAsset::GetMoveSpeedCurve(int index) const {
    // `std::ssize` is signed, so the comparison with an `int` needs no conversion. With three
    // curves, 0 to 2 give a curve, while -1 and 3 give `nullopt`, on which `MoveByType` stops.
    if (index < 0 || index >= std::ssize(m_moveSpeedCurveList)) return std::nullopt;
    return m_moveSpeedCurveList[index];
}

void SplinePoint::Describe(Class<SplinePoint>& type) {
    type.Summary(
            "In the world. A segment leaves one point toward its `Out`, and comes to the next from that one's `In`.")
        .Constructor<>()
        .Doc("A point at the origin whose control points are there too.")
        .StoredField("Position", &SplinePoint::Position)
        .Doc("Where the path passes, in the world.")
        .StoredField("Out", &SplinePoint::Out)
        .Doc("The control point toward which the segment after it leaves.")
        .StoredField("In", &SplinePoint::In)
        .Doc("The control point from which the segment before it arrives.");
}

void SplineAsset::Describe(Class<SplineAsset>& type) {
    type.Summary("A path of cubic Bezier segments, and the seconds that each takes.")
        .Stored("m_pointList", &SplineAsset::m_pointList)
        .Stored("m_moveTotalTime", &SplineAsset::m_moveTotalTime)
        .Stored("m_moveTimeList", &SplineAsset::m_moveTimeList)
        // Content may leave the total out.
        .AfterLoad([](SplineAsset& self) {
            // A stored total other than 0 is kept as it is, even if it differs from the sum. The
            // setter takes its list by value, so passing the asset's own list copies it before the
            // member is replaced.
            if (self.m_moveTotalTime == 0) self.SetMoveTimeList(self.m_moveTimeList);
        })
        .Property("PointList", &SplineAsset::PointList)
        .Doc("The `SplinePoint`s of the path, in order.")
        .Property("MoveTotalTime", &SplineAsset::MoveTotalTime)
        .Doc("The seconds of the whole path: the sum of the segments' times.")
        .Property("MoveTimeList", &SplineAsset::MoveTimeList)
        .Doc("The seconds that each segment takes, a list of numbers.")
        .Method("SetPointList", &SplineAsset::SetPointList)
        .Doc("Replaces the path's points.", {"list"})
        .Method("SetMoveTimeList", &SplineAsset::SetMoveTimeList)
        .Doc("Replaces the segments' times, and sums them into the total.", {"list"})
        .Method("IsValid", &SplineAsset::IsValid)
        .Doc("Whether the path takes time and has one point more than it has segment times.");
}

void SplineMoveSpeedCurveAsset::Describe(Class<SplineMoveSpeedCurveAsset>& type) {
    type.Summary("Curves of a speed factor over the seconds of a move. Each one's last key ends the move.")
        .Stored("m_moveSpeedCurveList", &SplineMoveSpeedCurveAsset::m_moveSpeedCurveList)
        .Method("GetMoveSpeedCurve", &SplineMoveSpeedCurveAsset::GetMoveSpeedCurve)
        .Doc("Counts from 0.", {"index"});
}

KILN_CLASS(SplinePoint);
KILN_CLASS(SplineAsset, Asset);
KILN_CLASS(SplineMoveSpeedCurveAsset, Asset);

}  // namespace zib
