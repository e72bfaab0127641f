#include "sdk/facade/zephsdk_api.h"

#include "platform/base/format.h"
#include "platform/reflect/json.h"
#include "sdk/android/android_class_name.h"
#include "sdk/android/beans.h"
#include "sdk/android/bridge_records.h"
#include "sdk/android/proxies.h"
#include "sdk/android/zeph_android_sdk.h"
#include "sdk/common/zeph_debug.h"
#include "sdk/common/zeph_sdk_dispatcher.h"

namespace zib::sdk {
namespace {

using namespace kiln;
namespace Names = AndroidClassName;

constexpr char kPaymentParams[] = "com.hovarin.kvsdk.bean.PaymentParams";

ZephAndroidSDK& Bridge() {
    return ZephAndroidSDK::GetInstance();
}

/// The analytics event's body as the SDK takes it: the empty text for no fields at all.
std::string BodyOf(const Table& data) {
    return data && !data.Entries().empty() ? ToJson(Value(data)) : std::string();
}

/// Sends on the bridge's worker, after what was queued before.
void Queue(std::string method, std::string logType, std::string json, bool forceUpload) {
    Bridge().GetAsyncThreadTask().AsyncRun(
        [method = std::move(method), logType = std::move(logType), json = std::move(json),
         forceUpload](const utils::Dictionary*) { Bridge().Manager().Call(method, logType, json, forceUpload); },
        nullptr);
}

AndroidPermission PermissionOf(ZephPermission permission) {
    std::optional<AndroidPermission> bean = AndroidPermission::GetPermissionBean(permission);
    if (!bean) throw ArgumentError("{0} is not a permission of the SDK", static_cast<int32_t>(permission));
    return *std::move(bean);
}

}  // namespace

ZEPHSDKAPI& ZEPHSDKAPI::Instance() {
    static ZEPHSDKAPI* instance = nullptr;
    if (!instance) {
        instance = new ZEPHSDKAPI();
        ZephSdkDispatcher::InitDispatcher();
    }
    return *instance;
}

void ZEPHSDKAPI::InitZephSdk(const Text& gameId, const Text& gameKey, StatusAction action) {
    Bridge().Manager().Call("init", Bridge().Activity(), gameId, gameKey, proxy::SdkInitCallback(std::move(action)));
}

void ZEPHSDKAPI::IsZephSdkDebug(bool debug) {
    Bridge().Manager().Call("setDebugMode", debug);
}

void ZEPHSDKAPI::OnKilnApplicationQuit() {
    Bridge().OnKilnApplicationQuit();
}

void ZEPHSDKAPI::SetPaymentListener(StatusAction action) {
    ZephAndroidSDK& bridge = Bridge();
    bridge._payAction.Set(action);
    bridge.Manager().Call("setRestoreOrderCallback", proxy::SdkPaymentCallback(std::move(action), true, Text()));
}

void ZEPHSDKAPI::Pay(const Text& goodsId, const Text& serverId, const Text& extInfo, const Text& gameProductId) {
    // The SDK's builder is filled in its own order, which is not the operation's.
    const JavaObject builder = JavaClass(kPaymentParams).CallStatic<JavaObject>("newBuilder");
    builder.Call<JavaObject>("setGoodsId", goodsId);
    builder.Call<JavaObject>("setExtInfo", extInfo);
    builder.Call<JavaObject>("setServerId", serverId);
    builder.Call<JavaObject>("setGameProductId", gameProductId.value_or(""));
    const JavaObject params = builder.Call<JavaObject>("build");
    ZephAndroidSDK& bridge = Bridge();
    bridge.Manager().Call("pay", params, proxy::SdkPaymentCallback(bridge._payAction.Get(), false, extInfo));
}

void ZEPHSDKAPI::RestoreOrder() {
    Bridge().Manager().Call("checkAndRestoreUnfinishedOrder");
}

void ZEPHSDKAPI::LogGameBI(const std::string& logType, const Table& data, bool forceUpload) {
    Queue("logGameBIOld", logType, BodyOf(data), forceUpload);
}

void ZEPHSDKAPI::LogGameJsonBI(const std::string& logType, const Text& jsonStr, bool forceUpload) {
    Queue("logGameBI", logType, jsonStr.value_or(""), forceUpload);
}

void ZEPHSDKAPI::LogGameBISnyc(const std::string& logType, const Table& data) {
    Bridge().Manager().Call("logGameBIOld", logType, BodyOf(data), false);
}

void ZEPHSDKAPI::LogSdkBI(const std::string& logType, const Table& data, const Table& sdkInfo) {
    const bool hasData = data && !data.Entries().empty();
    const bool hasInfo = sdkInfo && !sdkInfo.Entries().empty();
    Table merged;
    if (hasData) {
        merged = Table::NewMap();
        for (const TableEntry& entry : data.Entries()) merged.Set(entry.key, entry.value);
    }
    if (hasInfo) {
        if (!merged) merged = Table::NewMap();
        merged.Set("add_zeph_sdk_info", sdkInfo);
    }
    const std::string json = merged ? ToJson(Value(merged)) : "null";
    ZephDebug::Log("JSON = " + json);
    Bridge().Manager().Call("logSdkBI", logType, json, false);
}

void ZEPHSDKAPI::AddBICommonParam(const Text& key, const Text& value) {
    Bridge().Manager().Call("addBICommonParam", key, value);
}

void ZEPHSDKAPI::AddBICommonParam(const OrderedMap<std::string, std::string>* param) {
    if (!param) return;
    const JavaObject map = JavaClass("java.util.HashMap").New();
    for (const auto& [key, value] : *param) map.Call<JavaObject>("put", key, value);
    Bridge().Manager().Call("addBICommonParam", map);
}

void ZEPHSDKAPI::InitAppsFlyer(const Text& devKey, const Text&) {
    // The app id only means something to the iOS SDK.
    Bridge().Manager().Call("initAppsFlyer", Bridge().Activity(), devKey);
}

void ZEPHSDKAPI::OpenSchemeUrl(const Text& url, const BoolAction& action) {
    const bool opened = Bridge().Manager().Call<bool>("openSchemeUrl", Bridge().Activity(), url);
    if (action) action(opened);
}

void ZEPHSDKAPI::UploadFile(const std::string& fileData, int32_t fileType, JsonAction action) {
    Bridge().Manager().Call("uploadFile", JavaBytes{fileData}, ZephCommonTool::GetFileContentType(fileType),
                            ZephCommonTool::GetFilePattern(fileType), proxy::OnUploadFileCallback(std::move(action)));
}

void ZEPHSDKAPI::GetAgeInfoAndAdMobLawRegion(const StatusAction& action) {
    ZephAndroidSDK& bridge = Bridge();
    CheckAgeGateResult result;
    result.AgeGateInfo = AgeGateItem::FromJava(bridge.Manager().Call<JavaObject>("getUserAgeInfo"));
    result.AdMobLawRegion = CheckAgeGateResult::AdMobLawRegionOf(bridge.GetLawRegion());
    ZephDebug::Log(
        Format("ageRating = {0}, type = {1}", result.AgeGateInfo.AgeRating.value_or(""), result.AgeGateInfo.AgeType));
    if (action) action(result.ToDic());
}

int64_t ZEPHSDKAPI::GetNetworkFlowBytes(ZephFlowInfo::FlowScope scope, ZephFlowInfo::FlowType type) {
    using Scope = ZephFlowInfo::FlowScope;
    using Type = ZephFlowInfo::FlowType;
    const bool receive = type == Type::Receive;
    if (!receive && type != Type::Transmit) return 0;
    const char* method = nullptr;
    if (scope == Scope::Total) method = receive ? "getTotalReceiveBytes" : "getTotalTransmitBytes";
    if (scope == Scope::CurrentApp) method = receive ? "getCurrentAppReceiveBytes" : "getCurrentAppTransmitBytes";
    return method ? Bridge().TrafficStats().CallStatic<int64_t>(method) : 0;
}

void ZEPHSDKAPI::InitWordFilter(Callback<void(int32_t, int32_t, const Text&)> action) {
    Bridge().Manager().Call("initWordFilter", Bridge().Activity(), proxy::OnWordFilterCallback(std::move(action)));
}

int32_t ZEPHSDKAPI::CheckPermissionStatus(ZephPermission permission) {
    ZephAndroidSDK& bridge = Bridge();
    const std::optional<AndroidPermission> bean = AndroidPermission::GetPermissionBean(permission);
    if (bean && bean->IsSystemSettingPermission()) {
        bridge.InitSystemSettingTools();
        const bool granted =
            bridge.SystemSettingTools()->CallStatic<bool>("hasPermissionGrant", bridge.Activity(), bean->PermissionStr);
        return granted ? ZephPermissionStatus::PermissionGranted : ZephPermissionStatus::PermissionDenied;
    }
    bridge.InitPermissionManager();
    if (!bean) return ZephPermissionStatus::PermissionGranted;
    return bridge.PermissionManager().Call<int32_t>("checkPermissionStatus", bridge.Activity(), bean->PermissionStr);
}

void ZEPHSDKAPI::RequestPermission(ZephPermission permission, BoolAction action) {
    const AndroidPermission bean = PermissionOf(permission);
    ZephAndroidSDK& bridge = Bridge();
    bridge.InitPermissionManager();
    bridge.PermissionManager().Call("requestPermissions", bridge.Activity(), bean.RequestCode,
                                    std::vector<std::string>{bean.PermissionStr},
                                    proxy::OnRequestPermissionCallback(std::move(action)));
}

void ZEPHSDKAPI::SetLanguage(SDKLanguage language) {
    const JavaObject java = JavaClass(Names::GameLanguage).CallStatic<JavaObject>("getLanguage", language);
    Bridge().Manager().Call("setLanguage", Bridge().Activity(), java);
}

bool ZEPHSDKAPI::IsAndroidHapticFeedbackSupport(AndroidHapticFeedbackType type) {
    return Bridge().Manager().Call<bool>("isHapticSupport", type);
}

void ZEPHSDKAPI::AndroidHapticFeedback(AndroidHapticFeedbackType type) {
    Bridge().Manager().Call<bool>("hapticFeedback", Bridge().Activity(), type);
}

}  // namespace zib::sdk
