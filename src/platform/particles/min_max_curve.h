#pragma once

#include <optional>

#include "platform/base/math/curve.h"
#include "platform/base/math/random.h"
#include "platform/reflect/fwd.h"

namespace kiln {

enum class ParticleSystemCurveMode { Constant, Curve, TwoCurves, TwoConstants };

/// A value that may vary by chance, over time, or both. Its mode follows from which of its fields are set.
struct MinMaxCurve {
    static void Describe(Class<MinMaxCurve>& type);

    ParticleSystemCurveMode Mode() const;
    /// The constant, or the larger of the two; 0 in the curve modes.
    float LargestConstant() const;
    /// `time` is in 0..1.
    float Evaluate(float time, Random& random) const;

    float constant = 0;
    std::optional<float> otherConstant;
    Curve curve;
    Curve otherCurve;
};

}  // namespace kiln
