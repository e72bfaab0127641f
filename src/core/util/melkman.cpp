#include "core/util/melkman.h"

#include <algorithm>
#include <deque>

#include "platform/reflect/class.h"

namespace zib {
namespace {

using namespace kiln;

constexpr double kSameAngle = 1e-6;
constexpr double kTurnPrecision = 1e8;

struct PolarPoint {
    Vector2 point;
    double angle;
    double distance;
};

/// Positive when the way from `o` over `a` to `b` turns left.
double IsLeft(Vector2 o, Vector2 a, Vector2 b) {
    const glm::dvec2 first(a - o);
    const glm::dvec2 second(b - a);
    return std::nearbyint((first.x * second.y - first.y * second.x) * kTurnPrecision) / kTurnPrecision;
}

/// By angle about the lowest point, and outwards along each ray.
std::vector<PolarPoint> SortedAboutLowest(const std::vector<Vector2>& points) {
    const glm::dvec2 pivot(*std::ranges::min_element(points, {}, [](Vector2 point) { return point.y; }));
    std::vector<PolarPoint> sorted;
    for (const Vector2& point : points) {
        const glm::dvec2 offset = glm::dvec2(point) - pivot;
        const double distance = glm::length(offset);
        sorted.push_back({point, distance == 0 ? 0 : std::acos(Clamp(offset.x / distance, -1, 1)), distance});
    }
    // "Nearly the same angle" is not transitive, so no sort may compare by it. The rays are found afterwards.
    std::ranges::stable_sort(sorted, {}, &PolarPoint::angle);
    for (auto ray = sorted.begin(); ray != sorted.end();) {
        const double limit = ray->angle + kSameAngle;
        const auto end = std::find_if(ray, sorted.end(), [limit](const PolarPoint& p) { return p.angle > limit; });
        std::ranges::stable_sort(ray, end, {}, &PolarPoint::distance);
        ray = end;
    }
    return sorted;
}

/// `hull` begins and ends with the corner that was added last.
void AddToHull(std::deque<Vector2>& hull, Vector2 point) {
    const auto turnsLeft = [&](bool atEnd) {
        if (hull.size() < 2) throw ArgumentError("the points lie too close together for a hull");
        const size_t edge = atEnd ? hull.size() - 2 : 0;
        return IsLeft(hull[edge], hull[edge + 1], point) > 0;
    };
    if (turnsLeft(true) && turnsLeft(false)) return;
    while (!turnsLeft(true)) hull.pop_back();
    hull.push_back(point);
    while (!turnsLeft(false)) hull.pop_front();
    hull.push_front(point);
}

}  // namespace

std::vector<Vector2> Melkman::GetTubaoPoint() const {
    const auto isFinite = [](Vector2 point) { return std::isfinite(point.x) && std::isfinite(point.y); };
    if (pointArray.size() < 3 || !std::ranges::all_of(pointArray, isFinite))
        throw ArgumentError("a hull needs three or more finite points");
    const std::vector<PolarPoint> sorted = SortedAboutLowest(pointArray);

    Vector2 a = sorted[0].point;
    Vector2 b = sorted[1].point;
    if (a == b) throw ArgumentError("the lowest point is there twice");
    auto next = sorted.begin() + 2;
    for (; next != sorted.end() && IsLeft(a, b, next->point) == 0; ++next) b = next->point;
    if (next == sorted.end()) throw ArgumentError("the points lie on one line");
    if (IsLeft(a, b, next->point) < 0) std::swap(a, b);

    std::deque<Vector2> hull = {next->point, a, b, next->point};
    while (++next != sorted.end()) AddToHull(hull, next->point);
    return {hull.begin(), hull.end()};
}

void Melkman::Describe(Class<Melkman>& type) {
    type.Summary("The convex hull of a set of points, by Melkman's algorithm.")
        .Constructor<std::vector<Vector2>>()
        .Doc("Takes the points whose hull `GetTubaoPoint` gives.", {"points"})
        .Method("GetTubaoPoint", &Melkman::GetTubaoPoint)
        .Doc(
            "The corners, counter-clockwise, with the first one again at the end. Throws `ArgumentError` when the "
            "points lie on one line, the lowest is there twice, or one is not finite.");
}

KILN_CLASS(Melkman);

}  // namespace zib
