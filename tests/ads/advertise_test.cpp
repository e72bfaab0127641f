// The scripts' ad facade, driven from Lua against the ad SDK's stand-in, with its callbacks fired from Java threads.

#include <regex>

#include "ads/android/ad_beans.h"
#include "ads/android/qx_ad_android_sdk.h"
#include "ads/qx_ad_manager.h"
#include "ads/qx_advertise_wrap.h"
#include "core/config/build_config.h"
#include "core/scripts/lua_host_manager.h"
#include "platform/device/settings.h"
#include "sdk/sdk_fixture.h"

namespace zib::test {
namespace {

using namespace kiln;
using QXAdvertise::Android::QxAdAndroidSdk;
using QXAdvertise::Android::Bean::AdData;
using sdk::test::Bean;
using sdk::test::Calls;
using sdk::test::Fire;
using sdk::test::StandIn;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Ends in a dot, so that `AdBean` can append a bare class name.
constexpr char kAdBeans[] = "com.hovarin.ad.bean.";

// Each pair is a getter's name and what the bean answers to it.
JavaObject AdBean(std::string_view name, std::initializer_list<std::pair<const char*, JavaValue>> values) {
    return Bean(kAdBeans + std::string(name), values);
}

/// The listeners that the bridge registered, by their place in the order of registration.
enum Listener {
    kBanner,
    kInterstitial,
    kRewardedLoad,
    kRewardedShow,
    kPaid,
    kDefaultInterstitial,
    kDefaultRewarded,
    kDefaultPaid
};

/// A number or a flag as Java boxes it, for a listener's method called by reflection.
JavaObject Boxed(int32_t number) {
    return JavaClass("java.lang.Integer").CallStatic<JavaObject>("valueOf", number);
}
// Without this overload a flag would be promoted to `int32_t` and boxed as an Integer, which a
// method with a boolean parameter refuses under reflection.
JavaObject Boxed(bool flag) {
    return JavaClass("java.lang.Boolean").CallStatic<JavaObject>("valueOf", flag);
}

// The enumerator is the index, so `kPaid` asks for entry 4. A listener that the bridge registers
// earlier than these shifts all the places after it, and the enum has to follow.
const JavaObject& Registered(Listener listener) {
    return QxAdAndroidSdk::Instance().RegisteredListeners().at(listener);
}

/// A script that keeps every event it hears as "key type json".
constexpr std::string_view kListen = R"(
    heard = {}
    ads = QXAdvertiseWrap.Instance
    ads.QXAdvertiseEventHandler = function(key, adType, json)
        heard[#heard + 1] = key .. " " .. adType .. " " .. json
    end
)";

class Advertise : public sdk::test::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // The bridge registers its listeners once, when it is made.
        QxAdAndroidSdk::Instance();
        // Comes after the bridge is made, so that the calls of its registration are not counted
        // among those of a test.
        StandIn().CallStatic("reset");
        // The facade and the mediation name live for the process.
        QXAdvertiseWrap::Instance().SetQXAdvertiseEventHandler({});
        // A name left by an earlier test would turn up as "mediation" in the JSON that the tests
        // compare.
        AdData::SetPlatform(std::nullopt);
        Lua(kListen);
    }

    /// What the scripts heard, after the SDK's thread and one frame have run.
    std::vector<std::string> Heard() {
        // The order matters: the SDK's thread has to finish first, so that the frame after it can
        // deliver everything that was queued.
        StandIn().CallStatic("settle");
        Step();
        std::vector<std::string> heard;
        for (const Value& item : Lua("return heard").As<Table>().Items()) heard.push_back(item.ToString());
        // The handler looks up the global `heard` at each event, so it goes on with the new table
        // without being set again.
        Lua("heard = {}");
        return heard;
    }

    /// The calls so far of the SDK and its objects, with each object written as its class's simple name.
    static std::vector<std::string> SdkCalls() {
        // Two forms are matched: `a.b.Foo@1f` leaves `Foo` in group 3, and `native a.b.Foo`
        // without a hash leaves it in group 5. The group that took no part expands to nothing, so
        // "$3$5" is always the one name. Hashes differ from run to run and could not be compared.
        static const std::regex kObject(R"((native )?([\w$]+\.)*([\w$]+)@[0-9a-f]+|native ([\w$]+\.)*([\w$]+))");
        std::vector<std::string> calls;
        for (const std::string& call : Calls()) {
            // Fetching the SDK's instance is left out, so that the expected lists do not depend on
            // how often the bridge does it.
            if (call == "getInstance()") continue;
            calls.push_back(std::regex_replace(call, kObject, "$3$5"));
        }
        return calls;
    }
};

TEST_F(Advertise, ARestartedEnvironmentStartsWithoutTheClosedOnesHandler) {
    LuaHostManager::DisposeLuaEnv();
    LuaHostManager::CreateLuaEnv();
    EXPECT_FALSE(QXAdvertiseWrap::Instance().QXAdvertiseEventHandler()) << "a function of the closed environment";
    // The new environment has none of the old globals, so `heard` and the handler are made again
    // before the event is raised.
    Lua(kListen);
    QXAdvertiseWrap::Instance().QXAdvertiseEvent("Again", 1, "{}");
    EXPECT_THAT(Heard(), ElementsAre("Again 1 {}"));
}

TEST_F(Advertise, InitTakesRatingRegionAndMediationFromTheAgeAnswer) {
    // The key is there for every case, so the empty app key expected with AdMob shows that it is
    // held back and not merely unset.
    Settings::Set("ads.maxSdkKey", Value("max-key"));
    struct Case {
        int32_t ageType;
        const char* ageRating;
        int32_t lawRegion;  // as the platform SDK gives it; 2 and 4 are COPPA regions
        int32_t asked;
        const char* init;
        const char* rating;
        int32_t region;
        const char* appKey;
        const char* mediation;
    };
    // Type 1 keeps its rating and goes to AdMob, even when 0 was asked. The other types shown, 2
    // and -1, get "MA" and the mediation asked for: 1 gives AdMob, while 0 and 7 give MAX. Region
    // 1 is sent only for a COPPA region under AdMob.
    for (const Case& c : {
             Case{1, "G", 2, 0, "init", "G", 1, "", "admob"},           // under age: AdMob whatever was asked
             Case{1, "weird", 0, 1, "init", "MA", 0, "", "admob"},      // an unknown rating is "MA"
             Case{2, "G", 4, 1, "init", "MA", 1, "", "admob"},          // of age: always "MA"
             Case{2, "G", 2, 0, "initMax", "MA", 0, "max-key", "max"},  // MAX never sends the region
             Case{-1, "PG", 0, 7, "initMax", "MA", 0, "max-key", "max"},
         }) {
        SCOPED_TRACE(testing::Message() << c.ageType << " " << c.ageRating << " " << c.asked);
        // `ElementsAre` matches the whole list in order, so each case needs an empty record.
        StandIn().CallStatic("reset");
        const JavaObject item =
            Bean("com.hovarin.kvsdk.bean.AgeGateItem", {{"getType", c.ageType}, {"getAgeRating", c.ageRating}});
        StandIn().CallStatic("answer", "getUserAgeInfo", item);
        // The answers must be in place before the init, which asks for both of them first.
        StandIn().CallStatic("answer", "getLawRegion", c.lawRegion);
        // A nil config makes no `setLaunchControlConfig` call, so the age query leads the list.
        Lua(Format("ads:InitSDK({0}, nil)", c.asked));
        EXPECT_THAT(SdkCalls(), ElementsAre("getUserAgeInfo()", "getLawRegion()", "<init>()",
                                            Format("setMaxAdContentRating({0})", c.rating),
                                            Format("setRegion({0})", c.region), Format("setAppKey({0})", c.appKey),
                                            Format("{0}(Activity, InitParams, OnSdkInitCompleteListener)", c.init),
                                            "setEnableAdImpressionLog(Activity, true)", "enableLog(Activity, false)",
                                            "setAutoPreLoadNextAd(true)"));
        // The init result belongs to no ad type and is reported with type 0. Draining it here also
        // leaves the next case with an empty list.
        EXPECT_THAT(Heard(), ElementsAre(R"(InitSDKDone 0 {"success":true,"mediation":")" + std::string(c.mediation) +
                                         R"(","conditionGroup":"","resultGroup":""})"));
    }
}

TEST_F(Advertise, ALaunchControlConfigGoesFirstAndATestGameMovesToThePreviewServers) {
    Settings::Set("ads.apiUrl.preview", Value("https://ads-preview.example"));
    Settings::Set("ads.segmentUrl.preview", Value("https://gate-preview.example"));
    // Channel and game id are globals of the process; they are kept here and put back at the end
    // for the tests that follow.
    const std::string channel = CClientVersion::g_RemoteChannel;
    const std::string gameId = GameChannelConfig::ZEPHGameId;
    CClientVersion::g_RemoteChannel = "develop";
    GameChannelConfig::ZEPHGameId = "20000107";
    Lua(R"(ads:InitSDK(EnumAdsMediation.eAdmob, "{\"group\":1}"))");
    const std::vector<std::string> calls = SdkCalls();
    // Fatal, unlike the other checks, because the lines below index the list up to entry 5 and
    // would read past the end of a shorter one.
    ASSERT_GE(calls.size(), 8u);
    EXPECT_EQ(calls[0], R"(setLaunchControlConfig(Activity, {"group":1}))");
    EXPECT_EQ(calls[1], "getUserAgeInfo()");
    // Entries 3, 4 and 5: the origins and the tag follow the age and region queries. Entry 2 is
    // not checked here.
    EXPECT_THAT(std::vector(calls.begin() + 3, calls.begin() + 6),
                ElementsAre("setBaseUrl(https://ads-preview.example)", "setSegmentUrl(https://gate-preview.example)",
                            "addTagUploadAction(hovarin_ads_sdk, testsdk.adsdk)"));

    // On the publish channel the environment stays as the SDK has it; so does an empty config.
    StandIn().CallStatic("reset");
    CClientVersion::g_RemoteChannel = "publish";
    Lua(R"(ads:InitSDK(EnumAdsMediation.eAdmob, ""))");
    // Compared by prefix, so that a call with any argument at all would count.
    for (const std::string& call : SdkCalls()) {
        EXPECT_FALSE(call.starts_with("setBaseUrl") || call.starts_with("setLaunchControlConfig")) << call;
    }
    CClientVersion::g_RemoteChannel = channel;
    GameChannelConfig::ZEPHGameId = gameId;
    EXPECT_EQ(Heard().size(), 2u);
}

TEST_F(Advertise, TheEnvironmentSwitchSendsItsOriginsAndAnalyticsTag) {
    // All four origins differ, so a mix-up of release with preview, or of base with segment, would
    // show in the calls.
    Settings::Set("ads.apiUrl.release", Value("https://ads.example"));
    Settings::Set("ads.segmentUrl.release", Value("https://gate.example"));
    Settings::Set("ads.apiUrl.preview", Value("https://ads-preview.example"));
    Settings::Set("ads.segmentUrl.preview", Value("https://gate-preview.example"));
    struct Case {
        int32_t env;
        const char* base;
        const char* segment;
        const char* tag;
    };
    // Only 2 picks the preview origins, and only 1 the tag without "test". The unknown values 7
    // and -1 therefore pair the release origins with the test tag.
    for (const Case& c : {Case{1, "https://ads.example", "https://gate.example", "sdk.adsdk"},
                          Case{2, "https://ads-preview.example", "https://gate-preview.example", "testsdk.adsdk"},
                          Case{7, "https://ads.example", "https://gate.example", "testsdk.adsdk"},
                          Case{-1, "https://ads.example", "https://gate.example", "testsdk.adsdk"}}) {
        StandIn().CallStatic("reset");
        // Called on the manager itself, without a script or an init, so the three calls are the
        // whole record.
        QXAdvertise::QXAdManager::Instance().SetEnvironment(c.env);
        EXPECT_THAT(SdkCalls(), ElementsAre(Format("setBaseUrl({0})", c.base), Format("setSegmentUrl({0})", c.segment),
                                            Format("addTagUploadAction(hovarin_ads_sdk, {0})", c.tag)))
            << c.env;
    }
}

TEST_F(Advertise, CallbacksFromJavaThreadsReachTheHandlerAsKeyTypeAndJson) {
    Lua("ads:AttachListener()");
    // One bean serves all the events, and each takes the getters it needs. The value of 5000000000
    // is above the 32-bit limit of 2147483647, so a cut on its way to the JSON would be seen.
    const JavaObject ad = AdBean("AdData", {{"getAdUnitId", "unit-7"},
                                            {"getMediationAdapterClassName", "Adapter"},
                                            {"isSdkReissueEvent", true},
                                            {"getCurrentAdapterResponseInfo", "ad-info"},
                                            {"getRealPlacementId", "place-7"},
                                            {"getValueMicros", int64_t{5'000'000'000}}});
    // Its response info differs from the ad's, which shows whose info an event carries.
    const JavaObject error =
        AdBean("AdError", {{"getCode", 9}, {"getMessage", "busy"}, {"getCurrentResponseInfo", "error-info"}});
    const JavaObject value =
        AdBean("AdValue", {{"getCurrencyCode", "USD"}, {"getPrecisionType", 2}, {"getValueMicros", int64_t{1200}}});
    const JavaObject reward = AdBean("RewardItem", {{"getType", "coins"}, {"getAmount", 5}});
    // The part that these events share. The failed load is written out in full below, because its
    // "responseInfo" comes from the error.
    const std::string base =
        R"("adUnitId":"unit-7","adSource":"Adapter","responseInfo":"ad-info","mediation":null,"realPlacementId":"place-7")";

    // Before any init result, "mediation" is null.
    Fire(Registered(kRewardedLoad), "onRewardedAdLoaded", {ad});
    Fire(Registered(kBanner), "onAdFailedToLoad", {ad, error});
    // A failed show is reported under the same key as a successful one, "AdShowDone"; the added
    // "errorCode" and "desc" tell them apart.
    Fire(Registered(kInterstitial), "onAdFailedToShowFullScreenContent", {ad, error});
    Fire(Registered(kRewardedShow), "onAdDismissedFullScreenContent", {ad});
    // The boxed number is the SDK's ad type, one below the scripts': 1 is heard as type 2, an
    // interstitial, and 2 as type 3, a rewarded ad.
    Fire(Registered(kPaid), "onPaidEvent", {Boxed(1), ad, value});
    Fire(Registered(kPaid), "onPaidEvent", {Boxed(3), ad, value});  // banners' paid events are not bound
    Fire(Registered(kRewardedShow), "onUserEarnedReward", {ad, reward});
    Fire(Registered(kBanner), "onAdClicked", {ad});
    Fire(Registered(kInterstitial), "onAdImpression", {ad});
    // Nine callbacks are fired and eight events expected, in the order of firing; the paid event
    // of type 3 is the one that drops out.
    EXPECT_THAT(
        Heard(),
        ElementsAre(
            "AdLoadDone 3 {" + base + R"(,"value":5000000000})",
            R"(AdLoadDone 1 {"adUnitId":"unit-7","adSource":"Adapter","responseInfo":"error-info","mediation":null,)"
            R"("realPlacementId":"place-7","errorCode":9})",
            "AdShowDone 2 {" + base + R"(,"errorCode":9,"desc":"busy"})",
            "AdClosed 3 {" + base + R"(,"sdkEvent":true})",
            "AdValue 2 {" + base + R"(,"currencyCode":"USD","precision":2,"value":1200})",
            "GetAdReward 3 {" + base + R"(,"type":"coins","amount":5})", "AdBeClick 1 {" + base + "}",
            "AdRecord 2 {" + base + "}"));

    // The SDK's default ads name their own mediation; their banner paid event does nothing at all.
    AdData::SetPlatform("max");
    // The platform name has just been set to "max", yet these listeners are expected to report
    // their own name instead.
    Fire(Registered(kDefaultRewarded), "onAdDismissedFullScreenContent", {ad});
    Fire(Registered(kDefaultPaid), "onPaidEvent", {Boxed(2), ad, value});
    Fire(Registered(kDefaultPaid), "onPaidEvent", {Boxed(3), ad, value});
    Fire(Registered(kDefaultInterstitial), "onAdShowedFullScreenContent", {ad});
    // The mediation is the only null in `base`, so replacing "null" changes just that field.
    const std::string pelquin = std::regex_replace(base, std::regex("null"), "\"pelquin\"");
    EXPECT_THAT(Heard(), ElementsAre("AdClosed 3 {" + pelquin + R"(,"sdkEvent":true})",
                                     "AdValue 3 {" + pelquin + R"(,"currencyCode":"USD","precision":2,"value":1200})",
                                     "AdShowDone 2 {" + pelquin + "}"));
}

TEST_F(Advertise, NullObjectsFromTheSdkGiveEmptyValuesOfTheirShape) {
    Lua("ads:AttachListener()");
    const std::string empty =
        R"("adUnitId":null,"adSource":null,"responseInfo":null,"mediation":null,"realPlacementId":null)";
    // The null stands in the place of the ad. Its text fields come out as null and its value as 0,
    // and the event is still sent.
    Fire(Registered(kInterstitial), "onAdLoaded", {JavaValue()});
    // With a null error the response info is an empty string, not the null that a missing ad
    // gives, and the code is 0.
    Fire(Registered(kRewardedLoad), "onRewardedAdFailedToLoaded", {JavaValue(), JavaValue()});
    // A null reward gives an empty type and the amount 0, while the null value in the next call
    // gives a null currency code.
    Fire(Registered(kRewardedShow), "onUserEarnedReward", {JavaValue(), JavaValue()});
    Fire(Registered(kPaid), "onPaidEvent", {Boxed(2), JavaValue(), JavaValue()});
    // Callbacks with nothing bound only log.
    Fire(Registered(kBanner), "onAdExpanded", {JavaValue()});
    Fire(Registered(kRewardedShow), "onRewardedVideoStarted", {JavaValue()});
    EXPECT_THAT(
        Heard(),
        ElementsAre(
            "AdLoadDone 2 {" + empty + R"(,"value":0})",
            R"(AdLoadDone 3 {"adUnitId":null,"adSource":null,"responseInfo":"","mediation":null,"realPlacementId":null,)"
            R"("errorCode":0})",
            "GetAdReward 3 {" + empty + R"(,"type":"","amount":0})",
            "AdValue 3 {" + empty + R"(,"currencyCode":null,"precision":0,"value":0})"));
    // The log is the one trace of such a callback, since the exact list above has no room for an
    // event from it.
    EXPECT_THAT(Logged(), Contains("onAdExpanded"));
}

TEST_F(Advertise, WithoutAdsLoadsAndShowsFailAndShowingTheLatestSaysNoAdSource) {
    Lua("ads:AttachListener()");
    // The nil list reaches the SDK as an empty one. Failures come one for each unit id, so the
    // rewarded load is heard twice and the interstitial load not at all.
    Lua(R"(ads:LoadAdvertise(AdvertiseType.eReward, {"r1", "r2"}) ads:LoadAdvertise(AdvertiseType.eInters, nil))");
    Lua(R"(ads:LoadAdvertise(AdvertiseType.eBanner, {"b"}))");  // not a type that loads
    EXPECT_THAT(SdkCalls(), ElementsAre("loadRewardedAd(Activity, [r1, r2])", "loadInterstitialAd(Activity, [])"));
    const std::string noFill = R"("adSource":null,"responseInfo":"","mediation":null,"realPlacementId":null,)"
                               R"("errorCode":3})";
    EXPECT_THAT(Heard(), ElementsAre(R"(AdLoadDone 3 {"adUnitId":"r1",)" + noFill,
                                     R"(AdLoadDone 3 {"adUnitId":"r2",)" + noFill));

    // Nothing loaded: the failure is heard before the call returns.
    StandIn().CallStatic("reset");
    Lua("ads:ShowAdVertise(AdvertiseType.eInters) ads:ShowAdVertise(AdvertiseType.eBanner)");
    // Read straight from the script's table: `Heard` would run a frame first and could not tell an
    // event raised inside the call from a queued one.
    EXPECT_EQ(Lua("return heard[1]").ToString(),
              R"(AdShowDone 2 {"adUnitId":"","adSource":"","errorCode":3,"desc":"noadsource","responseInfo":"",)"
              R"("mediation":null,"realPlacementId":""})");
    // Only the interstitial asks for its loaded list; showing the latest banner makes no call and
    // raises no event.
    EXPECT_THAT(SdkCalls(), ElementsAre("getLoadedInterstitialAdList(Activity)"));
    // Drops the event just checked, so that the next block starts with an empty list.
    Heard();

    // The first unit that the SDK lists is shown.
    StandIn().CallStatic("reset");
    // A real Java list, as the SDK returns it; the order of adding decides which unit is first.
    const JavaObject loaded = JavaClass("java.util.ArrayList").New();
    loaded.Call("add", "first");
    loaded.Call("add", "second");
    StandIn().CallStatic("answer", "getLoadedRewardedAdList", loaded);
    Lua("ads:ShowAdVertise(AdvertiseType.eReward)");
    EXPECT_THAT(SdkCalls(), ElementsAre("getLoadedRewardedAdList(Activity)", "showRewardedAd(Activity, first)"));
    EXPECT_THAT(Heard(), ElementsAre(R"(AdShowDone 3 {"adUnitId":"first",)"
                                     R"("adSource":null,"responseInfo":null,"mediation":null,"realPlacementId":null,)"
                                     R"("errorCode":3,"desc":"there are no ads here"})"));

    // After a LevelPlay init the SDK chooses.
    StandIn().CallStatic("reset");
    AdData::SetPlatform("levelplay");
    Lua("ads:ShowAdVertise(AdvertiseType.eInters)");
    // The unit id is empty, and no query for the loaded list comes before the call.
    EXPECT_THAT(SdkCalls(), ElementsAre("showInterstitialAd(Activity, )"));
    EXPECT_THAT(Heard(), ElementsAre(testing::StartsWith(R"(AdShowDone 2 {"adUnitId":"",)")));
}

TEST_F(Advertise, BannersStatesAndLoadedListsGoToTheirSdkCalls) {
    // A position of -1 makes the banner use the coordinates 10 and 20; position 2 is passed on
    // itself and the coordinates are dropped. Each banner first makes its size object, seen as
    // "<init>". Hiding an interstitial and `OpenTestSuit` add nothing to the record.
    Lua(R"(
        ads:ShowAdVertiseById(AdvertiseType.eBanner, "b", -1, 10, 20)
        ads:ShowAdVertiseById(AdvertiseType.eBanner, "b", 2, 10, 20)
        ads:ShowAdVertiseById(AdvertiseType.eInters, "i", 0, 0, 0)
        ads:HideAdvertise(AdvertiseType.eBanner, "b")
        ads:HideAdvertise(AdvertiseType.eInters, "i")
        ads:HideAllAdvertise(AdvertiseType.eBanner)
        ads:StartAdPreloading({"i1"}, {"r1", "r2"})
        ads:UpdateUserAdsTags()
        ads:OpenTestSuit()
    )");
    EXPECT_THAT(SdkCalls(),
                ElementsAre("<init>(320, 50, 0, 0)", "showBannerAd(Activity, b, HovarinAdSize, 10, 20)",
                            "<init>(320, 50, 0, 0)", "showBannerAd(Activity, b, HovarinAdSize, 2)",
                            "showInterstitialAd(Activity, i)", "hideBannerAd(b)", "hideAllBannerAd()",
                            "startAdPreloading(Activity, [i1], [r1, r2])", "asyncUpdateUserAdsTags(Activity)"));

    StandIn().CallStatic("reset");
    // An arbitrary number, which shows that the SDK's answer comes back unchanged.
    StandIn().CallStatic("answer", "getAdLoadedStatus", 7);
    EXPECT_EQ(Lua(R"(return ads:CheckAdState("r", AdvertiseType.eReward))").As<int32_t>(), 7);
    EXPECT_EQ(Lua(R"(return ads:CheckAdState("i", AdvertiseType.eInters))").As<int32_t>(), 7);
    // A banner's state is 2 without a question to the SDK, which is why the record below holds two
    // calls. There a rewarded ad is type 2 and an interstitial type 1.
    EXPECT_EQ(Lua(R"(return ads:CheckAdState("b", AdvertiseType.eBanner))").As<int32_t>(), 2);
    EXPECT_THAT(SdkCalls(), ElementsAre("getAdLoadedStatus(Activity, r, 2)", "getAdLoadedStatus(Activity, i, 1)"));

    // The loaded lists answer inside the call.
    const JavaObject loaded = JavaClass("java.util.ArrayList").New();
    // The quote in the id checks that the JSON is escaped.
    loaded.Call("add", "a\"1");
    StandIn().CallStatic("answer", "getLoadedInterstitialAdList", loaded);
    // No list was set up for rewarded ads, so that answer is an empty array and not a missing
    // event.
    Lua("ads:GetAllLoadedAd(AdvertiseType.eReward) ads:GetAllLoadedAd(AdvertiseType.eInters)");
    Lua("ads:GetAllLoadedAd(AdvertiseType.eBanner)");
    // Counted before any frame runs; the banner's request, which raises nothing, leaves the count
    // at 2.
    EXPECT_EQ(Lua("return #heard").As<int32_t>(), 2);
    EXPECT_THAT(Heard(), ElementsAre("GetLoadedIdsDone 3 []", R"(GetLoadedIdsDone 2 ["a\"1"])"));
}

TEST_F(Advertise, TheHandlerIsCalledOnTheMainThreadInArrivalOrderAndMayBeReplacedInside) {
    Lua("ads:AttachListener()");
    const JavaObject ad = AdBean("AdData", {{"getAdUnitId", "u"}});
    // Fired first but heard last: an event from a Java thread is queued for the frame, while the
    // request on the next line answers inside its own call.
    Fire(Registered(kBanner), "onAdOpened", {ad});
    Lua("ads:GetAllLoadedAd(AdvertiseType.eReward)");
    EXPECT_EQ(Lua("return #heard").As<int32_t>(), 1);  // the Java thread's event waits for the frame
    EXPECT_THAT(Heard(), ElementsAre("GetLoadedIdsDone 3 []", testing::StartsWith("AdShowDone 1 {\"adUnitId\":\"u\"")));

    // A handler that replaces itself and raises another event inside its own call.
    Lua(R"(
        ads.QXAdvertiseEventHandler = function(key, adType, json)
            heard[#heard + 1] = "first " .. key
            ads.QXAdvertiseEventHandler = function(k) heard[#heard + 1] = "second " .. k end
            ads:GetAllLoadedAd(AdvertiseType.eInters)
        end
    )");
    Fire(Registered(kBanner), "onAdClosed", {ad});
    // The nested event must reach the replacement already, so the handler has to be looked up for
    // each event. The first handler is still running at that moment and has to survive being
    // replaced.
    EXPECT_THAT(Heard(), ElementsAre("first AdClosed", "second GetLoadedIdsDone"));

    // No handler: dropped.
    Lua("ads.QXAdvertiseEventHandler = nil");
    Fire(Registered(kBanner), "onAdClosed", {ad});
    // The event went through the thread and the frame as usual, so the empty list is due to the
    // missing handler alone.
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Advertise, ConsentRequestsReportThroughTheChannel) {
    // Type 1 is under age, which becomes the `true` in the consent request below.
    const JavaObject item = Bean("com.hovarin.kvsdk.bean.AgeGateItem", {{"getType", 1}, {"getAgeRating", "T"}});
    StandIn().CallStatic("answer", "getUserAgeInfo", item);
    Lua("ads:RequestUmpConsentForm() ads:RepresentUmpConsentForm()");
    const std::vector<std::string> calls = SdkCalls();
    EXPECT_THAT(calls, Contains("requestConsentInfo(Activity, true, OnShowConsentResultListener)"));
    EXPECT_THAT(calls, Contains("representConsentForm(Activity, OnShowConsentResultListener)"));
    const std::string none = R"(UmpWndRequestDone 0 {"success":false,"code":3,"msg":"there is no consent form here"})";
    // Both requests end in the same event, so a script cannot tell from it which of the two has
    // finished.
    EXPECT_THAT(Heard(), ElementsAre(none, none));

    // A form that the SDK completes, with a null message.
    const JavaObject listener = StandIn().CallStatic<JavaObject>("argument", "representConsentForm", 1);
    // The arguments are success, code and message; the null message is expected as a JSON null,
    // not as an empty string.
    Fire(listener, "onCompleted", {Boxed(true), Boxed(0), JavaValue()});
    EXPECT_THAT(Heard(), ElementsAre(R"(UmpWndRequestDone 0 {"success":true,"code":0,"msg":null})"));

    Lua("ads:AcceptedConsent(true) ads:SetIsAgeRestrictedUser(false)");
    EXPECT_THAT(SdkCalls(), Contains("setPrivacyConsent(Activity, true)"));
    EXPECT_THAT(SdkCalls(), Contains("setIsAgeRestrictedUser(Activity, false)"));
    // Statuses 1 and 2 pass through, and the others tried, 5 and -1, become 0.
    for (const auto& [answer, status] : {std::pair{2, 2}, {1, 1}, {5, 0}, {-1, 0}}) {
        StandIn().CallStatic("answer", "getConsentStatus", answer);
        EXPECT_EQ(Lua("return ads:CheckUmpState()").As<int32_t>(), status) << answer;
    }
}

TEST_F(Advertise, ThePurposeConsentsAreGradedFromTheDefaultPreferences) {
    const JavaObject activity = JavaClass("kiln.device.Player").GetStatic<JavaObject>("currentActivity");
    const JavaObject preferences = JavaClass("android.preference.PreferenceManager")
                                       .CallStatic<JavaObject>("getDefaultSharedPreferences", activity);
    // A null pointer removes the key, which is a different state from an empty string: both are
    // graded 3, but they read back differently.
    const auto store = [&](const char* consents) {
        const JavaObject editor = preferences.Call<JavaObject>("edit");
        if (consents) {
            // `putString` returns the editor itself, so the result can be dropped; the change
            // waits in the editor until the commit.
            editor.Call<JavaObject>("putString", "IABTCF_PurposeConsents", consents);
        } else {
            editor.Call<JavaObject>("remove", "IABTCF_PurposeConsents");
        }
        editor.Call<bool>("commit");
    };
    struct Case {
        const char* consents;
        int32_t grade;
    };
    // Each digit is the consent to one purpose, counted from 1. Eleven ones give 0, while ten or
    // twelve give 1. "1111001011" lacks purposes 5, 6 and 8 and still gets 1, but lacking the
    // first or the ninth gives 2, as does the short "111". Absent, empty and "0" give 3.
    for (const Case& c :
         {Case{nullptr, 3}, Case{"", 3}, Case{"0", 3}, Case{"11111111111", 0}, Case{"111111111111", 1},
          Case{"1111111111", 1}, Case{"1111001011", 1}, Case{"111", 2}, Case{"0111111111", 2}, Case{"1111111101", 2}}) {
        store(c.consents);
        EXPECT_EQ(Lua("return ads:GetUmpPurposeConsentState()").As<int32_t>(), c.grade)
            << (c.consents ? c.consents : "absent");
        // `tostring` makes a missing string into "nil", which keeps it apart from an empty one.
        EXPECT_EQ(Lua("return tostring(ads:GetUmpPurposeConsentsString())").ToString(),
                  c.consents ? c.consents : "nil");
    }
    // The preferences outlast the test, so the key is taken out again.
    store(nullptr);
}

TEST(AdSize, ComparesByItsFourFieldsAndHashesWrappingIn32Bits) {
    using QXAdvertise::AdSize;
    // The fixed number pins the formula, so a change in how the fields are mixed is noticed.
    EXPECT_EQ(AdSize::Banner.GetHashCode(), 789525);
    // The two-argument constructor has to leave the type and orientation with the values that the
    // banner constant has.
    EXPECT_EQ(AdSize(320, 50), AdSize::Banner);
    // The widths are equal, so the difference must come from another field.
    EXPECT_NE(AdSize::GetPortraitAnchoredAdaptiveBannerAdSizeWithWidth(320),
              AdSize::GetLandscapeAnchoredAdaptiveBannerAdSizeWithWidth(320));
    // An adaptive size made from a width alone reports a height of 0.
    EXPECT_EQ(AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(360).Height(), 0);
    // 781 ^ width overflows at once; the products wrap instead of failing.
    EXPECT_EQ(AdSize(INT32_MAX, 90, AdSize::AdType::AnchoredAdaptive, AdSize::Orientation::Portrait).GetHashCode(),
              static_cast<int32_t>(uint32_t{2146437733u}));
}

}  // namespace
}  // namespace zib::test
