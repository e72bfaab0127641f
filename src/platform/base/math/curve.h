#pragma once

#include <vector>

namespace kiln {

/// A point of a `Curve`. Tangents are slopes; an infinite one makes a step. A weight is the share of the neighbouring
/// segment over which its tangent pulls.
struct Keyframe {
    static constexpr float kEvenWeight = 1.0f / 3;

    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    float inWeight = kEvenWeight;
    float outWeight = kEvenWeight;
};

/// A value over time, through keys in order of time. Before the first key and after the last it holds their values.
struct Curve {
    std::vector<Keyframe> keys;

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 without keys.
    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    /// Inserts the key in its place.
    void AddKey(const Keyframe& key);
    void Sort();
};

}  // namespace kiln
