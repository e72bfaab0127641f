/*
 * Turns up to four fields into one number: `Mode` decides which of them count, and `Evaluate` acts
 * on that answer at every reading. The mode is worked out afresh and stored nowhere, so a changed
 * field takes effect at the next reading. The rest describes the struct and its mode enum to the
 * reflection system.
 */
#include "platform/particles/min_max_curve.h"

#include "platform/reflect/class.h"

namespace kiln {

ParticleSystemCurveMode MinMaxCurve::Mode() const {
    using Mode = ParticleSystemCurveMode;
    // `curve` is asked first: with keys in it `otherConstant` is ignored, and without them
    // `otherCurve` is, even if that one has keys.
    if (curve.keys.empty()) return otherConstant ? Mode::TwoConstants : Mode::Constant;
    return otherCurve.keys.empty() ? Mode::Curve : Mode::TwoCurves;
}

float MinMaxCurve::LargestConstant() const {
    // The two constants may come in either order: 5 with 2 gives 5, as 2 with 5 does. A missing
    // second one counts as equal to the first.
    return curve.keys.empty() ? std::max(constant, otherConstant.value_or(constant)) : 0;
}

float MinMaxCurve::Evaluate(float time, Random& random) const {
    switch (Mode()) {
        case ParticleSystemCurveMode::Constant: return constant;
        // The dereference relies on `Mode`, which answers TwoConstants just when `otherConstant`
        // holds a value.
        case ParticleSystemCurveMode::TwoConstants: return random.NextFloat(constant, *otherConstant);
        case ParticleSystemCurveMode::Curve: return curve.Evaluate(time);
        // Both curves are read at the same `time`, and the pick falls between those two readings.
        case ParticleSystemCurveMode::TwoCurves:
            return random.NextFloat(curve.Evaluate(time), otherCurve.Evaluate(time));
    }
}

void MinMaxCurve::Describe(Class<MinMaxCurve>& type) {
    type.Summary(
            "A value that may vary by chance, over time, or both. Its mode follows from which of its fields are set.")
        .StoredField("constant", &MinMaxCurve::constant)
        .Doc("The value, or the lower of two; used when there is no curve.")
        .StoredField("otherConstant", &MinMaxCurve::otherConstant)
        .Doc("The upper of two values, between which each reading picks at random; nil for one value.")
        .StoredField("curve", &MinMaxCurve::curve)
        .Doc("The value over the life or the cycle, 0..1; without keys the constants count.")
        .StoredField("otherCurve", &MinMaxCurve::otherCurve)
        .Doc(
            "A second curve, between which and `curve` each reading picks at random; without keys only `curve` counts.")
        .Property("mode", &MinMaxCurve::Mode)
        .Doc("Which of the fields count, a `ParticleSystemCurveMode`, from which of them are set.");
}

KILN_CLASS(MinMaxCurve);
KILN_ENUM(ParticleSystemCurveMode, Constant, Curve, TwoCurves, TwoConstants);
KILN_ENUM_SUMMARY(
    ParticleSystemCurveMode, "How a particle system's value is given: a constant, a curve, or between two.",
    "Constant: One value, `constant`, when neither curve has keys and `otherConstant` is nil.",
    "Curve: The value of `curve` at the moment read, when only `curve` has keys.",
    "TwoCurves: A value picked at random between `curve` and `otherCurve` at the moment read, when both have keys.",
    "TwoConstants: A value picked at random between `constant` and `otherConstant`, anew at each reading.");

}  // namespace kiln
