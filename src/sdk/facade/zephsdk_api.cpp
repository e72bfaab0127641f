#include "sdk/facade/zephsdk_api.h"

#include <charconv>

#include "core/log/debugger.h"
#include "platform/reflect/json.h"
#include "sdk/android/android_class_utils.h"
#include "sdk/common/zeph_sdk_dispatcher.h"
#include "sdk/facade/sdk_calls.h"
#include "sdk/filter/trie_filter.h"

// Creation, start-up, the word filter, the account, payment and analytics. The other families are in
// zephsdk_api_services.cpp.

namespace zib::sdk {
namespace {

using namespace kiln;
using namespace calls;
using utils::AndroidClassUtils;

constexpr char kGuestIdCompatible[] = "com.hovarin.kvsdk.compatible.GuestIdCompatible";

/// What saved-games operations answer on Android, where the SDK has none.
constexpr int32_t kSaveGamesFail = static_cast<int32_t>(ErrorCode::ErrorSaveGamesFail);

/// The analytics event's body as the SDK takes it: the empty text for no fields at all.
std::string BodyOf(const Table& data) {
    return data && !data.Entries().empty() ? ToJson(Value(data)) : std::string();
}

/// Sends on the bridge's worker, after what was queued before. A null text stays null: the SDK tells it from "".
void Queue(std::string method, Text logType, Text json, bool forceUpload) {
    ZephAndroidSDK::GetAsyncThreadTask().AsyncRun(
        [method = std::move(method), logType = std::move(logType), json = std::move(json),
         forceUpload](const utils::Dictionary*) { Sdk(method, logType, json, forceUpload); },
        nullptr);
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

// Start-up and housekeeping.

void ZEPHSDKAPI::InitZephSdk(const Text& gameId, const Text& gameKey, StatusAction action) {
    Sdk("init", Activity(), gameId, gameKey, proxy::SdkInitCallback(std::move(action)));
}

void ZEPHSDKAPI::IsZephSdkDebug(bool debug) {
    Sdk("setDebugMode", debug);
}

void ZEPHSDKAPI::EnableLog(bool flag) {
    Sdk("setLogEnable", flag);
}

void ZEPHSDKAPI::ExitSdk() {
    Sdk("exitSdk");
}

void ZEPHSDKAPI::InitGameMainHandler() {
    Bridge().InitGameMainHandler();
}

void ZEPHSDKAPI::OnKilnApplicationQuit() {
    ZephAndroidSDK::OnKilnApplicationQuit();
    if (TrieFilter* const filter = TrieFilter::Existing()) filter->Abort();
}

// The word filter.

void ZEPHSDKAPI::InitWordFilter(Action action) {
    TrieFilter::GetInstance().InitWordFilter(std::move(action));
}

bool ZEPHSDKAPI::ReviewContent(const Text& content) {
    return TrieFilter::GetInstance().SearchWord(content);
}

std::string ZEPHSDKAPI::ReviewAndReplaceContent(const Text& content) {
    return TrieFilter::GetInstance().ReplaceWord(content, u'*');
}

void ZEPHSDKAPI::DestroyWordFilter() {
    TrieFilter::GetInstance().DestroyWordFilter();
}

// The account.

void ZEPHSDKAPI::Login(StatusAction action) {
    Sdk("login", proxy::SdkLoginCallback(std::move(action)));
}

void ZEPHSDKAPI::Login(LoginChannel channel, StatusAction action) {
    const int32_t id = static_cast<int32_t>(channel);
    Sdk("login", AndroidClassUtils::GetChannelType(id), proxy::SdkLoginCallback(std::move(action), id));
}

void ZEPHSDKAPI::ThirdLocalLoginWithChannel(LoginChannel channel, StatusAction action) {
    Sdk("loginChannelWithNoAuth", AndroidClassUtils::GetChannelType(static_cast<int32_t>(channel)),
        proxy::OnLoginChannelCallback(std::move(action)));
}

void ZEPHSDKAPI::SetLogoutCallback(StatusAction action) {
    Sdk("setLogoutCallback", proxy::SdkLogoutCallback(std::move(action)));
}

void ZEPHSDKAPI::SetSwitchAccountCallback(LoginChannelAction action) {
    Sdk("setOnSwitchAccountListener", proxy::OnSwitchAccountListener(std::move(action)));
}

void ZEPHSDKAPI::SetLinkListener(StatusAction action) {
    Sdk("setLinkChannelListener", proxy::OnLinkChannelListener(std::move(action)));
}

void ZEPHSDKAPI::SetLoginChannelAuthCancelListener(StatusAction action) {
    Sdk("setLoginChannelAuthCancelListener", proxy::OnLoginChannelAuthCancelListener(std::move(action)));
}

void ZEPHSDKAPI::RemoveLoginView() {
    Sdk("closeLoginView");
}

void ZEPHSDKAPI::SetAndroidOnCreateGuestIdListener(GuestIdAction action) {
    JavaClass(kGuestIdCompatible)
        .CallStatic("setOnCreateGuestIdListener", proxy::OnCreateGuestIdListener(std::move(action)));
}

LoginChannel ZEPHSDKAPI::GetLastLoginSuccessChannel() {
    return static_cast<LoginChannel>(Sdk<int32_t>("getLastLoginChannelId"));
}

void ZEPHSDKAPI::CreateTransferCode(JsonAction action) {
    Sdk("createTransferCode", proxy::OnCreateTransferCodeCallback(std::move(action)));
}

void ZEPHSDKAPI::LoginWithTransferCode(const Text& transferCode, StatusAction action) {
    // A failure names channel 0.
    Sdk("loginWithTransferCode", transferCode, proxy::SdkLoginCallback(std::move(action), 0));
}

void ZEPHSDKAPI::SetTransferAccountListener(JsonAction action) {
    Sdk("setTransferAccountListener", proxy::OnTransferAccountListener(std::move(action)));
}

void ZEPHSDKAPI::SaveGamesData(const Text&, const IntAction& action) {
    if (action) action(kSaveGamesFail);
}

void ZEPHSDKAPI::LoadGamesData(const GamesDataAction& action) {
    Debugger::Log("LoadGamesData, android not support in v1.19.3");
    if (action) action(kSaveGamesFail, "");
}

// Payment.

void ZEPHSDKAPI::SetPaymentListener(StatusAction action) {
    ZephAndroidSDK& bridge = Bridge();
    bridge._payAction.Set(action);
    Sdk("setRestoreOrderCallback", proxy::SdkPaymentCallback(std::move(action), true, Text()));
}

void ZEPHSDKAPI::Pay(const Text& goodsId, const Text& serverId, const Text& extInfo) {
    Pay(goodsId, serverId, extInfo, "");
}

void ZEPHSDKAPI::Pay(const Text& goodsId, const Text& serverId, const Text& extInfo, const Text& gameProductId) {
    ZephAndroidSDK& bridge = Bridge();
    Sdk("pay", bridge.GetPaymentParams(goodsId, serverId, extInfo, gameProductId.value_or("")),
        proxy::SdkPaymentCallback(bridge._payAction.Get(), false, extInfo));
}

void ZEPHSDKAPI::RestoreOrder() {
    Sdk("checkAndRestoreUnfinishedOrder");
}

void ZEPHSDKAPI::FetchLastOrderInfo(const Text& goodsId, StatusAction action) {
    const std::string_view text = goodsId ? std::string_view(*goodsId) : std::string_view();
    int32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw ArgumentError("the goods id \"{0}\" is not a decimal 32-bit integer", goodsId.value_or("nil"));
    }
    Sdk("queryLastOrder", id, proxy::OnQueryLastOrderCallback(std::move(action), id));
}

void ZEPHSDKAPI::SetAllowSellState(int32_t allowSellState, JsonAction action) {
    Sdk("setAllowSellState", allowSellState, proxy::OnSetAllowSellStateCallback(std::move(action)));
}

void ZEPHSDKAPI::GetAllowSellState(JsonAction action) {
    Sdk("getAllowSellState", proxy::OnGetAllowSellStateCallback(std::move(action)));
}

// Analytics.

void ZEPHSDKAPI::LogGameBI(const Text& logType, const Table& data, bool forceUpload) {
    Queue("logGameBIOld", logType, BodyOf(data), forceUpload);
}

void ZEPHSDKAPI::LogGameJsonBI(const Text& logType, const Text& jsonStr, bool forceUpload) {
    Queue("logGameBI", logType, jsonStr, forceUpload);
}

void ZEPHSDKAPI::LogGameBISnyc(const Text& logType, const Table& data) {
    Sdk("logGameBIOld", logType, BodyOf(data), false);
}

void ZEPHSDKAPI::AddBICommonParam(const Text& key, const Text& value) {
    Sdk("addBICommonParam", key, value);
}

void ZEPHSDKAPI::AddBICommonParam(const OrderedMap<std::string, std::string>* param) {
    if (!param) return;
    const JavaObject map = JavaClass("java.util.HashMap").New();
    for (const auto& [key, value] : *param) map.Call<JavaObject>("put", key, value);
    Sdk("addBICommonParam", map);
}

void ZEPHSDKAPI::LogEventToFb(const Text& eventName, const Text& paramJsonStr) {
    Sdk("logEventToFb", eventName, paramJsonStr);
}

void ZEPHSDKAPI::SetFbAutoLogAppEventsEnabled(bool enable) {
    Sdk("setFbAutoLogAppEventsEnabled", enable);
}

void ZEPHSDKAPI::SetFbAdvertiserIdCollectionEnabled(bool enable) {
    Sdk("setFbAdvertiserIDCollectionEnabled", enable);
}

void ZEPHSDKAPI::InitAppsFlyer() {
    Sdk("initAppsFlyer", Activity());
}

void ZEPHSDKAPI::InitAppsFlyer(const Text& devKey, const Text&) {
    Sdk("initAppsFlyer", Activity(), devKey);
}

void ZEPHSDKAPI::LogEventToAppsFlyer(const Text& eventStr, const Text& paramJsonStr) {
    Sdk("logEventToAppsFlyer", Activity(), eventStr, paramJsonStr);
}

Text ZEPHSDKAPI::GetAppsFlyerUID() {
    return Sdk<Text>("getAppsFlyerUID", Activity());
}

void ZEPHSDKAPI::SetAppsFlyerCustomerUserId(const Text& userId) {
    Sdk("setAppsFlyerCustomerUserId", userId);
}

void ZEPHSDKAPI::LogEventToFirebase(const Text& eventStr, const Text& paramJsonStr) {
    Sdk("logEventToFirebase", Activity(), eventStr, paramJsonStr);
}

void ZEPHSDKAPI::SetFirebaseUserProperty(const Text& userProperty, const Text& value) {
    Sdk("setFirebaseUserProperty", Activity(), userProperty, value);
}

void ZEPHSDKAPI::SetFirebaseUserId(const Text& userId) {
    Sdk("setFirebaseUserId", Activity(), userId);
}

}  // namespace zib::sdk
