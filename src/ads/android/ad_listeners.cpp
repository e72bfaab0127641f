/*
 * Turns C++ listeners into Java objects that the ad SDK calls back. For most listeners ToJava is a
 * table whose rows pair a Java method with a Shape and a member slot; Proxy walks the rows and Add
 * registers one closure for each. A closure that delivers reads the Java arguments into beans,
 * logs a line, builds a dictionary and gives it to the slot. Paid events, init and consent take
 * arguments that fit no Shape, so their proxies are built by hand. The closures share ownership of
 * the listener, which therefore lives at least as long as they do.
 */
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

// Callers pass the bare interface name, since the package prefix already ends in a dot. The view
// is copied because a character array and a string_view cannot be joined with +.
std::string InterfaceName(std::string_view name) {
    return kListeners + std::string(name);
}

// The payloads, by callback. Members that a case adds or overwrites keep the ad object's order.

StatusDictionary Loaded(const JavaObject& ad) {
    // Both flags are needed: the first reads the value from the Java object, the second puts it in
    // the payload. With the second alone the payload would say 0.
    return AdData::From(ad, true).ToDictionary(true);
}

// ToDictionary has already set responseInfo from the ad; the error's own replaces it.
StatusDictionary LoadFailed(const AdData& data, const AdError& error) {
    const StatusDictionary payload = data.ToDictionary();
    payload.Set("errorCode", error.Code);
    payload.Set("responseInfo", sdk::ToValue(error.ResponseInfo));
    return payload;
}

// Unlike LoadFailed, this leaves the ad's responseInfo in place and adds the error's message as
// "desc".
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

// The ad's dictionary is made without a value, so the "value" here is the one from the AdValue
// object.
StatusDictionary Paid(const AdData& data, const AdValue& value) {
    const StatusDictionary payload = data.ToDictionary();
    payload.Set("currencyCode", sdk::ToValue(value.CurrencyCode));
    payload.Set("precision", value.PrecisionType);
    payload.Set("value", value.ValueMicros);
    return payload;
}

// Changes the payload it is given and returns the same one, so it is meant for a payload just
// built for a single slot. The platform that ToDictionary put under "mediation" is overwritten.
StatusDictionary AsDefault(const StatusDictionary& payload) {
    payload.Set("mediation", kDefaultMediation);
    return payload;
}

void Log(const std::string& line) {
    Debugger::Log(line);
}

// The prefix has to bring its own separator, as the ad's text follows it directly.
std::string ShowFailedLog(std::string_view prefix, const AdData& data, const AdError& error) {
    return std::string(prefix) + data.ToString() + ", code = " + std::to_string(error.Code) +
           ", msg = " + error.Msg.value_or("");
}

std::string PaidLog(int32_t adType, const AdData& data, const AdValue& value) {
    return "onPaidEvent, adType=" + std::to_string(adType) + ", " + data.ToString() + ", " + value.ToString();
}

std::string RewardLog(const AdData& data, const RewardItem& item) {
    // The method name is fixed in the text, so these lines carry no log prefix such as
    // "RewardedAd#".
    return "onUserEarnedReward, " + data.ToString() + ", type = " + item.Type +
           ", amount = " + std::to_string(item.Amount);
}

/// The error object's own text, or nothing for null.
std::string ErrorText(const JavaObject& error) {
    // toString can itself give a Java null, which the optional turns into empty text.
    return error ? error.Call<std::optional<std::string>>("toString").value_or("") : std::string();
}

/// What a callback of the SDK takes, and what it gives its slot.
enum class Shape {
    Plain,        ///< (ad): the ad's payload.
    Loaded,       ///< (ad): the ad's payload with its value.
    Dismissed,    ///< (ad): the ad's payload, and whether the SDK sent the event again.
    LoadFailed,   ///< (ad, error): the ad's payload with the error's code and response.
    LoadRefused,  ///< As `LoadFailed`, logged as a failure to show is.
    ShowFailed,   ///< (ad, error): the ad's payload with the error's code and message.
    Rewarded,     ///< (ad, reward): the ad's payload with the reward.
    LogsOne,      ///< (ad): only logs its name.
    LogsTwo,      ///< (ad, other): only logs its name.
    IgnoresOne,   ///< (ad): nothing at all.
    IgnoresTwo,   ///< (ad, other): nothing at all.
};

/// One callback of a listener's interface, and the slot that it fills.
template <class Listener>
struct Answer {
    const char* method;
    Shape shape;
    // A pointer to a member, so that a table row can name a slot without having a listener at
    // hand. It stays null for the shapes that only log or ignore.
    AdSlot Listener::*slot = nullptr;
};

/// The listener's answers to each kind of ad.
struct Kind {
    // Without the package, which InterfaceName puts in front.
    const char* interface;
    /// Before the method's name in the log.
    const char* logPrefix = "";
    /// The SDK's own fallback ads name their mediation.
    bool isDefault = false;
};

// Registers one table row with the proxy. It first makes the pieces that several shapes share,
// then picks the closure whose parameters match the callback's.
template <class Listener>
void Add(JavaProxy& proxy, const std::shared_ptr<Listener>& listener, const Kind& kind,
         const Answer<Listener>& answer) {
    // For example "InterstitialAd#" and "onAdLoaded" give "InterstitialAd#onAdLoaded".
    const std::string name = kind.logPrefix + std::string(answer.method);
    // Everything is captured by value, because kind and answer are gone once ToJava returns and
    // the closure runs later. The slot is looked up in the listener at the time of the call, so an
    // action assigned after the proxy was made is the one used. With a null slot this must not be
    // called, and the shapes without a slot never do.
    const auto give = [listener, slot = answer.slot, isDefault = kind.isDefault](const StatusDictionary& payload) {
        ((*listener).*slot)(isDefault ? AsDefault(payload) : payload);
    };
    // One closure for three shapes, with the log line and the payload chosen separately.
    // LoadFailed logs the error's toString and gives the load payload; LoadRefused logs code and
    // message but gives the same load payload; ShowFailed logs code and message and gives the show
    // payload.
    const auto failure = [name, give, shape = answer.shape](const JavaObject& ad, const JavaObject& error) {
        const AdData data = AdData::From(ad);
        const AdError failed = AdError::From(error);
        if (shape == Shape::LoadFailed) {
            Log(name + ", " + data.ToString() + ", loadAdError = " + ErrorText(error));
        } else {
            Log(ShowFailedLog(name + ", ", data, failed));
        }
        give(shape == Shape::ShowFailed ? ShowFailed(data, failed) : LoadFailed(data, failed));
    };
    // The shapes are written out in full because Loaded, Dismissed, LoadFailed, ShowFailed and
    // Rewarded are also payload functions, which a "using enum" in this function would hide.
    switch (answer.shape) {
        case Shape::Plain:
        case Shape::Dismissed:
            // The two shapes differ only in the "sdkEvent" member of the payload, so a flag
            // captured here tells them apart.
            proxy.On(answer.method, [name, give, dismissed = answer.shape == Shape::Dismissed](const JavaObject& ad) {
                const AdData data = AdData::From(ad);
                Log(name + ", " + data.ToString());
                give(dismissed ? Dismissed(data) : data.ToDictionary());
            });
            break;
        case Shape::Loaded:
            proxy.On(answer.method, [name, give](const JavaObject& ad) {
                const StatusDictionary payload = Loaded(ad);
                // Loaded returns only the dictionary, so the ad is read again for the log, with
                // its value, or the line would show valueMicros = 0.
                Log(name + ", " + AdData::From(ad, true).ToString());
                give(payload);
            });
            break;
        case Shape::LoadFailed:
        case Shape::LoadRefused:
        case Shape::ShowFailed: proxy.On(answer.method, failure); break;
        case Shape::Rewarded:
            proxy.On(answer.method, [give](const JavaObject& ad, const JavaObject& reward) {
                const AdData data = AdData::From(ad);
                const RewardItem item = RewardItem::From(reward);
                Log(RewardLog(data, item));
                give(Rewarded(data, item));
            });
            break;
        case Shape::LogsOne:
            // Logs the bare method name: "onAdClick" and not "InterstitialAd#onAdClick".
            proxy.On(answer.method, [name = std::string(answer.method)](const JavaObject&) { Log(name); });
            break;
        case Shape::LogsTwo:
            proxy.On(answer.method,
                     [name = std::string(answer.method)](const JavaObject&, const JavaObject&) { Log(name); });
            break;
        // The method still gets a handler, but one that neither logs nor reaches a slot.
        case Shape::IgnoresOne: proxy.On(answer.method, [](const JavaObject&) {}); break;
        case Shape::IgnoresTwo: proxy.On(answer.method, [](const JavaObject&, const JavaObject&) {}); break;
    }
}

// Makes the Java object for one listener. All rows are added before Make, and each closure takes
// its own share of the listener.
template <class Listener>
JavaObject Proxy(std::shared_ptr<Listener> listener, const Kind& kind,
                 std::initializer_list<Answer<Listener>> answers) {
    JavaProxy proxy(InterfaceName(kind.interface));
    for (const Answer<Listener>& answer : answers) Add(proxy, listener, kind, answer);
    return proxy.Make();
}

}  // namespace

// With no log prefix, the lines start with the method name itself. Expanding, collapsing and a
// failure to show have no slot and end in the log.
JavaObject ToJava(std::shared_ptr<HovarinAdListener> listener) {
    using L = HovarinAdListener;
    using enum Shape;
    // In this table Loaded and LoadFailed mean the shapes, which "using enum" puts before the
    // payload functions of the same names.
    return Proxy<L>(std::move(listener), {"OnAdListener"},
                    {{"onAdLoaded", Loaded, &L::OnAdLoaded},
                     {"onAdFailedToLoad", LoadFailed, &L::OnAdFailedToLoad},
                     {"onAdOpened", Plain, &L::OnAdOpened},
                     {"onAdClosed", Plain, &L::OnAdClosed},
                     {"onAdClicked", Plain, &L::OnAdClicked},
                     {"onAdImpression", Plain, &L::OnAdImpression},
                     {"onAdExpanded", LogsOne},
                     {"onAdCollapsed", LogsOne},
                     {"onAdShowFailed", LogsTwo}});
}

// Unlike the table above, a failure to show reaches a slot here, and closing also reports
// "sdkEvent". Clicks are only logged.
JavaObject ToJava(std::shared_ptr<OnInterstitialAdListener> listener) {
    using L = OnInterstitialAdListener;
    using enum Shape;
    return Proxy<L>(std::move(listener), {"OnInterstitialAdListener", "InterstitialAd#"},
                    {{"onAdLoaded", Loaded, &L::OnAdLoadedAction},
                     {"onAdFailedToLoad", LoadFailed, &L::OnAdFailedToLoadAction},
                     {"onAdFailedToShowFullScreenContent", ShowFailed, &L::OnAdFailedToShowAction},
                     {"onAdShowedFullScreenContent", Plain, &L::OnAdShowedAction},
                     {"onAdDismissedFullScreenContent", Dismissed, &L::OnAdClosedAction},
                     {"onAdImpression", Plain, &L::OnAdImpressionAction},
                     {"onAdClick", LogsOne}});
}

JavaObject ToJava(std::shared_ptr<HovarinRewardedAdLoadListener> listener) {
    using L = HovarinRewardedAdLoadListener;
    using enum Shape;
    // The failed load uses LoadRefused, so its slot gets "errorCode" and the error's
    // "responseInfo", while the log shows code and message in place of the error's toString.
    return Proxy<L>(std::move(listener), {"OnRewardedAdLoadListener"},
                    {{"onRewardedAdLoaded", Loaded, &L::OnAdLoaded},
                     {"onRewardedAdFailedToLoaded", LoadRefused, &L::OnAdFailedToLoad}});
}

// Showing has an interface of its own, apart from loading. The reward and the closing are separate
// callbacks with separate slots, and nothing here waits for one before passing on the other.
JavaObject ToJava(std::shared_ptr<HovarinRewardedAdShowListener> listener) {
    using L = HovarinRewardedAdShowListener;
    using enum Shape;
    return Proxy<L>(std::move(listener), {"OnRewardedAdShowListener", "RewardedAd#"},
                    {{"onUserEarnedReward", Rewarded, &L::OnUserEarnedReward},
                     {"onAdFailedToShowFullScreenContent", ShowFailed, &L::OnRewardedAdFailedToShow},
                     {"onAdShowedFullScreenContent", Plain, &L::OnRewardedAdOpened},
                     {"onAdDismissedFullScreenContent", Dismissed, &L::OnRewardedAdClosed},
                     {"onAdImpression", Plain, &L::OnAdImpressionAction},
                     {"onRewardedVideoStarted", LogsOne},
                     {"onRewardedVideoCompleted", LogsOne},
                     {"onAdClick", LogsOne}});
}

// One Java callback serves several kinds of ad, and the number in front decides the slot: 1 is
// interstitial, 2 rewarded, 3 banner.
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
                    // Another type, such as 4, has been logged by now but reaches no slot.
                    default: break;
                }
            })
        .Make();
}

// Implements the same Java interface as the ordinary interstitial listener, but passes on only
// showing and closing, with "mediation" set to kDefaultMediation. The other methods are answered
// by doing nothing, so they leave no log line either.
JavaObject ToJava(std::shared_ptr<OnDefaultInterstitialAdListener> listener) {
    using L = OnDefaultInterstitialAdListener;
    using enum Shape;
    return Proxy<L>(std::move(listener), {"OnInterstitialAdListener", "InterstitialAd#", true},
                    {{"onAdShowedFullScreenContent", Plain, &L::OnAdShowedAction},
                     {"onAdDismissedFullScreenContent", Dismissed, &L::OnAdClosedAction},
                     {"onAdLoaded", IgnoresOne},
                     {"onAdFailedToLoad", IgnoresTwo},
                     {"onAdFailedToShowFullScreenContent", IgnoresTwo},
                     {"onAdImpression", IgnoresOne},
                     {"onAdClick", IgnoresOne}});
}

// The fallback counterpart of the rewarded show listener: the reward, the opening and the closing
// are passed on under the default mediation, and the rest is ignored in silence.
JavaObject ToJava(std::shared_ptr<OnDefaultRewardedAdShowListener> listener) {
    using L = OnDefaultRewardedAdShowListener;
    using enum Shape;
    return Proxy<L>(std::move(listener), {"OnRewardedAdShowListener", "RewardedAd#", true},
                    {{"onUserEarnedReward", Rewarded, &L::OnUserEarnedReward},
                     {"onAdShowedFullScreenContent", Plain, &L::OnRewardedAdOpened},
                     {"onAdDismissedFullScreenContent", Dismissed, &L::OnRewardedAdClosed},
                     {"onAdFailedToShowFullScreenContent", IgnoresTwo},
                     {"onAdImpression", IgnoresOne},
                     {"onRewardedVideoStarted", IgnoresOne},
                     {"onRewardedVideoCompleted", IgnoresOne},
                     {"onAdClick", IgnoresOne}});
}

JavaObject ToJava(std::shared_ptr<OnDefaultAdPaidEventListener> listener) {
    return JavaProxy(InterfaceName("OnAdPaidEventListener"))
        .On("onPaidEvent",
            [listener](int32_t adType, const JavaObject& ad, const JavaObject& value) {
                // Leaves before any Java object is read or a line is logged, so a banner event,
                // type 3, leaves no trace here, whereas the ordinary paid listener logs and
                // delivers it.
                if (adType != 1 && adType != 2) return;
                const AdData data = AdData::From(ad);
                const AdValue paid = AdValue::From(value);
                Log(PaidLog(adType, data, paid));
                // Built once for both branches; by now the type can only be 1 or 2.
                const StatusDictionary payload = AsDefault(Paid(data, paid));
                if (adType == 1) {
                    listener->OnInterstitialAdPaidEvent(payload);
                } else {
                    listener->OnRewardedAdPaidEvent(payload);
                }
            })
        .Make();
}

// Both ways in which init can end go through one closure: onCompleted reports success as true and
// onExit as false, with the same members in the payload.
JavaObject HovarinInitListener(std::string platform, sdk::StatusAction complete) {
    const auto answer = [platform, complete](bool success, const JavaObject& result) {
        Log(success ? "OnInitComplete" : "OnInitExit");
        if (!complete) return;
        // Stored before the callback runs, so that a payload built from within it already names
        // this platform. An init that ended in onExit stores it too.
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

// Hands the consent result on as JSON text and not as a dictionary, since the callback is a
// JsonAction.
JavaObject OnShowConsentListener(sdk::JsonAction complete) {
    return JavaProxy(InterfaceName("OnShowConsentResultListener"))
        .On("onCompleted",
            [complete](bool success, int32_t code, const std::optional<std::string>& msg) {
                Log("OnShowConsentCallback : " + msg.value_or(""));
                // The callback may be empty; the result has been logged by then, and no record is
                // built.
                if (!complete) return;
                const StatusDictionary bean = sdk::NewStatus(success, code, msg);
                complete(RecordToJson(Value(bean)));
            })
        .Make();
}

}  // namespace zib::QXAdvertise::Android
