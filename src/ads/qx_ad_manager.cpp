/*
 * Forwards each ad operation to the Android SDK bridge and keeps no state of its own. Calls fetch
 * the bridge's singleton, pass their arguments on, and return its result where there is one; the
 * environment switch goes to AdsApiEnvUtils instead. Callback setters place the handler in a slot
 * of one of the bridge's listeners, split by ad type and, for rewarded ads, by loading and
 * showing. Several show, reward, close and revenue handlers go into a second slot too, on the
 * listener for default ads. Small translations happen on the way: mediation numbers become names,
 * and ad types become SDK codes.
 */
#include "ads/qx_ad_manager.h"

#include "ads/ads_api_env_utils.h"
#include "core/log/debugger.h"

namespace zib::QXAdvertise {
namespace {

using Android::QxAdAndroidSdk;
using Scripts::Common::DefaultAdType;
using Scripts::Common::Mediation;

// Looked up on each call rather than stored, so this layer holds no reference whose lifetime it
// would have to manage.
QxAdAndroidSdk& Bridge() {
    return QxAdAndroidSdk::Instance();
}

/// The SDK's codes of the ad types.
constexpr int32_t kSdkInterstitial = 1;
// Used with its interstitial counterpart wherever one bridge call serves both ad types:
// ShowDefaultAds and the two state checks.
constexpr int32_t kSdkRewarded = 2;

}  // namespace

QXAdManager& QXAdManager::Instance() {
    // Created on the first call, with initialisation that C++ makes thread-safe. The object is
    // never deleted, so the reference stays valid even for code that runs during static
    // destruction.
    static QXAdManager* const _instance = new QXAdManager();
    return *_instance;
}

void QXAdManager::Init(int32_t adContentRating, int32_t lawRegion, AdAction onInit) {
    // Ownership of the handler passes to the bridge; nothing is kept here, so the manager has no
    // part in when it runs.
    Bridge().Init(adContentRating, lawRegion, std::move(onInit));
}

void QXAdManager::InitMax(int32_t adContentRating, const Text& maxSdkKey, AdAction onInit) {
    // An optional without a value is passed on as it is; this layer neither checks nor replaces a
    // missing key.
    Bridge().InitMax(adContentRating, maxSdkKey, std::move(onInit));
}

void QXAdManager::InitLevelPlay(int32_t adContentRating, const Text& appKey, AdAction onInit) {
    Bridge().InitLevelPlay(adContentRating, appKey, std::move(onInit));
}

void QXAdManager::SetLaunchControlConfig(const Text& config) {
    Bridge().SetLaunchControlConfig(config);
}

void QXAdManager::EnableLog(bool enable) {
    Bridge().EnableLog(enable);
}

void QXAdManager::EnableAdImpressionLog(bool enable) {
    Bridge().SetEnableAdImpressionLog(enable);
}

void QXAdManager::EnableAppsflyerLog(bool enable) {
    Bridge().SetEnableAppsFlyerLog(enable);
}

void QXAdManager::EnableFacebookLog(bool enable) {
    Bridge().SetEnableFacebookLog(enable);
}

void QXAdManager::EnableFirebaseLog(bool enable) {
    Bridge().SetEnableFirebaseLog(enable);
}

void QXAdManager::EnableMultiAdLoad(bool enable) {
    Bridge().SetEnableMultiAdLoad(enable);
}

void QXAdManager::EnablePreLoadAd(bool enable) {
    // Switches the automatic loading of the next ad; StartAdPreloading is a separate operation
    // that takes explicit id lists.
    Bridge().SetAutoPreLoadNextAd(enable);
}

void QXAdManager::SetEnvironment(int32_t env) {
    // The one operation here that bypasses the bridge.
    AdsApiEnvUtils::SetApiEnv(env);
}

void QXAdManager::SetDebugMode() {
    Bridge().SetDebugMode();
}

void QXAdManager::OpenTestSuite() {
    Bridge().OpenTestSuite();
}

void QXAdManager::UpdateUserAdsTags() {
    Bridge().AsyncUpdateUserAdsTags();
}

// The bridge wants the mediation by name, so the number is mapped to a fixed text: the value of
// Mediation::Max asks for "Max". The spelling of these names is part of the bridge call.
Text QXAdManager::GetStartUpConfig(int32_t mediation) {
    // Without a default case, compilers can warn when Mediation gains an enumerator that is not
    // handled here.
    switch (static_cast<Mediation>(mediation)) {
        case Mediation::Admob: return Bridge().GetStartUpConfig("Admob");
        case Mediation::Max: return Bridge().GetStartUpConfig("Max");
        case Mediation::LevelPlay: return Bridge().GetStartUpConfig("LevelPlay");
    }
    // Gives an optional that holds an empty string, not an empty optional, so a caller testing
    // has_value() sees true for an unknown mediation.
    return std::string();
}

float QXAdManager::ConvertPixelToDp(float px) {
    return Bridge().ConvertPixelToDp(px);
}

float QXAdManager::ConvertDpToPixel(float dp) {
    return Bridge().ConvertDpToPixel(dp);
}

void QXAdManager::ShowDefaultAds(int32_t type) {
    // Translates the facade's DefaultAdType into the SDK's own code. Only the Rewarded value gives
    // 2; every other number, including unknown ones, gives 1 and asks for an interstitial.
    Bridge().ShowDefaultAds(type == static_cast<int32_t>(DefaultAdType::Rewarded) ? kSdkRewarded : kSdkInterstitial);
}

void QXAdManager::LoadBanner(const Text& adUnitId, const AdSize& size, int32_t adPosition) {
    // The bridge call is ShowBanner: there is no separate show step for banners in this class,
    // unlike the load and show pairs of the full-screen ads.
    Bridge().ShowBanner(adUnitId, size, adPosition);
}

void QXAdManager::LoadBanner(const Text& adUnitId, const AdSize& size, int32_t positionX, int32_t positionY) {
    // Picks the bridge overload with two coordinates in place of one position value.
    Bridge().ShowBanner(adUnitId, size, positionX, positionY);
}

void QXAdManager::hiddenBannerView(const Text& adUnitId) {
    Bridge().HideBanner(adUnitId);
}

void QXAdManager::hiddenAllBannerView() {
    Bridge().HideAllBanner();
}

void QXAdManager::LoadInterstitials(const IdList& adUnitIds) {
    // A null list and an empty list stay distinct on the way to the bridge; the rewarded request
    // passes its list on likewise.
    Bridge().LoadInterstitialAd(adUnitIds);
}

void QXAdManager::RequestRewardedVideo(const IdList& adUnitIds) {
    Bridge().LoadRewardedAd(adUnitIds);
}

void QXAdManager::ShowInterstitials(const Text& adUnitId) {
    Bridge().ShowInterstitialAd(adUnitId);
}

void QXAdManager::ShowRewardedAd(const Text& adUnitId) {
    Bridge().ShowRewardedAd(adUnitId);
}

void QXAdManager::ShowLatestInterstitials() {
    // Calls the overload without an id, leaving the choice of the ad to the bridge.
    Bridge().ShowInterstitialAd();
}

void QXAdManager::ShowLatestRewarded() {
    Bridge().ShowRewardedAd();
}

void QXAdManager::GetAllLoadedInterstitials(const Android::ListAction& callback) {
    // The result comes through the callback, not as a return value.
    Bridge().GetLoadedInterstitialAd(callback);
}

void QXAdManager::GetAllLoadedRewardedVideo(const Android::ListAction& callback) {
    Bridge().GetLoadedRewardedAd(callback);
}

int32_t QXAdManager::CheckInterstitialAdState(const Text& adUnitId) {
    // Both state checks use the same bridge call, so the type code is what separates them; with
    // the wrong code the id would be looked up as the other kind of ad.
    return Bridge().CheckAdStatus(adUnitId, kSdkInterstitial);
}

int32_t QXAdManager::CheckRewardAdState(const Text& adUnitId) {
    return Bridge().CheckAdStatus(adUnitId, kSdkRewarded);
}

void QXAdManager::StartAdPreloading(const std::vector<std::string>& intIds, const std::vector<std::string>& rvIds) {
    // Takes plain vectors, so unlike the load requests it has no null list; interstitial ids must
    // come first, since both parameters have the same type and a swap would compile.
    Bridge().StartAdPreloading(intIds, rvIds);
}

void QXAdManager::AcceptedConsent(bool agree) {
    Bridge().SetPrivacyConsent(agree);
}

void QXAdManager::SetIsAgeRestrictedUser(bool underAge) {
    Bridge().SetIsAgeRestrictedUser(underAge);
}

void QXAdManager::RequestUmpConsentForm(bool underAge, sdk::JsonAction handler) {
    Bridge().RequestConsentInfo(underAge, std::move(handler));
}

void QXAdManager::RepresentUmpConsentForm(sdk::JsonAction handler) {
    Bridge().RepresentUmpConsentForm(std::move(handler));
}

int32_t QXAdManager::GetPrivacyOptionsRequirementStatus() {
    // The status number is the bridge's consent status, returned without translation.
    return Bridge().GetConsentStatus();
}

void QXAdManager::ResetUmpConsent() {
    Bridge().ResetUmpConsent();
}

void QXAdManager::SetBannerLoadAction(AdAction action) {
    // The pattern of all the setters: fetch the listener from the bridge, then move the handler
    // into the slot of the matching event.
    Bridge().BannerAdListener().OnAdLoaded.Set(std::move(action));
}

void QXAdManager::SetBannerFailAction(AdAction action) {
    Bridge().BannerAdListener().OnAdFailedToLoad.Set(std::move(action));
}

void QXAdManager::SetBannerWillPresentAction(AdAction action) {
    // The slot names follow the SDK and differ from the setter names: "will present" is bound to
    // OnAdOpened, "did dismiss" to OnAdClosed.
    Bridge().BannerAdListener().OnAdOpened.Set(std::move(action));
}

void QXAdManager::SetBannerDidDismissAction(AdAction action) {
    Bridge().BannerAdListener().OnAdClosed.Set(std::move(action));
}

void QXAdManager::SetBannerLeaveAppAction(AdAction action) {
    Bridge().BannerAdListener().OnAdLeftApplication.Set(std::move(action));
}

void QXAdManager::SetBannerClickAction(AdAction action) {
    Bridge().BannerAdListener().OnAdClicked.Set(std::move(action));
}

void QXAdManager::SetBannerDidPayRevenueAction(AdAction action) {
    // Revenue does not come through the banner listener; one paid-event listener has a slot for
    // each ad type.
    Bridge().AdPaidEventListener().OnBannerAdPaidEvent.Set(std::move(action));
}

void QXAdManager::SetInterstitialDidReceiveAction(AdAction action) {
    Bridge().InterstitialAdListener().OnAdLoadedAction.Set(std::move(action));
}

void QXAdManager::SetInterstitialDidFailAction(AdAction action) {
    Bridge().InterstitialAdListener().OnAdFailedToLoadAction.Set(std::move(action));
}

void QXAdManager::SetInterstitialWillPresentAction(AdAction action) {
    // Two listeners need the handler, so it is copied first and moved second. Moving it here would
    // leave the default listener with a moved-from action.
    Bridge().InterstitialAdListener().OnAdShowedAction.Set(action);
    Bridge().DefaultInterstitialAdListener().OnAdShowedAction.Set(std::move(action));
}

// The handler is discarded and a log line written, so a caller that still registers one can find
// out why it never runs.
void QXAdManager::SetInterstitialClickedAction(AdAction) {
    Debugger::Log("InterstitialClickEvent is removed.");
}

void QXAdManager::SetInterstitialFailToPresentAction(AdAction action) {
    // Bound to the ordinary listener alone; a default ad that fails to show does not reach this
    // handler.
    Bridge().InterstitialAdListener().OnAdFailedToShowAction.Set(std::move(action));
}

void QXAdManager::SetInterstitialDidDismissAction(AdAction action) {
    // Copy first, then move, as for the present event, so closing a default interstitial is
    // reported as well.
    Bridge().InterstitialAdListener().OnAdClosedAction.Set(action);
    Bridge().DefaultInterstitialAdListener().OnAdClosedAction.Set(std::move(action));
}

void QXAdManager::SetInterstitialLeaveAppAction(AdAction) {
    Debugger::Log("InterstitialLeftApplicationEvent is removed.");
}

void QXAdManager::SetInterstitialImpressionAction(AdAction action) {
    Bridge().InterstitialAdListener().OnAdImpressionAction.Set(std::move(action));
}

void QXAdManager::SetInterstitialPaidEventAction(AdAction action) {
    // Revenue of default ads has a listener of its own too, so the handler is bound to both.
    Bridge().AdPaidEventListener().OnInterstitialAdPaidEvent.Set(action);
    Bridge().DefaultAdPaidEventListener().OnInterstitialAdPaidEvent.Set(std::move(action));
}

void QXAdManager::SetRewardedDidReceiveAction(AdAction action) {
    // Rewarded ads have separate listeners for loading and for showing; this event and the load
    // failure use the loading one.
    Bridge().RewardedAdLoadListener().OnAdLoaded.Set(std::move(action));
}

void QXAdManager::SetRewardedFailToReceiveAction(AdAction action) {
    Bridge().RewardedAdLoadListener().OnAdFailedToLoad.Set(std::move(action));
}

void QXAdManager::SetRewardedEarnRewardAction(AdAction action) {
    // Bound for default ads as well, so a reward earned there reaches the same handler; without
    // the second line it would be missed.
    Bridge().RewardedAdShowListener().OnUserEarnedReward.Set(action);
    Bridge().DefaultRewardedAdShowListener().OnUserEarnedReward.Set(std::move(action));
}

void QXAdManager::SetRewardedFailToPresentAction(AdAction action) {
    Bridge().RewardedAdShowListener().OnRewardedAdFailedToShow.Set(std::move(action));
}

void QXAdManager::SetRewardedDidPresentAction(AdAction action) {
    Bridge().RewardedAdShowListener().OnRewardedAdOpened.Set(action);
    Bridge().DefaultRewardedAdShowListener().OnRewardedAdOpened.Set(std::move(action));
}

void QXAdManager::SetRewardedDidDismissAction(AdAction action) {
    Bridge().RewardedAdShowListener().OnRewardedAdClosed.Set(action);
    Bridge().DefaultRewardedAdShowListener().OnRewardedAdClosed.Set(std::move(action));
}

void QXAdManager::SetRewardedImpressionAction(AdAction action) {
    // Impressions are bound for ordinary ads only, as with interstitials.
    Bridge().RewardedAdShowListener().OnAdImpressionAction.Set(std::move(action));
}

void QXAdManager::SetRewardedPaidEventAction(AdAction action) {
    // The handler sees revenue of ordinary and default rewarded ads through one signature, and
    // this layer adds no mark of which of them it was.
    Bridge().AdPaidEventListener().OnRewardedAdPaidEvent.Set(action);
    Bridge().DefaultAdPaidEventListener().OnRewardedAdPaidEvent.Set(std::move(action));
}

}  // namespace zib::QXAdvertise
