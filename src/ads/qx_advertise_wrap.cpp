/*
 * Carries calls from the game scripts down to the ad manager and brings the SDK's answers back as
 * JSON events through one handler. Operations that take an ad type compare it as an integer and
 * pick the manager call from it. Callbacks built by the Raise helpers look up the singleton when
 * they fire, and the other event overloads end in the JSON one, which moves to the main thread
 * where needed. An event raised while no handler is set is lost, so the handler has to be set
 * first. AttachListener is a step of its own, which InitSDK does not take.
 */
#include "ads/qx_advertise_wrap.h"

#include <utility>

#include "ads/ads_api_env_utils.h"
#include "ads/android/ad_beans.h"
#include "ads/common/ad_size.h"
#include "ads/common/enum_utils.h"
#include "ads/qx_ad_manager.h"
#include "ads/ump_utils.h"
#include "core/config/build_config.h"
#include "core/config/game_util.h"
#include "core/log/debugger.h"
#include "platform/base/enum.h"
#include "platform/base/immortal.h"
#include "platform/base/thread.h"
#include "platform/device/settings.h"
#include "platform/reflect/class.h"
#include "platform/reflect/json.h"
#include "sdk/common/zeph_sdk_dispatcher.h"
#include "sdk/facade/zephsdk_api.h"
#include "sdk/facade/zephsdk_wrap.h"

namespace zib {

using QXAdvertiseConst = QXAdvertiseWrap::QXAdvertiseConst;
using AdvertiseType = QXAdvertiseWrap::AdvertiseType;
using EnumAdsMediation = QXAdvertiseWrap::EnumAdsMediation;
using QXAdvertise::AdContentRating;
using QXAdvertise::LawRegion;

namespace {

using namespace kiln;
using Key = QXAdvertiseConst;
using QXAdvertise::QXAdManager;

// The mediation's key belongs to each build.
const Setting<std::string> kMaxSdkKey("ads.maxSdkKey", "",
                                      "the ad mediation's SDK key, which the ads are started with");

// Compared with the start of the game id: "200001" matches, "120000" does not.
constexpr std::string_view kPreviewGameIdPrefix = "20000";
constexpr int32_t kTrackingRefused = 3;
/// The load status of an ad type that has none.
constexpr int32_t kNoLoadStatus = 2;

// Asked for on each use, so this class keeps no pointer to the manager.
QXAdManager& Manager() {
    return QXAdManager::Instance();
}

// Scripts pass ad types as plain integers, so the comparisons are made on numbers: eReward is 3.
// An integer that names no type simply fails each comparison.
constexpr int32_t TypeOf(AdvertiseType type) {
    return static_cast<int32_t>(type);
}

template <class E>
std::string NameOf(E value) {
    return enumInfoOf<E>->NameOf(static_cast<int64_t>(value));
}

/// A handler that raises the event with the ad type and the callback's payload.
sdk::StatusAction Raise(std::string eventKey, AdvertiseType adType) {
    // The key and ad type are held by value because the callback outlives this call.
    // Raise(AdLoadDone, eBanner), for example, gives a callback that sends "AdLoadDone", 1 and the
    // payload as JSON.
    return [eventKey = std::move(eventKey), adType](const sdk::StatusDictionary& payload) {
        QXAdvertiseWrap::Instance().QXAdvertiseEvent(eventKey, TypeOf(adType), payload);
    };
}

// Consent answers arrive as JSON text already, so they take the string overload unchanged. They
// belong to no ad, hence ad type 0.
sdk::JsonAction RaiseConsent() {
    return [](const std::string& json) {
        QXAdvertiseWrap::Instance().QXAdvertiseEvent(Key::UmpWndRequestDone, TypeOf(AdvertiseType::eNone), json);
    };
}

// The event key is the same for rewarded and interstitial lists, so the captured ad type is what
// tells the scripts which list they got.
QXAdvertise::Android::ListAction RaiseLoadedIds(AdvertiseType adType) {
    return [adType](const std::vector<QXAdvertiseWrap::Text>& ids) {
        QXAdvertiseWrap::Instance().QXAdvertiseEvent(Key::GetLoadedIdsDone, TypeOf(adType), ids);
    };
}

/// The platform SDK's age answer, which comes before the call returns.
sdk::StatusDictionary AgeAnswer() {
    sdk::StatusDictionary answer;
    // The lambda writes to a local by reference, which holds only because the SDK calls it before
    // returning. If the call ever became asynchronous, the answer would have to live somewhere
    // other than this stack frame.
    sdk::ZEPHSDKAPI::Instance().GetAgeInfoAndAdMobLawRegion(
        [&answer](const sdk::StatusDictionary& result) { answer = result; });  // NOLINT(stored-capture)
    // A null answer becomes an empty dictionary, so callers can index it without a test and
    // missing keys fall back to their defaults.
    return answer ? answer : sdk::NewDictionary();
}

// A missing "ageState" reads as 0 and is compared like any other value. InitSDK and
// RequestUmpConsentForm both decide through this one test, so the ads and the consent form follow
// the same rule.
bool IsUnderAge(const sdk::StatusDictionary& answer) {
    return answer["ageState"].Or<int32_t>(0) == static_cast<int32_t>(sdk::ZEPHSDKWrap::EnumAgeState::eUnderAge);
}

}  // namespace

void QXAdvertiseWrap::SetQXAdvertiseEventHandler(Function handler) {
    // The handler belongs to the run of the scripts that set it: a new environment starts without one.
    AtProcessStateReset([] { Instance().SetQXAdvertiseEventHandler({}); });
    m_Handler = std::move(handler);
    // Published after the handler is stored. SDK threads test this flag instead of m_Handler,
    // which may be changing on the main thread at that moment. An empty function converts to false
    // and so turns events off.
    m_HasHandler.store(static_cast<bool>(m_Handler), std::memory_order_release);
}

void QXAdvertiseWrap::QXAdvertiseEvent(const std::string& eventKey, int32_t adType, const std::string& json) {
    // The acquire load pairs with the release store in the setter. Events that stop here are not
    // queued for a handler set later.
    if (!m_HasHandler.load(std::memory_order_acquire)) return;
    // On the main thread the handler runs inside this call, so scripts can receive an event before
    // the operation that caused it has returned.
    if (IsMainThread()) {
        RaiseOnMainThread(eventKey, adType, json);
        return;
    }
    // The arguments are copied because the caller's references may be gone when the closure runs.
    // The handler is looked up only then: one replaced in the meantime gets the event, one cleared
    // in the meantime drops it.
    sdk::ZephSdkDispatcher::InvokeAsync(
        [eventKey, adType, json] { Instance().RaiseOnMainThread(eventKey, adType, json); });
}

void QXAdvertiseWrap::QXAdvertiseEvent(const std::string& eventKey, int32_t adType,
                                       const sdk::StatusDictionary& payload) {
    // A null payload becomes an empty string and not "{}", so a handler that parses the JSON has
    // to allow for empty text.
    QXAdvertiseEvent(eventKey, adType, payload ? RecordToJson(Value(payload)) : std::string());
}

void QXAdvertiseWrap::QXAdvertiseEvent(const std::string& eventKey, int32_t adType, const std::vector<Text>& payload) {
    // A missing id keeps its place as null: the ids a, none, b give ["a",null,"b"], and an empty
    // list gives [].
    std::string json = "[";
    for (const Text& id : payload) {
        // A length above 1 means an element already follows the bracket, so each element but the
        // first gets a comma before it.
        if (json.size() > 1) json += ',';
        json += id ? ToJson(Value(*id)) : "null";
    }
    QXAdvertiseEvent(eventKey, adType, json + "]");
}

// The handler is tested again here because it may have been cleared between the posting of the
// event and this run; the flag tested earlier says nothing about now.
void QXAdvertiseWrap::RaiseOnMainThread(const std::string& eventKey, int32_t adType, const std::string& json) {
    // A copy: the handler may replace itself.
    if (const Function handler = m_Handler) handler.Call(eventKey, adType, json);
}

// The order matters: the launch config reaches the manager before the network starts, and the age
// answer is read before the network is chosen, since it can override the mediation asked for.
// Returning from here does not mean that the SDK is ready; InitSDKDone reports that.
void QXAdvertiseWrap::InitSDK(int32_t mediation, const Text& launchControlConfig) {
    // A null config and an empty one are treated alike: neither reaches the manager.
    const std::string config = launchControlConfig.value_or("");
    Debugger::Log("[Advertise] InitSDK, launchControlConfig: " + config);
    if (!config.empty()) {
        Debugger::Log("[Advertise] InitSDK, SetLaunchControlConfig!");
        Manager().SetLaunchControlConfig(config);
    }
    const sdk::StatusDictionary answer = AgeAnswer();
    // Only the number 1 selects COPPA. A missing key reads as 0 and gives GDPR, and the region is
    // worked out whatever the player's age.
    const LawRegion lawRegion =
        answer["admobLawRegion"].Or<int32_t>(0) == 1 ? LawRegion::LawRegionCOPPA : LawRegion::LawRegionGDPR;
    // The rating for a player who is not under age; the under-age branch replaces both this and
    // the mediation.
    AdContentRating rating = AdContentRating::MaxAdContentRatingMA;
    auto chosen = static_cast<EnumAdsMediation>(mediation);
    // Both values change together. With mediation 0 (eMax) asked for and an "ageRating" of "G",
    // the second half gets the G rating and mediation 1 (eAdmob), whose start call also takes the
    // law region.
    if (IsUnderAge(answer)) {
        rating = QXAdvertise::EnumUtils::FormatAdContentRating(answer["ageRating"].As<Text>());
        chosen = EnumAdsMediation::eAdmob;
    }
    Debugger::Log(Format("[Advertise] GetAgeInfoAndAdMobLawRegion, lawRegion: {0}, adRat: {1}, mediationEnum:{2}",
                         NameOf(lawRegion), NameOf(rating), NameOf(chosen)));
    // The enums travel as integers because scripts can call _DoInitSDK themselves with numbers of
    // their own.
    _DoInitSDK(static_cast<int32_t>(rating), static_cast<int32_t>(lawRegion), static_cast<int32_t>(chosen));
}

// Reads no age answer. Whoever calls this directly has to supply the rating, region and network
// that InitSDK would have worked out.
void QXAdvertiseWrap::_DoInitSDK(int32_t adContentRating, int32_t lawRegion, int32_t mediation) {
    // Both conditions must hold, so a publish channel stays out of the preview environment even
    // when its game id has the prefix. This comes before the network start so that the environment
    // is already set when the manager is initialised.
    if (!GameUtil::IsPublishChannel() && GameChannelConfig::ZEPHGameId.starts_with(kPreviewGameIdPrefix)) {
        QXAdvertise::AdsApiEnvUtils::SetApiEnv(static_cast<int32_t>(QXAdvertise::AdsApiEnvUtils::AdsApiEnv::Preview));
    }
    // Only the number 1 leads to AdMob; any other integer, such as 0 or 7, starts MAX.
    if (mediation == static_cast<int32_t>(EnumAdsMediation::eAdmob)) {
        CurInitAdmob(adContentRating, lawRegion);
    } else {
        CurInitMax(adContentRating);
    }
    // These settings do not wait for InitSDKDone, so they reach the manager while the SDK may
    // still be starting.
    Manager().EnableAdImpressionLog(true);
    Manager().EnableLog(false);
    SetAdvertiserTrackingEnabled(sdk::ZEPHSDKWrap::Instance().CheckTrackingStatus() != kTrackingRefused);
    // Each initialisation turns preloading on again. A script that wants it off has to call
    // EnablePreLoadAd(false) after this, because an earlier choice is overwritten here.
    EnablePreLoadAd(true);
}

void QXAdvertiseWrap::CurInitMax(int32_t adContentRating) {
    // The key is read from the setting at the moment of the call.
    Manager().InitMax(adContentRating, kMaxSdkKey.Get(), Raise(Key::InitSDKDone, AdvertiseType::eNone));
}

// Answers with the same event key and ad type 0 as the MAX start, so a handler need not know which
// network was started.
void QXAdvertiseWrap::CurInitAdmob(int32_t adContentRating, int32_t lawRegion) {
    Manager().Init(adContentRating, lawRegion, Raise(Key::InitSDKDone, AdvertiseType::eNone));
}

void QXAdvertiseWrap::EnablePreLoadAd(bool enable) {
    Manager().EnablePreLoadAd(enable);
}

void QXAdvertiseWrap::SetAdvertiserTrackingEnabled(bool enable) {
    Debugger::Log(std::string("[Advertise] SetAdvertiserTrackingEnabled ") + (enable ? "True" : "False"));
}

// Until this runs, the class has bound no banner, interstitial or rewarded callback, so loading
// and showing would raise no ad events through it. Starting the SDK and the consent calls bring
// their own callbacks and do not depend on it.
void QXAdvertiseWrap::AttachListener() {
    using T = AdvertiseType;
    QXAdManager& m = Manager();
    // Success and failure share AdLoadDone, and the payload tells them apart: "errorCode" marks a
    // failure. Interstitial and rewarded ads treat AdShowDone the same way.
    m.SetBannerLoadAction(Raise(Key::AdLoadDone, T::eBanner));
    m.SetBannerFailAction(Raise(Key::AdLoadDone, T::eBanner));
    m.SetBannerWillPresentAction(Raise(Key::AdShowDone, T::eBanner));
    m.SetBannerWillDismissAction(Raise(Key::AdWillClose, T::eBanner));
    m.SetBannerDidDismissAction(Raise(Key::AdClosed, T::eBanner));
    m.SetBannerLeaveAppAction(Raise(Key::AdLeaveApp, T::eBanner));
    m.SetBannerClickAction(Raise(Key::AdBeClick, T::eBanner));
    // The keys repeat those of the banners, so a handler has to look at the ad type (2 here) as
    // well as the key.
    m.SetInterstitialDidReceiveAction(Raise(Key::AdLoadDone, T::eInters));
    m.SetInterstitialDidFailAction(Raise(Key::AdLoadDone, T::eInters));
    m.SetInterstitialWillPresentAction(Raise(Key::AdShowDone, T::eInters));
    m.SetInterstitialFailToPresentAction(Raise(Key::AdShowDone, T::eInters));
    m.SetInterstitialClickedAction(Raise(Key::AdBeClick, T::eInters));
    m.SetInterstitialWillDismissAction(Raise(Key::AdWillClose, T::eInters));
    m.SetInterstitialDidDismissAction(Raise(Key::AdClosed, T::eInters));
    m.SetInterstitialLeaveAppAction(Raise(Key::AdLeaveApp, T::eInters));
    // Impression and paid events are bound for interstitial and rewarded ads but not for banners.
    m.SetInterstitialImpressionAction(Raise(Key::AdRecord, T::eInters));
    m.SetInterstitialPaidEventAction(Raise(Key::AdValue, T::eInters));
    m.SetRewardedDidReceiveAction(Raise(Key::AdLoadDone, T::eReward));
    m.SetRewardedFailToReceiveAction(Raise(Key::AdLoadDone, T::eReward));
    m.SetRewardedDidPresentAction(Raise(Key::AdShowDone, T::eReward));
    m.SetRewardedFailToPresentAction(Raise(Key::AdShowDone, T::eReward));
    // Earning the reward and closing the ad are separate events. Grant the reward on GetAdReward,
    // since an ad can be closed without having earned one. No click, will-close or leave-app event
    // is bound for rewarded ads, so nothing should wait for one.
    m.SetRewardedEarnRewardAction(Raise(Key::GetAdReward, T::eReward));
    m.SetRewardedDidDismissAction(Raise(Key::AdClosed, T::eReward));
    m.SetRewardedImpressionAction(Raise(Key::AdRecord, T::eReward));
    m.SetRewardedPaidEventAction(Raise(Key::AdValue, T::eReward));
}

// Interstitial ids come first and rewarded ids second. Both lists have the same type, so swapping
// them would still compile.
void QXAdvertiseWrap::StartAdPreloading(const std::vector<std::string>& intIds, const std::vector<std::string>& rvIds) {
    Manager().StartAdPreloading(intIds, rvIds);
}

// Banners have no load step here: ShowAdVertiseById loads and places them in one call. Type 1
// therefore falls through like an unknown type.
void QXAdvertiseWrap::LoadAdvertise(int32_t adType, const IdList& ids) {
    if (adType == TypeOf(AdvertiseType::eReward)) {
        Manager().RequestRewardedVideo(ids);
    } else if (adType == TypeOf(AdvertiseType::eInters)) {
        Manager().LoadInterstitials(ids);
    }
}

// The position arguments matter to banners only; the other types ignore them.
void QXAdvertiseWrap::ShowAdVertiseById(int32_t adType, const Text& adId, int32_t posType, int32_t posX, int32_t posY) {
    if (adType == TypeOf(AdvertiseType::eReward)) {
        Manager().ShowRewardedAd(adId);
    } else if (adType == TypeOf(AdvertiseType::eInters)) {
        Manager().ShowInterstitials(adId);
    } else if (adType == TypeOf(AdvertiseType::eBanner)) {
        // The sign of posType picks the overload. With posType -1, posX 10 and posY 20 the banner
        // goes to (10, 20); with posType 0 or more that number is the position, and posX and posY
        // are ignored.
        if (posType < 0) {
            Manager().LoadBanner(adId, QXAdvertise::AdSize::Banner, posX, posY);
        } else {
            Manager().LoadBanner(adId, QXAdvertise::AdSize::Banner, posType);
        }
    }
}

// A banner would need a unit id and a position, which this call does not have, so type 1 does
// nothing.
void QXAdvertiseWrap::ShowAdVertise(int32_t adType) {
    if (adType == TypeOf(AdvertiseType::eReward)) {
        Manager().ShowLatestRewarded();
    } else if (adType == TypeOf(AdvertiseType::eInters)) {
        Manager().ShowLatestInterstitials();
    }
}

// The ids come through the event handler and not as a return value. A banner or unknown type
// raises no event, so a caller must not wait for one.
void QXAdvertiseWrap::GetAllLoadedAd(int32_t adType) {
    if (adType == TypeOf(AdvertiseType::eReward)) {
        Manager().GetAllLoadedRewardedVideo(RaiseLoadedIds(AdvertiseType::eReward));
    } else if (adType == TypeOf(AdvertiseType::eInters)) {
        Manager().GetAllLoadedInterstitials(RaiseLoadedIds(AdvertiseType::eInters));
    }
}

void QXAdvertiseWrap::HideAdvertise(int32_t adType, const Text& adId) {
    if (adType == TypeOf(AdvertiseType::eBanner)) Manager().hiddenBannerView(adId);
}

void QXAdvertiseWrap::HideAllAdvertise(int32_t adType) {
    if (adType == TypeOf(AdvertiseType::eBanner)) Manager().hiddenAllBannerView();
}

// The unit id comes before the ad type here, the reverse of ShowAdVertiseById and HideAdvertise.
int32_t QXAdvertiseWrap::CheckAdState(const Text& adUnitId, int32_t adType) {
    if (adType == TypeOf(AdvertiseType::eReward)) return Manager().CheckRewardAdState(adUnitId);
    if (adType == TypeOf(AdvertiseType::eInters)) return Manager().CheckInterstitialAdState(adUnitId);
    // Banners and integers that name no ad type both end here without the manager being asked.
    return kNoLoadStatus;
}

void QXAdvertiseWrap::UpdateUserAdsTags() {
    Manager().UpdateUserAdsTags();
}

void QXAdvertiseWrap::AcceptedConsent(bool agree) {
    Manager().AcceptedConsent(agree);
}

// Separate from the age check: InitSDK and RequestUmpConsentForm read the platform SDK's answer
// and do not look at the value passed here.
void QXAdvertiseWrap::SetIsAgeRestrictedUser(bool underAge) {
    Manager().SetIsAgeRestrictedUser(underAge);
}

void QXAdvertiseWrap::RequestUmpConsentForm() {
    // The age is asked for afresh, so this does not depend on an earlier InitSDK. AgeAnswer also
    // touches ZEPHSDKAPI, which makes the dispatcher, so no separate call is needed as in
    // RepresentUmpConsentForm.
    Manager().RequestUmpConsentForm(IsUnderAge(AgeAnswer()), RaiseConsent());
}

void QXAdvertiseWrap::RepresentUmpConsentForm() {
    // The unused result is no reason to remove this line: an answer on another thread needs the
    // dispatcher, so it has to exist before the request is made.
    sdk::ZEPHSDKAPI::Instance();  // makes the dispatcher that the answer goes through
    Manager().RepresentUmpConsentForm(RaiseConsent());
}

int32_t QXAdvertiseWrap::CheckUmpState() {
    return Manager().GetPrivacyOptionsRequirementStatus();
}

// Read from the stored consent and not from the ad manager. A higher number means less consent,
// from 0 for AuthorizeAll to 3 for DeniedAll.
int32_t QXAdvertiseWrap::GetUmpPurposeConsentState() {
    return static_cast<int32_t>(Script::UMPUtils::GetUmpPurposeConsentState());
}

QXAdvertiseWrap::Text QXAdvertiseWrap::GetUmpPurposeConsentsString() {
    return Script::UMPUtils::GetUmpPurposeConsentsString();
}

// The strings are the names the scripts call, so changing one breaks them even when the C++ method
// stays the same. Parameter names follow the order of the C++ signature. QXAdvertiseEvent and the
// private methods are not registered, so they stay on the C++ side.
void QXAdvertiseWrap::Describe(Class<QXAdvertiseWrap>& type) {
    Singleton::Describe(type);
    using W = QXAdvertiseWrap;
    type.Summary(
            "The one object through which the scripts use the ad SDK. Its operations return at once; whatever the SDK "
            "answers reaches the scripts as one call of `QXAdvertiseEventHandler(eventKey, adType, json)`, on the main "
            "thread, in the order the answers arrived.")
        .Property("QXAdvertiseEventHandler", &W::QXAdvertiseEventHandler, &W::SetQXAdvertiseEventHandler)
        .Doc(
            "The scripts' function that every ad event reaches, as `(eventKey, adType, json)` with a "
            "`QXAdvertiseConst` key and an `AdvertiseType`; nil drops them.")
        .Method("InitSDK", &W::InitSDK)
        .Doc(
            "Starts the ad SDK on the mediation asked for (an `EnumAdsMediation`) after reading the age check; an "
            "under-age player gets the other network's rated ads. \"InitSDKDone\" answers.",
            {"mediation", "launchControlConfig"})
        .Method("_DoInitSDK", &W::_DoInitSDK)
        .Doc(
            "The second half of `InitSDK`: starts the chosen network with the content rating (an `AdContentRating`) "
            "and the legal region (a `LawRegion`).",
            {"adContentRating", "lawRegion", "mediation"})
        .Method("CurInitMax", &W::CurInitMax)
        .Doc("Starts the ad SDK on the MAX mediation with that highest `AdContentRating`; \"InitSDKDone\" answers.",
             {"adContentRating"})
        .Method("CurInitAdmob", &W::CurInitAdmob)
        .Doc(
            "Starts the ad SDK on the AdMob mediation with that highest `AdContentRating` and `LawRegion`; "
            "\"InitSDKDone\" answers.",
            {"adContentRating", "lawRegion"})
        .Method("EnablePreLoadAd", &W::EnablePreLoadAd)
        .Doc("Whether the SDK loads the next ad by itself once one is shown.", {"enable"})
        .Method("AttachListener", &W::AttachListener)
        .Doc("Binds the SDK's ad callbacks to the event keys, replacing an earlier binding.")
        .Method("AcceptedConsent", &W::AcceptedConsent)
        .Doc("Tells the SDK whether the player consented to personalised ads.", {"agree"})
        .Method("SetIsAgeRestrictedUser", &W::SetIsAgeRestrictedUser)
        .Doc("Sets the SDK's age restriction: true for a player under age.", {"underAge"})
        .Method("StartAdPreloading", &W::StartAdPreloading)
        .Doc("Starts the SDK's preloading of these interstitial and rewarded units.", {"intIds", "rvIds"})
        .Method("LoadAdvertise", &W::LoadAdvertise)
        .Doc("Loads interstitial or rewarded ads of these unit ids; each ends in \"AdLoadDone\".", {"adType", "ids"})
        .Method("ShowAdVertiseById", &W::ShowAdVertiseById)
        .Doc("A banner at the position `posType`, or at (posX, posY) when posType is negative.",
             {"adType", "adId", "posType", "posX", "posY"})
        .Method("ShowAdVertise", &W::ShowAdVertise)
        .Doc("The first loaded ad; with none, \"AdShowDone\" reports \"noadsource\" before this returns.", {"adType"})
        .Method("GetAllLoadedAd", &W::GetAllLoadedAd)
        .Doc("\"GetLoadedIdsDone\", before this returns.", {"adType"})
        .Method("HideAdvertise", &W::HideAdvertise)
        .Doc("Hides the banner of that unit id.", {"adType", "adId"})
        .Method("HideAllAdvertise", &W::HideAllAdvertise)
        .Doc("Hides every banner.", {"adType"})
        .Method("CheckAdState", &W::CheckAdState)
        .Doc("The SDK's load status; 2 for an ad type that has none.", {"adUnitId", "adType"})
        .Method("RequestUmpConsentForm", &W::RequestUmpConsentForm)
        .Doc("Asks for the privacy consent, showing the form where it is needed; \"UmpWndRequestDone\" answers.")
        .Method("CheckUmpState", &W::CheckUmpState)
        .Doc("Whether the privacy options must be offered: 0 not known, 1 not needed, 2 needed.")
        .Method("RepresentUmpConsentForm", &W::RepresentUmpConsentForm)
        .Doc("Shows the consent form again, so that the player can change their choice; \"UmpWndRequestDone\" answers.")
        .Method("GetUmpPurposeConsentState", &W::GetUmpPurposeConsentState)
        .Doc("How far the stored consent goes: 0 every purpose, 1 the core purposes, 2 short of the core ones, 3 none.")
        .Method("GetUmpPurposeConsentsString", &W::GetUmpPurposeConsentsString)
        .Doc("The stored consent of each purpose, \"1\" or \"0\" from purpose 1 on; nil when none is stored.")
        .Method("UpdateUserAdsTags", &W::UpdateUserAdsTags)
        .Doc("Asks the SDK to refresh the player's ad tags.")
        .Method("OpenTestSuit", &W::OpenTestSuit)
        .Doc("Does nothing.");
}
KILN_CLASS(QXAdvertiseWrap);

// A key added to QXAdvertiseConst needs a row here too, or this function will not register it for
// the scripts.
void DescribeAdConstants(Class<QXAdvertiseConst>& type) {
    // Each key with the moment it is raised and the text that comes with it.
    const std::pair<const char*, const char*> keys[] = {
        {Key::InitSDKDone, "The ad SDK has started, or gave up starting: the outcome as a JSON object; ad type 0."},
        {Key::AdLoadDone,
         "An ad finished loading, or failed to: the ad as a JSON object, with its \"value\" or its \"errorCode\"."},
        {Key::AdShowDone,
         "An ad was shown, or failed to show: the ad as a JSON object, with \"errorCode\" and \"desc\" on failure."},
        {Key::AdBeClick, "A banner was clicked: the ad as a JSON object."},
        {Key::AdWillClose, "A banner is about to close; never sent on Android."},
        {Key::AdClosed, "An ad closed: the ad as a JSON object."},
        {Key::AdLeaveApp, "A banner sent the player out of the app; never sent on Android."},
        {Key::AdRecord, "An interstitial or rewarded ad counted an impression: the ad as a JSON object."},
        {Key::AdValue,
         "An ad earned money: the ad as a JSON object with \"currencyCode\", \"precision\" and \"value\" in micros."},
        {Key::GetAdReward,
         "The player earned a rewarded ad's reward: the ad as a JSON object with \"type\" and \"amount\"."},
        {Key::GetLoadedIdsDone, "`GetAllLoadedAd` answered: the loaded unit ids as a JSON list."},
        {Key::UmpWndRequestDone,
         "A consent request or a shown consent form ended: the outcome as a JSON object; ad type 0."},
    };
    // The key text serves as both the constant's name and its value, so the two cannot drift
    // apart.
    for (const auto& [key, meaning] : keys) {
        type.Constant(key, Value(key)).Doc(meaning);
    }
}
// QXAdvertiseConst has no Describe of its own, so the function that describes it is named here.
KILN_CLASS_WITH(DescribeAdConstants, QXAdvertiseConst);
KILN_SUMMARY(QXAdvertiseConst, "The ad network's names and keys as scripts use them.");

// Scripts receive these as numbers in every event, so renumbering the enum would change what a
// stored 3 (eReward) means to them.
KILN_ENUM(AdvertiseType, eNone, eBanner, eInters, eReward);
KILN_ENUM_SUMMARY(AdvertiseType, "The scripts' ad types; 0 for events of no ad.",
                  "eNone: No ad; the type of events such as the end of the initialisation or a consent form's answer.",
                  "eBanner: A banner, shown in a strip while the game goes on.",
                  "eInters: An interstitial, which fills the screen between scenes.",
                  "eReward: A rewarded video, which the player chooses to watch for a reward.");
// The numbers that InitSDK takes as its mediation: 0 for eMax, 1 for eAdmob.
KILN_ENUM(EnumAdsMediation, eMax, eAdmob);
KILN_ENUM_SUMMARY(EnumAdsMediation, "The ad mediation networks.",
                  "eMax: AppLovin MAX; `InitSDK` takes it unless the player is a child.",
                  "eAdmob: Google AdMob; always chosen for a child, whatever `InitSDK` was asked.");
KILN_ENUM(AdContentRating, MaxAdContentRatingG, MaxAdContentRatingPG, MaxAdContentRatingT, MaxAdContentRatingMA);
KILN_ENUM_SUMMARY(
    AdContentRating, "The highest content rating of the ads that may be shown.",
    "MaxAdContentRatingG: Ads for all audiences; a child's age rating \"G\" gives it.",
    "MaxAdContentRatingPG: Ads for all but the youngest, as with parental guidance; for a rating \"PG\".",
    "MaxAdContentRatingT: Ads fit for teenagers; for a rating \"T\".",
    "MaxAdContentRatingMA: Ads for mature audiences: no limit; the rating of adults and of any other text.");
// The "admobLawRegion" number is mapped to these by a comparison in InitSDK, so do not replace
// that with a cast.
KILN_ENUM(LawRegion, LawRegionGDPR, LawRegionCOPPA);
KILN_ENUM_SUMMARY(
    LawRegion, "The legal regions that the SDK tells apart.",
    "LawRegionGDPR: The European rules on consent; the region unless the SDK says the player falls under child law.",
    "LawRegionCOPPA: The rules that protect children online; chosen when the SDK says the player falls under them.");

}  // namespace zib
