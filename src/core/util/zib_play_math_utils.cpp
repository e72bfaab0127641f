/*
 * Draws random numbers for scripts from one static generator, so each draw moves on the sequence
 * that the others read, and a seed repeats its results only for the same calls in the same order.
 */
#include "core/util/zib_play_math_utils.h"

#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

int ZibPlayMathUtils::RandomIntRange(int n, int m) {
    if (n > m) throw RangeError("there is no number from {0} up to {1}", n, m);
    // The generator's upper bound is excluded, hence the + 1. It is added in 64 bits because `m`
    // may be 2147483647.
    return static_cast<int>(s_Random.NextInt(n, int64_t{m} + 1));
}

void ZibPlayMathUtils::Describe(Class<ZibPlayMathUtils>& type) {
    type.Summary("The scripts' own random numbers: the same seed gives the same sequence. Main thread only.")
        .Static("InitRandomSeed", &InitRandomSeed)
        .Doc("Starts the sequence again from that seed.", {"seed"})
        .Static("RandomInt", &RandomInt)
        .Doc("The next number, from 0 up to 2147483647.")
        .Static("RandomIntRange", &RandomIntRange)
        .Doc("Both ends included. Throws `RangeError` when `n` is above `m`.", {"n", "m"})
        .Static("RandomFloat", &RandomFloat)
        .Doc("The next number, from 0 to 1.");
}

KILN_CLASS(ZibPlayMathUtils);

}  // namespace zib
