/*
 * Forwards each ad request to one Java SDK object and brings the answers back through listeners.
 * The constructor fetches that object and the host activity, then registers the shared listeners,
 * so a handler hears only the events that come after its slot is filled. Init and consent requests
 * carry a listener of their own instead. A show without an id goes through ShowLatest, which looks
 * first at the current mediation and then at the SDK's loaded list. The lock here covers only the
 * making of the instance, not the calls made on it.
 */
#include "ads/android/qx_ad_android_sdk.h"

#include <atomic>
#include <mutex>

#include "ads/android/ad_beans.h"
#include "core/log/debugger.h"
#include "sdk/android/android_class_utils.h"

namespace zib::QXAdvertise::Android {
namespace {

using namespace kiln;
using Bean::AdData;
using Bean::InitParams;
namespace Common = QXAdvertise::Scripts::Common;

// Java classes and methods are named by plain strings that are resolved at run time, so a name
// that no longer matches the Java side still compiles here.
constexpr char kSdkClass[] = "com.hovarin.ad.HovarinAdSdk";
constexpr char kAdSizeClass[] = "com.hovarin.ad.bean.HovarinAdSize";
constexpr char kBannerAdUtilsClass[] = "com.hovarin.ad.utils.BannerAdUtils";
constexpr char kArrayListClass[] = "java.util.ArrayList";

// Held only while the instance is being made; later calls to Instance() return before reaching it.
std::mutex instanceLock;
// Null until the constructor has finished, and never reset or deleted afterwards.
std::atomic<QxAdAndroidSdk*> instance = nullptr;

/// A new list of the texts in order; an empty one for none.
JavaObject ArrayListOf(const std::optional<std::vector<std::string>>& texts) {
    const JavaObject list = JavaClass(kArrayListClass).New();
    if (texts) {
        // Order and duplicates are kept: {"a", "b", "a"} gives a list of three. A null vector and
        // an empty one end up the same, so the SDK gets a list object in both cases.
        for (const std::string& text : *texts) list.Call("add", text);
    }
    return list;
}

// The Java constructor takes four plain ints, so a swapped pair would still compile.
// AdSize::Banner goes as (320, 50, 0, 0), and a landscape adaptive size of width 360 as (360, 0,
// 1, 1).
JavaObject AdSizeOf(const AdSize& size) {
    return JavaClass(kAdSizeClass)
        .New(size.Width(), size.Height(), static_cast<int32_t>(size.GetAdType()),
             static_cast<int32_t>(size.GetOrientation()));
}

// The elements are optional texts, so code that reads an id from the result must allow for null.
Texts TextsOf(const JavaObject& list) {
    return ZEPH::Scripts::Android::Utils::AndroidClassUtils::GetStringArrayByJavaListObject(list);
}

/// The failure that show-latest reports when nothing is loaded.
StatusDictionary NoAdSource() {
    // A new dictionary for each failure, so a handler that keeps or changes its payload does not
    // affect a later one.
    const StatusDictionary payload = sdk::NewDictionary();
    payload.Set("adUnitId", "");
    payload.Set("adSource", "");
    payload.Set("errorCode", 3);
    payload.Set("desc", "noadsource");
    payload.Set("responseInfo", "");
    // Read at the time of the failure, so it names the mediation in force at that moment.
    payload.Set("mediation", sdk::ToValue(AdData::Platform()));
    payload.Set("realPlacementId", "");
    return payload;
}

}  // namespace

QxAdAndroidSdk& QxAdAndroidSdk::Instance() {
    // The acquire pairs with the release store below: a thread that sees the pointer also sees the
    // finished object, with its listeners registered.
    if (QxAdAndroidSdk* const made = instance.load(std::memory_order_acquire)) return *made;
    const std::scoped_lock lock(instanceLock);
    // Looks again under the lock, because another thread may have made the instance between the
    // first look and the lock. Without this, two bridges could each register their listeners.
    if (QxAdAndroidSdk* const made = instance.load(std::memory_order_acquire)) return *made;
    auto* const made = new QxAdAndroidSdk();
    // Stored only after the constructor returns, so no other thread can get a half-built bridge
    // from the lock-free path.
    instance.store(made, std::memory_order_release);
    return *made;
}

// The activity is read once here, and the same object is passed in every later call that takes
// one.
QxAdAndroidSdk::QxAdAndroidSdk()
    : _hovarinAdSdk(JavaClass(kSdkClass).CallStatic<JavaObject>("getInstance")),
      _gameActivity(JavaClass("kiln.device.Player").GetStatic<JavaObject>("currentActivity")),
      _bannerAdListener(std::make_shared<HovarinAdListener>()),
      _interstitialAdListener(std::make_shared<OnInterstitialAdListener>()),
      _hovarinRewardedAdLoadListener(std::make_shared<HovarinRewardedAdLoadListener>()),
      _hovarinRewardedAdShowListener(std::make_shared<HovarinRewardedAdShowListener>()),
      _onAdPaidEventListener(std::make_shared<OnAdPaidEventListener>()),
      _defaultInterstitialAdListener(std::make_shared<OnDefaultInterstitialAdListener>()),
      _defaultRewardedAdShowListener(std::make_shared<OnDefaultRewardedAdShowListener>()),
      _defaultAdPaidEventListener(std::make_shared<OnDefaultAdPaidEventListener>()) {
    const auto add = [this](const char* setter, JavaObject listener) {
        // The call must come before the move, which would otherwise leave an emptied object to
        // pass to the SDK.
        _hovarinAdSdk.Call(setter, listener);
        _registered.push_back(std::move(listener));
    };
    // RegisteredListeners() exposes this order by index: the banner listener is 0 and the default
    // paid listener is 7. Moving a line changes those indexes.
    add("setBannerAdListener", ToJava(_bannerAdListener));
    add("setInterstitialAdListener", ToJava(_interstitialAdListener));
    add("setRewardedAdLoadListener", ToJava(_hovarinRewardedAdLoadListener));
    add("setRewardedAdShowListener", ToJava(_hovarinRewardedAdShowListener));
    add("setOnPaidEventListener", ToJava(_onAdPaidEventListener));
    add("setDefaultInterstitialAdListener", ToJava(_defaultInterstitialAdListener));
    add("setDefaultRewardedAdShowListener", ToJava(_defaultRewardedAdShowListener));
    add("setDefaultAdPaidListener", ToJava(_defaultAdPaidEventListener));
}

// This is the one init that sends a law region, and it sends no app key; the other two do the
// reverse. The handler moves into a listener made for this request, so overlapping requests do not
// replace each other's handler.
void QxAdAndroidSdk::Init(int32_t adContentRating, int32_t lawRegion, sdk::StatusAction handler) {
    InitParams params;
    params.SetMaxAdContentRating(adContentRating);
    params.SetRegion(lawRegion);
    _hovarinAdSdk.Call("init", _gameActivity, params.ToAndroidObject(),
                       HovarinInitListener(Common::Platform::Admob, std::move(handler)));
}

void QxAdAndroidSdk::InitMax(int32_t adContentRating, const Text& appKey, sdk::StatusAction handler) {
    InitParams params;
    params.SetMaxAdContentRating(adContentRating);
    params.SetAppKey(appKey);
    _hovarinAdSdk.Call("initMax", _gameActivity, params.ToAndroidObject(),
                       HovarinInitListener(Common::Platform::Max, std::move(handler)));
}

void QxAdAndroidSdk::InitLevelPlay(int32_t adContentRating, const Text& appKey, sdk::StatusAction handler) {
    InitParams params;
    params.SetMaxAdContentRating(adContentRating);
    params.SetAppKey(appKey);
    _hovarinAdSdk.Call("initLevelPlay", _gameActivity, params.ToAndroidObject(),
                       HovarinInitListener(Common::Platform::LevelPlay, std::move(handler)));
}

void QxAdAndroidSdk::SetLaunchControlConfig(const Text& config) {
    // The null test has to come first, since reading through an empty optional is undefined. Past
    // this line the plain string can be sent.
    if (!config || config->empty()) return;
    _hovarinAdSdk.Call("setLaunchControlConfig", _gameActivity, *config);
}

void QxAdAndroidSdk::LoadInterstitialAd(const std::optional<std::vector<std::string>>& ids) {
    _hovarinAdSdk.Call("loadInterstitialAd", _gameActivity, ArrayListOf(ids));
}

void QxAdAndroidSdk::LoadRewardedAd(const std::optional<std::vector<std::string>>& ids) {
    _hovarinAdSdk.Call("loadRewardedAd", _gameActivity, ArrayListOf(ids));
}

void QxAdAndroidSdk::ShowInterstitialAd(const Text& adUnitId) {
    _hovarinAdSdk.Call("showInterstitialAd", _gameActivity, adUnitId);
}

void QxAdAndroidSdk::ShowRewardedAd(const Text& adUnitId) {
    _hovarinAdSdk.Call("showRewardedAd", _gameActivity, adUnitId);
}

void QxAdAndroidSdk::ShowInterstitialAd() {
    ShowLatest(false);
}

void QxAdAndroidSdk::ShowRewardedAd() {
    ShowLatest(true);
}

// Shared by the two shows without an id. It runs wholly on the caller's thread and ends in exactly
// one show call or one failure payload.
void QxAdAndroidSdk::ShowLatest(bool rewarded) {
    // Passing an id selects the overloads that call Java. The ones without arguments would come
    // straight back here and never end.
    const auto show = [&](const Text& id) { rewarded ? ShowRewardedAd(id) : ShowInterstitialAd(id); };
    // LevelPlay picks the ad itself.
    if (AdData::Platform() == Common::Platform::LevelPlay) {
        // The loaded list is not consulted on this path, so no "noadsource" failure is raised from
        // here.
        show(std::string());
        return;
    }
    // Asked afresh each time with no callback, so a ListAction given to an earlier query is not
    // run again.
    const Texts loaded = rewarded ? GetLoadedRewardedAd() : GetLoadedInterstitialAd();
    if (!loaded.empty()) {
        // The SDK's own order decides: with {"a", "b"} loaded, "a" is shown and "b" is left alone.
        show(loaded.front());
        return;
    }
    if (rewarded) {
        // Called directly rather than by the SDK, so this handler can run on the caller's thread,
        // inside the show call.
        _hovarinRewardedAdShowListener->OnRewardedAdFailedToShow(NoAdSource());
    } else {
        _interstitialAdListener->OnAdFailedToShowAction(NoAdSource());
    }
}

// Both banner overloads use the same Java method name; the arguments tell them apart, four here
// and five with x and y.
void QxAdAndroidSdk::ShowBanner(const Text& adUnitId, const AdSize& size, int32_t position) {
    _hovarinAdSdk.Call("showBannerAd", _gameActivity, adUnitId, AdSizeOf(size), position);
}

void QxAdAndroidSdk::ShowBanner(const Text& adUnitId, const AdSize& size, int32_t x, int32_t y) {
    _hovarinAdSdk.Call("showBannerAd", _gameActivity, adUnitId, AdSizeOf(size), x, y);
}

void QxAdAndroidSdk::HideBanner(const Text& adUnitId) {
    _hovarinAdSdk.Call("hideBannerAd", adUnitId);
}

void QxAdAndroidSdk::HideAllBanner() {
    _hovarinAdSdk.Call("hideAllBannerAd");
}

// The callback runs before the return, on the same thread, and sees the same list that the caller
// gets.
Texts QxAdAndroidSdk::GetLoadedInterstitialAd(const ListAction& callback) {
    const Texts ids = TextsOf(_hovarinAdSdk.Call<JavaObject>("getLoadedInterstitialAdList", _gameActivity));
    if (callback) callback(ids);
    return ids;
}

Texts QxAdAndroidSdk::GetLoadedRewardedAd(const ListAction& callback) {
    const Texts ids = TextsOf(_hovarinAdSdk.Call<JavaObject>("getLoadedRewardedAdList", _gameActivity));
    if (callback) callback(ids);
    return ids;
}

// The ad type counts from 1, while DefaultAdType counts from 0, so casting that enum straight to
// this argument would give the wrong type.
int32_t QxAdAndroidSdk::CheckAdStatus(const Text& adUnitId, int32_t sdkAdType) {
    return _hovarinAdSdk.Call<int32_t>("getAdLoadedStatus", _gameActivity, adUnitId, sdkAdType);
}

void QxAdAndroidSdk::StartAdPreloading(const std::vector<std::string>& interstitialIds,
                                       const std::vector<std::string>& rewardedIds) {
    // The vectors are handed over as they are, not through ArrayListOf as in the load calls.
    _hovarinAdSdk.Call("startAdPreloading", _gameActivity, interstitialIds, rewardedIds);
}

void QxAdAndroidSdk::ShowDefaultAds(int32_t sdkAdType) {
    _hovarinAdSdk.Call("showDefaultAd", _gameActivity, sdkAdType);
}

// No activity is sent here, unlike in the log switches below. The arguments have to fit the Java
// method, so the calls cannot all be made alike.
void QxAdAndroidSdk::SetAutoPreLoadNextAd(bool enable) {
    _hovarinAdSdk.Call("setAutoPreLoadNextAd", enable);
}

void QxAdAndroidSdk::EnableLog(bool enable) {
    _hovarinAdSdk.Call("enableLog", _gameActivity, enable);
}

void QxAdAndroidSdk::SetEnableAppsFlyerLog(bool enable) {
    _hovarinAdSdk.Call("setEnableAppsFlyerLog", _gameActivity, enable);
}

void QxAdAndroidSdk::SetEnableFacebookLog(bool enable) {
    _hovarinAdSdk.Call("setEnableFacebookLog", _gameActivity, enable);
}

void QxAdAndroidSdk::SetEnableFirebaseLog(bool enable) {
    _hovarinAdSdk.Call("setEnableFirebaseLog", _gameActivity, enable);
}

void QxAdAndroidSdk::SetEnableAdImpressionLog(bool enable) {
    _hovarinAdSdk.Call("setEnableAdImpressionLog", _gameActivity, enable);
}

void QxAdAndroidSdk::SetEnableMultiAdLoad(bool enable) {
    _hovarinAdSdk.Call("setEnableMultiAdLoad", enable);
}

void QxAdAndroidSdk::AsyncUpdateUserAdsTags() {
    _hovarinAdSdk.Call("asyncUpdateUserAdsTags", _gameActivity);
}

void QxAdAndroidSdk::SetDebugMode() {
    _hovarinAdSdk.Call("setDebugMode", _gameActivity);
}

void QxAdAndroidSdk::OpenTestSuite() {
    _hovarinAdSdk.Call("openTestSuite", _gameActivity);
}

// The result is optional, so callers must handle null as well as a text.
Text QxAdAndroidSdk::GetStartUpConfig(const std::string& mediation) {
    return _hovarinAdSdk.Call<Text>("getStartUpConfig", mediation);
}

// A static call on a helper class, which does not use the SDK object.
float QxAdAndroidSdk::ConvertPixelToDp(float px) {
    return JavaClass(kBannerAdUtilsClass).CallStatic<float>("convertPixelsToDp", px);
}

float QxAdAndroidSdk::ConvertDpToPixel(float dp) {
    return JavaClass(kBannerAdUtilsClass).CallStatic<float>("convertDpToPixel", dp);
}

void QxAdAndroidSdk::SetPrivacyConsent(bool agree) {
    _hovarinAdSdk.Call("setPrivacyConsent", _gameActivity, agree);
}

void QxAdAndroidSdk::SetIsAgeRestrictedUser(bool underAge) {
    _hovarinAdSdk.Call("setIsAgeRestrictedUser", _gameActivity, underAge);
}

// Each request gets a new listener that owns its handler, so two open requests answer separately.
void QxAdAndroidSdk::RequestConsentInfo(bool isUnderAge, sdk::JsonAction handler) {
    _hovarinAdSdk.Call("requestConsentInfo", _gameActivity, isUnderAge, OnShowConsentListener(std::move(handler)));
}

void QxAdAndroidSdk::RepresentUmpConsentForm(sdk::JsonAction handler) {
    _hovarinAdSdk.Call("representConsentForm", _gameActivity, OnShowConsentListener(std::move(handler)));
}

int32_t QxAdAndroidSdk::GetConsentStatus() {
    const int32_t status = _hovarinAdSdk.Call<int32_t>("getConsentStatus", _gameActivity);
    // An answer of 2 stays 2, while 3 or -1 becomes 0, so a caller cannot tell a real 0 from an
    // unknown status.
    return status >= 0 && status <= 2 ? status : 0;
}

void QxAdAndroidSdk::ResetUmpConsent() {
    _hovarinAdSdk.Call("resetUMP", _gameActivity);
}

}  // namespace zib::QXAdvertise::Android
