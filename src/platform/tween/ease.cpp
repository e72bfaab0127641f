/*
 * Maps a share of time to a share of progress through ten basic curves, without keeping any state.
 * `Eased` settles the ends and the unknown values first, then splits the enumeration's number into
 * a family, which picks the curve from `kFamilies`, and a form, which says how to mirror it. This
 * arithmetic needs three consecutive values for each family, in the order in, out, in-out, and the
 * families in the same order as the table.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

#include "platform/base/enum.h"

namespace kiln {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The exponent is a template argument so that each power is a plain function that fits in the
// table.
template <int kExponent>
float Power(float t) {
    return std::pow(t, static_cast<float>(kExponent));
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

// Doubles with every tenth of the time and reaches 1 at 1. At 0 it is still 2 to the power of -10,
// about 0.001, so the exact 0 has to come from `Eased`.
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

// Needs `t` no greater than 1, or the root is taken of a negative number.
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

// The phase is counted from the end, so the cosine is 1 at `t` = 1 and the curve arrives exactly.
// `Expo` sets the height of the swings.
float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Negative until `t` is about 0.63, and lowest, near -0.1, at about 0.42.
float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall seen backwards: each bounce lasts half as long as the one before it.
float Bounce(float t) {
    constexpr float kWholeTime = 2.75f;  // The fall takes 1, the bounces 1, 1/2 and 1/4.
    // The added 1 starts the clock at the top of the first arch, as only its falling half is used.
    float time = (1 - t) * kWholeTime + 1;
    float halfWidth = 1;
    // Steps over whole arches until `time` lies within the current one. The lower limit stops at
    // the fourth arch, so rounding near `t` = 0 cannot step past it.
    for (; time > 2 * halfWidth && halfWidth > 0.125f; halfWidth /= 2) time -= 2 * halfWidth;
    // A parabola that is 0 at both ends of the arch and the square of `halfWidth` at its middle.
    // For `t` = 0.5 the time is 2.375, which leaves 0.375 in the arch of half width 0.5: 0.25 -
    // 0.015625 = 0.234375.
    return halfWidth * halfWidth - (time - halfWidth) * (time - halfWidth);
}

/// The "in" form of each family, in the order of the enumeration. The other two forms are mirrored from it.
constexpr float (*kFamilies[])(float) = {Sine, Power<2>, Power<3>, Power<4>, Power<5>,
                                         Expo, Circ,     Elastic,  Back,     Bounce};

}  // namespace

// The result can leave the range 0 to 1 on the way, as the elastic and back curves do.
float Eased(Ease ease, float t) {
    // Written as a negation so that a NaN also gives 0.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease < Ease::InSine || ease > Ease::InOutBounce) ease = Ease::OutQuad;
    // `OutCubic` is 9 and `InSine` is 2, so the index is 7: family 2, the cube, and form 1, out.
    // At `t` = 0.5 that gives 1 - 0.125 = 0.875.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        // Each half runs the curve at double speed and half height. For the square, 0.25 gives
        // 0.125 and 0.75 gives 0.875.
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

// Scripts hold the numbers, so a value put in the middle would change the meaning of those after
// it.
KILN_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
          InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
          InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);
KILN_ENUM_SUMMARY(Ease, "The easing curves of tweens; scripts pass them by number.",
                  "Unset: No ease chosen: the tween eases as with `OutQuad`.", "Linear: Even speed from start to end.",
                  "InSine: Starts slowly and gently speeds up.", "OutSine: Starts fast and gently slows to the end.",
                  "InOutSine: Gently speeds up to the middle and slows after it.",
                  "InQuad: Starts slowly and speeds up, as the square of the time.",
                  "OutQuad: Starts fast and slows to the end, as the square of the time; the default.",
                  "InOutQuad: Speeds up to the middle and slows after it, as squares.",
                  "InCubic: Starts slowly and speeds up, as the cube of the time.",
                  "OutCubic: Starts fast and slows to the end, as the cube of the time.",
                  "InOutCubic: Speeds up to the middle and slows after it, as cubes.",
                  "InQuart: Starts slowly and speeds up, as the fourth power of the time.",
                  "OutQuart: Starts fast and slows to the end, as the fourth power of the time.",
                  "InOutQuart: Speeds up to the middle and slows after it, as fourth powers.",
                  "InQuint: Starts slowly and speeds up, as the fifth power of the time.",
                  "OutQuint: Starts fast and slows to the end, as the fifth power of the time.",
                  "InOutQuint: Speeds up to the middle and slows after it, as fifth powers.",
                  "InExpo: Hardly moves at first, then rushes to the end, doubling its pace every tenth of the time.",
                  "OutExpo: Rushes off at the start and creeps to the end.",
                  "InOutExpo: Creeps at both ends and rushes through the middle.",
                  "InCirc: Speeds up along a quarter circle, most of the change coming near the end.",
                  "OutCirc: Slows along a quarter circle, most of the change coming near the start.",
                  "InOutCirc: Speeds up along a quarter circle to the middle and slows along another after it.",
                  "InElastic: Wobbles about the start in growing swings, then snaps to the end value.",
                  "OutElastic: Shoots past the end value and wobbles about it in shrinking swings.",
                  "InOutElastic: Wobbles away from the start in the first half and settles on the end in the second.",
                  "InBack: Pulls back a little behind the start before moving to the end.",
                  "OutBack: Overshoots the end value a little and comes back to it.",
                  "InOutBack: Pulls back at the start and overshoots at the end.",
                  "InBounce: Bounces on the start in growing bounces, then leaves it for the end.",
                  "OutBounce: Falls to the end value and bounces on it, each bounce half as long as the one before.",
                  "InOutBounce: Bounces away from the start in the first half and onto the end in the second.");

}  // namespace kiln
