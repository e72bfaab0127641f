#pragma once

#include <vector>

#include "platform/base/math/math.h"
#include "platform/reflect/fwd.h"

namespace zib {

/// The mathematics of one cubic Bezier segment. Its "tangents" are its inner control points.
///
/// Mind the order of the points: `BezierPoint` takes them along the curve, all others take both ends first.
class BezierUtility {
public:
    using Point = kiln::Vector3;

    static void Describe(kiln::Class<BezierUtility>& type);

    static Point BezierPoint(Point startPosition, Point startTangent, Point endTangent, Point endPosition, float t);
    static void SplitBezier(float t, Point startPosition, Point endPosition, Point startRightTangent,
                            Point endLeftTangent, Point& leftStartPosition, Point& leftEndPosition,
                            Point& leftStartTangent, Point& leftEndTangent, Point& rightStartPosition,
                            Point& rightEndPosition, Point& rightStartTangent, Point& rightEndTangent);

    /// Searches both halves of the curve.
    static Point ClosestPointOnCurve(Point point, Point startPosition, Point endPosition, Point startTangent,
                                     Point endTangent, float& t);
    /// Commits to one half at once, and so may miss.
    static Point ClosestPointOnCurveFast(Point point, Point startPosition, Point endPosition, Point startTangent,
                                         Point endTangent, float& t);
    /// Bisects until the piece is short or straight within `sqrError`, narrowing the range of the parameter as it goes.
    static Point ClosestPointOnCurveIterative(Point point, Point startPosition, Point endPosition, Point startTangent,
                                              Point endTangent, float sqrError, float& startT, float& endT);

    /// For a segment without length, its start and 0.
    static Point ClosestPointToSegment(Point point, Point segmentStart, Point segmentEnd, float& t);
    static float SqrDistanceToSegment(Point point, Point segmentStart, Point segmentEnd);
    /// The largest float for fewer than two points.
    static float SqrDistanceToPolyLine(Point point, const std::vector<Point>& points);
    static bool Colinear(Point v1, Point v2, float error);
};

}  // namespace zib
