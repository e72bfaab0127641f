#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/android/ad_listeners.h"
#include "ads/common/ad_size.h"
#include "platform/java/java_object.h"

namespace zib::QXAdvertise::Android {

using Text = std::optional<std::string>;
using Texts = std::vector<Text>;
using ListAction = kiln::Callback<void(const Texts&)>;

/// The Android side of the ad platform layer: one Java call on the ad SDK's singleton for each operation, mostly with
/// the host activity first, on the caller's thread. The persistent listeners are registered once, when the bridge is
/// made; their slots are the handlers that the facade binds.
class QxAdAndroidSdk {
public:
    /// Made on first use; kept for the process, since the SDK's threads reach its listeners until the end.
    static QxAdAndroidSdk& Instance();

    QxAdAndroidSdk(const QxAdAndroidSdk&) = delete;

    const kiln::JavaObject& Sdk() const { return _hovarinAdSdk; }

    // Init. Each request has a listener of its own, named for its mediation.
    void Init(int32_t adContentRating, int32_t lawRegion, sdk::StatusAction handler);
    void InitMax(int32_t adContentRating, const Text& appKey, sdk::StatusAction handler);
    void InitLevelPlay(int32_t adContentRating, const Text& appKey, sdk::StatusAction handler);
    /// Nothing for null or the empty text.
    void SetLaunchControlConfig(const Text& config);

    // Loading and showing. A null id list sends an empty one.
    void LoadInterstitialAd(const std::optional<std::vector<std::string>>& ids);
    void LoadRewardedAd(const std::optional<std::vector<std::string>>& ids);
    void ShowInterstitialAd(const Text& adUnitId);
    void ShowRewardedAd(const Text& adUnitId);
    /// The first loaded unit; with none, the failed-to-show slot hears "noadsource" before this returns.
    void ShowInterstitialAd();
    void ShowRewardedAd();
    void ShowBanner(const Text& adUnitId, const QXAdvertise::AdSize& size, int32_t position);
    void ShowBanner(const Text& adUnitId, const QXAdvertise::AdSize& size, int32_t x, int32_t y);
    void HideBanner(const Text& adUnitId);
    void HideAllBanner();
    /// The loaded units, also given to the callback when there is one.
    Texts GetLoadedInterstitialAd(const ListAction& callback = {});
    Texts GetLoadedRewardedAd(const ListAction& callback = {});
    /// SDK ad type 1 interstitial, 2 rewarded.
    int32_t CheckAdStatus(const Text& adUnitId, int32_t sdkAdType);
    void StartAdPreloading(const std::vector<std::string>& interstitialIds,
                           const std::vector<std::string>& rewardedIds);
    void ShowDefaultAds(int32_t sdkAdType);

    // Switches.
    void SetAutoPreLoadNextAd(bool enable);
    void EnableLog(bool enable);
    void SetEnableAppsFlyerLog(bool enable);
    void SetEnableFacebookLog(bool enable);
    void SetEnableFirebaseLog(bool enable);
    void SetEnableAdImpressionLog(bool enable);
    void SetEnableMultiAdLoad(bool enable);
    void AsyncUpdateUserAdsTags();
    void SetDebugMode();
    void OpenTestSuite();
    Text GetStartUpConfig(const std::string& mediation);
    float ConvertPixelToDp(float px);
    float ConvertDpToPixel(float dp);

    // Consent.
    void SetPrivacyConsent(bool agree);
    void SetIsAgeRestrictedUser(bool underAge);
    void RequestConsentInfo(bool isUnderAge, sdk::JsonAction handler);
    void RepresentUmpConsentForm(sdk::JsonAction handler);
    /// 0, 1 or 2; any other answer is 0.
    int32_t GetConsentStatus();
    void ResetUmpConsent();

    // The persistent listeners, whose slots the platform layer's setters fill.
    HovarinAdListener& BannerAdListener() { return *_bannerAdListener; }
    OnInterstitialAdListener& InterstitialAdListener() { return *_interstitialAdListener; }
    HovarinRewardedAdLoadListener& RewardedAdLoadListener() { return *_hovarinRewardedAdLoadListener; }
    HovarinRewardedAdShowListener& RewardedAdShowListener() { return *_hovarinRewardedAdShowListener; }
    OnAdPaidEventListener& AdPaidEventListener() { return *_onAdPaidEventListener; }
    OnDefaultInterstitialAdListener& DefaultInterstitialAdListener() { return *_defaultInterstitialAdListener; }
    OnDefaultRewardedAdShowListener& DefaultRewardedAdShowListener() { return *_defaultRewardedAdShowListener; }
    OnDefaultAdPaidEventListener& DefaultAdPaidEventListener() { return *_defaultAdPaidEventListener; }

    /// The Java objects that the SDK was given, in the order of registration.
    const std::vector<kiln::JavaObject>& RegisteredListeners() const { return _registered; }

private:
    QxAdAndroidSdk();

    void ShowLatest(bool rewarded);

    kiln::JavaObject _hovarinAdSdk;
    kiln::JavaObject _gameActivity;
    std::shared_ptr<HovarinAdListener> _bannerAdListener;
    std::shared_ptr<OnInterstitialAdListener> _interstitialAdListener;
    std::shared_ptr<HovarinRewardedAdLoadListener> _hovarinRewardedAdLoadListener;
    std::shared_ptr<HovarinRewardedAdShowListener> _hovarinRewardedAdShowListener;
    std::shared_ptr<OnAdPaidEventListener> _onAdPaidEventListener;
    std::shared_ptr<OnDefaultInterstitialAdListener> _defaultInterstitialAdListener;
    std::shared_ptr<OnDefaultRewardedAdShowListener> _defaultRewardedAdShowListener;
    std::shared_ptr<OnDefaultAdPaidEventListener> _defaultAdPaidEventListener;
    std::vector<kiln::JavaObject> _registered;
};

}  // namespace zib::QXAdvertise::Android
