/*
 * Tests the bridge that carries calls, records and results between C++, Lua scripts and a Java
 * SDK. StandIn() scripts and counts the answers of the Java side, and Calls() gives back what was
 * called on it, in order. Results travel the other way through Java proxies: Fire makes one as
 * Java would, and a proxy bound to the main thread holds it until Step runs the next frame. A test
 * that expects such a result therefore has to step first, and let the SDK's own thread settle
 * before that where it is the one that answers.
 */
#include <thread>

#include "platform/java/java_proxy.h"
#include "platform/reflect/json.h"
#include "platform/scene/world.h"
#include "sdk/android/android_class_utils.h"
#include "sdk/android/beans.h"
#include "sdk/android/proxies.h"
#include "sdk/android/sdk_callback_proxy.h"
#include "sdk/android/zeph_android_sdk.h"
#include "sdk/common/sdk_options.h"
#include "sdk/sdk_fixture.h"
#include "sdk/utils/trans_failed_code_utils.h"

namespace zib::sdk::test {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using utils::AndroidClassUtils;
using utils::Dictionary;

using Bridge = SdkTest;

TEST_F(Bridge, ErrorCodesTranslateByFeatureFromCppAndLua) {
    using C = utils::TransFailedCodeUtils;
    // A row holds one translation twice, as a function pointer for C++ and as a name for Lua, with
    // pairs of the Java code and the code that the game sees.
    struct Row {
        int32_t (*translate)(int32_t);
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> codes;
    };
    // The same Java code can mean different things by feature: 10006 becomes 10011 for a login but
    // 10000 for the user's information. Many rows close with codes that have no entry of their own
    // and show the fallback. It is mostly 10000, but 30001 for a chat connection and 50003 for
    // sending, while the transfer code's translation lets 12345 through unchanged.
    const Row rows[] = {
        {&C::TransLoginFailedCode,
         "TransLoginFailedCode",
         {{10001, 10001},
          {10004, 10004},
          {10006, 10011},
          {10025, 10016},
          {10026, 10021},
          {200005, 10015},
          {200018, 10017},
          {200020, 10018},
          {200021, 10019},
          {200023, 10020},
          {10002, 10000}}},
        {&C::TransGetUserInfoFailedCode,
         "TransGetUserInfoFailedCode",
         {{10001, 10001}, {10011, 10005}, {150001, 150001}, {10006, 10000}}},
        {&C::TransPaymentFailedCode,
         "TransPaymentFailedCode",
         {{10001, 10001},
          {10008, 10008},
          {10009, 10006},
          {10011, 10005},
          {10012, 10007},
          {10027, 10022},
          {10029, 10024},
          {10030, 10025},
          {10031, 10026},
          {10032, 10027},
          {10033, 10028},
          {10034, 10029},
          {10035, 10030},
          {10036, 10031},
          {150001, 150001},
          {10006, 10000},
          {10028, 10000},
          {10010, 10000}}},
        {&C::TransChatConnectFailedCode,
         "TransChatConnectFailedCode",
         {{50001, 10005}, {50008, 30002}, {50009, 10011}, {50011, 30003}, {0, 30001}, {10000, 30001}}},
        {&C::TransChatDisconnectCode, "TransChatDisconnectCode", {{50012, 40002}, {50013, 40001}, {1, 10000}}},
        {&C::TransChatQueryFailedCode, "TransChatQueryFailedCode", {{50001, 10005}, {50004, 10012}, {1, 10000}}},
        {&C::TransSendFailedCode,
         "TransSendFailedCode",
         {{50004, 10012},
          {50005, 30001},
          {50006, 10013},
          {50007, 50002},
          {50008, 50003},
          {50009, 50003},
          {50010, 50001},
          {50011, 50003},
          {50013, 50003},
          {50014, 50004},
          {50015, 50005},
          {50016, 50003},
          {50017, 80002},
          {50018, 80003},
          {50019, 80004},
          {50003, 50003},
          {50020, 50003},
          {10000, 50003}}},
        {&C::TransJoinWorldFailedCode,
         "TransJoinWorldFailedCode",
         {{50005, 30001}, {50016, 80001}, {50017, 80002}, {50018, 80003}, {50019, 80004}, {50004, 10000}}},
        {&C::TransQueryWorldRoomListFailedCode,
         "TransQueryWorldRoomListFailedCode",
         {{50005, 30001}, {50018, 80003}, {50016, 10000}}},
        {&C::TransUploadLoganFailedCode,
         "TransUploadLoganFailedCode",
         {{-1, 60001}, {-2, 60002}, {-3, 60003}, {-4, 60004}, {-5, 60005}, {0, 10000}, {-6, 10000}}},
        {&C::TransSendContactUsEmailFailedCode,
         "TransSendContactUsEmailFailedCode",
         {{10001, 10001}, {10006, 10011}, {30001, 70001}, {30002, 70002}, {10011, 10000}}},
        {&C::TransCreateTransferCodeFailedCode,
         "TransCreateTransferCodeFailedCode",
         {{10003, 10000}, {10006, 10011}, {10011, 10005}, {150001, 150001}, {12345, 12345}}},
        {&C::TransGoogleGamesFailedCode, "TransGoogleGamesFailedCode", {{10011, 10005}, {10006, 10000}}},
        {&C::TransUploadFileFailedCode,
         "TransUploadFileFailedCode",
         {{10006, 10011}, {10011, 10005}, {150001, 150001}, {10001, 10000}}},
        {&C::TransGetAuthTokenFailedCode,
         "TransGetAuthTokenFailedCode",
         {{10006, 10011}, {10011, 10005}, {150001, 150001}, {10001, 10000}}},
        {&C::TransAllowSellStateFailedCode,
         "TransAllowSellStateFailedCode",
         {{10000, 10012}, {10006, 10011}, {10011, 10005}, {150001, 150001}, {10001, 10000}}},
    };
    for (const Row& row : rows) {
        for (const auto& [java, unified] : row.codes) {
            EXPECT_EQ(row.translate(java), unified) << row.name << " " << java;
            // The script call is built from the row, for example "return
            // TransFailedCodeUtils.TransLoginFailedCode(10006)", which has to give 10011 just as
            // the C++ call does. A function missing from the Lua side would show up here.
            EXPECT_EQ(Lua(Format("return TransFailedCodeUtils.{0}({1})", row.name, java)).As<int32_t>(), unified)
                << row.name << " " << java;
        }
    }
}

TEST_F(Bridge, RecordsWriteTheirFieldsInOrderWithNullApartFromEmpty) {
    const OpenZephWebParam web;
    EXPECT_EQ(RecordToJson(Value(web)),
              R"({"showRefresh":true,"showShare":true,"showBack":true,"appendPlatform":true,"enableWebCache":false,)"
              R"("backgroundColorHexString":"#ffffff","openSafeMargin":true,"interceptConfig":""})");
    // Text that was not set is written as null, whereas the empty interceptConfig above is written
    // as "". A reader on the other side can tell the two apart.
    EXPECT_EQ(RecordToJson(Value(DeepLinkPageParam())),
              R"({"Title":null,"Desc":null,"TemplateID":0,"ShareImage":null})");
    // The status starts with success, code and msg, and keys set later follow in the order of
    // their setting. The absent message stays in the text as null and is not left out.
    const StatusDictionary status = NewStatus(false, 10000, std::nullopt);
    // The shift needs the 64-bit type, since 1 << 62 does not fit an int. The result,
    // 4611686018427387904, has to be written digit by digit and not in a floating form.
    status.Set("big", int64_t{1} << 62);
    status.Set("user", Value(ChannelUserInfo{"x", 1}));
    // An empty dictionary and an empty list must stay different in JSON, as {} and [].
    status.Set("empty", NewDictionary());
    status.Set("none", Table::NewList());
    EXPECT_EQ(RecordToJson(status), R"({"success":false,"code":10000,"msg":null,"big":4611686018427387904,)"
                                    R"("user":{"ChannelUID":"x","ChannelID":1},"empty":{},"none":[]})");
    // Scripts make and fill the option records.
    EXPECT_EQ(Lua("local p = OpenWebParam() p.showToolBar = false return p.showToolBar, p.enableGoback").ToString(),
              "False");
}

TEST_F(Bridge, CollectionsCrossWithTextValuesAndEmptyForNull) {
    const Dictionary numbers{{"seat", 3}, {"ratio", 0.5}, {"name", "x"}};
    // Values become text on the way, so the number 3 is read back as the Java string "3".
    const JavaObject map = AndroidClassUtils::TransJavaHashMap(&numbers);
    EXPECT_EQ(map.Call<std::string>("get", "seat"), "3");
    EXPECT_TRUE(map.Call<JavaValue>("get", "seat").Is("java.lang.String"));
    EXPECT_FALSE(AndroidClassUtils::TransJavaHashMap(nullptr));
    // A null value inside a map is refused with an exception, while a null map, as above, simply
    // crosses as null.
    const Dictionary withNull{{"seat", Value()}};
    EXPECT_THROW(AndroidClassUtils::TransJavaHashMap(&withNull), ArgumentError);

    const JavaObject shared = AndroidClassUtils::GetHashMap(&numbers);
    EXPECT_FALSE(AndroidClassUtils::GetHashMap(nullptr));
    EXPECT_EQ(shared.Call<int32_t>("size"), 3);
    // The second map has one entry under a new key. A size of 4 would mean that the three entries
    // of the earlier call were still in it.
    const Dictionary one{{"only", 1}};
    EXPECT_EQ(AndroidClassUtils::GetHashMap(&one).Call<int32_t>("size"), 1);

    const std::vector<std::string> none;
    const std::vector<std::string> two{"a", "b"};
    // An empty list crosses as null, the same as no list at all, and the readers below turn a null
    // object back into an empty list.
    EXPECT_FALSE(AndroidClassUtils::TransJavaArrayList(&none));
    EXPECT_FALSE(AndroidClassUtils::TransJavaArrayList(nullptr));
    const JavaObject list = AndroidClassUtils::TransJavaArrayList(&two);
    EXPECT_THAT(AndroidClassUtils::GetStringArrayByJavaListObject(list), ElementsAre("a", "b"));

    EXPECT_THAT(AndroidClassUtils::GetIntArrayByJavaListObject({}), IsEmpty());
    EXPECT_THAT(AndroidClassUtils::GetStringArrayByJavaListObject({}), IsEmpty());
    EXPECT_THAT(AndroidClassUtils::GetIntArrayByJavaIntSetObject({}), IsEmpty());
    const JavaObject numbersList = JavaClass("java.util.ArrayList").New();
    for (const int32_t n : {4, -1}) numbersList.Call("add", n);
    EXPECT_THAT(AndroidClassUtils::GetIntArrayByJavaListObject(numbersList), ElementsAre(4, -1));
    // A TreeSet iterates in ascending order, so 9 and 2 come back as 2 and 9. A HashSet would
    // promise no order to compare with.
    const JavaObject set = JavaClass("java.util.TreeSet").New();
    for (const int32_t n : {9, 2}) set.Call("add", n);
    EXPECT_THAT(AndroidClassUtils::GetIntArrayByJavaIntSetObject(set), ElementsAre(2, 9));
    EXPECT_EQ(AndroidClassUtils::GetChannelType(5).Call<int32_t>("getChannelId"), 5);
}

TEST_F(Bridge, ParameterObjectsGetTheirSettersInOrder) {
    OpenWebParam web;
    AndroidClassUtils::GetAndroidWebOptions(web);
    // The two absent arguments must lead to no setter call, so the log shows just the constructor
    // and setParam(ext).
    AndroidClassUtils::GetGameContactUsParam(std::nullopt, std::nullopt, "ext");
    OpenZephWebParam zeph;
    // The absent interceptConfig likewise leaves no call behind in either of the next two logs.
    zeph.interceptConfig = std::nullopt;
    // The second argument picks the type: 2 gives DEFAULT and 1 gives PAY. The expected list below
    // keeps that order.
    AndroidClassUtils::GetZephWebOptions(zeph, 2);
    AndroidClassUtils::GetZephWebOptions(zeph, 1);
    // The user id 3000000000 is above 2147483647, the largest int32_t, so it would turn negative
    // if it crossed as a signed 32-bit number.
    AndroidClassUtils::GetRequestSocialChannelTokenParam({7, "fb", 3'000'000'000u, 2});
    // Without a record the Java object is still made, but gets no setters. This is the lone
    // constructor call near the end of the list.
    AndroidClassUtils::GetAndroidDeepLinkPageParam(nullptr);
    AndroidClassUtils::GetZephUrl("https://x", false, true);
    const std::vector<std::string> webCalls{"<init>()",
                                            "setHideBottomBar(false)",
                                            "setEnableForwardButton(true)",
                                            "setEnableBackButton(true)",
                                            "setEnableRefreshButton(true)",
                                            "setDisableBackKeyEvent(false)"};
    const std::vector<std::string> zephCalls{"<init>()",
                                             "setEnableWebBack(true)",
                                             "setShowShareMenuItem(true)",
                                             "setShowRefreshMenuItem(true)",
                                             "setBackgroundColor(#ffffff)",
                                             "setOpenSafeMargin(true)"};
    std::vector<std::string> expected = webCalls;
    for (const char* call : {"<init>()", "setParam(ext)"}) expected.push_back(call);
    for (const char* type : {"setType(DEFAULT)", "setType(PAY)"}) {
        expected.insert(expected.end(), zephCalls.begin(), zephCalls.end());
        expected.push_back(type);
    }
    for (const char* call : {"<init>()", "setPlatform(7)", "setChannelName(fb)", "setUid(3000000000)", "setRole(2)",
                             "<init>()", "<init>(https://x, false, true)"}) {
        expected.push_back(call);
    }
    // The whole log is compared at once, so an extra call or two setters in the wrong order fail
    // the test as surely as a missing one.
    EXPECT_EQ(Calls(), expected);
}

TEST_F(Bridge, ReadersAndSmallConversionsKeepTheirStartValues) {
    // A null Java object gives a record with its start values. They are not alike: the device's
    // texts start empty, while ChannelUID on the next lines starts absent.
    const DeviceInfo none = AndroidClassUtils::GetDeviceInfo({});
    EXPECT_EQ(RecordToJson(none.ToDic()), R"({"udid":"","androidid":"","adid":"","locationInfo":""})");
    EXPECT_EQ(AndroidClassUtils::GetChannelUserInfoByAndroidChannelUserInfo({}).ChannelUID, std::nullopt);
    EXPECT_EQ(AndroidClassUtils::GetMsgType("MsgWorld"), ChatMessageType::MessageTypeWorldRoom);
    // The names are matched with their case, so a lower-case spelling counts as unknown, just as
    // no name does.
    EXPECT_EQ(AndroidClassUtils::GetMsgType("msgworld"), ChatMessageType::MessageTypeUnknown);
    EXPECT_EQ(AndroidClassUtils::GetMsgType(std::nullopt), ChatMessageType::MessageTypeUnknown);
    EXPECT_EQ(AndroidClassUtils::GetMsgTypeString(6), "MsgWorld");
    // Numbers without a name give empty text and no error, on either side of the valid range and
    // within it.
    EXPECT_EQ(AndroidClassUtils::GetMsgTypeString(5), "");
    EXPECT_EQ(AndroidClassUtils::GetMsgTypeString(-1), "");
    EXPECT_EQ(ZephCommonTool::GetFileContentType(1), "image/jpeg");
    EXPECT_EQ(ZephCommonTool::GetFilePattern(1), "jpeg");
    // An unknown kind of file still gets a content type, the general one for uploads, but no file
    // pattern.
    EXPECT_EQ(ZephCommonTool::GetFileContentType(9), "multipart/form-data");
    EXPECT_EQ(ZephCommonTool::GetFilePattern(9), "");

    EXPECT_EQ(AndroidPermission::GetPermissionBean(ZephPermission::ExactAlarm)->RequestCode, 20003);
    EXPECT_TRUE(AndroidPermission::GetPermissionBean(ZephPermission::ExactAlarm)->IsSystemSettingPermission());
    // The stand-in's phone runs API level 33.
    EXPECT_EQ(AndroidPermission::GetPermissionBean(ZephPermission::ScreenCapture)->PermissionStr,
              "android.permission.READ_MEDIA_IMAGES");
    // The cast makes a value that has no entry. The lookup answers with null, so a caller has to
    // check the result before using it.
    EXPECT_FALSE(AndroidPermission::GetPermissionBean(static_cast<ZephPermission>(6)));
    EXPECT_EQ(CheckAgeGateResult::AdMobLawRegionOf(4), 1);
    EXPECT_EQ(CheckAgeGateResult::AdMobLawRegionOf(3), 0);
}

TEST_F(Bridge, TheBridgeIsMadeOnceAndReadsTheSdkAtOnce) {
    // The vector has its full size before the threads start, so the slots do not move while each
    // thread writes to its own.
    std::vector<ZephAndroidSDK*> seen(4);
    std::vector<std::jthread> threads;
    for (auto& slot : seen) threads.emplace_back([&slot] { slot = &ZephAndroidSDK::GetInstance(); });
    // Destroying the threads joins them, so all four slots are written before they are read.
    threads.clear();
    for (ZephAndroidSDK* bridge : seen) EXPECT_EQ(bridge, seen[0]);
    // Four threads raced for the bridge, and the Java side was asked for its instance once.
    EXPECT_EQ(StandIn().CallStatic<int32_t>("count", "getInstance"), 1);

    ZephAndroidSDK& bridge = ZephAndroidSDK::GetInstance();
    // The answer is set after the bridge was made, so the bridge must ask Java at the call and not
    // return a value read earlier. The largest int32_t also shows that the number is not cut on
    // its way.
    StandIn().CallStatic("answer", "getGameId", INT32_MAX);
    EXPECT_EQ(bridge.GetGameId(), INT32_MAX);
    EXPECT_EQ(bridge.GetLawRegion(), 0);
    EXPECT_FALSE(bridge.IsCmpOpen());
    // A repeated call has to leave the permission manager in place.
    bridge.InitPermissionManager();
    bridge.InitPermissionManager();
    EXPECT_TRUE(bridge.PermissionManager());
    bridge.InitGameMainHandler();
    EXPECT_EQ(StandIn().CallStatic<int32_t>("count", "initGameMainHandler"), 1);
}

TEST_F(Bridge, TheStandInAnswersAsADevelopmentSdkOnItsOwnThread) {
    const ZephAndroidSDK& bridge = ZephAndroidSDK::GetInstance();
    std::vector<std::string> results;
    // The action keeps a reference to the local list. It is wrapped for the main thread at each
    // use, so the list is filled in Step and not on the SDK's thread.
    const StatusAction record = [&](const StatusDictionary& result) { results.push_back(RecordToJson(result)); };
    bridge.Manager().Call("init", bridge.Activity(), "20000123", "key", proxy::SdkInitCallback(OnMainThread(record)));
    bridge.Manager().Call("login", proxy::SdkLoginCallback(OnMainThread(record)));
    // The order matters: settle lets the SDK's thread finish its answers, and the step then
    // delivers what is waiting for the main thread. Stepping first could find nothing to deliver.
    StandIn().CallStatic("settle");
    Step();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0], R"({"success":true,"msg":"success","lawRegion":0,"cmpSwitch":false})");
    EXPECT_THAT(results[1], HasSubstr(R"("aid":"guest-1")"));
    EXPECT_THAT(results[1], HasSubstr(R"("success":true,"code":20000,"msg":"login success")"));
    // The id was given to init as text and is read back as a number.
    EXPECT_EQ(bridge.GetGameId(), 20000123);
    // The first 30 characters end inside the third key, so the comparison covers the first two
    // fields and nothing that follows them.
    EXPECT_EQ(RecordToJson(bridge.GetUserInfo()).substr(0, 30), R"({"aid":"guest-1","gid":null,"t)");
    EXPECT_THAT(Calls(), testing::Contains(HasSubstr("login(native com.hovarin.kvsdk.callback.SdkLoginCallback)")));

    // There is no store: a purchase is refused as unavailable.
    const JavaObject params = JavaClass("com.hovarin.kvsdk.bean.PaymentParams")
                                  .CallStatic<JavaObject>("newBuilder")
                                  .Call<JavaObject>("setGoodsId", "gem")
                                  .Call<JavaObject>("build");
    // The extra text given here comes back in the result as extInfo. The code 10022 is one that
    // the payment translation makes, from 10027 in the table at the top.
    bridge.Manager().Call("pay", params, proxy::SdkPaymentCallback(OnMainThread(record), false, "ext"));
    StandIn().CallStatic("settle");
    Step();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_THAT(results[2], HasSubstr(R"("msg":"payment is unavailable here","extInfo":"ext","code":10022)"));

    // A null map must name its class among the two forms.
    EXPECT_THROW(bridge.Manager().Call("logGameBI", "login", JavaObject(), false), JavaError);
    bridge.Manager().Call("logGameBI", "login", JavaValue::Null("java.util.HashMap"), false);
    EXPECT_EQ(Calls().back(), "logGameBI(login, null, false)");
}

TEST_F(Bridge, ATestScriptsAnAnswerWithAJavaObject) {
    StandIn().CallStatic("answerWith", "getLawRegion",
                         JavaProxy("kiln.sdk.StandIn$Answer")
                             .On("answer",
                                 [](const JavaValue&) -> JavaValue {
                                     // The answer travels as a Java object, so the number has to
                                     // be boxed. GetLawRegion unboxes it again.
                                     return JavaClass("java.lang.Integer").CallStatic<JavaObject>("valueOf", 1);
                                 })
                             .Make());
    EXPECT_EQ(ZephAndroidSDK::GetInstance().GetLawRegion(), 1);
}

TEST_F(Bridge, MainThreadResultsArriveAtOnceThereAndNextFrameFromJava) {
    std::vector<std::string> uploads;
    const JavaObject upload = proxy::OnUploadFileCallback([&](const std::string& json) { uploads.push_back(json); });
    // This call is made on the main thread itself, so the result has arrived when it returns,
    // without a step.
    upload.Call("onSuccess", JavaValue("https://u"));
    EXPECT_EQ(uploads.size(), 1u);
    // Fired from Java, the result waits for the next frame, so the count is still 1 on the next
    // line and the second entry comes with the step.
    Fire(upload, "onFailed", {10006, "net"});
    EXPECT_EQ(uploads.size(), 1u);
    Step();
    // The failure has gone through the upload's translation, which makes 10011 of 10006, and
    // carries an empty address so that both outcomes have the same field.
    EXPECT_THAT(uploads,
                ElementsAre(HasSubstr("https://u"), R"({"success":false,"code":10011,"msg":"net","downloadURL":""})"));

    // Without a dispatcher the result is dropped, with a line that says so.
    Destroy(Handle<Object>(&World::FindFirst<ZephSdkDispatcher>()->GetGameObject()));
    // The step completes the destruction, so the next result really finds no dispatcher.
    Step();
    Fire(upload, "onSuccess", {"late"});
    EXPECT_EQ(uploads.size(), 2u);
    EXPECT_THAT(TakeErrors(), ElementsAre("No Dispatcher exists in the scene. Actions will not be invoked!"));
}

TEST_F(Bridge, TheGameAnswersTheSdksRequestForAGuestIdFromLua) {
    std::vector<std::string> given;
    // The SDK asks for an id by handing over a callback of its own, and this one plays that part.
    // It notes what the game answers, with "null" for an absent id.
    const JavaObject sdkCallback =
        JavaProxy("com.hovarin.kvsdk.callback.OnSdkCallback")
            .On("onSuccess", [&](const std::optional<std::string>& id) { given.push_back(id.value_or("null")); })
            .Make();
    // The proxy is a global, so that it outlives this piece of script and the next one can return
    // it.
    Lua(R"(proxy = SdkCallbackProxy.Make("OnCreateGuestIdListener", function(request)
        request:NotifyAndroidNativeSdkGuestId("guest-7") end))");
    const auto* const listener = dynamic_cast<SdkCallbackProxy*>(Lua("return proxy").GetObject());
    // The Java callback is the argument of the event. The script receives it wrapped in a request
    // object, whose Notify method leads back to onSuccess above.
    Fire(listener->Java(), "onCreateGuestId", {sdkCallback});
    Step();
    EXPECT_THAT(given, ElementsAre("guest-7"));
    // A request without a Java callback does nothing.
    Make<proxy::OnCreateGuestIdCallback>(JavaObject())->NotifyAndroidNativeSdkGuestId("x");
}

TEST_F(Bridge, AScriptHandlersErrorIsLoggedAndTheNextResultStillArrives) {
    // The count goes up before the error is raised, so a count of 2 proves that the handler was
    // entered for both texts.
    Lua(R"(count = 0
        proxy = SdkCallbackProxy.Make("OnNetworkCallback", function(text)
            count = count + 1
            if text == "bad" then error("handler failed") end
        end))");
    const auto* const listener = dynamic_cast<SdkCallbackProxy*>(Lua("return proxy").GetObject());
    Fire(listener->Java(), "onCallback", {"bad"});
    Fire(listener->Java(), "onCallback", {"good"});
    // Both results were queued before the first frame. The error of the first must neither drop
    // the second nor end the step.
    Step(2);
    EXPECT_EQ(Lua("return count").As<int32_t>(), 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("handler failed")));
}

TEST_F(Bridge, TheRemoteConfigActionMayBeReplacedAtAnyTime) {
    std::vector<std::string> seen;
    proxy::OnRemoteConfigUpdateCallback update;
    // There is no action yet, so this text goes nowhere. It is not kept for the action that is set
    // next, as the final list shows.
    Fire(update.Java(), "onCallback", {"before"});
    update.SetAction([&](const std::optional<std::string>& text) { seen.push_back("a " + text.value_or("")); });
    Fire(update.Java(), "onCallback", {"one"});
    // The Java object stays the same, and only the action behind it changes. Java therefore needs
    // no new registration, and a text goes to whichever action is set when it arrives.
    update.SetAction([&](const std::optional<std::string>& text) { seen.push_back("b " + text.value_or("")); });
    Fire(update.Java(), "onCallback", {"two"});
    EXPECT_THAT(seen, ElementsAre("a one", "b two"));
}

TEST_F(Bridge, TheQuitStopsTheWorker) {
    ZephAndroidSDK& bridge = ZephAndroidSDK::GetInstance();
    utils::AsyncThreadTask& worker = bridge.GetAsyncThreadTask();
    EXPECT_TRUE(worker.IsRunning());
    // The reference to the worker was taken before this and is used after it, as late callers in
    // the game would do.
    Quit();
    EXPECT_FALSE(worker.IsRunning());
    std::string ran;
    // Once the worker has stopped, the work runs on the caller's thread before AsyncRun returns,
    // so the plain string can be read on the next line without waiting. Work handed over during a
    // quit is thus still done.
    worker.AsyncRun([&](const Dictionary*) { ran = "inline"; }, nullptr);
    EXPECT_EQ(ran, "inline");
}

}  // namespace
}  // namespace zib::sdk::test

namespace zib::sdk::test {
namespace {

TEST_F(Bridge, WrongKindsFromJavaAreLoggedAndTheNextAnswerArrives) {
    std::vector<std::string> seen;
    // The general callbacks take any object, and so any kind.
    const JavaObject listener = proxy::OnGetAnnouncementListCallback(
        [&](const std::optional<std::string>& text) { seen.push_back(text.value_or("nil")); });
    // The number arrives as a java.lang.Integer where the action takes text. It is logged and does
    // not reach the action, and the listener still serves the next call.
    Fire(listener, "onCallback", {7});
    Fire(listener, "onCallback", {"fine"});
    EXPECT_THAT(seen, ElementsAre("fine"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Java gave java.lang.Integer where java.lang.String was expected")));
    // A script's call that Java refuses becomes an error that names the class and method it called.
    EXPECT_THAT(LuaError(R"(AndroidUtility.CallStatic("java.lang.Integer", "parseInt", "x"))"),
                HasSubstr("AndroidUtility.CallStatic: java.lang.NumberFormatException"));
}

}  // namespace
}  // namespace zib::sdk::test

namespace zib::sdk::test {
namespace {

TEST_F(Bridge, TheDefaultSharedPreferencesAreThePackagesFile) {
    const JavaObject activity = ZephAndroidSDK::GetInstance().Activity();
    const JavaClass manager("android.preference.PreferenceManager");
    const JavaObject preferences = manager.CallStatic<JavaObject>("getDefaultSharedPreferences", activity);
    EXPECT_FALSE(preferences.Call<bool>("contains", "IABTCF_PurposeConsents"));
    // The typed empty optional passes a Java null as the default, so a missing text can be told
    // from one that is stored empty.
    EXPECT_EQ(preferences.Call<std::optional<std::string>>("getString", "IABTCF_PurposeConsents",
                                                           std::optional<std::string>()),
              std::nullopt);
    // On Android apply changes the values in memory at once and writes the file later, so a reader
    // can see the text without waiting.
    preferences.Call<JavaObject>("edit").Call<JavaObject>("putString", "IABTCF_PurposeConsents", "1101").Call("apply");
    // The preferences are fetched anew, so the text must come from what both objects share and not
    // from the first one alone.
    const JavaObject again = manager.CallStatic<JavaObject>("getDefaultSharedPreferences", activity);
    EXPECT_EQ(again.Call<std::string>("getString", "IABTCF_PurposeConsents", ""), "1101");
    EXPECT_EQ(again.Call<int32_t>("getInt", "missing", 7), 7);
}

}  // namespace
}  // namespace zib::sdk::test
