// The scripts' facade of the platform SDK, driven from Lua against the SDK's stand-in.

#include <future>
#include <regex>

#include "core/config/build_config.h"
#include "core/scripts/lua_host_manager.h"
#include "platform/device/settings.h"
#include "platform/java/java_proxy.h"
#include "sdk/android/zeph_android_sdk.h"
#include "sdk/android/zeph_sdk_private_api.h"
#include "sdk/facade/zeph_sdk_controller.h"
#include "sdk/facade/zephsdk_api.h"
#include "sdk/facade/zephsdk_wrap.h"
#include "sdk/push/android_push_sdk.h"
#include "sdk/sdk_fixture.h"

namespace zib::sdk::test {
namespace {

using namespace kiln;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A script that keeps every event it hears as "key | text", with "nil" for a null text.
constexpr std::string_view kListen = R"(
    heard = {}
    sdk = ZEPHSDKWrap.Instance
    sdk.ZEPHSDKEventHandler = function(key, text)
        heard[#heard + 1] = key .. " | " .. (text == nil and "nil" or text)
    end
)";

class Facade : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // The facade lives for the process; an earlier test's handler belongs to a closed script environment.
        ZEPHSDKWrap::Instance().SetZEPHSDKEventHandler({});
        // Has to come after the clearing above, because the script installs a handler of its own.
        // The other way round, that handler would be wiped and no event would be heard.
        Lua(kListen);
    }

    /// What the scripts heard, after the SDK's thread and one frame have run.
    std::vector<std::string> Heard() {
        // The SDK's thread has to finish before the frame runs, as its answers are delivered in a
        // frame. With Step first, an answer could stay queued and turn up in the next test step
        // instead.
        StandIn().CallStatic("settle");
        Step();
        std::vector<std::string> heard;
        for (const Value& item : Lua("return heard").As<Table>().Items()) heard.push_back(item.ToString());
        // A call thus returns only what arrived since the previous one, which is why some tests
        // call Heard() just to discard events. The handler looks up the global `heard` at every
        // event, so it goes on writing into the new table.
        Lua("heard = {}");
        return heard;
    }

    /// The calls so far, once the bridge's analytics worker has sent what was queued before.
    static std::vector<std::string> CallsAfterTheWorker() {
        // The task holds the promise by reference, so the function must not return before the task
        // has run; the wait below sees to that. The task is queued last, so once it runs,
        // everything queued earlier has been sent.
        std::promise<void> drained;
        ZephAndroidSDK::GetInstance().GetAsyncThreadTask().AsyncRun(
            [&](const utils::Dictionary*) { drained.set_value(); }, nullptr);
        drained.get_future().wait();
        return Calls();
    }

    static JavaObject Argument(std::string_view method, int32_t index) {
        return StandIn().CallStatic<JavaObject>("argument", method, index);
    }
};

TEST_F(Facade, EventsReachTheHandlerOnTheMainThreadInArrivalOrder) {
    EXPECT_EQ(Lua("return sdk.ZEPHSDKEventHandler ~= nil").As<bool>(), true);
    // A null text and an empty one must stay distinct on the way to the scripts: the first is kept
    // as "OnPrivacyShow | nil", the second as "WebViewClose | " with nothing after the separator.
    Lua(R"(sdk:ZEPHSDKEvent("OnPrivacyShow", nil) sdk:ZEPHSDKEvent("WebViewClose", ""))");
    // Raised on the main thread, they are heard at once.
    EXPECT_THAT(Lua("return #heard").As<int32_t>(), 2);
    EXPECT_THAT(Heard(), ElementsAre("OnPrivacyShow | nil", "WebViewClose | "));

    // From Java threads, at the next frame and in order, after what the main thread raised meanwhile.
    Lua("sdk:AttachListener()");
    // AttachListener is what registers both listeners, so they can be fetched only after it.
    const JavaObject privacy = Argument("setOnShowPrivacyViewListener", 0);
    const JavaObject web = Argument("setZephWebJsBridgeCallListener", 0);
    Fire(privacy, "onCallback", {JavaValue()});
    Fire(web, "onJsCall", {R"({"a":1})"});
    // Raised last but expected first: a main-thread event goes straight to the handler, while the
    // two Java events wait for the frame that Heard() runs.
    Lua(R"(sdk:ZEPHSDKEvent("Mine", "now"))");
    EXPECT_THAT(Heard(), ElementsAre("Mine | now", "OnPrivacyShow | nil", R"(ZephWebJsCallBack | {"a":1})"));

    // Without a handler an event is logged and dropped.
    Lua("sdk.ZEPHSDKEventHandler = nil");
    Fire(privacy, "onCallback", {JavaValue()});
    // Besides checking the list, this runs the frame in which the event is delivered. The log line
    // expected below is written only then, so the two checks can't be swapped.
    EXPECT_THAT(Heard(), IsEmpty());
    // The log line is the event's name, "; " and its text, and a null text leaves nothing after
    // the separator.
    EXPECT_THAT(Logged(), Contains("ZEPHSDKEvent: OnPrivacyShow; "));
}

TEST_F(Facade, ARestartedEnvironmentStartsWithoutTheClosedOnesHandler) {
    Lua("sdk:AttachListener()");
    LuaHostManager::DisposeLuaEnv();
    LuaHostManager::CreateLuaEnv();
    // Checked before kListen runs again, because that script would install a new handler and hide
    // one left over from the closed environment.
    EXPECT_FALSE(ZEPHSDKWrap::Instance().ZEPHSDKEventHandler()) << "a function of the closed environment";
    // The SDK's listeners stay; what they hear goes to the handler of the new scripts.
    Lua(kListen);
    // AttachListener is not called again here. The listener fetched is the one attached before the
    // restart, and its event must still find the handler that the new environment set.
    Fire(Argument("setOnShowPrivacyViewListener", 0), "onCallback", {JavaValue()});
    EXPECT_THAT(Heard(), ElementsAre("OnPrivacyShow | nil"));
}

TEST_F(Facade, AHandlersErrorReachesTheScriptThatRaisedTheEvent) {
    Lua(R"(sdk.ZEPHSDKEventHandler = function(key) error("handler says no: " .. key) end)");
    // The error starts in a Lua handler, passes through the C++ facade and must come out in the
    // Lua code that raised the event. Only a part of the message is compared, since Lua puts the
    // position in the script in front of it.
    EXPECT_THAT(LuaError(R"(sdk:ZEPHSDKEvent("Mine", "x"))"), HasSubstr("handler says no: Mine"));
    // Also from a coroutine.
    EXPECT_THAT(Lua(R"(return select(2, coroutine.resume(coroutine.create(function()
                    sdk:ZEPHSDKEvent("Inner", "y") end))))")
                    .ToString(),
                HasSubstr("handler says no: Inner"));
}

TEST_F(Facade, SigningInRestoresOpenOrdersFirstAndReportsTheAccount) {
    Lua("sdk:AttachListener() sdk:LoginWithChannel(LoginChannel.Guest)");
    EXPECT_THAT(Heard(), ElementsAre(R"(LoginDone | {"aid":"guest-1","gid":null,"token":null,"uname":"Guest",)"
                                     R"("adultState":0,"channel":0,"extra":{"channelUserName":null,)"
                                     R"("channelUserIconUrl":null,"channelUserFirstName":null,)"
                                     R"("channelUserLastName":null,"channelUserId":null,"privacyInfo":""},)"
                                     R"("success":true,"code":20000,"msg":"login success"})"));
    // Read after Heard(), by which time the sign-in has been answered. The restore must appear
    // exactly once: none would leave paid orders open, and a second would repeat the request for
    // one sign-in.
    const std::vector<std::string> calls = Calls();
    const auto restore = std::find(calls.begin(), calls.end(), "checkAndRestoreUnfinishedOrder()");
    EXPECT_NE(restore, calls.end());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "checkAndRestoreUnfinishedOrder()"), 1);
    EXPECT_THAT(Logged(), Contains("[Payment] - RestoreOrder"));

    // A failed sign-in restores nothing.
    StandIn().CallStatic("reset");
    Lua("sdk:ThirdLoginWithChannel(LoginChannel.Facebook)");
    // The SDK's code is translated on the way while its message is kept: 10006 goes in and the
    // scripts get 10011 with "no network". Fields that have no value on failure come as empty
    // texts, or as -1 and 0 for the ids.
    Fire(Argument("loginChannelWithNoAuth", 1), "onFailed", {10006, "no network"});
    EXPECT_THAT(Heard(), ElementsAre(R"(LoginDone | {"success":false,"code":10011,"msg":"no network","channelID":-1,)"
                                     R"("gameID":0,"platform":"ANDROID","data":"","sdkUid":"","sessionID":"",)"
                                     R"("channelUserName":"","channelUserIconUrl":"","channelUserFirstName":"",)"
                                     R"("channelUserLastName":""})"));
    // Depends on the reset above. Without it, the restore call of the guest sign-in would still be
    // in the record and this check would fail.
    EXPECT_THAT(Calls(), testing::Not(Contains("checkAndRestoreUnfinishedOrder()")));
}

TEST_F(Facade, TheLogNeverHoldsTheAccountsOrTheChannelsToken) {
    Lua("sdk:ThirdLoginWithChannel(LoginChannel.Facebook) sdk:GetUserInfo()");
    // Both tokens in this test contain the word "secret", so one search over the log covers the
    // channel's token and the account's.
    const JavaObject login = Bean("com.hovarin.kvsdk.bean.ChannelLoginData",
                                  {{"getChannelId", 1}, {"getChannelLoginToken", "channel-secret"}});
    Fire(Argument("loginChannelWithNoAuth", 1), "onSuccess", {login});
    // The quote inside the token is deliberate. In JSON it becomes \", and masking that stopped at
    // the first quote character would leave the rest of the token, `secret`, in the log.
    const JavaObject user = Bean("com.hovarin.kvsdk.bean.ZephUser", {{"getToken", "account \"secret"}});
    Fire(Argument("getUserInfo", 0), "onSuccess", {user, JavaClass("java.util.HashMap").New()});
    // The stand-in answers the user query of itself too, as not logged in.
    const std::vector<std::string> heard = Heard();
    // The scripts must still get both tokens unchanged; the masking applies to the log alone.
    EXPECT_THAT(heard, Contains(HasSubstr(R"("sessionID":"channel-secret")")));
    EXPECT_THAT(heard, Contains(HasSubstr(R"("token":"account \"secret")")));
    for (const std::string& line : Logged()) {
        EXPECT_THAT(line, testing::Not(HasSubstr("secret"))) << line;
    }
    // These two checks show that the results were logged with their tokens masked. The loop above
    // would also pass if nothing had been logged at all.
    EXPECT_THAT(Logged(), Contains(HasSubstr(R"("sessionID":"***")")));
    EXPECT_THAT(Logged(), Contains(HasSubstr(R"("token":"***")")));
}

TEST_F(Facade, APurchaseFailsAndSucceedsThroughThePaymentListener) {
    // The stand-in has no store: it refuses.
    Lua(R"(sdk:AttachListener() sdk:Pay("1001", "s1", "ext", nil))");
    // A refused purchase still carries the caller's "ext", so the scripts can tell which purchase
    // failed. Whatever the store would have supplied comes as an empty text or 0.
    EXPECT_THAT(Heard(), ElementsAre(R"(OnPayment | {"success":false,"restore":false,"pending":false,)"
                                     R"("msg":"payment is unavailable here","extInfo":"ext","code":10022,"aid":"",)"
                                     R"("orderNum":"","price":0,"currency":"","productID":""})"));
    // The builder is filled in the SDK's order, with the empty text for no product id.
    EXPECT_THAT(Calls(), testing::IsSupersetOf(
                             {"setGoodsId(1001)", "setExtInfo(ext)", "setServerId(s1)", "setGameProductId()"}));

    Lua(R"(sdk:Pay("1002", "s1", "ext2", "gp.gem"))");
    // The stand-in's refusal of this purchase comes first, on the SDK's thread.
    StandIn().CallStatic("settle");
    // Only three of the values are put into the bundle, to show what happens to the others: in the
    // expected event the price is 0, while currency and productID are null and not empty as they
    // are after a refusal.
    const JavaObject bundle = JavaClass("android.os.Bundle").New();
    bundle.Call("putString", "aid", "guest-1");
    bundle.Call("putString", "sdk_order_id", "o-7");
    bundle.Call("putString", "game_ext_info", "ext2");
    Fire(Argument("pay", 1), "onPaymentSuccess", {bundle});
    const std::vector<std::string> heard = Heard();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1], R"(OnPayment | {"success":true,"code":20000,"msg":"success","restore":false,"pending":false,)"
                        R"("aid":"guest-1","orderNum":"o-7","price":0,"currency":null,"productID":null,)"
                        R"("extInfo":"ext2"})");
    EXPECT_THAT(Calls(), Contains("setGameProductId(gp.gem)"));
}

TEST_F(Facade, SharingAndTheWebViewsAnswerThroughTheChannel) {
    // A plain share has no answer; the text goes first.
    Lua(R"(sdk:ShareUrl("Title", "https://x/1"))");
    // The two arguments change places: the script passes the title first, and the SDK gets the
    // address first.
    EXPECT_EQ(Calls().back(), "shareText(https://x/1, Title)");

    Lua(R"(sdk:ShareLinkToMessenger("https://x/2"))");
    // Matched only up to the bracket, since the listener's own text follows and differs from run
    // to run.
    EXPECT_THAT(Calls(), Contains(HasSubstr("setFacebookShareListener(")));
    Fire(Argument("setFacebookShareListener", 0), "onSuccess", {4, JavaValue()});
    // The text of this event is a bare number, not a JSON object as for a purchase.
    EXPECT_THAT(Heard(), ElementsAre("ShareLinkToMessenger | 20000"));

    // A web view sends exactly the flags of its own call, and its page calls and its close come back.
    Lua(R"(sdk:AttachListener()
           sdk:OpenWebview("https://x/w", false, true, false, true, true))");
    // Compares neither the order of the setters nor the other calls, but each flag must have its
    // exact value, so two flags swapped on the way down would be noticed.
    EXPECT_THAT(Calls(), testing::IsSupersetOf({"setHideBottomBar(false)", "setEnableForwardButton(false)",
                                                "setEnableBackButton(true)", "setEnableRefreshButton(false)",
                                                "setDisableBackKeyEvent(true)"}));
    const JavaObject web = Argument("openWeb", 3);
    // The listener gets the address and its parameters separately. The expected event holds only
    // the parameter map, as {"item":"3"}, so nothing of the address reaches the scripts.
    const JavaObject uri = JavaClass("android.net.Uri").CallStatic<JavaObject>("parse", "game://buy?item=3");
    const JavaObject parameters = JavaClass("java.util.HashMap").New();
    parameters.Call<JavaObject>("put", "item", "3");
    Fire(web, "onJsBridgeCall", {uri, parameters});
    Fire(web, "onWebClose", {});
    const std::vector<std::string> heard = Heard();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], R"(WebJsCallBack | {"item":"3"})");
    // Closing has no data, and the scripts get an empty text for it, not nil.
    EXPECT_EQ(heard[1], "WebViewClose | ");

    Lua(R"(sdk:OpenZephWebview("https://x/z", false, false, true, true, false))");
    Fire(Argument("openZephWeb", 3), "onCallback", {JavaValue()});
    EXPECT_THAT(Heard(), ElementsAre("ZephWebViewClose | "));
    // What the scripts cannot set stays as made.
    EXPECT_THAT(Calls(), testing::IsSupersetOf({"setEnableWebBack(true)", "setShowShareMenuItem(false)",
                                                "setBackgroundColor(#ffffff)", "setOpenSafeMargin(true)",
                                                "setInterceptConfig()"}));
}

TEST_F(Facade, TheAgeGateAndANotificationPermissionAnswerThroughTheChannel) {
    Lua("sdk:AttachListener() sdk:CheckAgeGate()");
    EXPECT_EQ(Calls().back(), "checkAgeGate()");
    const JavaObject item = Bean("com.hovarin.kvsdk.bean.AgeGateItem", {{"getType", 2}, {"getAgeRating", "T"}});
    // The result nests the item, and the event flattens the two into one object: type 2 and rating
    // "T" come from the item, and law region 4 from the result is reported as admobLawRegion 1.
    const JavaObject result =
        Bean("com.hovarin.kvsdk.bean.AgeGateResult", {{"getAgeGateItem", item}, {"getLawRegion", 4}});
    Fire(Argument("setOnCheckAgeGateListener", 0), "onCheckResult", {result});
    EXPECT_THAT(Heard(), ElementsAre(R"(OnCheckAgeGate | {"ageState":2,"ageRating":"T","admobLawRegion":1})"));

    // Asked directly, the answer comes during the call.
    StandIn().CallStatic("answer", "getUserAgeInfo", item);
    Lua("sdk:GetAgeInfoAndAdMobLawRegion()");
    // Reads the list directly and not through Heard(), which would run a frame and so couldn't
    // show that the answer came during the call.
    EXPECT_EQ(Lua("return heard[1]").ToString(), "OnGetAgeInfo | 2");
    // Discards whatever else that call raised, so the next list starts empty.
    Heard();

    // Not asked yet: the request goes out, and its answer is a JSON object.
    StandIn().CallStatic("answer", "checkPermissionStatus", 0);
    Lua("sdk:RequestUserNotificationAuthorization()");
    const JavaObject request = Argument("requestPermissions", 3);
    // The request code sent with the question. The answer below has to carry the same 20004 to
    // belong to this request.
    EXPECT_EQ(StandIn().CallStatic<int32_t>("argument", "requestPermissions", 1), 20004);
    // Android reports a granted permission as 0, so the array {0} means granted and the scripts
    // get {"result":true}.
    Fire(request, "onRequestPermissionsResult",
         {20004, std::vector<std::string>{"android.permission.POST_NOTIFICATIONS"}, std::vector<int32_t>{0}});
    EXPECT_THAT(Heard(), ElementsAre(R"(GetIOSPushPermissionDone | {"result":true})"));

    // Decided already: nothing is asked.
    StandIn().CallStatic("answer", "checkPermissionStatus", 1);
    // The request made earlier in this test is counted already, so the count is taken first and
    // must be unchanged afterwards.
    const int32_t asked = StandIn().CallStatic<int32_t>("count", "requestPermissions");
    EXPECT_EQ(Lua("sdk:RequestUserNotificationAuthorization() return sdk:CheckNotificationEnabledStatus(), "
                  "sdk:GetNotificationStatus()")
                  .As<bool>(),
              true);
    EXPECT_EQ(StandIn().CallStatic<int32_t>("count", "requestPermissions"), asked);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(Logged(), Contains("pushsdk-接受推送权限 "));
}

TEST_F(Facade, BadArgumentsAreScriptErrorsAndNeverReachTheSdk) {
    // All five bad calls below are measured against this one count, so a single call that got
    // through to the SDK would show.
    const size_t before = Calls().size();
    EXPECT_THAT(LuaError(R"(sdk:FetchLastOrderInfo("12a"))"), HasSubstr("decimal"));
    // 2^40 is 1099511627776, far above the 2147483647 that fits 32 bits. It must be refused, not
    // cut down to some other number.
    EXPECT_THAT(LuaError(R"(sdk:QueryFacebookFriends(2^40, "x"))"), testing::Not(IsEmpty()));
    // One bad element makes the whole list fail; the valid 1 is not sent by itself.
    EXPECT_THAT(LuaError(R"(sdk:QueryProductInfo({1, "two"}))"), testing::Not(IsEmpty()));
    EXPECT_THAT(LuaError(R"(sdk:ShareUrl({}, 5))"), testing::Not(IsEmpty()));
    EXPECT_THAT(LuaError(R"(sdk:LoginWithChannel("guest"))"), testing::Not(IsEmpty()));
    EXPECT_EQ(Calls().size(), before);

    // Nil texts go down as null, and the goods id as a number.
    Lua(R"(sdk:FetchLastOrderInfo("1005") sdk:ShareUrl(nil, nil) sdk:QueryProductInfo({3, 4}))");
    const std::vector<std::string> calls = Calls();
    EXPECT_THAT(calls, Contains(HasSubstr("queryLastOrder(1005, ")));
    // Nil stays null here, unlike the missing product id of a purchase, which goes down as an
    // empty text.
    EXPECT_THAT(calls, Contains("shareText(null, null)"));
    EXPECT_THAT(calls, Contains(HasSubstr("queryProductInfo([3, 4], ")));
}

TEST_F(Facade, StartingTheSdkOnADevelopmentBuildWithAPreviewGameSwitchesItsServers) {
    // Made first, so that only the start-up's calls are recorded.
    ZephAndroidSDK::GetInstance();
    ZEPHPushSdk::Script::Android::AndroidPushSdk::Instance();
    StandIn().CallStatic("reset");
    // The channel is shared by the whole process, so the old value is kept and put back right
    // after the call. Left at "dev", it would change how later tests start the SDK.
    const std::string channel = std::exchange(CClientVersion::g_RemoteChannel, "dev");
    Lua(R"(sdk:InitSDK("20000123", "key", "player"))");
    CClientVersion::g_RemoteChannel = channel;
    const std::vector<std::string> calls = Calls();
    // An ASSERT, because the lines below read up to calls[9] and build a range from the tenth
    // element on; with fewer calls they would read past the end.
    ASSERT_GE(calls.size(), 10u);
    EXPECT_EQ(calls[0], "setDebugMode(true)");
    EXPECT_THAT(calls[1], testing::MatchesRegex("setEnvString\\(.*, PREVIEW, false\\)"));
    // The upload actions fill positions 2 to 7, one for each of six tags. Here the first and the
    // last are checked; the release test further down lists all six.
    EXPECT_EQ(calls[2], "addTagUploadAction(sdk, testsdk.zephsdk)");
    EXPECT_EQ(calls[7], "addTagUploadAction(anr, testsdk.anr)");
    EXPECT_THAT(calls[8], HasSubstr(", 设置了请求环境：PREVIEW)"));
    EXPECT_THAT(calls[9], testing::StartsWith("init("));
    // The push SDK starts at once, without waiting for the SDK's answer (which may be reading meanwhile).
    EXPECT_THAT(std::vector(calls.begin() + 10, calls.end()), Contains("initConfig(20000123, key)"));
    EXPECT_THAT(Heard(),
                ElementsAre(R"(InitSDKDone | {"success":true,"msg":"success","lawRegion":0,"cmpSwitch":false})"));

    // On the publishing channels, or with another game, the servers stay.
    StandIn().CallStatic("reset");
    // The switch needs both conditions, so each start here lacks one: this one has the preview
    // game on the restored channel, the next has the "dev" channel with another game. Each must
    // leave just its init and its push configuration.
    Lua(R"(sdk:InitSDK("20000123", "key", nil))");
    CClientVersion::g_RemoteChannel = "dev";
    Lua(R"(sdk:InitSDK("30000123", "key", nil))");
    CClientVersion::g_RemoteChannel = channel;
    // The SDK's thread may be answering meanwhile; what it reads does not count.
    std::vector<std::string> started;
    for (const std::string& call : Calls()) {
        if (call != "getLawRegion()" && call != "isCmpOpen()") started.push_back(call);
    }
    EXPECT_THAT(started, ElementsAre(testing::StartsWith("init("), "initConfig(20000123, key)",
                                     testing::StartsWith("init("), "initConfig(30000123, key)"));
    // Discards the answers to the two starts above, which this test doesn't compare.
    Heard();

    // The attribution SDK's key is the build's; only it reaches the SDK on Android.
    Settings::Set("sdk.appsFlyerDevKey", "dev-key-of-this-build");
    Settings::Set("sdk.appsFlyerAppId", "1234567890");
    Lua("sdk:InitAppsFlyer()");
    // Only the developer key is in the call. The app id is set as well, but it shows up only in
    // the constant that the scripts read.
    EXPECT_THAT(Calls().back(), testing::MatchesRegex("initAppsFlyer\\(.*, dev-key-of-this-build\\)"));
    EXPECT_EQ(Lua("return ZEPHSDKConst.AF_AppId").ToString(), "1234567890");
    // Settings outlive the test, so both are emptied again. The check below also shows that a key
    // that isn't set reads as an empty text in the scripts, not as nil.
    Settings::Set("sdk.appsFlyerDevKey", Value());
    Settings::Set("sdk.appsFlyerAppId", Value());
    EXPECT_EQ(Lua("return ZEPHSDKConst.AF_Devkey").ToString(), "");
}

TEST_F(Facade, AnalyticsLeaveOnTheWorkerInCallOrderFromCppAndLua) {
    ZephSDKController& controller = ZephSDKController::Instance();
    // An event without fields is sent with an empty body, not with "{}". The Lua call with {}
    // below must give the same.
    controller.LogGameBI("empty", Table());
    controller.LogGameBI("fields", Table::NewMap({{"a", 1}, {"b", "x"}}));
    Lua(R"(local c = ZephSDKController.Instance
           c:LogGameBI("none", {})
           c:CustomEventForAllPlatform("all", '{"n":1}')
           c:CustomEventForBI("no body", nil)
           c:CustomEventForBI("blank body", "")
           c:AddBICommonParamByLuaTable({server = "s1", [3] = "skipped", level = 7}))");
    // Read only after the worker is done, since the game events are queued and might not have been
    // sent when the Lua code returns.
    const std::vector<std::string> calls = CallsAfterTheWorker();
    std::vector<std::string> queued;
    // The prefix matches both logGameBIOld and logGameBI, so the list shows the two kinds in their
    // common order: the two C++ events come first, then the four from Lua.
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(queued),
                 [](const std::string& call) { return call.starts_with("logGameBI"); });
    EXPECT_THAT(queued, ElementsAre("logGameBIOld(empty, , false)", R"(logGameBIOld(fields, {"a":1,"b":"x"}, false))",
                                    "logGameBIOld(none, , false)", R"(logGameBI(all, {"n":1}, false))",
                                    "logGameBI(no body, null, false)", "logGameBI(blank body, , false)"));
    // The other services are called at once, in the order BI, AppsFlyer, Facebook, Firebase.
    std::vector<std::string> direct;
    // These calls don't pass through the worker, so their place relative to the queued events
    // isn't fixed. That is why they are filtered and compared separately.
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(direct),
                 [](const std::string& call) { return call.starts_with("logEventTo") || call.starts_with("add"); });
    // Of the three common parameters only server = "s1" is sent. [3] = "skipped" has a number as
    // its key and level = 7 has a number as its value, and just text pairs are taken.
    EXPECT_THAT(direct, ElementsAre(testing::MatchesRegex(R"(logEventToAppsFlyer\(.*, all, \{"n":1\}\))"),
                                    R"(logEventToFb(all, {"n":1}))",
                                    testing::MatchesRegex(R"(logEventToFirebase\(.*, all, \{"n":1\}\))"),
                                    "addBICommonParam({server=s1})"));
}

TEST_F(Facade, TheSdksOwnEventsNestItsFactsAndSendAtOnce) {
    struct Case {
        Table data;
        Table sdkInfo;
        const char* sent;
    };
    const Table info = Table::NewMap({{"v", "1.2"}});
    // The rows go through the combinations of missing, empty and filled tables. Without facts,
    // missing or empty data gives null. With facts, they replace an entry of the same name (1
    // becomes {"v":"1.2"}) and the other entries stay. With an empty fact table, the existing
    // entry keeps its 1.
    const Case cases[] = {
        {Table(), Table(), "logSdkBI(t, null, false)"},
        {Table::NewMap(), Table(), "logSdkBI(t, null, false)"},
        {Table(), info, R"(logSdkBI(t, {"add_zeph_sdk_info":{"v":"1.2"}}, false))"},
        {Table::NewMap({{"add_zeph_sdk_info", 1}, {"b", 2}}), info,
         R"(logSdkBI(t, {"add_zeph_sdk_info":{"v":"1.2"},"b":2}, false))"},
        {Table::NewMap({{"add_zeph_sdk_info", 1}}), Table::NewMap(), R"(logSdkBI(t, {"add_zeph_sdk_info":1}, false))"},
    };
    for (const Case& sent : cases) {
        ZephSdkPrivateApi::LogSdkInternalBI("t", sent.data, sent.sdkInfo);
        // The last call can be read without waiting, because these events are sent during the call
        // and not through the worker.
        EXPECT_EQ(Calls().back(), sent.sent);
    }
    EXPECT_THAT(Logged(), Contains("JSON = null"));
    ZEPHSDKAPI::Instance().LogGameBISnyc("s", Table());
    // The same missing table that became null above goes down as an empty text here.
    EXPECT_EQ(Calls().back(), "logGameBIOld(s, , false)");
}

TEST_F(Facade, TheDeviceOperationsMapTheirValuesAsTheSdkNumbersThem) {
    using Scope = ZephFlowInfo::FlowScope;
    using Type = ZephFlowInfo::FlowType;
    // 5 << 40 is 5497558138880, whose lower 32 bits are all zero. If the count were cut to 32 bits
    // anywhere on the way, the result would be 0.
    StandIn().CallStatic("answer", "getCurrentAppTransmitBytes",
                         JavaClass("java.lang.Long").CallStatic<JavaObject>("valueOf", int64_t{5} << 40));
    EXPECT_EQ(ZEPHSDKAPI::Instance().GetNetworkFlowBytes(Scope::CurrentApp, Type::Transmit), int64_t{5} << 40);
    EXPECT_EQ(Calls().back(), "getCurrentAppTransmitBytes()");
    const size_t before = Calls().size();
    // A scope value that is not handled gives 0 without asking the SDK, as the unchanged count
    // below shows.
    EXPECT_EQ(ZEPHSDKAPI::Instance().GetNetworkFlowBytes(static_cast<Scope>(2), Type::Receive), 0);
    EXPECT_EQ(Calls().size(), before);

    // Languages compare exactly, and anything unknown is English; vibrations outside the three kinds do nothing.
    Lua(R"(sdk:UpdateSDKLang("ZH_T") sdk:UpdateSDKLang("en") sdk:UpdateSDKLang("KO") sdk:UpdateSDKLang(nil)
           sdk:DoVibrate(0) sdk:DoVibrate(3) sdk:DoVibrate(4) sdk:DoVibrate(-2147483648) sdk:DoVibrate(1))");
    std::vector<std::string> chosen;
    for (const std::string& call : Calls()) {
        if (call.starts_with("getLanguage") || call.starts_with("hapticFeedback")) {
            // The activity's text ends in a hash that differs between runs, so it is cut out
            // before the calls are compared.
            chosen.push_back(std::regex_replace(call, std::regex("android.app.Activity@[0-9a-f]+, "), ""));
        }
    }
    // Four language calls come out, since "en", "KO" and nil all fall back to 3. Of the five
    // vibrations only two arrive, and the smallest 32-bit number is among those that do nothing.
    EXPECT_THAT(chosen, ElementsAre("getLanguage(2)", "getLanguage(3)", "getLanguage(3)", "getLanguage(3)",
                                    "hapticFeedback(6)", "hapticFeedback(1)"));

    // Uploads name their content; the answer comes on the main thread.
    Lua(R"(sdk:UploadFile("\137PNG", 2) sdk:UploadFile("x", 7))");
    // Lua reads \137 as the decimal byte 137, which is the byte a PNG file begins with. The raw
    // C++ string passes the backslash on to Lua untouched.
    const std::vector<std::string> calls = Calls();
    EXPECT_THAT(calls, Contains(HasSubstr(", image/png, png, ")));
    EXPECT_THAT(calls, Contains(HasSubstr(", multipart/form-data, , ")));
    // Called directly on the test's own thread, so the event is in the list at once and can be
    // read without running a frame.
    Argument("uploadFile", 3).Call("onSuccess", JavaValue("https://files/1"));
    EXPECT_THAT(Lua("return heard[1]").ToString(), HasSubstr(R"(UploadFile | {"success":true)"));
    Heard();

    // The tracking status differs between the two facades; a scheme address answers before the call returns.
    EXPECT_EQ(Lua("return sdk:CheckTrackingStatus()").As<int32_t>(), 1);
    EXPECT_EQ(ZEPHSDKAPI::Instance().CheckTrackingStatus(), 0);
    StandIn().CallStatic("answer", "openSchemeUrl", JavaClass("java.lang.Boolean").GetStatic<JavaObject>("TRUE"));
    // `got` is returned right after the call, so it is true only if the callback has run by then.
    // The list checked at the end is empty because this answer goes to the callback and raises no
    // event.
    EXPECT_EQ(
        Lua(R"(local got sdk:OpenSchemeUrl("https://x", function(opened) got = opened end) return got)").As<bool>(),
        true);
    Lua(R"(sdk:OpenSchemeUrl("https://y", nil))");
    EXPECT_THAT(Calls().back(), HasSubstr("openSchemeUrl("));
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Facade, APermissionThatLivesInTheSystemSettingsNeverAsksThePermissionManager) {
    StandIn().CallStatic("answer", "hasPermissionGrant", JavaClass("java.lang.Boolean").GetStatic<JavaObject>("FALSE"));
    // The refused grant is reported as 2. The count on the next line shows that the answer came
    // without checkPermissionStatus being asked.
    EXPECT_EQ(ZEPHSDKAPI::Instance().CheckPermissionStatus(ZephPermission::ExactAlarm), 2);
    EXPECT_EQ(StandIn().CallStatic<int32_t>("count", "checkPermissionStatus"), 0);
    // A permission value that is not known is treated differently by the two operations: the
    // status check returns 1, while the request throws.
    EXPECT_EQ(ZEPHSDKAPI::Instance().CheckPermissionStatus(static_cast<ZephPermission>(9)), 1);
    EXPECT_THROW(ZEPHSDKAPI::Instance().RequestPermission(static_cast<ZephPermission>(9), {}), ArgumentError);
}

TEST_F(Facade, TheReleaseServersTakeTheReleaseUploadActions) {
    Lua("ZephRequestUrlEnvManager.Instance:SetRequestUrlEnv(ApiEnv.RELEASE)");
    std::vector<std::string> actions;
    for (const std::string& call : Calls()) {
        if (call.starts_with("addTagUploadAction")) actions.push_back(call);
    }
    // The list is compared in full and in order. The actions of the preview servers start with
    // "testsdk." where these start with "sdk.", as in testsdk.anr and sdk.anr.
    EXPECT_THAT(actions,
                ElementsAre("addTagUploadAction(sdk, sdk.zephsdk)", "addTagUploadAction(webview, sdk.webview)",
                            "addTagUploadAction(push_sdk, sdk.push)",
                            "addTagUploadAction(cross_promotion_sdk, sdk.crosspromotion)",
                            "addTagUploadAction(hovarin_ads_sdk, sdk.adsdk)", "addTagUploadAction(anr, sdk.anr)"));
    EXPECT_THAT(Calls(), Contains(testing::MatchesRegex(".*setEnvString\\(.*, RELEASE, false\\)")));
}

TEST_F(Facade, TheSupportScreensTakeTheSupportSdksMoments) {
    Lua(R"(sdk:ShowAllFaqSections("Hi", "node", true, false, AiHelpShowConversationMoment.AfterMarkingUnhelpful)
           sdk:ShowSingleFaq("faq-1", "Hi", "node", false, true, AiHelpShowConversationMoment.OnlyInAnswerPage))");
    const std::vector<std::string> calls = Calls();
    // The moment is passed as a number ahead of the other settings: AfterMarkingUnhelpful goes
    // down as 3 and, in the next check, OnlyInAnswerPage as 4.
    EXPECT_THAT(calls, Contains(testing::StartsWith("showAllFAQSections(3, ")));
    EXPECT_THAT(calls, Contains(testing::StartsWith("showSingleFAQ(faq-1, 4, ")));
    // The two remaining moments are checked through their sum, which also shows that the scripts
    // see them as plain numbers.
    EXPECT_EQ(Lua("return AiHelpShowConversationMoment.Never + AiHelpShowConversationMoment.Always").As<int32_t>(), 3);
}

TEST_F(Facade, EachAnsweredOperationRaisesItsEventWithItsTextRule) {
    // One operation with its answer: the Lua call, the Java method it must reach, the listener's
    // position among that method's arguments, the listener method to call with its arguments, and
    // the event expected in the end.
    struct Row {
        const char* lua;
        const char* method;
        int32_t listener;
        const char* answer;
        std::vector<JavaValue> arguments;
        const char* heard;
    };
    const JavaObject deviceBean = Bean("com.hovarin.kvsdk.bean.DeviceInfo", {{"getUdid", "u-1"}});
    // The rows show that each event has its own form of text: a bare number, a JSON object, an
    // empty text for a failed product query, and a quoted JSON string for the instance id. A
    // failed order query still names the goods id 7 that was asked for.
    const Row rows[] = {
        {"sdk:CheckThirdTokenIsExpire(LoginChannel.Facebook)",
         "getChannelTokenStatus",
         1,
         "onCallback",
         {JavaClass("java.lang.Integer").CallStatic<JavaObject>("valueOf", 2)},
         "CheckThirdTokenState | 2"},
        {"sdk:GetDeviceInfo()",
         "getDeviceInfo",
         1,
         "onSuccess",
         {deviceBean},
         R"(GetDeviceInfoDone | {"udid":"u-1","androidid":null,"adid":null,"locationInfo":null,"idfa":"","idfv":""})"},
        {"sdk:QueryProductInfo({7})", "queryProductInfo", 1, "onFailure", {10001, "closed"}, "QueryProductInfo | "},
        {"sdk:FetchLastOrderInfo('7')",
         "queryLastOrder",
         1,
         "onFailed",
         {10001, "none"},
         R"(FetchLastOrderInfo | {"success":false,"msg":"none","productID":"","goodsID":7,"orderStatus":0,"orderNum":""})"},
        {"sdk:QueryFacebookFriends(5, 'p1')",
         "queryFacebookFriends",
         2,
         "onFailure",
         {10006, "offline"},
         R"(UpdateFriendList | {"success":false,"msg":"offline","friends":[],"after":""})"},
        {"sdk:CreateDeepLinkUrl('ext', 'T', 'D', 3, nil)",
         "createDeepLinkUrlV2",
         2,
         "onFailed",
         {10001, "no"},
         R"(DeepLinkCreateDone | {"success":false,"msg":"no","url":"","linkID":"","code":10000})"},
        {"sdk:GetFirebaseAppInstanceId()",
         "getFirebaseAppInstanceId",
         1,
         "onSuccess",
         {"fb \"1\""},
         R"(GetFirebaseAppInstanceIdDone | "fb \"1\"")"},
        {"sdk:SetAiHelpUnreadMessageCountPollingListener()",
         "setAIHelpUnreadMessageCountListener",
         0,
         "onSuccess",
         {JavaClass("java.lang.Integer").CallStatic<JavaObject>("valueOf", 4)},
         "AiHelpUnreadMessageCountPolling | 4"},
    };
    // Creates a link with an image before the table's row creates one without, so that the row has
    // an earlier image to replace.
    Lua("sdk:CreateDeepLinkUrl('ext', 'First', 'D', 3, 'https://img/1')");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lua);
        Lua(row.lua);
        Fire(Argument(row.method, row.listener), row.answer, row.arguments);
        const std::vector<std::string> heard = Heard();
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back(), row.heard);
    }
    // The deep link's page record is kept: the second call's null image replaced the first one's.
    EXPECT_THAT(Calls(), Contains("setShareImageUrl(null)"));
    EXPECT_THAT(Calls(), Contains("setTitle(T)"));
}

}  // namespace
}  // namespace zib::sdk::test
