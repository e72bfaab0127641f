/*
 * Animates the number on a text component in two ways: a count from one value to another, and a
 * run of random values for a set time. Play stores a count and enables the component; OnUpdate
 * then advances the time, draws the interpolated value and, at the end, draws the target, disables
 * the component and calls back. Drawing goes through SetText, which either shortens the number or
 * applies the format. The random numbers need no enabling: they are drawn while the time used is
 * below the duration.
 */
#include "widgets/text/number_effects.h"

#include <cmath>
#include <cstdlib>

#include "platform/base/clock.h"
#include "platform/base/math/random.h"
#include "platform/reflect/class.h"
#include "platform/toolkit/graphics/text.h"

namespace zib::Pelquin::UI {
namespace {

using kiln::Format;

constexpr int64_t kShrinkFrom = 1000;
constexpr int64_t kThousands = 10'000;
constexpr int64_t kMillions = 1'000'000;
// Exactly this magnitude still reads 999.9M; one more gives the form with a plus.
constexpr int64_t kMost = 999'900'000;
// Single precision, as the values have always been shown: 99,999,999 is "100.0M".
constexpr float kTenthsOfMillions = 100'000;
constexpr float kTenthsOfThousands = 100;
constexpr float kTenth = 10;

// `unit` is a tenth of the shown unit, so the floor cuts after one decimal and F1 cannot round up
// later: 12,399 over 100 is 123.99, floored to 123, then 12.3. Likewise 999,999 gives 999.9K, not
// 1000.0K.
float Tenths(int64_t magnitude, float unit) {
    return std::floor(static_cast<float>(magnitude) / unit) / kTenth;
}

}  // namespace

void UGUINumJump::OnWake() {
    textLabel = GetComponent<kiln::Text>();
}

void UGUINumJump::Play(int32_t startNum, int32_t endNum, float duration, std::string formatStr, kiln::Function onfinish,
                       bool needShrink) {
    // Has to come before the assignments below, which it would wipe. It also turns
    // `ignoreTimeScale` off, so a caller that wants unscaled time sets it after Play.
    Reset();
    SetEnabled(true);
    this->startNum = startNum;
    this->endNum = endNum;
    this->duration = duration;
    this->formatStr = std::move(formatStr);
    // Decided once, from the target: a count from 0 to 5000 may shorten throughout, one from 5000
    // to 10 uses the format all the way. Widening to 64 bits gives the least int32_t a magnitude
    // that fits.
    this->needShrink = needShrink && std::abs(int64_t{endNum}) >= kShrinkFrom;
    onFinish = std::move(onfinish);
}

// Leaves the format, the shortening and the callback alone; OnUpdate relies on that, as it resets
// before it takes `onFinish`.
void UGUINumJump::Reset() {
    startNum = 0;
    endNum = 0;
    duration = 0;
    elapseTime = 0;
    ignoreTimeScale = false;
}

void UGUINumJump::OnUpdate() {
    elapseTime += ignoreTimeScale ? kiln::Time::UnscaledDelta() : kiln::Time::Delta();
    // A duration of 0 or less fails this on the first update, so the count goes straight to its
    // target.
    if (elapseTime >= 0 && elapseTime < duration) {
        const float shown = std::lerp(static_cast<float>(startNum), static_cast<float>(endNum), elapseTime / duration);
        return SetText(kiln::Truncate<int32_t>(shown));
    }
    // Drawn from the integer, because the float used above cannot hold every int32_t beyond
    // 16,777,216. It must precede Reset, which zeroes `endNum`.
    SetText(endNum);
    SetEnabled(false);
    Reset();
    // Taken first, because the callback may start the next count and set a new one.
    if (const kiln::Function finished = std::exchange(onFinish, {})) finished.Call(true);
}

void UGUINumJump::SetText(int32_t num) {
    if (!textLabel) return;
    if (needShrink) return textLabel->SetText(OptimizeNumber(num));
    textLabel->SetText(formatStr.empty() ? kiln::ToText(num) : Format(formatStr, num));
}

std::string UGUINumJump::OptimizeNumber(int32_t num) {
    if (LuaOptimizeNumber) return LuaOptimizeNumber.Call(num).ToString();
    const int64_t magnitude = std::abs(int64_t{num});
    // Kept apart so that the floor in Tenths works on the magnitude: -12,399 reads -12.3K, where
    // flooring the negative would give -12.4K.
    const std::string_view sign = num < 0 ? "-" : "";
    if (magnitude > kMost) return Format("{0}999.9M+", sign);
    if (magnitude >= kMillions) return Format("{0}{1:F1}M", sign, Tenths(magnitude, kTenthsOfMillions));
    if (magnitude >= kThousands) return Format("{0}{1:F1}K", sign, Tenths(magnitude, kTenthsOfThousands));
    // D3 pads the remainder: 1005 splits into 1 and 5 and reads 1,005.
    if (magnitude >= kShrinkFrom)
        return Format("{0}{1},{2:D3}", sign, magnitude / kShrinkFrom, magnitude % kShrinkFrom);
    return kiln::ToText(num);
}

void UGUIRandomNum::OnStart() {
    textComp = GetComponent<kiln::Text>();
}

// Touches no text, so it may be called before OnStart has found one. Calling it again starts the
// time over.
void UGUIRandomNum::RandomNum(float duration, int32_t min, int32_t max) {
    MinNum = min;
    MaxNum = max;
    Duration = duration;
    useDuration = 0;
}

void UGUIRandomNum::StopRandom() {
    Duration = 0;
    useDuration = 0;
}

void UGUIRandomNum::OnUpdate() {
    // StopRandom leaves both times at 0, which fails this test and keeps the last number on the
    // text.
    if (!textComp || !(useDuration < Duration)) return;
    useDuration += kiln::Time::Delta();
    textComp->SetText(kiln::ToText(kiln::Random::Shared().NextInt(MinNum, MaxNum)));
}

void UGUINumJump::Describe(kiln::Class<UGUINumJump>& type) {
    using Self = UGUINumJump;
    type.Summary(
            "Counts a number up or down on the text on its object, and can shorten large values with K and M. It is "
            "enabled while it counts.")
        .Field("startNum", &Self::startNum)
        .Doc("The number the count starts from.")
        .Field("endNum", &Self::endNum)
        .Doc("The number the count ends at.")
        .Field("duration", &Self::duration)
        .Doc("The count's length, in seconds.")
        .Field("elapseTime", &Self::elapseTime)
        .Doc("Seconds of the count gone by.")
        .StoredField("ignoreTimeScale", &Self::ignoreTimeScale)
        .Doc("Counts in unscaled time, so that a paused game still counts.")
        .Field("formatStr", &Self::formatStr)
        .Doc("A composite format such as \"{0:N0} coins\"; empty shows the bare number.")
        .Field("needShrink", &Self::needShrink)
        .Doc("Shortens the number with K and M (`OptimizeNumber`) rather than formatting it.")
        .Field("onFinish", &Self::onFinish)
        .Doc("Called with true when the count ends; nil calls nothing.")
        .Field("textLabel", &Self::textLabel)
        .Doc("The text on the object, found when it wakes.")
        .StaticField("LuaOptimizeNumber", &LuaOptimizeNumber)
        .Doc("Set by the scripts to shorten numbers their own way.")
        .Method("Play", &Self::Play)
        .Doc(
            "Counts from one number to the other over `duration` seconds, then calls `onfinish(true)`. `formatStr` is "
            "a composite format such as \"{0:N0} coins\"; shortening, asked for with `needShrink`, is only for "
            "magnitudes of 1000 or more. Replaces a count under way, whose callback is dropped.",
            {"startNum", "endNum", "duration", "formatStr", "onfinish", "needShrink"})
        .Method("Reset", &Self::Reset)
        .Doc("Forgets the count: both numbers, the duration and the time gone by go back to 0.")
        .Method("SetText", &Self::SetText)
        .Doc("Shows the number on the text, shortened or formatted as the count would.", {"num"})
        .Static("OptimizeNumber", &Self::OptimizeNumber)
        .Doc("\"1,234\", \"12.3K\", \"1.0M\", \"999.9M+\", or what `LuaOptimizeNumber` makes of it.", {"num"});
}

void UGUIRandomNum::Describe(kiln::Class<UGUIRandomNum>& type) {
    using Self = UGUIRandomNum;
    type.Summary("Shows random numbers on the text on its object for a while.")
        .StoredField("MinNum", &Self::MinNum)
        .Doc("The least number shown.")
        .StoredField("MaxNum", &Self::MaxNum)
        .Doc("The bound the numbers stay below.")
        .Field("Duration", &Self::Duration)
        .Doc("Seconds of numbers to show; 0 stops.")
        .Field("useDuration", &Self::useDuration)
        .Doc("Seconds shown so far.")
        .Field("textComp", &Self::textComp)
        .Doc("The text on the object, found when it starts.")
        .Method("RandomNum", &Self::RandomNum)
        .Doc("Shows a new random number each frame for the seconds, from `min` up to, but without, `max`.",
             {"duration", "min", "max"})
        .Method("StopRandom", &Self::StopRandom)
        .Doc("Stops the numbers, leaving the last one shown.");
}

KILN_CLASS(UGUINumJump, kiln::Behaviour);
KILN_CLASS(UGUIRandomNum, kiln::Behaviour);

}  // namespace zib::Pelquin::UI
