#pragma once

#include <memory>
#include <string>

#include "platform/java/java_object.h"
#include "sdk/common/results.h"

// The objects that the ad SDK calls back, each implementing one of its Java listener interfaces. A listener turns the
// Java objects into the ad payload, logs, and hands the payload to its slot for that callback, on the SDK's thread; an
// unset slot drops it after the log line. The slots may be set from another thread meanwhile.

namespace zib::QXAdvertise::Android {

using sdk::StatusDictionary;
using AdSlot = sdk::SharedSlot<void(const StatusDictionary&)>;

struct HovarinAdListener {
    AdSlot OnAdLoaded, OnAdFailedToLoad, OnAdOpened, OnAdLeftApplication, OnAdClosed, OnAdClicked, OnAdImpression;
};

struct OnInterstitialAdListener {
    AdSlot OnAdLoadedAction, OnAdFailedToLoadAction, OnAdShowedAction, OnAdFailedToShowAction, OnAdClosedAction,
        OnAdImpressionAction;
};

struct HovarinRewardedAdLoadListener {
    AdSlot OnAdLoaded, OnAdFailedToLoad;
};

struct HovarinRewardedAdShowListener {
    AdSlot OnUserEarnedReward, OnRewardedAdOpened, OnRewardedAdClosed, OnRewardedAdFailedToShow, OnAdImpressionAction;
};

struct OnAdPaidEventListener {
    AdSlot OnInterstitialAdPaidEvent, OnRewardedAdPaidEvent, OnBannerAdPaidEvent;
};

/// The SDK's own fallback ads: their payloads name the mediation "pelquin".
struct OnDefaultInterstitialAdListener {
    AdSlot OnAdShowedAction, OnAdClosedAction;
};

struct OnDefaultRewardedAdShowListener {
    AdSlot OnUserEarnedReward, OnRewardedAdOpened, OnRewardedAdClosed;
};

/// Interstitials and rewarded ads only; a banner's paid event is dropped.
struct OnDefaultAdPaidEventListener {
    AdSlot OnInterstitialAdPaidEvent, OnRewardedAdPaidEvent;
};

// The Java objects. Each holds its listener for as long as the SDK holds it.
kiln::JavaObject ToJava(std::shared_ptr<HovarinAdListener> listener);
kiln::JavaObject ToJava(std::shared_ptr<OnInterstitialAdListener> listener);
kiln::JavaObject ToJava(std::shared_ptr<HovarinRewardedAdLoadListener> listener);
kiln::JavaObject ToJava(std::shared_ptr<HovarinRewardedAdShowListener> listener);
kiln::JavaObject ToJava(std::shared_ptr<OnAdPaidEventListener> listener);
kiln::JavaObject ToJava(std::shared_ptr<OnDefaultInterstitialAdListener> listener);
kiln::JavaObject ToJava(std::shared_ptr<OnDefaultRewardedAdShowListener> listener);
kiln::JavaObject ToJava(std::shared_ptr<OnDefaultAdPaidEventListener> listener);

/// One init request's listener: on completion ("success" true) or exit (false) it makes `platform` the mediation of
/// every later ad payload, then gives the init result to `complete`.
kiln::JavaObject HovarinInitListener(std::string platform, sdk::StatusAction complete);

/// One consent request's listener: `complete` gets {"success", "code", "msg"} as JSON.
kiln::JavaObject OnShowConsentListener(sdk::JsonAction complete);

}  // namespace zib::QXAdvertise::Android
