#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/callback.h"
#include "platform/base/ordered_map.h"
#include "platform/reflect/value.h"
#include "sdk/android/bridge_records.h"
#include "sdk/common/results.h"
#include "sdk/common/sdk_options.h"

namespace zib::sdk {

/// The platform-neutral face of the platform SDK, for the script facades, the analytics forwarder and the advertising
/// bridge. On Android each operation is a call of the SDK's Java manager; what the SDK answers later arrives through
/// a proxy on a Java thread. Operations that only mean something on iOS do nothing here.
///
/// Most of the SDK's operations differ only in data and are rows of the script facade's operation table; this class
/// holds the ones with logic of their own, and those that other parts of the client call from C++.
class ZEPHSDKAPI {
public:
    static constexpr char SdkVersion[] = "1.21.0.1";

    /// Made on first use, which also makes the main-thread dispatcher. Main thread.
    static ZEPHSDKAPI& Instance();

    ZEPHSDKAPI(const ZEPHSDKAPI&) = delete;

    // Start-up.
    void InitZephSdk(const Text& gameId, const Text& gameKey, StatusAction action);
    void IsZephSdkDebug(bool debug);
    void OnKilnApplicationQuit();

    // Account and payment.
    void SetPaymentListener(StatusAction action);
    /// An empty game product id goes down as the empty text.
    void Pay(const Text& goodsId, const Text& serverId, const Text& extInfo, const Text& gameProductId);
    void RestoreOrder();

    // Analytics, queued on the bridge's worker in call order.
    /// A null or empty table sends the empty text.
    void LogGameBI(const std::string& logType, const kiln::Table& data, bool forceUpload = false);
    void LogGameJsonBI(const std::string& logType, const Text& jsonStr, bool forceUpload);
    /// At once, on the caller's thread; it may overtake queued events.
    void LogGameBISnyc(const std::string& logType, const kiln::Table& data);
    /// The SDK's own event, at once: the fields with the SDK's facts nested under "add_zeph_sdk_info". With neither,
    /// the text is the JSON null literal.
    void LogSdkBI(const std::string& logType, const kiln::Table& data, const kiln::Table& sdkInfo);
    void AddBICommonParam(const Text& key, const Text& value);
    /// Text keys with text values; nothing for a null table.
    void AddBICommonParam(const kiln::OrderedMap<std::string, std::string>* param);
    void InitAppsFlyer(const Text& devKey, const Text& appId);

    // Links, files and device facts.
    /// Opens it synchronously; the action, when there is one, has the outcome before this returns.
    void OpenSchemeUrl(const Text& url, const BoolAction& action);
    /// The action runs on the main thread, with the upload's JSON record.
    void UploadFile(const std::string& fileData, int32_t fileType, JsonAction action);
    /// Answers before it returns, on the caller's thread: "ageState", "ageRating", "admobLawRegion".
    void GetAgeInfoAndAdMobLawRegion(const StatusAction& action);
    /// A `ZephPermissionStatus`.
    int32_t CheckPermissionStatus(ZephPermission permission);
    /// The action has whether it was granted, on the thread that delivers the answer.
    void RequestPermission(ZephPermission permission, BoolAction action);
    void SetLanguage(SDKLanguage language);
    bool IsAndroidHapticFeedbackSupport(AndroidHapticFeedbackType type);
    void AndroidHapticFeedback(AndroidHapticFeedbackType type);
    /// A network traffic counter; 0 for a scope or a type outside `ZephFlowInfo`.
    int64_t GetNetworkFlowBytes(ZephFlowInfo::FlowScope scope, ZephFlowInfo::FlowType type);
    /// The word lists arrive through the callback, on the SDK's thread.
    void InitWordFilter(kiln::Callback<void(int32_t dataType, int32_t operationType, const Text&)> action);
    /// 0 on Android; the script facade answers 1.
    int32_t CheckTrackingStatus() const { return 0; }

private:
    ZEPHSDKAPI() = default;
};

/// The entry of the SDK's own analytics, for the parts of the bridge that report to the SDK's makers.
struct ZephSdkPrivateApi {
    static void LogSdkInternalBI(const std::string& logType, const kiln::Table& data, const kiln::Table& sdkInfo) {
        ZEPHSDKAPI::Instance().LogSdkBI(logType, data, sdkInfo);
    }
};

}  // namespace zib::sdk
