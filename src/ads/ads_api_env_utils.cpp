/*
 * Picks the pair of origins for an environment number, hands both to the Java ad SDK, and then
 * gives the analytics manager the tag to upload under. The origins are read from their settings at
 * each call and not kept.
 */
#include "ads/ads_api_env_utils.h"

#include <array>
#include <string>

#include "core/log/debugger.h"
#include "platform/device/settings.h"
#include "platform/java/java_object.h"

namespace zib::QXAdvertise {
namespace {

using namespace kiln;

// The place of a pair in kOrigins is its AdsApiEnv number, so the rows have to stay in the order
// Qa1, Release, Preview, Test.
struct Origins {
    Setting<std::string> base;
    Setting<std::string> segment;
};

// Deployment configuration of the SDK's services, by environment value.
const std::array<Origins, 4> kOrigins{{
    {Setting<std::string>("ads.apiUrl.qa1", "", "the ad service's API in the qa1 environment"),
     Setting<std::string>("ads.segmentUrl.qa1", "", "the ad service's audience segments in the qa1 environment")},
    {Setting<std::string>("ads.apiUrl.release", "", "the ad service's API in the release environment"),
     Setting<std::string>("ads.segmentUrl.release", "",
                          "the ad service's audience segments in the release environment")},
    {Setting<std::string>("ads.apiUrl.preview", "", "the ad service's API in the preview environment"),
     Setting<std::string>("ads.segmentUrl.preview", "",
                          "the ad service's audience segments in the preview environment")},
    {Setting<std::string>("ads.apiUrl.test", "", "the ad service's API in the test environment"),
     Setting<std::string>("ads.segmentUrl.test", "", "the ad service's audience segments in the test environment")},
}};

}  // namespace

void AdsApiEnvUtils::SetApiEnv(int32_t apiEnv) {
    // The range check guards the array index: -1 or 7 is not known and takes row 1, Release.
    const bool known = apiEnv >= 0 && apiEnv < static_cast<int32_t>(kOrigins.size());
    const Origins& origins = kOrigins[known ? apiEnv : static_cast<int32_t>(AdsApiEnv::Release)];
    const std::string base = origins.base.Get();
    const std::string segment = origins.segment.Get();
    Debugger::Log("url = " + base);
    // The log calls the segment origin storeUrl.
    Debugger::Log("storeUrl = " + segment);
    const JavaClass apiUrl("com.hovarin.ad.net.ApiUrl");
    apiUrl.CallStatic("setBaseUrl", base);
    apiUrl.CallStatic("setSegmentUrl", segment);
    // This compares the number as passed and not the row chosen above: 7 uses the release origins
    // but gets testsdk.adsdk, and 1 alone gets sdk.adsdk.
    const std::string tag = apiEnv == static_cast<int32_t>(AdsApiEnv::Release) ? "sdk.adsdk" : "testsdk.adsdk";
    Debugger::Log("切换广告的BI环境：" + tag);
    JavaClass("com.hovarin.common.bi.ZephCommonBIManager").CallStatic("addTagUploadAction", "hovarin_ads_sdk", tag);
}

}  // namespace zib::QXAdvertise
