// Push notifications: the scripts' operations and the push SDK's answers, against the push SDK's stand-in.

#include <regex>

#include "platform/reflect/json.h"
#include "sdk/facade/zephsdk_wrap.h"
#include "sdk/push/zeph_push_sdk.h"
#include "sdk/sdk_fixture.h"

namespace zib::sdk::test {
namespace {

using namespace kiln;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using ZEPHPushSdk::Script::ZephPushSdk;
using ZEPHPushSdk::Script::Android::AndroidPushSdk;
using ZEPHPushSdk::Script::Common::LocalPushItem;

class Push : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // Made first, so that only the operations' calls are recorded.
        AndroidPushSdk::Instance();
        // ElementsAre compares the complete record, so calls made while the SDK object was built
        // would otherwise head each list.
        StandIn().CallStatic("reset");
        Lua("sdk = ZEPHSDKWrap.Instance");
    }

    /// The calls so far, with the activity written "A" and the notification object "P".
    static std::vector<std::string> Scheduled() {
        // The part after the @ differs between objects and runs, so a raw call could not be
        // compared with a fixed text.
        static const std::regex kActivity(R"(android\.app\.Activity@\w+)");
        static const std::regex kParam(R"(com\.hovarin\.push\.bean\.NotificationParam@\w+)");
        std::vector<std::string> calls;
        for (const std::string& call : Calls()) {
            // For example, "setLocalNotification(android.app.Activity@1f,
            // com.hovarin.push.bean.NotificationParam@2b, 10000)" becomes "setLocalNotification(A,
            // P, 10000)". The two patterns name different classes, so their order does not matter.
            calls.push_back(std::regex_replace(std::regex_replace(call, kActivity, "A"), kParam, "P"));
        }
        return calls;
    }

    static JavaObject EventType(const char* name) {
        return JavaClass("com.hovarin.push.bean.PushEventType").GetStatic<JavaObject>(name);
    }
};

TEST_F(Push, ALocalNotificationsDelayAndPeriodAreItsSecondsInMilliseconds) {
    struct Case {
        int64_t leftTime;
        int32_t repeat;
        int32_t period;
        const char* scheduled;
    };
    // The last row is 2^33 seconds. Cut to 32 bits that would be 0, and the one-second minimum
    // would turn it into 1000 instead of 8589934592000.
    const Case cases[] = {
        {10, 0, 0, "setLocalNotification(A, P, 10000)"},
        // A one-shot notification shows a second from now at the soonest, and ignores the period.
        {0, 0, 30, "setLocalNotification(A, P, 1000)"},
        {-5, 2, 30, "setLocalNotification(A, P, 1000)"},
        // Repeating: at most once a minute, and it may start at once.
        {0, 1, 30, "setLocalRepeatNotification(A, P, 0, 60000)"},
        {-5, 3, 61, "setLocalRepeatNotification(A, P, -5000, 61000)"},
        // Thirty days, past what 32 bits of milliseconds hold.
        {3600, 1, 2592000, "setLocalRepeatNotification(A, P, 3600000, 2592000000)"},
        {8589934592, 0, 0, "setLocalNotification(A, P, 8589934592000)"},
    };
    for (const Case& c : cases) {
        StandIn().CallStatic("reset");
        // {0} is the delay, {1} the repeat and {2} the period. The other arguments stay the same,
        // so a different result comes from these three alone.
        Lua(Format(R"(sdk:AddLocalPush(7, "Title", "Sub", "Body", {0}, 0, 3, {1}, {2}, "extra"))", c.leftTime, c.repeat,
                   c.period));
        // Creating and filling the notification object is recorded before it is scheduled, so the
        // call of interest is the last one. The streamed values tell which row failed.
        EXPECT_EQ(Scheduled().back(), c.scheduled) << c.leftTime << ", " << c.repeat << ", " << c.period;
    }
    EXPECT_THAT(Logged(), Contains("循环推送"));
    EXPECT_THAT(Logged(), Contains("一次性推送"));
}

TEST_F(Push, TheNotificationObjectCarriesWhatAndroidShowsAndNothingElse) {
    Lua(R"(sdk:AddLocalPush(7, "Title", "Sub", "Body", 5, 1, 3, 0, 0, "extra"))");
    // The list is exact, so it also shows what is left out: "Sub" reaches no setter, and without a
    // channel or a sound there is no call for either. The delay of 5 seconds arrives as 5000.
    EXPECT_THAT(Scheduled(),
                ElementsAre("<init>()", "setNotificationId(7)", "setExtraInfo(extra)", "setInexactAlarm(true)",
                            "setTitle(Title)", "setMessageContentText(Body)", "setLocalNotification(A, P, 5000)"));

    // A sound loses what follows its first dot; null texts call no setter; byte-array content goes as UTF-8.
    StandIn().CallStatic("reset");
    // This part skips the script wrapper and hands the item straight to the push SDK, so fields
    // left unset here keep the item's own defaults.
    LocalPushItem item;
    item.PushId = 9;
    item.Title = "标题";
    item.Body = std::nullopt;
    item.Sound = "bell.v2.ogg";
    item.ChannelId = "news";
    item.IsByteArrayPushContent = true;
    ZephPushSdk::Instance().AddLocalPush(item);
    // AddLocalPush takes the item by reference and shortens the sound in the caller's own object,
    // so an item that is used again carries the cut name.
    EXPECT_EQ(item.Sound, "bell");
    EXPECT_THAT(Logged(), Contains("Handle android push sound: bell.v2.ogg => bell"));
    // The title is two characters of three UTF-8 bytes each, hence 6 bytes. The delay goes out as
    // 0: the one-second minimum that applies to a script's one-shot is not applied on this path.
    EXPECT_THAT(Scheduled(), ElementsAre("<init>()", "setNotificationId(9)", "setPushChannelId(news)", "setSound(bell)",
                                         "setInexactAlarm(false)", "setByteArrayPushContent(true)",
                                         "setTitleByteArray(6 bytes)", "setLocalNotification(A, P, 0)"));
    StandIn().CallStatic("reset");
    // A name without a dot has nothing to cut and passes unchanged.
    item.Sound = "bell";
    ZephPushSdk::Instance().AddLocalPush(item);
    EXPECT_THAT(Scheduled(), Contains("setSound(bell)"));
}

TEST_F(Push, TheOtherOperationsReachThePushManager) {
    // These three go through the script wrapper and the rest call the push SDK directly. Both end
    // in the same record, in the order they are made.
    Lua("sdk:CancelLocalPush(7) sdk:CancelAllLocalPush() sdk:GoSystemPushSetting()");
    ZephPushSdk& push = ZephPushSdk::Instance();
    push.EnableLog(true);
    push.RemoveNotification(3);
    push.RemoveAllNotification();
    push.AddNotificationChannels(R"([{"id":"news"}])");
    StandIn().CallStatic("answer", "areNotificationsEnabled", JavaValue(true));
    // The status is a number, not a truth value: enabled gives 1 and disabled gives 2, so a caller
    // has to compare it instead of testing for non-zero.
    EXPECT_EQ(push.CheckNotificationEnabledStatus(), 1);
    StandIn().CallStatic("answer", "areNotificationsEnabled", JavaValue(false));
    EXPECT_EQ(push.CheckNotificationEnabledStatus(), 2);
    EXPECT_THAT(Scheduled(), ElementsAre("cancelLocalNotification(A, 7)", "cancelAllLocalNotification(A)",
                                         "goNotificationSettingPage(A)", "enableLog(true)", "removeNotification(A, 3)",
                                         "removeAllNotification(A)", R"(addNotificationChannels(A, [{"id":"news"}]))",
                                         "areNotificationsEnabled(A)", "areNotificationsEnabled(A)"));

    // The game id goes as a number; one that is none fails before any call.
    push.InitConfig("20000123", "key");
    EXPECT_EQ(Calls().back(), "initConfig(20000123, key)");
    // With the record emptied, the final check proves that neither failing InitConfig got as far
    // as Java.
    StandIn().CallStatic("reset");
    EXPECT_THROW(push.InitConfig("20000x", "key"), FormatError);
    EXPECT_THROW(push.InitConfig(std::nullopt, "key"), FormatError);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Push, AccountRequestsAnswerTheirOwnKindOnly) {
    std::vector<std::string> heard;
    // Builds a callback that writes its own label before the answer. The label is copied into the
    // callback because the parameter is gone by the time an answer comes.
    const auto hear = [&](std::string kind) {
        return [&heard, kind](const StatusDictionary& result) { heard.push_back(kind + " " + ToJson(Value(result))); };
    };
    ZephPushSdk& push = ZephPushSdk::Instance();
    const std::vector<std::string> tags{"a", "b"};
    push.AddTagsWithAccount("aid", &tags, hear("add"));
    // A null list is passed on as Java null, which the record tells apart from a list with
    // entries.
    push.RemoveTagsWithAccount("aid", nullptr, hear("remove"));
    push.ResetTagsWithAccount("aid", hear("reset"));
    push.UnregisterPushAccount("aid", hear("unregister"));
    EXPECT_THAT(Calls(), ElementsAre("addTagsWithAccount(aid, [a, b])", "removeTagsWithAccount(aid, null)",
                                     "resetTagsWithAccount(aid)", "unregisterPushAccountId(aid)"));
    // One listener receives the answers to all these requests, and the event type decides which
    // request's callback hears them.
    const JavaObject listener = AndroidPushSdk::Instance().PushSdkListener().Java();
    Fire(listener, "onEventSuccess", {EventType("ADD_TAGS")});
    Fire(listener, "onEventFailed", {EventType("RESET_TAGS"), "no network"});
    // A failure without a message keeps its null, which shows as "msg":null and not as an empty
    // text.
    Fire(listener, "onEventFailed", {EventType("UNREGISTER_PUSH"), JavaValue()});
    // No slot for these.
    Fire(listener, "onEventSuccess", {EventType("CLEAR_DEVICE_TOKEN")});
    Fire(listener, "onEventSuccess", {JavaValue()});
    // The slot keeps its callback.
    Fire(listener, "onEventSuccess", {EventType("ADD_TAGS")});
    // The callbacks ran on the SDK's thread, with no frame in between. Fire waits for that thread,
    // so the list can be read here without a lock. "remove" is missing because no answer of its
    // kind was fired.
    EXPECT_THAT(heard,
                ElementsAre(R"(add {"success":true,"msg":"success"})", R"(reset {"success":false,"msg":"no network"})",
                            R"(unregister {"success":false,"msg":null})", R"(add {"success":true,"msg":"success"})"));

    // The scripts' registration only logs its outcome.
    Lua(R"(sdk:RegisterPushAccount("player-1"))");
    EXPECT_EQ(Calls().back(), "registerPushAccountId(player-1)");
    Fire(listener, "onEventFailed", {EventType("REGISTER_PUSH"), "refused"});
    Fire(listener, "onEventSuccess", {EventType("REGISTER_PUSH")});
    EXPECT_THAT(Logged(), Contains("ZephPushSdk-RegisterPushAccount: fail:refused"));
    EXPECT_THAT(Logged(), Contains("ZephPushSdk-RegisterPushAccount: success"));
    EXPECT_THAT(Logged(), Contains("ZEPHSDKWrap/RegisterPushAccount()-回调在非主线程中"));
}

TEST_F(Push, AReceivedPushIsLoggedAndReachesNoScript) {
    // The script's handler is set before attaching and notes each key it gets, so a push that did
    // reach the scripts would be counted at the end.
    Lua(R"(heard = {} sdk.ZEPHSDKEventHandler = function(key) heard[#heard + 1] = key end sdk:AttachListener())");
    // Fetches the listener that AttachListener handed over, as argument 0 of the recorded call, so
    // that the test can play the SDK's part.
    const JavaObject listener = StandIn().CallStatic<JavaObject>("argument", "setOnReceiveMessageListener", 0);
    const JavaObject message =
        Bean("com.hovarin.push.bean.PushMessage", {{"getGameData", "gift"}, {"getType", 3}, {"getReceiveType", 2}});
    Fire(listener, "onReceiveMessage", {message});
    EXPECT_THAT(Logged(), Contains("onReceiveMessage, type = 3, extraInfo = gift, receiveType = 2"));
    // On the SDK's thread the handler only says so.
    EXPECT_THAT(Logged(), Contains("ZephPushSdk/SetReceivePushListener()-回调在非主线程中"));
    // This has to be checked before the direct calls below, which do write that line.
    EXPECT_THAT(Logged(), Not(Contains("ZephPushSdk-SetReceivePushListener-收到消息回调")));

    // On the main thread it logs the message; a null one reads as empty.
    listener.Call("onReceiveMessage", JavaValue::Null("com.hovarin.push.bean.PushMessage"));
    EXPECT_THAT(Logged(), Contains("onReceiveMessage, type = 0, extraInfo = , receiveType = 0"));
    // Call runs the method on the test's own thread, the main one, whereas Fire uses a Java
    // thread. The same message therefore takes the other branch of the handler.
    listener.Call("onReceiveMessage", message);
    EXPECT_THAT(Logged(), Contains("ZephPushSdk-SetReceivePushListener-收到消息回调"));
    EXPECT_THAT(Logged(), Contains("ZephPushSdk-SetReceivePushListener-type:3"));
    EXPECT_THAT(Logged(), Contains("ZephPushSdk-SetReceivePushListener-extraInfo:gift"));
    // Anything posted for the main thread would run in this frame. Without it, a late call to the
    // script would go unnoticed.
    Step();
    EXPECT_EQ(Lua("return #heard").As<int32_t>(), 0);

    // Attaching again hands the SDK a new listener around the same handler.
    Lua("sdk:AttachListener()");
    // Attaching does not look for an earlier listener, so a second attach makes a second
    // registration call.
    EXPECT_EQ(StandIn().CallStatic<int32_t>("count", "setOnReceiveMessageListener"), 2);
}

}  // namespace
}  // namespace zib::sdk::test
