// The platform-neutral facade's operations that no script reaches, driven from C++ against the SDK's stand-in.

#include <functional>
#include <future>
#include <mutex>
#include <regex>
#include <thread>

#include "platform/base/thread.h"
#include "platform/reflect/json.h"
#include "sdk/facade/zephsdk_api.h"
#include "sdk/filter/trie_filter.h"
#include "sdk/sdk_fixture.h"

namespace zib::sdk::test {
namespace {

using namespace kiln;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

/// The stand-in's record, with the host activity and every object the client built written as "#", and a proxy as
/// its interface's short name.
std::vector<std::string> SentCalls() {
    static const std::regex kObject(R"([\w.$]+@[0-9a-f]+)");
    // The match runs to the last "." or "$", so the capture is the innermost name: "native
    // a.b.Outer$Done" becomes "Done".
    static const std::regex kProxy(R"(native [\w.$]+[.$](\w+))");
    std::vector<std::string> sent;
    for (const std::string& call : Calls()) {
        // Objects are replaced first and proxies in the result of that. A recorded call gives one
        // text, so the order and length of the record are kept and can be matched exactly.
        sent.push_back(std::regex_replace(std::regex_replace(call, kObject, "#"), kProxy, "$1"));
    }
    return sent;
}

/// What the actions heard, from whichever thread they ran on.
class Heard {
public:
    // The text is built by the caller before the lock is taken, so the lock is held for the push
    // alone.
    void Add(std::string text) {
        const std::scoped_lock lock(m_Mutex);
        m_Texts.push_back(std::move(text));
    }

    // Swaps the list out under the lock: a text added meanwhile by another thread is either in
    // this batch or in the next one, and the next check starts from an empty list.
    std::vector<std::string> Take() {
        const std::scoped_lock lock(m_Mutex);
        return std::exchange(m_Texts, {});
    }

    // The action holds a pointer to this recorder, as the ones below do, so the recorder must
    // outlive the calls the SDK may still make. It is not wrapped for the main thread and runs on
    // whichever thread calls it.
    StatusAction Status() {
        return [this](const StatusDictionary& result) { Add(RecordToJson(Value(result))); };
    }
    JsonAction Json() {
        return [this](const std::string& json) { Add(json); };
    }
    // A null text is written "nil", which keeps it apart from an empty one.
    TextAction Text() {
        return [this](const std::optional<std::string>& text) { Add(text.value_or("nil")); };
    }
    IntAction Int() {
        return [this](int32_t number) { Add(std::to_string(number)); };
    }
    BoolAction Bool() {
        return [this](bool flag) { Add(flag ? "true" : "false"); };
    }
    // For actions without arguments. The label is moved into the action, which therefore does not
    // depend on the caller's string.
    Action Plain(std::string said) {
        return [this, said = std::move(said)] { Add(said); };
    }

private:
    // Guards m_Texts, which actions may fill from the SDK's threads while the test's thread takes
    // from it.
    std::mutex m_Mutex;
    std::vector<std::string> m_Texts;
};

// Tests look at one or both ends of an operation: the Java calls it makes, read with SentCalls,
// and the answer, given by firing the proxy that Argument finds and compared with what heard
// collected. Two of the tests are tables of rows, so covering another plain operation takes a row
// in each and no new test.
class Api : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // Made first, so that only the operations' own calls are recorded.
        ZEPHSDKAPI::Instance();
        ZephAndroidSDK::GetInstance();
        StandIn().CallStatic("reset");
    }

    // Static so that the rows' lambdas without a capture can call it. Those that use heard capture
    // the fixture with [&].
    static ZEPHSDKAPI& api() { return ZEPHSDKAPI::Instance(); }

    static JavaObject Argument(std::string_view method, int32_t index) {
        return StandIn().CallStatic<JavaObject>("argument", method, index);
    }

    // A member, not a local of a row, so that a listener the SDK holds can still be called after
    // the row's lambda has returned.
    Heard heard;
};

// Gives a java.lang.Integer object and not a primitive, for callbacks and answers that hand over
// an object on the Java side.
JavaObject Boxed(int32_t number) {
    return JavaClass("java.lang.Integer").CallStatic<JavaObject>("valueOf", number);
}

// The comparison is exact: a row fails on a missing call, an extra one, another order or a
// different argument. Parameter objects are covered too, since their "<init>()" and setters are
// recorded ahead of the call that takes the object.
TEST_F(Api, EachOperationSendsItsJavaCallWithItsArgumentsInTheSdksOrder) {
    struct Row {
        // Shown when the row fails. Some operations have several rows, so the name also says which
        // case it is.
        const char* name;
        // Run in the loop below and not when the table is built, so building the table sends
        // nothing.
        std::function<void()> run;
        // The complete record in the form SentCalls writes it. An empty list says that the
        // operation must reach no Java method.
        std::vector<std::string> sent;
    };
    // Just the text and its size are set. The row's expected JSON shows the rest at their
    // defaults, such as "enableClick":true and "priorityLevel":0.
    ContactsButtonConfig invite;
    invite.text = "Invite";
    invite.textSize = 14;
    // The four fields left unset still go down, as setters with empty texts: setSubTitle(),
    // setActionUrl(), setImageUrl() and setActionButtonText().
    FacebookMessengerShareContent messenger;
    messenger.PageId = "p-1";
    messenger.Title = "Come";
    // The rows hold these locals by reference and pass them on by pointer, so they have to live
    // until the loop has run.
    const std::vector<std::string> friends{"f1", "f2"};
    const std::vector<std::string> tags{"vip"};
    // Reads {level=7} in the record, the way a Java map prints, and not as JSON.
    const utils::Dictionary metadata{{"level", Value(7)}};
    // Argument order is not the same on both sides: ShareText("Title", "Look") goes down as
    // shareText(Look, Title), and ShareImage's title moves last too. Images appear as a count of
    // bytes, so "\x89PNG" is 4, and "héllo" counts 6 because é takes two bytes in UTF-8. The score
    // 1 << 40 and the duration 1 << 33 do not fit 32 bits, so narrowing on the way would spoil the
    // expected 1099511627776 and 8589934592.
    const Row rows[] = {
        // Start-up and the account.
        {"EnableLog", [] { api().EnableLog(true); }, {"setLogEnable(true)"}},
        {"ExitSdk", [] { api().ExitSdk(); }, {"exitSdk()"}},
        {"Login", [&] { api().Login(heard.Status()); }, {"login(SdkLoginCallback)"}},
        {"RemoveLoginView", [] { api().RemoveLoginView(); }, {"closeLoginView()"}},
        {"SetLoginChannelAuthCancelListener",
         [&] { api().SetLoginChannelAuthCancelListener(heard.Status()); },
         {"setLoginChannelAuthCancelListener(OnLoginChannelAuthCancelListener)"}},
        {"SetAndroidOnCreateGuestIdListener",
         [] { api().SetAndroidOnCreateGuestIdListener({}); },
         {"setOnCreateGuestIdListener(OnCreateGuestIdListener)"}},
        {"CreateTransferCode", [&] { api().CreateTransferCode(heard.Json()); }, {"createTransferCode(OnSdkCallback)"}},
        {"LoginWithTransferCode",
         [&] { api().LoginWithTransferCode("T-9", heard.Status()); },
         {"loginWithTransferCode(T-9, SdkLoginCallback)"}},
        {"SetTransferAccountListener",
         [&] { api().SetTransferAccountListener(heard.Json()); },
         {"setTransferAccountListener(OnTransferAccountListener)"}},
        {"SetAllowSellState",
         [&] { api().SetAllowSellState(2, heard.Json()); },
         {"setAllowSellState(2, OnSdkCallback)"}},
        {"GetAllowSellState", [&] { api().GetAllowSellState(heard.Json()); }, {"getAllowSellState(OnSdkCallback)"}},
        // Sharing and friends. The share listener goes down again before each Facebook share.
        {"ShareText", [] { api().ShareText("Title", "Look"); }, {"shareText(Look, Title)"}},
        {"ShareImage", [] { api().ShareImage("Title", "\x89PNG"); }, {"shareImage(Bitmap(4 bytes), Title)"}},
        {"FbShareLink",
         [&] { api().FbShareLink("https://x/1", heard.Int()); },
         {"setFacebookShareListener(OnFacebookShareListener)", "shareLinkToFb(#, https://x/1)"}},
        {"FbShareImage",
         [&] { api().FbShareImage("abc", heard.Int()); },
         {"setFacebookShareListener(OnFacebookShareListener)", "shareImageToFb(#, Bitmap(3 bytes))"}},
        {"ShareAppToFbFriends",
         [&] { api().ShareAppToFbFriends("Join", "Play now", &friends, "room=4", heard.Status()); },
         {"setFacebookShareListener(OnFacebookShareListener)", "<init>()", "setTitle(Join)", "setMessage(Play now)",
          "setRecipients([f1, f2])", "setData(room=4)", "shareAppToFbFriends(#, #)"}},
        {"QueryFacebookUserPermission",
         [&] { api().QueryFacebookUserPermission(heard.Json()); },
         {"getChannel(1)", "queryChannelUserPermission(ChannelType(1), OnSdkCallback)"}},
        {"GetFacebookAppRequestInfo",
         [&] { api().GetFacebookAppRequestInfo("r-1", heard.Status()); },
         {"getFacebookAppRequestInfo(r-1, OnSdkCallback)"}},
        {"DeleteFacebookRequestId",
         [&] { api().DeleteFacebookRequestId("r-1", heard.Status()); },
         {"deleteFacebookAppRequestIds(r-1, OnSdkCallback)"}},
        {"ShareLinkToMessengerV2",
         [&] { api().ShareLinkToMessengerV2("https://x/2", heard.Int()); },
         {"setFacebookShareListener(OnFacebookShareListener)",
          "shareLinkToMessengerUseSystemCapabilities(#, https://x/2)"}},
        {"ShareToMessengerOnAndroid",
         [&] { api().ShareToMessengerOnAndroid(messenger); },
         {"<init>()", "setPageID(p-1)", "setTitle(Come)", "setSubTitle()", "setActionUrl()", "setImageUrl()",
          "setActionButtonText()", "shareToFbMessenger(#, #)"}},
        {"SetBitmojiSelectedListener",
         [&] { api().SetBitmojiSelectedListener(heard.Status()); },
         {"setBitmojiSelectedListener(OnBitmojiSelectedListener)"}},
        {"OpenBitmojiStickerPickerView",
         [] { api().OpenBitmojiStickerPickerView(true, false, "cat", 300); },
         {"openBitmojiStickerPickerView(#, true, false, cat, 300)"}},
        // Deep links, other apps and the store.
        {"SetDeepLinkListener",
         [&] { api().SetDeepLinkListener(heard.Status()); },
         {"setDeepLinkListener(OnDeepLinkListener)"}},
        {"GetFirstInstallDeepLinkData",
         [] { api().GetFirstInstallDeepLinkData(); },
         {"getFirstInstallDeepLinkData(#)"}},
        {"CheckAppIsInstalled", [] { api().CheckAppIsInstalled("com.other"); }, {"checkAppIsInstall(#, com.other)"}},
        {"SetOnOpenAppListener",
         [&] { api().SetOnOpenAppListener(heard.Text()); },
         {"setOnOpenAppListener(OnOpenAppListener)"}},
        {"GoAndroidMarketDetail", [] { api().GoAndroidMarketDetail("com.zib"); }, {"goToMarketDetail(#, com.zib)"}},
        {"CommentInApp", [] { api().CommentInApp(); }, {"requestAppReviewFlow(#)"}},
        // Phone contacts: a missing button goes down as null, the region in upper case.
        {"ShowContactsFriends",
         [&] { api().ShowContactsFriends(true, &invite, nullptr, nullptr, "Friends"); },
         {R"(routerContactsProcess(#, true, {"defaultType":true,"enableClick":true,"hidden":false,"text":"Invite",)"
          R"("textSize":14,"priorityLevel":0}, null, null, Friends))"}},
        {"CloseContactsFriends", [] { api().CloseContactsFriends(); }, {"closeContactsFriends()"}},
        {"SetContactsFriendsCloseListener",
         [&] { api().SetContactsFriendsCloseListener(heard.Plain("closed")); },
         {"setContactsFriendsCloseListener(OnContactsFriendsCloseListener)"}},
        {"SetContactsFriendsClickListener",
         [&] { api().SetContactsFriendsClickListener(heard.Text()); },
         {"setContactsFriendsClickListener(OnContactsFriendsClickListener)"}},
        {"SendPhoneMessage", [] { api().SendPhoneMessage("555", "héllo"); }, {"sendPhoneMessage(#, 555, 6 bytes)"}},
        {"SendVerifyCode",
         [&] { api().SendVerifyCode("555", "us", heard.Text()); },
         {"sendVerifyCode(#, 555, US, OnNetworkCallback)"}},
        {"VerifyCode",
         [&] { api().VerifyCode("555", "0042", "gb", heard.Text()); },
         {"verifyCode(#, 555, 0042, GB, OnNetworkCallback)"}},
        {"UploadContacts", [&] { api().UploadContacts(heard.Text()); }, {"uploadContacts(#, OnNetworkCallback)"}},
        {"GetContactsFriendsList",
         [&] { api().GetContactsFriendsList(heard.Text()); },
         {"getContactsFriendsList(#, OnNetworkCallback)"}},
        {"GetUserContactsInfo", [] { api().GetUserContactsInfo(); }, {"getContactsUserInfo(#)"}},
        // Web views and the SDK's services.
        {"OpenWebview",
         [&] { api().OpenWebview("https://w", true, heard.Plain("closed")); },
         {"openWeb(#, https://w, true, OnOpenWebListener)"}},
        {"CacheZephWebview",
         [&] { api().CacheZephWebview("https://conf", heard.Bool()); },
         {"preloadZephWebResource(#, https://conf, OnSdkCallback)"}},
        {"CleanZephWebCache",
         [] { api().CleanZephWebCache("https://w"); },
         {"clearWebViewResource(#, https://w, false)"}},
        {"CleanAllZephWebCache",
         [] { api().CleanAllZephWebCache(); },
         {"clearWebViewResource(#, null, true)", "clearWebViewCache(#)"}},
        {"CallZephWebJSFunction",
         [&] { api().CallZephWebJSFunction("{}", heard.Text()); },
         {"callZephWebJsFunction({}, OnSdkCallback)"}},
        {"GetWebAuthToken store",
         [&] { api().GetWebAuthToken(WebAuthTokenType::STORE_AUTH, heard.Json()); },
         {"getAuthToken(storeAuth, OnSdkCallback)"}},
        {"GetWebAuthToken app",
         [&] { api().GetWebAuthToken(WebAuthTokenType::APP_AUTH, heard.Json()); },
         {"getAuthToken(appAuth, OnSdkCallback)"}},
        {"GetWebAuthToken other",
         [&] { api().GetWebAuthToken(static_cast<WebAuthTokenType>(7), heard.Json()); },
         {"getAuthToken(appAuth, OnSdkCallback)"}},
        {"PostZephRequest",
         [&] {
             // The table goes down as JSON text, {"a":1}. An empty map and a null table, in the
             // next two rows, both go down as null, so the Java side cannot tell them apart.
             api().PostZephRequest("/api", Table::NewMap({{"a", 1}}), "x", heard.Text());
         },
         {R"(postGameRequest(/api, {"a":1}, x, OnSdkSingleCallback))"}},
        {"PostZephRequest empty",
         [&] { api().PostZephRequest("/api", Table::NewMap(), "x", heard.Text()); },
         {"postGameRequest(/api, null, x, OnSdkSingleCallback)"}},
        {"PostZephRequest none",
         [&] { api().PostZephRequest("/api", Table(), "x", heard.Text()); },
         {"postGameRequest(/api, null, x, OnSdkSingleCallback)"}},
        // Leaderboards and achievements, with the games service's own numbers for spans and scopes.
        {"UploadLeaderBoardScore",
         [&] { api().UploadLeaderBoardScore("lb", int64_t{1} << 40, heard.Json()); },
         {"submitLeaderBoard(#, lb, 1099511627776, OnSdkCallback)"}},
        {"ShowLeaderBoard weekly friends",
         [&] {
             // Weekly is sent as 1 and friends as 3. Two different numbers also show that the span
             // comes before the scope in the Java call.
             api().ShowLeaderBoard("lb", LeaderBoardTimeSpan::TimeSpanWeekly, LeaderBoardPlayerScope::CollectionFriends,
                                   heard.Json(), heard.Plain("closed"));
         },
         {"showLeaderBoard(#, lb, 1, 3, OnSdkCallback, OnSdkSingleCallback)"}},
        {"ShowLeaderBoard daily public",
         [&] {
             // Daily and public are both 0, so this row could not reveal a swap of the two; the
             // weekly row does.
             api().ShowLeaderBoard("lb", LeaderBoardTimeSpan::TimeSpanDaily, LeaderBoardPlayerScope::CollectionPublic,
                                   heard.Json(), heard.Plain("closed"));
         },
         {"showLeaderBoard(#, lb, 0, 0, OnSdkCallback, OnSdkSingleCallback)"}},
        {"ShowLeaderBoard all time, unknown scope",
         [&] {
             // All time is sent as 2. A scope outside the enumeration falls back to 0, the public
             // one, much as the undefined token type 7 above falls back to appAuth.
             api().ShowLeaderBoard("lb", LeaderBoardTimeSpan::TimeSpanAllTime, static_cast<LeaderBoardPlayerScope>(5),
                                   heard.Json(), heard.Plain("closed"));
         },
         {"showLeaderBoard(#, lb, 2, 0, OnSdkCallback, OnSdkSingleCallback)"}},
        {"UploadAchievement",
         [&] { api().UploadAchievement("a1", 5, heard.Json()); },
         {"setAchievementSteps(#, a1, 5, OnSdkCallback)"}},
        {"UnlockAchievement",
         [&] { api().UnlockAchievement("a1", heard.Json()); },
         {"unlockAchievement(#, a1, OnSdkCallback)"}},
        {"QueryAchievementInfo",
         [&] { api().QueryAchievementInfo("a1", heard.Json()); },
         {"queryAchievementInfo(#, a1, OnSdkCallback)"}},
        {"ShowAchievementBoard",
         [&] { api().ShowAchievementBoard(heard.Json(), heard.Plain("closed")); },
         {"showAchievement(#, OnSdkCallback, OnSdkSingleCallback)"}},
        // Customer support: no tags go down as null, not as an empty list.
        {"ShowConversation earlier form",
         [&] { api().ShowConversation("Ann", "p1", "s1", &tags, &metadata); },
         {"showConversation(Ann, p1, s1, [vip], {level=7})"}},
        {"ShowFaq",
         [] {
             // A list that exists but is empty, where ShowElva's row passes a null pointer: both
             // come out alike.
             const std::vector<std::string> none;
             api().ShowFaq("Ann", "p1", &none, nullptr);
         },
         {"showFAQs(Ann, p1, null, null)"}},
        {"ShowElva",
         [&] { api().ShowElva("Ann", "p1", "s1", nullptr, &metadata, true); },
         {"showElva(Ann, p1, s1, null, {level=7}, true)"}},
        {"GameContectUs",
         [&] { api().GameContectUs("ann@zib.game", "Stuck", "v=1", heard.Status()); },
         {"<init>()", "setMail(ann@zib.game)", "setContent(Stuck)", "setParam(v=1)",
          "sendGameContactUsMail(#, OnSdkCallback)"}},
        {"GetAnnouncementList",
         [&] { api().GetAnnouncementList(2, heard.Text()); },
         {"<init>()", "setType(2)", "getAnnouncementList(#, OnSdkSingleCallback)"}},
        {"GetMailAllowState", [&] { api().GetMailAllowState(heard.Json()); }, {"getMailAllowState(OnSdkCallback)"}},
        {"ShowTips", [] { api().ShowTips("Hi"); }, {"showToast(#, Hi)"}},
        // Age gate, privacy and permissions.
        {"SetAgeInfo", [] { api().SetAgeInfo(15, false); }, {"setAgeInfo(15, false)"}},
        {"SetCheckAgeGateListener",
         [&] { api().SetCheckAgeGateListener(heard.Status()); },
         {"setOnCheckAgeGateListener(OnCheckAgeGateListener)"}},
        {"UseGameDefinePrivacy", [] { api().UseGameDefinePrivacy(); }, {"useGameDefinePrivacy()"}},
        {"AgreeUserPrivacy", [] { api().AgreeUserPrivacy(); }, {"agreeUserPrivacy()"}},
        {"SetOnShowPrivacyViewListener",
         [&] { api().SetOnShowPrivacyViewListener(heard.Plain("privacy")); },
         {"setOnShowPrivacyViewListener(OnSdkSingleCallback)"}},
        {"GoPermissionSettingPage",
         [] { api().GoPermissionSettingPage(ZephPermission::Camera); },
         {"goPermissionSettingPage(#, android.permission.CAMERA)"}},
        // The device.
        {"AndroidFeedBack",
         [] { api().AndroidFeedBack(int64_t{1} << 33, 128); },
         {"<init>()", "setDuration(8589934592)", "setAmplitude(128)", "vibrate(#, #)"}},
        {"GetAndroidId", [] { api().GetAndroidId(); }, {"getAndroidID(#)"}},
        {"GetAdIdFromCache", [] { api().GetAdIdFromCache(); }, {"getCacheGoogleAdvertisingID()"}},
        {"GetStreamVolume", [] { api().GetStreamVolume(VolumeType::MAX_VOLUME, 3); }, {"getStreamVolume(#, 2, 3)"}},
        {"MonitorScreenCapture",
         [&] { api().MonitorScreenCapture(heard.Text()); },
         {"startMonitorScreenShot(#, OnScreenCaptureListener)"}},
        {"StopMonitorScreenCapture", [] { api().StopMonitorScreenCapture(); }, {"stopMonitorScreenShot()"}},
        // Attribution, Facebook's and Firebase's analytics.
        {"SetFbAutoLogAppEventsEnabled",
         [] { api().SetFbAutoLogAppEventsEnabled(true); },
         {"setFbAutoLogAppEventsEnabled(true)"}},
        {"SetFbAdvertiserIdCollectionEnabled",
         [] { api().SetFbAdvertiserIdCollectionEnabled(false); },
         {"setFbAdvertiserIDCollectionEnabled(false)"}},
        {"InitAppsFlyer", [] { api().InitAppsFlyer(); }, {"initAppsFlyer(#)"}},
        {"SetAppsFlyerCustomerUserId",
         [] { api().SetAppsFlyerCustomerUserId("u-1"); },
         {"setAppsFlyerCustomerUserId(u-1)"}},
        {"SetFirebaseUserProperty",
         [] { api().SetFirebaseUserProperty("tier", "gold"); },
         {"setFirebaseUserProperty(#, tier, gold)"}},
        // What only means something on iOS, and the inert payment forms, reach no SDK at all.
        {"inert",
         [&] {
             // The stand-in answers a sign-in of itself.
             StandIn().CallStatic("settle");
             // Drops what the actions of earlier rows heard, so that the emptiness checked at the
             // end speaks for the calls below alone.
             heard.Take();
             // From here to the second settle the calls are checked in two ways: the actions
             // passed in must stay silent, and the row's empty list allows no recorded Java call.
             // The settle calls themselves are not part of the record, or the row would fail.
             api().EnableAutoLogin(true);
             api().ResetDeviceInfoForTest();
             api().SetShouldAppStorePaymentListener(heard.Text());
             api().SetWebPayListener(heard.Text());
             api().StartWebPay("1", "s", "e", "g", "https://pay");
             api().QueryWebPayGoodsList({1}, heard.Text());
             api().SetPaySubscribeListener(heard.Status());
             api().PaySubscribe("1", "s", "e", "g");
             api().GetSubscribeGoodsList({1}, heard.Text());
             api().CancelSubscribe();
             api().CommentInAppStore("123");
             api().RequestTrackingUsageAuthorization(heard.Plain("tracking"));
             api().GoAppSystemSetting();
             api().IosFeedBack(IOSFeedBackType::FeedbackTypeLight);
             api().RequestUserNotificationAuthorization(heard.Bool());
             api().IosRequestAudioAuthorization(heard.Bool());
             api().RegisterAppsFlyerUserNotification();
             api().SetAppsFlyerWaitForATTUserAuthorization(60);
             // Settled once more before the check, so that an answer still under way can arrive
             // and fail it.
             StandIn().CallStatic("settle");
             EXPECT_THAT(heard.Take(), IsEmpty());
         },
         {}},
    };
    for (const Row& row : rows) {
        // The expectation below is one line for the whole table, so a failure needs the row's name
        // to be found.
        SCOPED_TRACE(row.name);
        // Cleared per row, because the comparison is with the whole record.
        StandIn().CallStatic("reset");
        row.run();
        // An expectation and not an assertion, so a failing row does not keep the later ones from
        // running.
        EXPECT_THAT(SentCalls(), ElementsAreArray(row.sent));
    }
    // The fixed answers of what Android does not have.
    EXPECT_EQ(api().GetDeviceInfoForTest(), "");
    EXPECT_EQ(api().GetAppstoreCountryCode(), "");
    EXPECT_EQ(api().AddBackupAttributeToItem("/a", true), "");
    EXPECT_EQ(api().IosCheckUserNotificationAuthorizationStatus(), 0);
    EXPECT_EQ(api().IosCheckAudioAuthorizationStatus(), 0);
    EXPECT_EQ(api().CheckTrackingStatus(), 0);
    // The record was last cleared for the "inert" row, which adds nothing, so this shows that the
    // fixed answers above come without a Java call. It holds as long as that row stays last in the
    // table.
    EXPECT_THAT(Calls(), IsEmpty());
}

// Records are compared as text, so the order of their members counts, and it differs among
// operations: CreateTransferCode has "success", "code", "msg", while GetAllowSellState has
// "success", "msg", "code". The failure of DeleteFacebookRequestId carries no code at all.
TEST_F(Api, EachAnswerReachesItsActionInTheShapeOfItsRecord) {
    // Read a row as: run the operation, take argument number index of the recorded call named by
    // listener, call its method named by answer with arguments, and expect heard.
    struct Row {
        const char* name;
        std::function<void()> run;
        // This need not be the operation's own call: FbShareLink and ShareAppToFbFriends are
        // answered through the proxy given to setFacebookShareListener.
        const char* listener;
        int32_t index;
        const char* answer;
        // An empty list calls a method without parameters, as for onClose, while {JavaValue()}
        // passes one null.
        std::vector<JavaValue> arguments;
        // The single text expected in the fixture's recorder of the same name: a JSON text, a
        // number in digits, a flag as "true", or the label given to Plain.
        const char* heard;
    };
    // The listener is handed what the bean's toJson returns, unchanged.
    const JavaObject openApp = Bean("com.hovarin.kvsdk.bean.OpenAppData", {{"toJson", R"({"from":"other"})"}});
    // An app request is answered with a map whose "request_id" is reported as requestId. No
    // recipients are put in, and the record then shows an empty requestRecipients list.
    const JavaObject request = JavaClass("java.util.HashMap").New();
    // HashMap.put returns the key's previous value, hence the object type asked for.
    request.Call<JavaObject>("put", "request_id", "rq-1");
    // Codes do not pass in one way: a cancelled Facebook share gives its action 10009 although
    // onCancel carries 2, while a failed CreateTransferCode hands on the SDK's 10001. A boxed
    // answer is unpacked into a named member, Boxed(1) into "allowSell":1. Where an answer is
    // itself JSON, as for QueryAchievementInfo, it stays a text inside "data", which is why its
    // quotes are escaped.
    const Row rows[] = {
        {"CreateTransferCode",
         [&] { api().CreateTransferCode(heard.Json()); },
         "createTransferCode",
         0,
         "onSuccess",
         {"TC-1"},
         R"({"success":true,"code":20000,"msg":"Success","transferCode":"TC-1"})"},
        {"CreateTransferCode failed",
         [&] { api().CreateTransferCode(heard.Json()); },
         "createTransferCode",
         0,
         "onFailed",
         {10001, "later"},
         R"({"success":false,"code":10001,"msg":"later","transferCode":""})"},
        {"SetTransferAccountListener",
         [&] { api().SetTransferAccountListener(heard.Json()); },
         "setTransferAccountListener",
         0,
         "onTransferAccount",
         {"acc-7"},
         R"({"sdkAccountId":"acc-7"})"},
        {"GetAllowSellState",
         [&] { api().GetAllowSellState(heard.Json()); },
         "getAllowSellState",
         0,
         "onSuccess",
         {Boxed(1)},
         R"({"success":true,"msg":"success","code":20000,"allowSell":1})"},
        {"SetAllowSellState",
         [&] { api().SetAllowSellState(1, heard.Json()); },
         "setAllowSellState",
         1,
         "onSuccess",
         {JavaValue()},
         R"({"success":true,"msg":"success","code":20000})"},
        {"GetMailAllowState",
         [&] { api().GetMailAllowState(heard.Json()); },
         "getMailAllowState",
         0,
         "onSuccess",
         {Boxed(1)},
         R"({"success":true,"msg":"success","code":20000,"allowMail":1})"},
        {"GetWebAuthToken",
         [&] { api().GetWebAuthToken(WebAuthTokenType::APP_AUTH, heard.Json()); },
         "getAuthToken",
         1,
         "onSuccess",
         {"web-token"},
         R"({"success":true,"msg":"success","code":20000,"webAuthToken":"web-token"})"},
        {"UnlockAchievement",
         [&] { api().UnlockAchievement("a1", heard.Json()); },
         "unlockAchievement",
         2,
         "onSuccess",
         {JavaValue()},
         R"({"success":true,"code":20000,"msg":"success"})"},
        {"QueryAchievementInfo",
         [&] { api().QueryAchievementInfo("a1", heard.Json()); },
         "queryAchievementInfo",
         2,
         "onSuccess",
         {R"([{"id":"a1"}])"},
         R"({"success":true,"code":20000,"msg":"success","data":"[{\"id\":\"a1\"}]"})"},
        {"ShowAchievementBoard closes",
         [&] { api().ShowAchievementBoard(heard.Json(), heard.Plain("closed")); },
         "showAchievement",
         2,
         "onCallback",
         {JavaValue()},
         "closed"},
        {"UploadLeaderBoardScore",
         [&] { api().UploadLeaderBoardScore("lb", 9, heard.Json()); },
         "submitLeaderBoard",
         3,
         "onSuccess",
         {JavaValue()},
         R"({"success":true,"code":20000,"msg":"success"})"},
        {"GetFacebookAppRequestInfo",
         [&] { api().GetFacebookAppRequestInfo("rq-1", heard.Status()); },
         "getFacebookAppRequestInfo",
         1,
         "onSuccess",
         {R"({"from":"ann"})"},
         R"({"success":true,"msg":"success","data":"{\"from\":\"ann\"}"})"},
        {"DeleteFacebookRequestId",
         [&] { api().DeleteFacebookRequestId("rq-1", heard.Status()); },
         "deleteFacebookAppRequestIds",
         1,
         "onFailed",
         {10001, "gone"},
         R"({"success":false,"msg":"gone"})"},
        {"QueryFacebookUserPermission",
         [&] { api().QueryFacebookUserPermission(heard.Json()); },
         "queryChannelUserPermission",
         1,
         "onFailed",
         {10001, "no"},
         R"({"data":[],"msg":"no","success":false})"},
        {"FbShareLink",
         [&] { api().FbShareLink("https://x", heard.Int()); },
         "setFacebookShareListener",
         0,
         "onCancel",
         {2},
         "10009"},
        {"ShareAppToFbFriends",
         [&] { api().ShareAppToFbFriends("T", "M", nullptr, "d", heard.Status()); },
         "setFacebookShareListener",
         0,
         "onSuccess",
         {3, request},
         R"({"success":true,"code":20000,"msg":"success","requestId":"rq-1","requestRecipients":[]})"},
        {"SetContactsFriendsCloseListener",
         [&] { api().SetContactsFriendsCloseListener(heard.Plain("closed")); },
         "setContactsFriendsCloseListener",
         0,
         "onClose",
         {},
         "closed"},
        {"SendVerifyCode",
         [&] { api().SendVerifyCode("555", "us", heard.Text()); },
         "sendVerifyCode",
         3,
         "onCallback",
         {R"({"sent":true})"},
         R"({"sent":true})"},
        {"SetOnOpenAppListener",
         [&] { api().SetOnOpenAppListener(heard.Text()); },
         "setOnOpenAppListener",
         0,
         "onOpenAppData",
         {openApp},
         R"({"from":"other"})"},
        {"CacheZephWebview",
         [&] { api().CacheZephWebview("https://conf", heard.Bool()); },
         "preloadZephWebResource",
         2,
         "onSuccess",
         {JavaValue()},
         "true"},
        {"CallZephWebJSFunction",
         [&] { api().CallZephWebJSFunction("{}", heard.Text()); },
         "callZephWebJsFunction",
         1,
         "onSuccess",
         {"done"},
         "done"},
        {"PostZephRequest",
         [&] { api().PostZephRequest("/api", Table(), "x", heard.Text()); },
         "postGameRequest",
         3,
         "onCallback",
         {R"({"ok":1})"},
         R"({"ok":1})"},
        {"GameContectUs",
         [&] { api().GameContectUs("a@b.c", "Stuck", "v=1", heard.Status()); },
         "sendGameContactUsMail",
         1,
         "onSuccess",
         {JavaValue()},
         R"({"success":true,"code":20000,"msg":"success"})"},
        {"GetAnnouncementList",
         [&] { api().GetAnnouncementList(1, heard.Text()); },
         "getAnnouncementList",
         1,
         "onCallback",
         {"[]"},
         "[]"},
        {"MonitorScreenCapture",
         [&] { api().MonitorScreenCapture(heard.Text()); },
         "startMonitorScreenShot",
         1,
         "callback",
         {"/shots/1.png"},
         "/shots/1.png"},
        {"SetOnShowPrivacyViewListener",
         [&] { api().SetOnShowPrivacyViewListener(heard.Plain("privacy")); },
         "setOnShowPrivacyViewListener",
         0,
         "onCallback",
         {JavaValue()},
         "privacy"},
        {"SetAndroidOnCreateGuestIdListener",
         [&] {
             // The action gets a wrapper around the SDK's callback object. Even when the proxy is
             // fired with null, the wrapper is expected to test true, hence "asked".
             api().SetAndroidOnCreateGuestIdListener([&](const Ref<proxy::OnCreateGuestIdCallback>& callback) {
                 heard.Add(callback ? "asked" : "no callback");
             });
         },
         "setOnCreateGuestIdListener",
         0,
         "onCreateGuestId",
         {JavaValue()},
         "asked"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Several rows go through the same Java method. With the record cleared, the proxy fetched
        // below can only be the one this row handed over.
        StandIn().CallStatic("reset");
        row.run();
        Fire(Argument(row.listener, row.index), row.answer, row.arguments);
        // Taken right after Fire, with no frame stepped and no wait, so the answer must reach the
        // action before Fire returns. A second delivery of the same answer would fail the match
        // too.
        EXPECT_THAT(heard.Take(), ElementsAre(row.heard));
    }
}

TEST_F(Api, SignInsWithoutAChannelOrWithATransferCodeNameTheirChannelWhenTheyFail) {
    // Not answered by the stand-in of itself.
    StandIn().CallStatic("answer", "login", JavaValue());
    // With the automatic answer off, this sign-in waits for the proxy to be fired by hand, and one
    // failure is heard for it.
    api().Login(heard.Status());
    Fire(Argument("login", 0), "onFailure", {10001, "no"});
    api().LoginWithTransferCode("TC-1", heard.Status());
    Fire(Argument("loginWithTransferCode", 1), "onFailure", {10001, "no"});
    // Builds the expected record with the channel as its one variable. The rest is the same for
    // both sign-ins: empty texts, adultState -2, and the SDK's code and message handed on.
    const auto failure = [](int32_t channel) {
        return R"({"aid":"","gid":"","token":"","uname":"","adultState":-2,"channel":)" + std::to_string(channel) +
               R"(,"extra":{"channelUserName":"","channelUserIconUrl":"","channelUserFirstName":"",)"
               R"("channelUserLastName":"","channelUserId":"","privacyInfo":""},"success":false,"code":10001,)"
               R"("msg":"no"})";
    };
    // In the order of firing: Login without a channel reports -2, and the sign-in with a transfer
    // code reports 0.
    EXPECT_THAT(heard.Take(), ElementsAre(failure(-2), failure(0)));
}

TEST_F(Api, WhatAnswersAtOnceAnswersBeforeItReturns) {
    // Saved games do not exist here: the SDK is never asked.
    api().SaveGamesData(R"({"level":3})", heard.Int());
    // A load passes a code and a data text. The data is empty here, so the line ends at the bar:
    // "10003|".
    api().LoadGamesData([&](int32_t code, const std::string& data) { heard.Add(std::to_string(code) + "|" + data); });
    // Nothing is fired in between, so both actions must have run inside their calls.
    EXPECT_THAT(heard.Take(), ElementsAre("10003", "10003|"));
    EXPECT_THAT(Logged(), Contains("LoadGamesData, android not support in v1.19.3"));

    // The request ids come from a Java list, read during the call.
    const JavaObject ids = JavaClass("java.util.ArrayList").New();
    // ArrayList.add returns a boolean, hence Call<bool>.
    ids.Call<bool>("add", JavaValue("rq-1"));
    ids.Call<bool>("add", JavaValue("rq-2"));
    // Sets what the named Java method returns when the facade calls it.
    StandIn().CallStatic("answer", "getFacebookAppRequestIds", ids);
    // Ids arrive as optional texts, and a missing one would be written "nil". The texts are copied
    // into heard, so nothing here relies on the vector after the action returns.
    api().GetFacebookAppRequestIds([&](const std::vector<std::optional<std::string>>& got) {
        for (const auto& id : got) heard.Add(id.value_or("nil"));
    });
    EXPECT_THAT(heard.Take(), ElementsAre("rq-1", "rq-2"));

    // The static field TRUE holds a Boolean object, so the answer is boxed, as Boxed does for
    // numbers.
    StandIn().CallStatic("answer", "openApp", JavaClass("java.lang.Boolean").GetStatic<JavaObject>("TRUE"));
    api().OpenApp("com.other", "x=1", heard.Bool());
    EXPECT_THAT(heard.Take(), ElementsAre("true"));
    EXPECT_THAT(SentCalls(), Contains("openApp(#, com.other, x=1)"));

    // Synchronous reads hand the SDK's answer back.
    StandIn().CallStatic("answer", "getAndroidID", "aid-1");
    StandIn().CallStatic("answer", "getStreamVolume", Boxed(11));
    StandIn().CallStatic("answer", "checkAppIsInstall", JavaClass("java.lang.Boolean").GetStatic<JavaObject>("TRUE"));
    StandIn().CallStatic("answer", "routerContactsProcess", Boxed(1));
    StandIn().CallStatic("answer", "getLastLoginChannelId", Boxed(5));
    EXPECT_EQ(api().GetAndroidId(), "aid-1");
    // No answer was set for the cached advertising id, and the missing text arrives as nullopt and
    // not as an empty string.
    EXPECT_EQ(api().GetAdIdFromCache(), std::nullopt);
    EXPECT_EQ(api().GetStreamVolume(VolumeType::CURRENT_VOLUME, 3), 11);
    EXPECT_TRUE(api().CheckAppIsInstalled("com.other"));
    // The Java side answers with the number 1, which the facade turns into true.
    EXPECT_TRUE(api().ShowContactsFriends(false, nullptr, nullptr, nullptr, "F"));
    // The Java number 5, set above, is mapped to GooglePlay.
    EXPECT_EQ(api().GetLastLoginSuccessChannel(), LoginChannel::GooglePlay);

    // A failed text message is logged, not thrown.
    StandIn().CallStatic("answerWith", "sendPhoneMessage", JavaValue());
    EXPECT_NO_THROW(api().SendPhoneMessage("555", "hi"));
}

// Two deliveries go through one listener. The first is applied by the filter's worker, the second,
// after the quit, by the thread that fires it. The callback holds the locals by reference, so they
// must outlive both.
TEST_F(Api, TheWordFilterStartsFromTheSdksListsAndStopsWithTheQuit) {
    // The thread that applied each full set, by name: an ended thread's id may be taken by the next one.
    std::mutex mutex;
    std::vector<std::string> appliedOn;
    // Signals the first applied set alone; the second needs no wait.
    std::promise<void> ready;
    api().InitWordFilter([&] {
        // The first time, the callback runs on the worker while the test's thread goes on, so the
        // list is locked here and again where it is read.
        const std::scoped_lock lock(mutex);
        appliedOn.push_back(kiln::ThreadName());
        // A promise can be fulfilled once: a second set_value throws std::future_error, and this
        // callback runs again for the delivery after the quit.
        if (appliedOn.size() == 1) ready.set_value();
    });
    EXPECT_THAT(SentCalls(), ElementsAre("initWordFilter(#, OnWordFilterListener)"));
    // Fetched once and kept, because it is fired again after the quit.
    const JavaObject listener = Argument("initWordFilter", 1);
    // A missing or null member reads as empty.
    Fire(listener, "onInitCompleted", {R"({"black_words":"bad","grey_words":"cat","white_words":null})"});
    // The words are applied on another thread, so the checks below must wait for them. The limit
    // of ten seconds turns a set that is not applied into a failure instead of a hang, and the
    // assertion stops before checks that need the lists.
    ASSERT_EQ(ready.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(api().ReviewContent("so bad"));
    // "cat" is on the grey list but is merely part of "concat", which passes. The black "bad"
    // above is a hit.
    EXPECT_FALSE(api().ReviewContent("concat"));
    EXPECT_FALSE(api().ReviewContent(std::nullopt));
    // Replacement masks the grey "cat" as well as the black "bad", three letters with three
    // asterisks each.
    EXPECT_EQ(api().ReviewAndReplaceContent("my cat is bad"), "my *** is ***");
    EXPECT_EQ(api().ReviewAndReplaceContent(std::nullopt), "");

    api().DestroyWordFilter();
    // The same text was a hit before the filter was destroyed, so the lists are no longer in
    // force.
    EXPECT_FALSE(api().ReviewContent("so bad"));

    // After the quit the filter has no worker: a delivery is applied on the SDK's thread as it arrives.
    api().OnKilnApplicationQuit();
    // Applied before Fire returns, so the count below is checked without waiting. The JSON has no
    // grey or white list this time.
    Fire(listener, "onInitCompleted", {R"({"black_words":"evil"})"});
    {
        const std::scoped_lock lock(mutex);
        // Two entries, one for each delivery: index 0 is the one before the quit and index 1 the
        // one after. The names are read by index, so a wrong count must stop the test here.
        ASSERT_EQ(appliedOn.size(), 2u);
        EXPECT_EQ(appliedOn[0], utils::AsyncThreadTask::kThreadName);
        // Asks just that it was not the worker, without naming the thread that did it.
        EXPECT_NE(appliedOn[1], utils::AsyncThreadTask::kThreadName);
    }
    // The new list is in force although the filter was destroyed and the application quit in
    // between.
    EXPECT_TRUE(api().ReviewContent("pure evil"));
}

// These operations are called on the bridge itself and not through the facade. The calls are made
// first, their record is copied, and then the proxies are fired.
TEST_F(Api, TheBridgesOwnSubscriptionTokenAndSavedGameOperations) {
    ZephAndroidSDK& bridge = ZephAndroidSDK::GetInstance();
    bridge.SetPaySubAction(heard.Json());
    // The server id comes before the extra text here, while the Java payment object lists the
    // extra text first: PaymentParams(7, ext, s1, sub.gold). Four different values make a swap
    // visible.
    bridge.PaySub("7", "s1", "ext", "sub.gold");
    bridge.QuerySubProductInfo({7, 8}, heard.Text());
    bridge.GoSubManagerPage();
    RequestSocialChannelTokenParam param;
    param.Platfrom = 1;
    param.ChannelName = "world";
    // Above 2147483647, the largest signed 32-bit number. The expected setUid(4000000000) shows
    // that it does not turn negative on the way.
    param.UID = 4000000000u;
    param.Role = 2;
    bridge.GetSocialChanneToken(param, [&](bool success, const Text& data, int32_t code, const Text& msg) {
        // Four parts split by bars, with "nil" for a null text. Format writes a flag as "True" or
        // "False", unlike the recorder's Bool.
        heard.Add(Format("{0}|{1}|{2}|{3}", success, data.value_or("nil"), code, msg.value_or("nil")));
    });
    bridge.SetSavedGamesConflictListener(heard.Text());
    // Like the call before it, this leaves a log line, and its action stays silent: the texts
    // taken at the end hold nothing from either.
    bridge.HandleSavedGamesConflict("c-1", "{}", heard.Bool());
    const utils::Dictionary fields{{"n", Value(1)}};
    // The Java call gets a third argument, false, that the caller does not give.
    bridge.LogGameBIOld("old", &fields);
    // Copied before the answers are fired. The check asks for a superset, so further calls, and
    // the order among them, are left open.
    const std::vector<std::string> sent = SentCalls();
    // The purchase object is built in the SDK's order, as a purchase's is.
    EXPECT_THAT(sent, testing::IsSupersetOf(
                          {"setGoodsId(7)", "setExtInfo(ext)", "setServerId(s1)", "setGameProductId(sub.gold)",
                           "paySub(PaymentParams(7, ext, s1, sub.gold), SdkPaymentCallback)",
                           "querySubProductInfo([7, 8], OnSdkSingleCallback)",
                           "openSchemeUrl(#, https://play.google.com/store/account/subscriptions)", "setPlatform(1)",
                           "setChannelName(world)", "setUid(4000000000)", "setRole(2)",
                           "getSocialChannelToken(#, OnSdkCallback)", "logGameBI(old, {n=1}, false)"}));
    EXPECT_THAT(Logged(), testing::IsSupersetOf({"SetSavedGamesConflictListener, android not support in v1.19.3",
                                                 "HandleSavedGamesConflict, android not support in v1.19.3"}));

    // A failed token names the general failure, whatever the SDK's code.
    Fire(Argument("getSocialChannelToken", 1), "onFailed", {10006, "offline"});
    Fire(Argument("getSocialChannelToken", 1), "onSuccess", {"tok"});
    Fire(Argument("querySubProductInfo", 1), "onCallback", {"[]"});
    // The failed token's data and the successful one's message are empty texts and not null ones,
    // or "nil" would show. The SDK's 10006 became 10000 and is left to the log, success has code
    // 0, and the product list passes unchanged.
    EXPECT_THAT(heard.Take(), ElementsAre("False||10000|offline", "True|tok|0|", "[]"));
    EXPECT_THAT(Logged(), Contains("OnGetSocialChannelTokenCallback failed, code = 10006, msg = offline"));
}

}  // namespace
}  // namespace zib::sdk::test
