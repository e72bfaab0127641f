/*
 * Implements the longer scalar, rotation and colour helpers. ToEuler brings its angles into one
 * turn through WrapAngles, which relies on Repeat. Colour text is a listed name, swapped for its
 * hexadecimal form, or hexadecimal already, and both go through ParseHex. Nothing here keeps state
 * between calls; SmoothDamp hands its velocity back through the reference.
 */
#include "platform/base/math/math.h"

#include <algorithm>

#include "platform/base/strings.h"

namespace kiln {
namespace {

constexpr float kFullTurn = 360;

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "#00ffff"},   {"black", "#000000"},     {"blue", "#0000ff"},    {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},   {"darkblue", "#0000a0"},  {"fuchsia", "#ff00ff"}, {"green", "#008000"},
    {"grey", "#808080"},   {"lightblue", "#add8e6"}, {"lime", "#00ff00"},    {"magenta", "#ff00ff"},
    {"maroon", "#800000"}, {"navy", "#000080"},      {"olive", "#808000"},   {"orange", "#ffa500"},
    {"purple", "#800080"}, {"red", "#ff0000"},       {"silver", "#c0c0c0"},  {"teal", "#008080"},
    {"white", "#ffffff"},  {"yellow", "#ffff00"},
};

std::optional<Color> ParseHex(std::string_view digits) {
    // Up to four digits mean one a channel, more mean two; 5 digits get width 2 and fail the next
    // check.
    const size_t width = digits.size() > 4 ? 2 : 1;
    if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
    uint8_t channels[] = {0, 0, 0, 255};
    for (size_t i = 0; i * width < digits.size(); ++i) {
        const char* const first = digits.data() + i * width;
        if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) return std::nullopt;
        // Doubles the digit: f becomes ff, 8 becomes 88.
        if (width == 1) channels[i] *= 0x11;
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]}.ToColor();
}

}  // namespace

float Repeat(float value, float length) {
    if (!(length > 0)) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land a tiny negative value on the length itself, which must give 0. Repeat(-90,
    // 360) is -90 + 360 = 270.
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta) {
    constexpr float kShortestTime = 1e-4f;
    const float stiffness = 2 / std::max(smoothTime, kShortestTime);
    const float gap = current - target;
    // Solves the spring exactly over the step, so a long delta does not make it blow up. A gap of
    // 10 at rest, with smoothTime 1 and delta 0.5, has stiffness 2, drift 10 and a new gap of 20 /
    // e, about 7.36.
    const float drift = (velocity + stiffness * gap) * delta;
    const float decay = std::exp(-stiffness * delta);
    const float newGap = (gap + drift) * decay;
    const bool passed = gap * newGap < 0;
    velocity = passed ? 0 : (velocity - stiffness * drift) * decay;
    return passed ? target : target + newGap;
}

bool Approximately(float a, float b) {
    constexpr float kRelativeTolerance = 1e-6f;
    constexpr float kLeast = std::numeric_limits<float>::denorm_min() * 8;
    // The comparison is strict, so without the floor 0 would not equal 0.
    return std::abs(a - b) < std::max(kRelativeTolerance * std::max(std::abs(a), std::abs(b)), kLeast);
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vector3(0, 0, 1));
}

Vector3 ToEuler(Quaternion rotation) {
    constexpr double kNearlyVertical = 0.9999995;
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding can push the sine just past 1, where asin gives NaN.
    const double sine = Clamp(-m[2][1], -1, 1);
    // Looking straight up or down, the y and z turns share an axis, and y takes all of it.
    const glm::dvec3 radians =
        std::abs(sine) > kNearlyVertical
            ? glm::dvec3(std::asin(std::round(sine)), std::atan2(-m[0][2], m[0][0]), 0)
            : glm::dvec3(std::asin(sine), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    // The inverse functions also give negative angles; -30 becomes 330.
    return WrapAngles(Vector3(glm::degrees(radians)));
}

Vector3 WrapAngles(Vector3 degrees) {
    return {Repeat(degrees.x, kFullTurn), Repeat(degrees.y, kFullTurn), Repeat(degrees.z, kFullTurn)};
}

std::optional<Color> Color::Parse(std::string_view html) {
    for (const auto& [name, hex] : kNamedColors) {
        // The loop can run on, since a hexadecimal form matches no name.
        if (EqualsIgnoringCase(html, name)) html = hex;
    }
    if (!html.starts_with('#')) return std::nullopt;
    return ParseHex(html.substr(1));
}

std::string Color::ToString() const {
    return Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", r, g, b, a);
}

std::string Color32::ToString() const {
    // The channels print as numbers, because TextForm treats uint8_t as an integer and not as a
    // char.
    return Format("RGBA({0}, {1}, {2}, {3})", r, g, b, a);
}

std::string Rect::ToString() const {
    return Format("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", x, y, width, height);
}

}  // namespace kiln
