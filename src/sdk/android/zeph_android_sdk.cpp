/*
 * Carries SDK operations from C++ to a Java manager object: plain getters return its answer at
 * once, while purchases, product queries and token requests pass a proxy that holds the caller's
 * action until Java answers. The bridge object is created lazily under one lock and its worker
 * thread under another, so queuing work does not wait for the bridge's constructor. A shutdown
 * frame task stops the worker if one was started. Subscription purchases need their handler stored
 * beforehand, because it is read when the purchase begins.
 */
#include "sdk/android/zeph_android_sdk.h"

#include <atomic>

#include "platform/reflect/json.h"
#include "platform/scene/frame.h"
#include "sdk/android/android_class_name.h"
#include "sdk/android/android_class_utils.h"
#include "sdk/android/beans.h"
#include "sdk/android/proxies.h"
#include "sdk/common/zeph_debug.h"

namespace zib::sdk {
namespace {

using namespace kiln;
namespace Names = AndroidClassName;

constexpr char kManager[] = "com.hovarin.kvsdk.ZephSdkApiManager";
constexpr char kPaymentParams[] = "com.hovarin.kvsdk.bean.PaymentParams";
/// The app store's page of the player's subscriptions.
constexpr char kSubscriptionsPage[] = "https://play.google.com/store/account/subscriptions";

/// The lock of the lazy creation, and the instance.
std::mutex Locker;
std::atomic<ZephAndroidSDK*> _zephAndroidSdk = nullptr;
/// The bridge's worker, and its lock: apart, since making the bridge waits for the Java VM.
std::mutex WorkerLock;
utils::AsyncThreadTask* _worker = nullptr;

// Nothing else tells the bridge of the quit; its worker must not outlive the program's orderly end.
const FrameTask kQuit(Stage::Shutdown, [] { ZephAndroidSDK::OnKilnApplicationQuit(); });

}  // namespace

// Double-checked creation: once the pointer is published, callers return on the first load without
// taking the lock. The acquire load pairs with the release store below, so a thread that sees the
// pointer also sees the finished constructor's writes.
ZephAndroidSDK& ZephAndroidSDK::GetInstance() {
    if (ZephAndroidSDK* const made = _zephAndroidSdk.load(std::memory_order_acquire)) return *made;
    const std::scoped_lock lock(Locker);
    // A second look is needed under the lock. If two threads both find null above, the one that
    // waited here must find the other's instance instead of constructing another.
    if (ZephAndroidSDK* const made = _zephAndroidSdk.load(std::memory_order_acquire)) return *made;
    // Kept for the process, since Java threads may reach it until the end.
    auto* const made = new ZephAndroidSDK();
    _zephAndroidSdk.store(made, std::memory_order_release);
    return *made;
}

// Members are initialised in the order the class declares them, so `_shareActions` has to stay
// declared ahead of `_onFacebookShareListener`; otherwise the proxy would be built from a pointer
// not yet set. The proxy and the bridge then share that one set of slots.
ZephAndroidSDK::ZephAndroidSDK()
    : _gameMainActivity(JavaClass("kiln.device.Player").GetStatic<JavaObject>("currentActivity")),
      _zephSdkApiManager(JavaClass(kManager).CallStatic<JavaObject>("getInstance")),
      _shareActions(std::make_shared<FacebookShareActions>()),
      _onFacebookShareListener(proxy::OnFacebookShareListener(_shareActions)),
      _androidTrafficStats("com.hovarin.common.utils.NetworkFlowUtils") {}

void ZephAndroidSDK::InitPermissionManager() {
    const std::scoped_lock lock(_lazyLock);
    // A null handle doubles as the "not made yet" mark, so if `getInstance` gives null, the next
    // call asks Java again.
    if (!_permissionManager) {
        _permissionManager = JavaClass(Names::RequestPermissionManager).CallStatic<JavaObject>("getInstance");
    }
}

void ZephAndroidSDK::InitSystemSettingTools() {
    const std::scoped_lock lock(_lazyLock);
    if (!_systemSettingTools) _systemSettingTools.emplace(Names::SystemSettingTools);
}

const JavaClass& ZephAndroidSDK::GetContactApiManager() {
    const std::scoped_lock lock(_lazyLock);
    if (!_contactApiManager) _contactApiManager.emplace("com.hovarin.kvsdk.contacts.ContactsManager");
    // The reference is used after the lock is released. That works because the optional is filled
    // once and not reassigned, and the bridge that holds it is kept for the process.
    return *_contactApiManager;
}

utils::AsyncThreadTask& ZephAndroidSDK::GetAsyncThreadTask() {
    const std::scoped_lock lock(WorkerLock);
    // Kept for the process, as the bridge is.
    if (!_worker) _worker = new utils::AsyncThreadTask();
    return *_worker;
}

void ZephAndroidSDK::InitGameMainHandler() {
    ZephDebug::Log("InitGameMainHandler");
    JavaClass("com.hovarin.common.utils.ThreadHelper").CallStatic("initGameMainHandler");
}

// Runs from the shutdown task. If nobody asked for the worker, it returns without starting a
// thread merely to stop it.
void ZephAndroidSDK::OnKilnApplicationQuit() {
    utils::AsyncThreadTask* worker;
    {
        const std::scoped_lock lock(WorkerLock);
        // The pointer is copied out so that `Abort`, which waits for the worker's thread, runs
        // without the lock. An action still running there may call `GetAsyncThreadTask`, and would
        // block forever if this thread held the lock while waiting for it.
        worker = _worker;
    }
    if (!worker) return;
    ZephDebug::Log("Call android OnKilnApplicationQuit");
    worker->Abort();
}

int64_t ZephAndroidSDK::GetGameId() const {
    return _zephSdkApiManager.Call<int32_t>("getGameId");
}

int32_t ZephAndroidSDK::GetLawRegion() const {
    return _zephSdkApiManager.Call<int32_t>("getLawRegion");
}

bool ZephAndroidSDK::IsCmpOpen() const {
    return _zephSdkApiManager.Call<bool>("isCmpOpen");
}

StatusDictionary ZephAndroidSDK::GetUserInfo() const {
    // The Java user goes through the `User` record before it becomes a dictionary; the false
    // argument is what leaves the privacy info out.
    return User::FormatAndroidJavaObjUser(_zephSdkApiManager.Call<JavaObject>("getUserInfo")).ToDictionary(false);
}

void ZephAndroidSDK::InitWordFilter(Callback<void(int32_t, int32_t, const std::optional<std::string>&)> callback) {
    _zephSdkApiManager.Call("initWordFilter", _gameMainActivity, proxy::OnWordFilterCallback(std::move(callback)));
}

JavaObject ZephAndroidSDK::GetPaymentParams(const Text& goodsId, const Text& serverId, const Text& extInfo,
                                            const Text& gameProductId) const {
    // The SDK's builder is filled in its own order, which is not the operations'.
    const JavaObject builder = JavaClass(kPaymentParams).CallStatic<JavaObject>("newBuilder");
    // The builder returned by each setter is dropped and the first handle is used throughout, so
    // this relies on the setters changing that builder in place.
    builder.Call<JavaObject>("setGoodsId", goodsId);
    builder.Call<JavaObject>("setExtInfo", extInfo);
    builder.Call<JavaObject>("setServerId", serverId);
    builder.Call<JavaObject>("setGameProductId", gameProductId);
    return builder.Call<JavaObject>("build");
}

void ZephAndroidSDK::SetPaySubAction(JsonAction action) {
    _paySubAction.Set(std::move(action));
}

void ZephAndroidSDK::QuerySubProductInfo(const std::vector<int32_t>& goodsIds, TextAction action) {
    _zephSdkApiManager.Call("querySubProductInfo", goodsIds, proxy::OnQuerySubProductInfoCallback(std::move(action)));
}

void ZephAndroidSDK::PaySub(const Text& goodsId, const Text& serverId, const Text& extInfo, const Text& gameProductId) {
    // The handler is taken from its slot as the purchase starts, so `SetPaySubAction` must come
    // first. `extInfo` goes both into the purchase object and to the proxy.
    _zephSdkApiManager.Call("paySub", GetPaymentParams(goodsId, serverId, extInfo, gameProductId),
                            proxy::SdkSubPaymentCallback(_paySubAction.Get(), extInfo));
}

void ZephAndroidSDK::GoSubManagerPage() {
    _zephSdkApiManager.Call<bool>("openSchemeUrl", _gameMainActivity, kSubscriptionsPage);
}

void ZephAndroidSDK::GetSocialChanneToken(const RequestSocialChannelTokenParam& param,
                                          Callback<void(bool, const Text&, int32_t, const Text&)> callback) {
    _zephSdkApiManager.Call("getSocialChannelToken", utils::AndroidClassUtils::GetRequestSocialChannelTokenParam(param),
                            proxy::OnGetSocialChannelTokenCallback(std::move(callback)));
}

void ZephAndroidSDK::SetSavedGamesConflictListener(const TextAction&) {
    ZephDebug::Log("SetSavedGamesConflictListener, android not support in v1.19.3");
}

void ZephAndroidSDK::HandleSavedGamesConflict(const Text&, const Text&, const BoolAction&) {
    ZephDebug::Log("HandleSavedGamesConflict, android not support in v1.19.3");
}

void ZephAndroidSDK::LogGameBIOld(const std::string& logType, const utils::Dictionary* map) const {
    _zephSdkApiManager.Call("logGameBI", logType, utils::AndroidClassUtils::GetHashMap(map), false);
}

void ZephAndroidSDK::LogSdkBI(const std::string& logType, const StatusDictionary& map,
                              const StatusDictionary& sdkInfo) const {
    // The null test comes first so that `Entries` is not asked of a null dictionary. Null and
    // empty tables are thus treated alike.
    const auto hasEntries = [](const StatusDictionary& table) { return table && !table.Entries().empty(); };
    StatusDictionary merged;
    if (hasEntries(map)) {
        merged = NewDictionary();
        // Entries are copied into a fresh dictionary because the SDK info is added to it below,
        // and the caller's `map` must not gain that key.
        for (const TableEntry& entry : map.Entries()) merged.Set(entry.key, entry.value);
    }
    if (hasEntries(sdkInfo)) {
        if (!merged) merged = NewDictionary();
        merged.Set("add_zeph_sdk_info", sdkInfo);
    }
    // With `map` {"a": 1} and `sdkInfo` {"b": 2} the text is {"a":1,"add_zeph_sdk_info":{"b":2}}.
    // When both are null or empty, `merged` was never created and Java receives the four-letter
    // text null, not a null reference.
    const std::string json = merged ? ToJson(Value(merged)) : "null";
    ZephDebug::Log("JSON = " + json);
    _zephSdkApiManager.Call("logSdkBI", logType, json, false);
}

}  // namespace zib::sdk
