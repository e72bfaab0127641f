#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

#include "platform/base/enum.h"

namespace kiln {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

template <int kExponent>
float Power(float t) {
    return std::pow(t, static_cast<float>(kExponent));
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall seen backwards: each bounce lasts half as long as the one before it.
float Bounce(float t) {
    constexpr float kWholeTime = 2.75f;  // The fall takes 1, the bounces 1, 1/2 and 1/4.
    float time = (1 - t) * kWholeTime + 1;
    float halfWidth = 1;
    for (; time > 2 * halfWidth && halfWidth > 0.125f; halfWidth /= 2) time -= 2 * halfWidth;
    return halfWidth * halfWidth - (time - halfWidth) * (time - halfWidth);
}

/// The "in" form of each family, in the order of the enumeration. The other two forms are mirrored from it.
constexpr float (*kFamilies[])(float) = {Sine, Power<2>, Power<3>, Power<4>, Power<5>,
                                         Expo, Circ,     Elastic,  Back,     Bounce};

}  // namespace

float Eased(Ease ease, float t) {
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease < Ease::InSine || ease > Ease::InOutBounce) ease = Ease::OutQuad;
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

KILN_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
          InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
          InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);
KILN_ENUM_SUMMARY(Ease, "The easing curves of tweens; scripts pass them by number.");

}  // namespace kiln
