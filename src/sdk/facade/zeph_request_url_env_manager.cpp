#include "sdk/facade/zeph_request_url_env_manager.h"

#include <array>
#include <string>

#include "platform/java/java_object.h"
#include "platform/reflect/class.h"
#include "sdk/android/proxies.h"
#include "sdk/android/zeph_android_sdk.h"
#include "sdk/common/zeph_debug.h"
#include "sdk/facade/zephsdk_api.h"

namespace zib::sdk {

using ApiEnv = ZephRequestUrlEnvManager::ApiEnv;

namespace {

using namespace kiln;

/// The analytics upload action of each SDK module, by its tag, in the order the SDK is told them: the test servers'
/// and the release servers'.
struct UploadTag {
    const char* tag;
    const char* testAction;
    const char* releaseAction;
};
constexpr std::array<UploadTag, 6> kUploadTags{{{"sdk", "testsdk.zephsdk", "sdk.zephsdk"},
                                                {"webview", "testsdk.webview", "sdk.webview"},
                                                {"push_sdk", "testsdk.push", "sdk.push"},
                                                {"cross_promotion_sdk", "testsdk.crosspromotion", "sdk.crosspromotion"},
                                                {"hovarin_ads_sdk", "testsdk.adsdk", "sdk.adsdk"},
                                                {"anr", "testsdk.anr", "sdk.anr"}}};

const char* NameOf(ApiEnv env) {
    switch (env) {
        case ApiEnv::TEST: return "TEST";
        case ApiEnv::PREVIEW: return "PREVIEW";
        case ApiEnv::RELEASE: return "RELEASE";
    }
    throw ArgumentError("{0} is not a request environment", static_cast<int32_t>(env));
}

}  // namespace

ZephRequestUrlEnvManager& ZephRequestUrlEnvManager::Instance() {
    static ZephRequestUrlEnvManager instance;
    return instance;
}

void ZephRequestUrlEnvManager::SetRequestUrlEnv(ApiEnv env) {
    const std::string name = NameOf(env);
    ZEPHSDKAPI::Instance().IsZephSdkDebug(true);
    const JavaObject& activity = ZephAndroidSDK::GetInstance().Activity();
    JavaClass("com.hovarin.common.env.EnvManager").CallStatic("setEnvString", activity, name, false);
    const bool release = env == ApiEnv::RELEASE;
    const JavaClass analytics("com.hovarin.common.bi.ZephCommonBIManager");
    for (const UploadTag& upload : kUploadTags) {
        analytics.CallStatic("addTagUploadAction", upload.tag, release ? upload.releaseAction : upload.testAction);
    }
    const std::string notice = "设置了请求环境：" + name;
    ToastUtils::Init(activity);
    ToastUtils::ShowToast(notice);
    ZephDebug::Log(notice);
}

void ZephRequestUrlEnvManager::Describe(Class<ZephRequestUrlEnvManager>& type) {
    type.Summary("Chooses which of the SDK's servers its requests go to. The choice holds for the rest of the process.")
        .StaticProperty("Instance", &Instance)
        .Doc("Made on first use. Main thread.")
        .Method("SetRequestUrlEnv", &ZephRequestUrlEnvManager::SetRequestUrlEnv)
        .Doc("Also turns the SDK's debug mode on, and tells the tester with a toast.", {"env"});
}
KILN_CLASS(ZephRequestUrlEnvManager);
KILN_ENUM(ApiEnv, TEST, PREVIEW, RELEASE);
KILN_ENUM_SUMMARY(ApiEnv, "The SDK's server environments: test, preview and release.",
                  "TEST: The test servers; the SDK's analytics go to the test tags.",
                  "PREVIEW: The preview servers, which a non-publishing build chooses for a preview game id; analytics "
                  "to the test tags.",
                  "RELEASE: The live servers and the live analytics tags.");

}  // namespace zib::sdk
