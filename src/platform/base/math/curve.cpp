/*
 * Evaluates keyed curves whose segments are cubic Beziers in both time and value. Evaluate finds
 * the two keys around a time, solves the time curve for its parameter and feeds that to the value
 * curve. The search relies on keys in order of time, which AddKey keeps and Sort restores.
 */
#include "platform/base/math/curve.h"

#include <algorithm>

#include "platform/base/math/math.h"

namespace kiln {
namespace {

float Bezier(float p0, float p1, float p2, float p3, float t) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

/// The Bezier parameter at which a segment has used the share `x` of its time.
float ParameterAt(float x, float outWeight, float inWeight) {
    // With both weights at a third, the time curve is the identity, so no search is needed.
    if (outWeight == Keyframe::kEvenWeight && inWeight == Keyframe::kEvenWeight) return x;
    constexpr int kHalvings = 24;
    float low = 0;
    float high = 1;
    for (int i = 0; i < kHalvings; ++i) {
        // For weights in 0..1 the time curve never runs backwards, so halving closes in on the
        // crossing.
        const float middle = (low + high) / 2;
        (Bezier(0, outWeight, 1 - inWeight, 1, middle) < x ? low : high) = middle;
    }
    return (low + high) / 2;
}

}  // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = DivideOrZero(endValue - startValue, endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later, so a time on a key starts from that key and the span
    // below is positive.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    const Keyframe& from = *std::prev(next);
    if (next == keys.end() || std::isinf(from.outTangent) || std::isinf(next->inTangent)) return from.value;

    const float span = next->time - from.time;
    const float outWeight = Clamp01(from.outWeight);
    const float inWeight = Clamp01(next->inWeight);
    const float t = ParameterAt(InverseLerp(from.time, next->time, time), outWeight, inWeight);
    // Linear(0, 0, 2, 6) has slope 3 and inner values 2 and 4, so time 1 gives 3.
    return Bezier(from.value, from.value + from.outTangent * outWeight * span,
                  next->value - next->inTangent * inWeight * span, next->value, t);
}

void Curve::AddKey(const Keyframe& key) {
    keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Keyframe::time), key);
}

void Curve::Sort() {
    std::ranges::stable_sort(keys, {}, &Keyframe::time);
}

}  // namespace kiln
