#include "core/util/zib_play_math_utils.h"

#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

int ZibPlayMathUtils::RandomIntRange(int n, int m) {
    if (n > m) throw RangeError("there is no number from {0} up to {1}", n, m);
    return static_cast<int>(s_Random.NextInt(n, int64_t{m} + 1));
}

void ZibPlayMathUtils::Describe(Class<ZibPlayMathUtils>& type) {
    type.Static("InitRandomSeed", &InitRandomSeed)
        .Static("RandomInt", &RandomInt)
        .Static("RandomIntRange", &RandomIntRange)
        .Static("RandomFloat", &RandomFloat);
}

KILN_CLASS(ZibPlayMathUtils);

}  // namespace zib
