#pragma once

#include <cstdint>

namespace zib::QXAdvertise {

/// Points the ad SDK at one of its server environments, before its init. The origins are settings
/// ("ads.apiUrl.<env>" and "ads.segmentUrl.<env>", env one of qa1, release, preview, test); none is built in.
class AdsApiEnvUtils {
public:
    enum class AdsApiEnv : int32_t { Qa1 = 0, Release = 1, Preview = 2, Test = 3 };

    /// A value outside the environments gets the production origins, filed under the test analytics tag.
    static void SetApiEnv(int32_t apiEnv);
};

}  // namespace zib::QXAdvertise
