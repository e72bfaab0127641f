#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/base/format.h"

// x points right, y up and z away from the viewer. Angles are degrees.

namespace kiln {

// Vectors start as zero, quaternions and matrices as the identity. Their `==` is exact; see `Approximately`.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  ///< Its constructor takes w first.
using Matrix4 = glm::mat4;

/// Truncates toward zero. Out-of-range values stop at the type's limits, and NaN gives 0.
template <std::integral Integer = int32_t>
constexpr Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

/// Halves go to the even neighbour.
inline int32_t RoundToInt(double value) {
    return Truncate(std::nearbyint(value));
}

inline int32_t FloorToInt(double value) {
    return Truncate(std::floor(value));
}

inline int32_t CeilToInt(double value) {
    return Truncate(std::ceil(value));
}

/// Unlike `std::clamp`, defined for bounds in the wrong order: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

/// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// Exactly `to` at 1.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// `value` wrapped into 0 <= result < length; 0 for a length that is not positive.
float Repeat(float value, float length);
/// 0 where the divisor is 0.
constexpr float DivideOrZero(float dividend, float divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

/// One step of a critically damped spring that closes most of the gap in about `smoothTime`. The caller keeps
/// `velocity` from step to step. It never passes the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta);

bool Approximately(float a, float b);

/// Vectors count as equal below a squared distance of 1e-10.
template <glm::length_t N>
bool Approximately(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    constexpr float kSquaredTolerance = 1e-10f;
    return glm::dot(a - b, a - b) < kSquaredTolerance;
}

/// Zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    constexpr float kShortest = 1e-5f;
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : glm::vec<N, float>(0);
}

/// The vector with one coordinate replaced; x is axis 0.
template <glm::length_t N>
glm::vec<N, float> WithAxis(glm::vec<N, float> vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

/// Goes at most `maxDistance`, and stops exactly on `to`.
inline Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance == 0 || distance <= maxDistance ? to : from + (to - from) / distance * maxDistance;
}

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// Each angle in 0..360.
Vector3 ToEuler(Quaternion rotation);
Vector3 WrapAngles(Vector3 degrees);

inline Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point) {
    return Vector3(matrix[0] * point.x + matrix[1] * point.y + matrix[2] * point.z + matrix[3]);
}

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA", or a common colour's name.
    static std::optional<Color> Parse(std::string_view html);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    std::string ToString() const;

    bool operator==(const Color&) const = default;
    constexpr Color operator+(const Color& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(const Color& c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

/// A colour of 8 bits a channel, as vertices and pixels hold it.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    static constexpr Color32 From(const Color& color) {
        const auto byte = [](float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    std::string ToString() const;
    bool operator==(const Color32&) const = default;
};

/// (x, y) is the corner with the lowest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    // Moving one edge keeps the opposite one where it is, so the size changes with it.
    void SetXMin(float edge) { width += x - edge, x = edge; }
    void SetYMin(float edge) { height += y - edge, y = edge; }
    void SetXMax(float edge) { width = edge - x; }
    void SetYMax(float edge) { height = edge - y; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& r) const { return r.Max().x > x && r.x < Max().x && r.Max().y > y && r.y < Max().y; }
    std::string ToString() const;
    bool operator==(const Rect&) const = default;
};

template <glm::length_t N>
struct TextForm<glm::vec<N, float>> {
    static void Append(std::string& out, const glm::vec<N, float>& vector, std::string_view style) {
        for (glm::length_t i = 0; i < N; ++i) out += (i == 0 ? "(" : ", ") + ToText(vector[i], style);
        out += ')';
    }
};

}  // namespace kiln
