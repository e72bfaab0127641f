/*
 * Declares a stateless singleton that offers init, ad, consent and callback operations and hands
 * them to the platform. Optional text and id lists let a caller pass null, which differs from an
 * empty value and is not filtered on the way. Results come back either directly, as for the state
 * checks, or through callbacks. Setters may be called in any order relative to each other, since
 * each binds its own event.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ads/android/qx_ad_android_sdk.h"
#include "ads/common/ad_size.h"

namespace zib::QXAdvertise {

using Text = std::optional<std::string>;
using IdList = std::optional<std::vector<std::string>>;
using AdAction = sdk::StatusAction;

/// The ad platform layer between the facade and the platform's bridge; on Android every operation is the bridge's
/// of the same purpose. The setters bind the facade's handlers to the bridge's listener slots; where the SDK has
/// a default ad for the callback, its listener gets the same handler.
class QXAdManager {
public:
    // The only way to get the object, as the constructor is private; the reference stays valid for
    // the whole run.
    static QXAdManager& Instance();

    // Init and switches.
    void Init(int32_t adContentRating, int32_t lawRegion, AdAction onInit);
    // Null is accepted for the key by the type and reaches the bridge as null.
    void InitMax(int32_t adContentRating, const Text& maxSdkKey, AdAction onInit);
    void InitLevelPlay(int32_t adContentRating, const Text& appKey, AdAction onInit);
    void SetLaunchControlConfig(const Text& config);
    void EnableLog(bool enable);
    void EnableAdImpressionLog(bool enable);
    void EnableAppsflyerLog(bool enable);
    void EnableFacebookLog(bool enable);
    void EnableFirebaseLog(bool enable);
    void EnableMultiAdLoad(bool enable);
    void EnablePreLoadAd(bool enable);
    /// Nothing on Android.
    void SetAdvertiserTrackingEnabled(bool) {}
    // Sets the API environment outside the bridge, which the other switches use.
    void SetEnvironment(int32_t env);
    void SetDebugMode();
    void OpenTestSuite();
    void UpdateUserAdsTags();
    /// `Scripts::Common::Mediation`; the empty text for any other value.
    Text GetStartUpConfig(int32_t mediation);
    float ConvertPixelToDp(float px);
    float ConvertDpToPixel(float dp);
    /// `Scripts::Common::DefaultAdType`.
    void ShowDefaultAds(int32_t type);

    // Ads.
    void LoadBanner(const Text& adUnitId, const AdSize& size, int32_t adPosition);
    // Takes two coordinates where the overload above takes a single position; the argument count
    // alone selects between them.
    void LoadBanner(const Text& adUnitId, const AdSize& size, int32_t positionX, int32_t positionY);
    void hiddenBannerView(const Text& adUnitId);
    void hiddenAllBannerView();
    void LoadInterstitials(const IdList& adUnitIds);
    void RequestRewardedVideo(const IdList& adUnitIds);
    void ShowInterstitials(const Text& adUnitId);
    void ShowRewardedAd(const Text& adUnitId);
    // Needs no unit id; ShowInterstitials is the variant for a particular one.
    void ShowLatestInterstitials();
    void ShowLatestRewarded();
    void GetAllLoadedInterstitials(const Android::ListAction& callback);
    void GetAllLoadedRewardedVideo(const Android::ListAction& callback);
    // Returns the bridge's own status number untranslated, as the rewarded check does.
    int32_t CheckInterstitialAdState(const Text& adUnitId);
    int32_t CheckRewardAdState(const Text& adUnitId);
    // Expects interstitial ids first and rewarded ids second.
    void StartAdPreloading(const std::vector<std::string>& intIds, const std::vector<std::string>& rvIds);

    // Consent.
    void AcceptedConsent(bool agree);
    void SetIsAgeRestrictedUser(bool underAge);
    void RequestUmpConsentForm(bool underAge, sdk::JsonAction handler);
    // Has its own handler parameter, independent of the one given to RequestUmpConsentForm.
    void RepresentUmpConsentForm(sdk::JsonAction handler);
    int32_t GetPrivacyOptionsRequirementStatus();
    void ResetUmpConsent();

    // The handlers of the ad callbacks.
    void SetBannerLoadAction(AdAction action);
    // Like the other setters, takes the action by value so that it can be moved into the bridge's
    // slot.
    void SetBannerFailAction(AdAction action);
    void SetBannerWillPresentAction(AdAction action);
    /// Android has no such callback.
    void SetBannerWillDismissAction(AdAction) {}
    void SetBannerDidDismissAction(AdAction action);
    void SetBannerLeaveAppAction(AdAction action);
    void SetBannerClickAction(AdAction action);
    void SetBannerDidPayRevenueAction(AdAction action);
    void SetInterstitialDidReceiveAction(AdAction action);
    void SetInterstitialDidFailAction(AdAction action);
    void SetInterstitialWillPresentAction(AdAction action);
    // Accepts a handler but never calls it; a log line is all it produces.
    // SetInterstitialLeaveAppAction behaves the same way.
    void SetInterstitialClickedAction(AdAction action);
    void SetInterstitialFailToPresentAction(AdAction action);
    // Drops the handler silently; SetInterstitialDidDismissAction is the one that reports closing.
    void SetInterstitialWillDismissAction(AdAction) {}
    void SetInterstitialDidDismissAction(AdAction action);
    void SetInterstitialLeaveAppAction(AdAction action);
    void SetInterstitialImpressionAction(AdAction action);
    void SetInterstitialPaidEventAction(AdAction action);
    void SetRewardedDidReceiveAction(AdAction action);
    void SetRewardedFailToReceiveAction(AdAction action);
    // Covers default rewarded ads too, as do the present, dismiss and paid setters for rewarded
    // ads; load, failure and impression handlers see ordinary ads only.
    void SetRewardedEarnRewardAction(AdAction action);
    void SetRewardedFailToPresentAction(AdAction action);
    void SetRewardedDidPresentAction(AdAction action);
    void SetRewardedDidDismissAction(AdAction action);
    void SetRewardedImpressionAction(AdAction action);
    void SetRewardedPaidEventAction(AdAction action);

private:
    // Private, so that Instance() remains the one place that creates the object.
    QXAdManager() = default;
};

}  // namespace zib::QXAdvertise
