#pragma once

#include "platform/base/math/random.h"
#include "platform/reflect/fwd.h"

namespace zib {

/// The scripts' own random numbers: the same seed gives the same sequence. Main thread only.
class ZibPlayMathUtils {
public:
    static void Describe(kiln::Class<ZibPlayMathUtils>& type);

    static void InitRandomSeed(int seed) { s_Random = kiln::Random(seed); }
    static int RandomInt() { return static_cast<int>(s_Random.NextInt(0, INT32_MAX)); }
    /// Both ends included. Throws `RangeError` when `n` is above `m`.
    static int RandomIntRange(int n, int m);
    /// 0 to 1.
    static float RandomFloat() { return s_Random.NextFloat(); }

private:
    static inline kiln::Random s_Random;
};

}  // namespace zib
