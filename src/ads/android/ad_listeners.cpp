#include "ads/android/ad_listeners.h"

#include "ads/android/ad_beans.h"
#include "core/log/debugger.h"
#include "platform/java/java_proxy.h"
#include "platform/reflect/json.h"

namespace zib::QXAdvertise::Android {
namespace {

using namespace kiln;
using Bean::AdData;
using Bean::AdError;
using Bean::AdValue;
using Bean::RewardItem;

constexpr char kListeners[] = "com.hovarin.ad.listener.";
constexpr char kDefaultMediation[] = "pelquin";

std::string InterfaceName(std::string_view name) {
    return kListeners + std::string(name);
}

// The payloads, by callback. Members that a case adds or overwrites keep the ad object's order.

StatusDictionary Loaded(const JavaObject& ad) {
    return AdData::From(ad, true).ToDictionary(true);
}

StatusDictionary LoadFailed(const AdData& data, const AdError& error) {
    const StatusDictionary payload = data.ToDictionary();
    payload.Set("errorCode", error.Code);
    payload.Set("responseInfo", sdk::ToValue(error.ResponseInfo));
    return payload;
}

StatusDictionary ShowFailed(const AdData& data, const AdError& error) {
    const StatusDictionary payload = data.ToDictionary();
    payload.Set("errorCode", error.Code);
    payload.Set("desc", sdk::ToValue(error.Msg));
    return payload;
}

StatusDictionary Dismissed(const AdData& data) {
    const StatusDictionary payload = data.ToDictionary();
    payload.Set("sdkEvent", data.SdkEvent);
    return payload;
}

StatusDictionary Rewarded(const AdData& data, const RewardItem& item) {
    const StatusDictionary payload = data.ToDictionary();
    payload.Set("type", item.Type);
    payload.Set("amount", item.Amount);
    return payload;
}

StatusDictionary Paid(const AdData& data, const AdValue& value) {
    const StatusDictionary payload = data.ToDictionary();
    payload.Set("currencyCode", sdk::ToValue(value.CurrencyCode));
    payload.Set("precision", value.PrecisionType);
    payload.Set("value", value.ValueMicros);
    return payload;
}

StatusDictionary AsDefault(const StatusDictionary& payload) {
    payload.Set("mediation", kDefaultMediation);
    return payload;
}

void Log(const std::string& line) {
    Debugger::Log(line);
}

/// A callback that only logs its name.
JavaProxy& OnlyLogs(JavaProxy& proxy, const char* method, size_t arguments) {
    const std::string name = method;
    if (arguments == 1) return proxy.On(method, [name](const JavaObject&) { Log(name); });
    return proxy.On(method, [name](const JavaObject&, const JavaObject&) { Log(name); });
}

/// A callback that does nothing at all.
JavaProxy& Ignores(JavaProxy& proxy, const char* method, size_t arguments) {
    if (arguments == 1) return proxy.On(method, [](const JavaObject&) {});
    return proxy.On(method, [](const JavaObject&, const JavaObject&) {});
}

std::string ShowFailedLog(std::string_view prefix, const AdData& data, const AdError& error) {
    return std::string(prefix) + data.ToString() + ", code = " + std::to_string(error.Code) +
           ", msg = " + error.Msg.value_or("");
}

std::string PaidLog(int32_t adType, const AdData& data, const AdValue& value) {
    return "onPaidEvent, adType=" + std::to_string(adType) + ", " + data.ToString() + ", " + value.ToString();
}

std::string RewardLog(const AdData& data, const RewardItem& item) {
    return "onUserEarnedReward, " + data.ToString() + ", type = " + item.Type +
           ", amount = " + std::to_string(item.Amount);
}

/// The error object's own text, or nothing for null.
std::string ErrorText(const JavaObject& error) {
    return error ? error.Call<std::optional<std::string>>("toString").value_or("") : std::string();
}

}  // namespace

JavaObject ToJava(std::shared_ptr<HovarinAdListener> listener) {
    const auto plain = [listener](const char* name, AdSlot HovarinAdListener::*slot) {
        return [listener, name, slot](const JavaObject& ad) {
            const AdData data = AdData::From(ad);
            Log(std::string(name) + ", " + data.ToString());
            ((*listener).*slot)(data.ToDictionary());
        };
    };
    JavaProxy proxy(InterfaceName("OnAdListener"));
    proxy
        .On("onAdLoaded",
            [listener](const JavaObject& ad) {
                const StatusDictionary payload = Loaded(ad);
                Log("onAdLoaded, " + AdData::From(ad, true).ToString());
                listener->OnAdLoaded(payload);
            })
        .On("onAdFailedToLoad",
            [listener](const JavaObject& ad, const JavaObject& error) {
                const AdData data = AdData::From(ad);
                Log("onAdFailedToLoad, " + data.ToString() + ", loadAdError = " + ErrorText(error));
                listener->OnAdFailedToLoad(LoadFailed(data, AdError::From(error)));
            })
        .On("onAdOpened", plain("onAdOpened", &HovarinAdListener::OnAdOpened))
        .On("onAdClosed", plain("onAdClosed", &HovarinAdListener::OnAdClosed))
        .On("onAdClicked", plain("onAdClicked", &HovarinAdListener::OnAdClicked))
        .On("onAdImpression", plain("onAdImpression", &HovarinAdListener::OnAdImpression));
    OnlyLogs(proxy, "onAdExpanded", 1);
    OnlyLogs(proxy, "onAdCollapsed", 1);
    OnlyLogs(proxy, "onAdShowFailed", 2);
    return proxy.Make();
}

JavaObject ToJava(std::shared_ptr<OnInterstitialAdListener> listener) {
    JavaProxy proxy(InterfaceName("OnInterstitialAdListener"));
    proxy
        .On("onAdLoaded",
            [listener](const JavaObject& ad) {
                const StatusDictionary payload = Loaded(ad);
                Log("InterstitialAd#onAdLoaded, " + AdData::From(ad, true).ToString());
                listener->OnAdLoadedAction(payload);
            })
        .On("onAdFailedToLoad",
            [listener](const JavaObject& ad, const JavaObject& error) {
                const AdData data = AdData::From(ad);
                Log("InterstitialAd#onAdFailedToLoad, " + data.ToString() + ", loadAdError = " + ErrorText(error));
                listener->OnAdFailedToLoadAction(LoadFailed(data, AdError::From(error)));
            })
        .On("onAdFailedToShowFullScreenContent",
            [listener](const JavaObject& ad, const JavaObject& error) {
                const AdData data = AdData::From(ad);
                const AdError failure = AdError::From(error);
                Log(ShowFailedLog("InterstitialAd#onAdFailedToShowFullScreenContent, ", data, failure));
                listener->OnAdFailedToShowAction(ShowFailed(data, failure));
            })
        .On("onAdShowedFullScreenContent",
            [listener](const JavaObject& ad) {
                const AdData data = AdData::From(ad);
                Log("InterstitialAd#onAdShowedFullScreenContent, " + data.ToString());
                listener->OnAdShowedAction(data.ToDictionary());
            })
        .On("onAdDismissedFullScreenContent",
            [listener](const JavaObject& ad) {
                const AdData data = AdData::From(ad);
                Log("InterstitialAd#onAdDismissedFullScreenContent, " + data.ToString());
                listener->OnAdClosedAction(Dismissed(data));
            })
        .On("onAdImpression", [listener](const JavaObject& ad) {
            const AdData data = AdData::From(ad);
            Log("InterstitialAd#onAdImpression, " + data.ToString());
            listener->OnAdImpressionAction(data.ToDictionary());
        });
    OnlyLogs(proxy, "onAdClick", 1);
    return proxy.Make();
}

JavaObject ToJava(std::shared_ptr<HovarinRewardedAdLoadListener> listener) {
    return JavaProxy(InterfaceName("OnRewardedAdLoadListener"))
        .On("onRewardedAdLoaded",
            [listener](const JavaObject& ad) {
                const StatusDictionary payload = Loaded(ad);
                Log("onRewardedAdLoaded, " + AdData::From(ad, true).ToString());
                listener->OnAdLoaded(payload);
            })
        .On("onRewardedAdFailedToLoaded",
            [listener](const JavaObject& ad, const JavaObject& error) {
                const AdData data = AdData::From(ad);
                const AdError failure = AdError::From(error);
                Log(ShowFailedLog("onRewardedAdFailedToLoaded, ", data, failure));
                listener->OnAdFailedToLoad(LoadFailed(data, failure));
            })
        .Make();
}

JavaObject ToJava(std::shared_ptr<HovarinRewardedAdShowListener> listener) {
    JavaProxy proxy(InterfaceName("OnRewardedAdShowListener"));
    proxy
        .On("onUserEarnedReward",
            [listener](const JavaObject& ad, const JavaObject& reward) {
                const AdData data = AdData::From(ad);
                const RewardItem item = RewardItem::From(reward);
                Log(RewardLog(data, item));
                listener->OnUserEarnedReward(Rewarded(data, item));
            })
        .On("onAdFailedToShowFullScreenContent",
            [listener](const JavaObject& ad, const JavaObject& error) {
                const AdData data = AdData::From(ad);
                const AdError failure = AdError::From(error);
                Log(ShowFailedLog("RewardedAd#onAdFailedToShowFullScreenContent, ", data, failure));
                listener->OnRewardedAdFailedToShow(ShowFailed(data, failure));
            })
        .On("onAdShowedFullScreenContent",
            [listener](const JavaObject& ad) {
                const AdData data = AdData::From(ad);
                Log("RewardedAd#onAdShowedFullScreenContent, " + data.ToString());
                listener->OnRewardedAdOpened(data.ToDictionary());
            })
        .On("onAdDismissedFullScreenContent",
            [listener](const JavaObject& ad) {
                const AdData data = AdData::From(ad);
                Log("RewardedAd#onAdDismissedFullScreenContent, " + data.ToString());
                listener->OnRewardedAdClosed(Dismissed(data));
            })
        .On("onAdImpression", [listener](const JavaObject& ad) {
            const AdData data = AdData::From(ad);
            Log("RewardedAd#onAdImpression, " + data.ToString());
            listener->OnAdImpressionAction(data.ToDictionary());
        });
    OnlyLogs(proxy, "onRewardedVideoStarted", 1);
    OnlyLogs(proxy, "onRewardedVideoCompleted", 1);
    OnlyLogs(proxy, "onAdClick", 1);
    return proxy.Make();
}

JavaObject ToJava(std::shared_ptr<OnAdPaidEventListener> listener) {
    return JavaProxy(InterfaceName("OnAdPaidEventListener"))
        .On("onPaidEvent",
            [listener](int32_t adType, const JavaObject& ad, const JavaObject& value) {
                const AdData data = AdData::From(ad);
                const AdValue paid = AdValue::From(value);
                Log(PaidLog(adType, data, paid));
                switch (adType) {
                    case 1: listener->OnInterstitialAdPaidEvent(Paid(data, paid)); break;
                    case 2: listener->OnRewardedAdPaidEvent(Paid(data, paid)); break;
                    case 3: listener->OnBannerAdPaidEvent(Paid(data, paid)); break;
                    default: break;
                }
            })
        .Make();
}

JavaObject ToJava(std::shared_ptr<OnDefaultInterstitialAdListener> listener) {
    JavaProxy proxy(InterfaceName("OnInterstitialAdListener"));
    proxy
        .On("onAdShowedFullScreenContent",
            [listener](const JavaObject& ad) {
                const AdData data = AdData::From(ad);
                Log("InterstitialAd#onAdShowedFullScreenContent, " + data.ToString());
                listener->OnAdShowedAction(AsDefault(data.ToDictionary()));
            })
        .On("onAdDismissedFullScreenContent", [listener](const JavaObject& ad) {
            const AdData data = AdData::From(ad);
            Log("InterstitialAd#onAdDismissedFullScreenContent, " + data.ToString());
            listener->OnAdClosedAction(AsDefault(Dismissed(data)));
        });
    Ignores(proxy, "onAdLoaded", 1);
    Ignores(proxy, "onAdFailedToLoad", 2);
    Ignores(proxy, "onAdFailedToShowFullScreenContent", 2);
    Ignores(proxy, "onAdImpression", 1);
    Ignores(proxy, "onAdClick", 1);
    return proxy.Make();
}

JavaObject ToJava(std::shared_ptr<OnDefaultRewardedAdShowListener> listener) {
    JavaProxy proxy(InterfaceName("OnRewardedAdShowListener"));
    proxy
        .On("onUserEarnedReward",
            [listener](const JavaObject& ad, const JavaObject& reward) {
                const AdData data = AdData::From(ad);
                const RewardItem item = RewardItem::From(reward);
                Log(RewardLog(data, item));
                listener->OnUserEarnedReward(AsDefault(Rewarded(data, item)));
            })
        .On("onAdShowedFullScreenContent",
            [listener](const JavaObject& ad) {
                const AdData data = AdData::From(ad);
                Log("RewardedAd#onAdShowedFullScreenContent, " + data.ToString());
                listener->OnRewardedAdOpened(AsDefault(data.ToDictionary()));
            })
        .On("onAdDismissedFullScreenContent", [listener](const JavaObject& ad) {
            const AdData data = AdData::From(ad);
            Log("RewardedAd#onAdDismissedFullScreenContent, " + data.ToString());
            listener->OnRewardedAdClosed(AsDefault(Dismissed(data)));
        });
    Ignores(proxy, "onAdFailedToShowFullScreenContent", 2);
    Ignores(proxy, "onAdImpression", 1);
    Ignores(proxy, "onRewardedVideoStarted", 1);
    Ignores(proxy, "onRewardedVideoCompleted", 1);
    Ignores(proxy, "onAdClick", 1);
    return proxy.Make();
}

JavaObject ToJava(std::shared_ptr<OnDefaultAdPaidEventListener> listener) {
    return JavaProxy(InterfaceName("OnAdPaidEventListener"))
        .On("onPaidEvent",
            [listener](int32_t adType, const JavaObject& ad, const JavaObject& value) {
                if (adType != 1 && adType != 2) return;
                const AdData data = AdData::From(ad);
                const AdValue paid = AdValue::From(value);
                Log(PaidLog(adType, data, paid));
                const StatusDictionary payload = AsDefault(Paid(data, paid));
                if (adType == 1) {
                    listener->OnInterstitialAdPaidEvent(payload);
                } else {
                    listener->OnRewardedAdPaidEvent(payload);
                }
            })
        .Make();
}

JavaObject HovarinInitListener(std::string platform, sdk::StatusAction complete) {
    const auto answer = [platform, complete](bool success, const JavaObject& result) {
        Log(success ? "OnInitComplete" : "OnInitExit");
        if (!complete) return;
        AdData::SetPlatform(platform);
        const StatusDictionary payload = sdk::NewDictionary();
        payload.Set("success", success);
        payload.Set("mediation", platform);
        // A null result reads as empty groups.
        payload.Set("conditionGroup",
                    result ? sdk::ToValue(result.Call<std::optional<std::string>>("getConditionGroup")) : Value(""));
        payload.Set("resultGroup",
                    result ? sdk::ToValue(result.Call<std::optional<std::string>>("getResultGroup")) : Value(""));
        complete(payload);
    };
    return JavaProxy(InterfaceName("OnSdkInitCompleteListener"))
        .On("onCompleted", [answer](const JavaObject& result) { answer(true, result); })
        .On("onExit", [answer](const JavaObject& result) { answer(false, result); })
        .Make();
}

JavaObject OnShowConsentListener(sdk::JsonAction complete) {
    return JavaProxy(InterfaceName("OnShowConsentResultListener"))
        .On("onCompleted",
            [complete](bool success, int32_t code, const std::optional<std::string>& msg) {
                Log("OnShowConsentCallback : " + msg.value_or(""));
                if (!complete) return;
                const StatusDictionary bean = sdk::NewStatus(success, code, msg);
                complete(RecordToJson(Value(bean)));
            })
        .Make();
}

}  // namespace zib::QXAdvertise::Android
