/*
 * Tweens the position, rotation, scale and size of transforms. Single values go straight to
 * `Tween::Property`; rotations, swings and paths have tweeners of their own. Their `Begin` reads
 * the starting value, and `Apply` computes each result from that start and the progress, never
 * from the previous frame, so any progress can be applied in any order without drift. `Channel`
 * lets swings and paths work on world position, local position or scale alike.
 */
#include "platform/tween/transform_tweens.h"

#include <algorithm>

#include "platform/base/math/random.h"

namespace kiln {
namespace {

// Limits the length of the list that a large vibrato or duration can ask for.
constexpr int kMaxSwings = 10'000;

/// A vector property of a transform.
struct Channel {
    // Member pointers, so a tweener picks its property when it runs and needs no class for each.
    Vector3 (Transform::*get)() const;
    void (Transform::*set)(Vector3);
};

constexpr Channel kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Channel kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel kScale{&Transform::LocalScale, &Transform::SetLocalScale};

class RotationTweener final : public Tweener {
public:
    RotationTweener(Transform& transform, Vector3 degrees, float duration, RotateMode mode, bool inWorld)
        : Tweener(duration), m_Transform(transform), m_Degrees(degrees), m_Mode(mode), m_InWorld(inWorld) {}

private:
    void Begin() override {
        m_Start = m_InWorld ? m_Transform->EulerAngles() : m_Transform->LocalEulerAngles();
        // Shifting by half a turn before wrapping, and back after it, gives the shortest way. From
        // 350 to 10 the difference is -340; adding 180 gives -160, which wraps to 200, and taking
        // off 180 leaves a turn of 20. Without it the turn would be the whole -340.
        m_Change = m_Mode == RotateMode::Fast ? WrapAngles(m_Degrees - m_Start + 180.0f) - 180.0f : m_Degrees - m_Start;
    }

    void Apply(float progress, int) override {
        if (m_Mode == RotateMode::WorldAxisAdd) {
            // In a quaternion product the right factor acts first. The added turn stands on the
            // left here, so it is about the fixed axes; `LocalAxisAdd` puts it on the right, about
            // the object's own.
            SetRotation(FromEuler(m_Degrees * progress) * FromEuler(m_Start));
        } else if (m_Mode == RotateMode::LocalAxisAdd) {
            SetRotation(FromEuler(m_Start) * FromEuler(m_Degrees * progress));
        } else if (m_InWorld) {
            // The end is written as given, because start plus change can differ from it by whole
            // turns: 350 + 20 is 370 where 10 was asked for.
            m_Transform->SetEulerAngles(progress == 1 ? m_Degrees : m_Start + m_Change * progress);
        } else {
            m_Transform->SetLocalEulerAngles(progress == 1 ? m_Degrees : m_Start + m_Change * progress);
        }
    }

    void SetRotation(Quaternion rotation) const {
        m_InWorld ? m_Transform->SetRotation(rotation) : m_Transform->SetLocalRotation(rotation);
    }

    Handle<Transform> m_Transform;
    Vector3 m_Degrees;
    RotateMode m_Mode;
    bool m_InWorld;
    Vector3 m_Start;
    Vector3 m_Change;
};

/// Visits offsets from the start value in equal times, and comes back.
class SwingTweener final : public Tweener {
public:
    SwingTweener(Transform& transform, Channel channel, std::vector<Vector3> offsets, float duration)
        : Tweener(duration), m_Transform(transform), m_Channel(channel), m_Offsets(std::move(offsets)) {
        // `Apply` eases every stretch by itself, so the whole must run evenly.
        m_Ease = Ease::Linear;
        // A zero offset at each end makes the swing leave from the start value and come back to
        // it. It also means that there are at least two entries, on which `Apply` relies.
        m_Offsets.insert(m_Offsets.begin(), Vector3());
        m_Offsets.emplace_back();
    }

private:
    void Begin() override { m_Start = (*m_Transform.*m_Channel.get)(); }

    void Apply(float progress, int) override {
        // Three swings make five entries and four stretches. Progress 0.6 gives place 2.4: from
        // entry 2 toward entry 3, at 0.4 of the time, which eases to 0.64 of the way.
        const float place = Clamp01(progress) * static_cast<float>(m_Offsets.size() - 1);
        // At progress 1 the place is the last entry, which has no next one; the limit keeps to the
        // last stretch, with `t` at 1.
        const size_t from = std::min(Truncate<size_t>(place), m_Offsets.size() - 2);
        const float t = Eased(Ease::OutQuad, place - static_cast<float>(from));
        (*m_Transform.*m_Channel.set)(m_Start + Lerp(m_Offsets[from], m_Offsets[from + 1], t));
    }

    Handle<Transform> m_Transform;
    Channel m_Channel;
    std::vector<Vector3> m_Offsets;
    Vector3 m_Start;
};

/// `offset(i)` for each swing, fading toward the end.
template <class Offset>
std::vector<Vector3> FadingSwings(int vibrato, float duration, Offset offset) {
    // One less than the number of stretches, as the two zero ends add one. A vibrato of 10 over 1
    // second gives 9 swings, hence 10 stretches, fading from full strength to a ninth. There is
    // always at least one swing.
    const int count = Clamp(Truncate(static_cast<float>(vibrato) * duration), 2, kMaxSwings) - 1;
    std::vector<Vector3> swings;
    for (int i = 0; i < count; ++i)
        swings.push_back(offset(i) * (1 - static_cast<float>(i) / static_cast<float>(count)));
    return swings;
}

// Follows a path at even speed, however unevenly its points are spaced. `Begin` cuts the path into
// pieces and adds up their lengths; `Apply` looks up the piece at the distance travelled and the
// place within it.
class PathTweener final : public Tweener {
public:
    // A straight stretch needs one piece, as its length is exact. A curved one is measured as
    // `resolution` short lines, limited to between 1 and 100.
    PathTweener(Transform& transform, Channel channel, std::span<const Vector3> points, float duration, PathType type,
                int resolution)
        : Tweener(duration),
          m_Transform(transform),
          m_Channel(channel),
          m_Curved(type == PathType::CatmullRom),
          m_Pieces(m_Curved ? Clamp(resolution, 1, kMaxResolution) : 1) {
        // With room for the start, which `Begin` may put in front.
        m_Points.reserve(points.size() + 1);
        m_Points.assign(points.begin(), points.end());
    }

private:
    static constexpr int kMaxResolution = 100;

    void Begin() override {
        const Vector3 start = (*m_Transform.*m_Channel.get)();
        // A path that already begins at the present place does not get that place twice. A single
        // point always gets the start in front, or there would be no stretch to travel.
        m_StartsOnFirstPoint = m_Points.size() > 1 && Approximately(start, m_Points.front());
        if (!m_StartsOnFirstPoint) m_Points.insert(m_Points.begin(), start);
        // Room for every piece at once.
        m_Distances.clear();
        m_Distances.reserve(static_cast<size_t>(Stretches() * m_Pieces) + 1);
        m_Distances.push_back(0);
        for (int piece = 0; piece < Stretches() * m_Pieces; ++piece) {
            const auto at = static_cast<float>(piece);
            // Running totals: straight points at 0, 3 and 7 give the distances 0, 3 and 7.
            m_Distances.push_back(m_Distances.back() + glm::distance(PointAt(at), PointAt(at + 1)));
        }
    }

    void Apply(float progress, int) override {
        // With no points given, only the start is in the list and there is nowhere to go.
        if (Stretches() == 0) return;
        const float distance = Clamp01(progress) * m_Distances.back();
        // Leaves out the first and the last entry, so `next` always has an entry before it and can
        // always be read. With distances 0, 3 and 7 and 5 travelled, it lands on the 7: piece 1,
        // halfway through.
        const auto next = std::upper_bound(m_Distances.begin() + 1, m_Distances.end() - 1, distance);
        const auto piece = static_cast<int>(next - m_Distances.begin()) - 1;
        // The end is set outright, so it is reached exactly even if the last piece has no length.
        const float within = progress >= 1 ? 1 : InverseLerp(next[-1], *next, distance);
        (*m_Transform.*m_Channel.set)(PointAt(static_cast<float>(piece) + within));

        // The index, in the caller's list, of the point being approached. Stretch 0 leads to point
        // 0 if the start was put in front, and to point 1 if the path began on point 0.
        const int heading = piece / m_Pieces + (m_StartsOnFirstPoint ? 1 : 0);
        // After a move back, the points beyond the present heading are reported again when they
        // come up. With 0 to 3 reported and a heading of 1, the next report is 2.
        m_Reported = std::min(m_Reported, heading + 1);
        // A frame that passes several points reports each of them, in order.
        while (m_Reported <= heading) {
            // Counted before the call, so the callback finds the point already marked as reported.
            const int waypoint = m_Reported++;
            if (m_OnWaypoint) m_OnWaypoint(waypoint);
        }
    }

    int Stretches() const { return static_cast<int>(m_Points.size()) - 1; }

    /// `piece` counts from the path's start, with a fraction.
    Vector3 PointAt(float piece) const {
        const float place = piece / static_cast<float>(m_Pieces);
        // The very end belongs to the last stretch, with `t` at 1, and not to one past it.
        const int stretch = std::min(Truncate(place), Stretches() - 1);
        const float t = place - static_cast<float>(stretch);
        // Beyond either end the end point itself is repeated, so the first and last stretches
        // still have the four points that the curve needs.
        const auto point = [&](int offset) { return m_Points[Clamp(stretch + offset, 0, Stretches())]; };
        // At the end of a stretch this gives its point without the rounding of the polynomial.
        if (!m_Curved || t >= 1) return Lerp(point(0), point(1), t);
        const Vector3 a = point(-1), b = point(0), c = point(1), d = point(2);
        // The Catmull-Rom cubic, nested by powers of `t`. It is `b` at 0 and comes to `c` at 1;
        // `a` and `d` only shape the way between.
        return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
    }

    // Paths come and go as often as other tweens: their lists come from the pool, as the tweener does.
    Handle<Transform> m_Transform;
    Channel m_Channel;
    std::vector<Vector3, PoolAllocator<Vector3>> m_Points;
    bool m_Curved;
    int m_Pieces;
    bool m_StartsOnFirstPoint = false;
    /// From the start to the beginning of each piece, and to the end.
    std::vector<float, PoolAllocator<float>> m_Distances;
    // The next waypoint to report; all lower ones have been.
    int m_Reported = 0;
};

}  // namespace

Tween TweenPosition(Transform& transform, Vector3 end, float duration) {
    return Tween::Property(transform, kPosition.get, kPosition.set, end, duration);
}

Tween TweenLocalPosition(Transform& transform, Vector3 end, float duration) {
    return Tween::Property(transform, kLocalPosition.get, kLocalPosition.set, end, duration);
}

Tween TweenScale(Transform& transform, Vector3 end, float duration) {
    return Tween::Property(transform, kScale.get, kScale.set, end, duration);
}

Tween TweenLocalMoveY(Transform& transform, float end, float duration) {
    const auto get = [](Transform& self) { return self.LocalPosition().y; };
    const auto set = [](Transform& self, float y) {
        // Reads the position afresh at each step, so changes that others make to x and z meanwhile
        // are kept.
        Vector3 position = self.LocalPosition();
        position.y = y;
        self.SetLocalPosition(position);
    };
    return Tween::Property(transform, get, set, end, duration);
}

Tween TweenLocalRotation(Transform& transform, Vector3 degrees, float duration, RotateMode mode) {
    return Tween::Start(Make<RotationTweener>(transform, degrees, duration, mode, false), transform);
}

Tween TweenRotation(Transform& transform, Vector3 degrees, float duration, RotateMode mode) {
    return Tween::Start(Make<RotationTweener>(transform, degrees, duration, mode, true), transform);
}

Tween TweenAnchoredPosition(RectTransform& transform, Vector2 end, float duration) {
    return Tween::Property(transform, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end,
                           duration);
}

Tween TweenAnchoredPosition3D(RectTransform& transform, Vector3 end, float duration) {
    return Tween::Property(transform, &RectTransform::AnchoredPosition3D, &RectTransform::SetAnchoredPosition3D, end,
                           duration);
}

Tween TweenSizeDelta(RectTransform& transform, Vector2 end, float duration) {
    return Tween::Property(transform, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, end, duration);
}

// Even swings go the full way of `punch` and odd ones go back past the start by the share
// `elasticity`; at 0 they only return to it. With a punch of 0.5, an elasticity of 0.5 and three
// swings, fading gives 0.5, -0.167 and 0.167.
Tween TweenPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    auto swings =
        FadingSwings(vibrato, duration, [&](int i) { return i % 2 == 0 ? punch : -punch * Clamp01(elasticity); });
    return Tween::Start(Make<SwingTweener>(transform, kScale, std::move(swings), duration), transform);
}

// The offsets are drawn here, once, so replaying the tween repeats the same shake.
Tween TweenShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness) {
    const auto upTo = [](float limit) { return Random::Shared().NextFloat(-limit, limit); };
    float heading = upTo(180);
    auto swings = FadingSwings(vibrato, duration, [&](int) {
        // Half a turn takes each swing to about the opposite side, up to `randomness` degrees off.
        heading += 180 + upTo(randomness);
        // Without strength in z there is no tilt, which would only shorten the swing in the plane.
        const float tilt = strength.z == 0 ? 0 : upTo(randomness);
        // Turns a unit vector to the heading, then stretches it on each axis by that axis's
        // strength.
        return FromEuler({0, tilt, heading}) * Vector3(1, 0, 0) * strength;
    });
    return Tween::Start(Make<SwingTweener>(transform, kLocalPosition, std::move(swings), duration), transform);
}

Tween TweenPath(Transform& transform, std::span<const Vector3> worldPoints, float duration, PathType type,
                int resolution) {
    return Tween::Start(Make<PathTweener>(transform, kPosition, worldPoints, duration, type, resolution), transform);
}

Tween TweenLocalPath(Transform& transform, std::span<const Vector3> points, float duration, PathType type,
                     int resolution) {
    return Tween::Start(Make<PathTweener>(transform, kLocalPosition, points, duration, type, resolution), transform);
}

KILN_ENUM(RotateMode, Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd);
KILN_ENUM_SUMMARY(
    RotateMode, "How a rotation tween turns.",
    "Fast: Turns to the angles given by the shortest way, at most half a turn about each axis.",
    "FastBeyond360: Turns from the present angles to those given the whole way, so that 720 degrees makes two turns.",
    "WorldAxisAdd: Turns by the angles given about the world's axes, on top of the present rotation.",
    "LocalAxisAdd: Turns by the angles given about the object's own axes, on top of the present rotation.");
KILN_ENUM(PathType, Linear, CatmullRom);
KILN_ENUM_SUMMARY(
    PathType, "How a path tween joins its points.",
    "Linear: Straight lines from point to point, at one speed over the whole length.",
    "CatmullRom: A smooth curve through every point, measured in `resolution` pieces between two points.");

}  // namespace kiln
