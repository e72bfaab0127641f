/*
 * Evaluates and splits a cubic Bezier segment, and finds the point on it that is nearest to a
 * given one. The three curve searches share Bisect, which keeps halving the curve and going on
 * with the half that seems nearer, until the piece is short or straight enough to answer from its
 * end or its chord. They differ in the range they start from and in whether one half or both are
 * searched. Lengths are compared squared, which spares the square roots.
 */
#include "effects/movers/bezier_utility.h"

#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

namespace {

// Bisect uses it in two ways: as a squared length, where it stands for about 0.032 units, and as
// the bound of the straightness test.
constexpr float kSqrError = 0.001f;
/// More halvings than a float can tell apart. It ends the search when the error is too small or a point is no number.
constexpr int kMaxHalvings = 64;

float SqrLength(Vector3 vector) {
    return glm::dot(vector, vector);
}

// The initializers below fill this by position, both ends first and then both tangents. Reordering
// the fields would swap points without any compile error.
struct Segment {
    // De Casteljau's construction: a, f and e divide the three sides of the control polygon at t,
    // g and h divide the lines between those, and middle, between g and h, lies on the curve. On
    // one axis, with start 0, tangents 0 and 8, end 8 and t 0.5, a is 0, f 4, e 8, g 2, h 6 and
    // middle 4.
    std::pair<Segment, Segment> Split(float t) const {
        const Vector3 a = start + (startTangent - start) * t;
        // Measured back from the end, hence 1 - t; the same goes for h.
        const Vector3 e = end + (endTangent - end) * (1 - t);
        const Vector3 f = startTangent + (endTangent - startTangent) * t;
        const Vector3 g = a + (f - a) * t;
        const Vector3 h = e + (f - e) * (1 - t);
        const Vector3 middle = g + (h - g) * t;
        // Both halves hold the same middle, so they join without a gap. The right half starts at
        // middle, so its start tangent is h and its end tangent e.
        return {{start, middle, a, g}, {middle, end, h, e}};
    }

    // Compares the offset of each tangent from its own end with the chord. The error bounds
    // products of lengths, not a distance: the same shape ten times as large gives values a
    // hundred times as large.
    bool IsStraight(float error) const {
        return BezierUtility::Colinear(startTangent - start, end - start, error) &&
               BezierUtility::Colinear(endTangent - end, end - start, error);
    }

    Vector3 start;
    Vector3 end;
    Vector3 startTangent;
    Vector3 endTangent;
};

// Taking a span lets Bisect pass a small array and SqrDistanceToPolyLine a vector, without copying
// either.
float SqrDistanceToLine(Vector3 point, std::span<const Vector3> points) {
    float least = std::numeric_limits<float>::max();
    for (size_t i = 1; i < points.size(); ++i) {
        least = std::min(least, BezierUtility::SqrDistanceToSegment(point, points[i - 1], points[i]));
    }
    return least;
}

// The curve is a copy that shrinks with each round. startT and endT must come in as the range
// which that curve covers, since they are adjusted here and not set.
Vector3 Bisect(Vector3 point, Segment curve, float sqrError, float& startT, float& endT) {
    // The test is negated so that a length that is not a number keeps the loop going until the
    // count ends it, instead of passing for short.
    for (int i = 0; i < kMaxHalvings && !(SqrLength(curve.start - curve.end) <= sqrError); ++i) {
        if (curve.IsStraight(sqrError)) {
            float t = 0;
            const Vector3 closest = BezierUtility::ClosestPointToSegment(point, curve.start, curve.end, t);
            // A share of the chord is taken as the same share of the parameter range: for the
            // range 0.5 to 1 and t 0.25 it is 0.125, which makes startT 0.625.
            const float share = t * (endT - startT);
            startT += share;
            endT -= share;
            return closest;
        }
        const auto [left, right] = curve.Split(0.5f);
        const float halfRange = (endT - startT) / 2;
        // Each half is judged by its control polygon without the side that touches the shared
        // middle point. This is an estimate and not the distance to the curve, so the choice can
        // be wrong and is never taken back. A tie goes to the right half.
        if (SqrDistanceToLine(point, std::array{left.start, left.startTangent, left.endTangent}) <
            SqrDistanceToLine(point, std::array{right.end, right.endTangent, right.startTangent})) {
            curve = left;
            endT -= halfRange;
        } else {
            curve = right;
            startT += halfRange;
        }
    }
    // Reached when the piece has become shorter than the error or the halvings have run out; its
    // end then stands for the whole piece.
    return curve.end;
}

struct Closest {
    Vector3 point;
    float t;
};

// The range is taken by value, so Bisect narrows local copies, and the lower bound that it leaves
// becomes the parameter of the found point.
Closest Search(Vector3 point, const Segment& curve, float startT, float endT) {
    const Vector3 found = Bisect(point, curve, kSqrError, startT, endT);
    return {found, startT};
}

}  // namespace

// The weights are s^3, 3s^2t, 3st^2 and t^3, which add up to 1; at t 0.5 they are 1/8, 3/8, 3/8
// and 1/8. t is not clamped, so a value outside 0..1 runs on past the ends.
Vector3 BezierUtility::BezierPoint(Point startPosition, Point startTangent, Point endTangent, Point endPosition,
                                   float t) {
    const float s = 1 - t;
    return startPosition * s * s * s + startTangent * s * s * t * 3.0f + endTangent * s * t * t * 3.0f +
           endPosition * t * t * t;
}

// The input points are copies, so a caller may pass the same variables for input and output.
void BezierUtility::SplitBezier(float t, Point startPosition, Point endPosition, Point startRightTangent,
                                Point endLeftTangent, Point& leftStartPosition, Point& leftEndPosition,
                                Point& leftStartTangent, Point& leftEndTangent, Point& rightStartPosition,
                                Point& rightEndPosition, Point& rightStartTangent, Point& rightEndTangent) {
    const auto [left, right] = Segment{startPosition, endPosition, startRightTangent, endLeftTangent}.Split(t);
    const auto pointsOf = [](const Segment& half) {
        return std::tie(half.start, half.end, half.startTangent, half.endTangent);
    };
    // The assignment goes by position, so both lists here must keep the order of pointsOf: start,
    // end, start tangent, end tangent.
    std::tie(leftStartPosition, leftEndPosition, leftStartTangent, leftEndTangent) = pointsOf(left);
    std::tie(rightStartPosition, rightEndPosition, rightStartTangent, rightEndTangent) = pointsOf(right);
}

Vector3 BezierUtility::ClosestPointOnCurve(Point point, Point startPosition, Point endPosition, Point startTangent,
                                           Point endTangent, float& t) {
    const Segment curve{startPosition, endPosition, startTangent, endTangent};
    // A straight curve needs no search; t is then the share of the chord.
    if (curve.IsStraight(kSqrError)) return ClosestPointToSegment(point, startPosition, endPosition, t);
    // Searching both halves takes away the riskiest choice, the first one, where a bent curve may
    // pass near the point twice. Within its half, each search still commits at every step.
    const auto [leftHalf, rightHalf] = curve.Split(0.5f);
    const Closest left = Search(point, leftHalf, 0, 0.5f);
    // The ranges 0 to 0.5 and 0.5 to 1 make each t count along the whole curve and not along its
    // half.
    const Closest right = Search(point, rightHalf, 0.5f, 1);
    const Closest& nearer = SqrLength(point - left.point) < SqrLength(point - right.point) ? left : right;
    t = nearer.t;
    return nearer.point;
}

// Makes a single descent from the whole range, where ClosestPointOnCurve makes two.
Vector3 BezierUtility::ClosestPointOnCurveFast(Point point, Point startPosition, Point endPosition, Point startTangent,
                                               Point endTangent, float& t) {
    const Closest closest = Search(point, {startPosition, endPosition, startTangent, endTangent}, 0, 1);
    t = closest.t;
    return closest.point;
}

// The caller sets startT and endT beforehand, 0 and 1 for a whole curve, and can stop earlier or
// later by its own sqrError.
Vector3 BezierUtility::ClosestPointOnCurveIterative(Point point, Point startPosition, Point endPosition,
                                                    Point startTangent, Point endTangent, float sqrError, float& startT,
                                                    float& endT) {
    return Bisect(point, {startPosition, endPosition, startTangent, endTangent}, sqrError, startT, endT);
}

Vector3 BezierUtility::ClosestPointToSegment(Point point, Point segmentStart, Point segmentEnd, float& t) {
    const Vector3 segment = segmentEnd - segmentStart;
    const float length = glm::length(segment);
    // Projects the point on the segment, keeps the result between the ends and scales it to 0..1.
    // From (0,0,0) to (10,0,0) the point (4,3,0) gives 4 and so t 0.4; a point at x -2 gives 0. A
    // length of zero yields 0 instead of a division by zero.
    t = DivideOrZero(Clamp(glm::dot(point - segmentStart, Normalized(segment)), 0, length), length);
    return segmentStart + segment * t;
}

float BezierUtility::SqrDistanceToSegment(Point point, Point segmentStart, Point segmentEnd) {
    const Vector3 direction = Normalized(segmentEnd - segmentStart);
    const float along = glm::dot(point - segmentStart, direction);
    if (along <= 0) return SqrLength(point - segmentStart);
    if (along >= glm::distance(segmentStart, segmentEnd)) return SqrLength(point - segmentEnd);
    // Between the ends, the cross product with a unit direction is as long as the perpendicular
    // distance. For the point (4,3,0) and a segment along x it is (0,0,-3), so the result is 9.
    return SqrLength(glm::cross(point - segmentStart, direction));
}

float BezierUtility::SqrDistanceToPolyLine(Point point, const std::vector<Point>& points) {
    return SqrDistanceToLine(point, points);
}

bool BezierUtility::Colinear(Point v1, Point v2, float error) {
    return std::abs(v1.x * v2.y - v1.y * v2.x + v1.x * v2.z - v1.z * v2.x + v1.y * v2.z - v1.z * v2.y) < error;
}

// The parameter names follow each signature's own order, which for BezierPoint differs from the
// rest. InOut counts from 0, so 6 and 7 are startT and endT, which are read as well as written.
void BezierUtility::Describe(Class<BezierUtility>& type) {
    type.Summary("The mathematics of one cubic Bezier segment. Its \"tangents\" are its inner control points.")
        .Static("BezierPoint", &BezierPoint)
        .Doc("The point of the segment at `t`, from 0 at its start to 1 at its end.",
             {"startPosition", "startTangent", "endTangent", "endPosition", "t"})
        .Static("SplitBezier", &SplitBezier)
        .Doc("Cuts the segment at `t` into two, whose points come back through the out-parameters.",
             {"t", "startPosition", "endPosition", "startRightTangent", "endLeftTangent", "leftStartPosition",
              "leftEndPosition", "leftStartTangent", "leftEndTangent", "rightStartPosition", "rightEndPosition",
              "rightStartTangent", "rightEndTangent"})
        .Static("ClosestPointOnCurve", &ClosestPointOnCurve)
        .Doc("Searches both halves of the curve.",
             {"point", "startPosition", "endPosition", "startTangent", "endTangent", "t"})
        .Static("ClosestPointOnCurveFast", &ClosestPointOnCurveFast)
        .Doc("Commits to one half at once, and so may miss.",
             {"point", "startPosition", "endPosition", "startTangent", "endTangent", "t"})
        .Static("ClosestPointOnCurveIterative", &ClosestPointOnCurveIterative)
        .Doc(
            "Bisects until the piece is short or straight within `sqrError`, narrowing the range of the parameter as "
            "it goes.",
            {"point", "startPosition", "endPosition", "startTangent", "endTangent", "sqrError", "startT", "endT"})
        .InOut(6)
        .InOut(7)
        .Static("ClosestPointToSegment", &ClosestPointToSegment)
        .Doc("For a segment without length, its start and 0.", {"point", "segmentStart", "segmentEnd", "t"})
        .Static("SqrDistanceToSegment", &SqrDistanceToSegment)
        .Doc("The squared distance from the point to the nearest point of the straight segment.",
             {"point", "segmentStart", "segmentEnd"})
        .Static("SqrDistanceToPolyLine", &SqrDistanceToPolyLine)
        .Doc("The largest float for fewer than two points.", {"point", "points"})
        .Static("Colinear", &Colinear)
        .Doc("Whether the two directions lie on one line, within `error`.", {"v1", "v2", "error"});
}

KILN_CLASS(BezierUtility);

}  // namespace zib
