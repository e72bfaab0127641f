/*
 * Gives scripts the facade's push calls: their arguments become a LocalPushItem or an account
 * request, which goes on to ZephPushSdk. Flags are narrowed and times raised to their minimums
 * here, because the Android layer below sends the times it is given without such limits. Two
 * shared handlers take the outcomes and the received messages and write them to the log.
 * DescribePushOperations registers the methods under their script names.
 */
#include "sdk/push/push_operations.h"

#include "core/log/debugger.h"
#include "platform/base/thread.h"
#include "sdk/push/zeph_push_sdk.h"

// The script facade's push operations. Push outcomes reach no script: the handlers only log.

namespace zib::sdk {
namespace {

using kiln::IsMainThread;
using ZEPHPushSdk::Script::ZephPushSdk;
using ZEPHPushSdk::Script::Common::LocalPushItem;

/// The shortest repeat period, in seconds.
constexpr int32_t kShortestRepeat = 60;

const StatusAction& RegisterPushAccountHandler() {
    static const StatusAction handler = [](const StatusDictionary& result) {
        // The keys are those that the Android listener fills in; msg is read only on failure. The
        // thread check runs after a success alone and merely adds a warning.
        if (!result["success"].As<bool>()) {
            Debugger::LogWarning("ZephPushSdk-RegisterPushAccount: fail:" + result["msg"].ToString());
            return;
        }
        Debugger::LogWarning("ZephPushSdk-RegisterPushAccount: success");
        if (!IsMainThread()) Debugger::LogWarning("ZEPHSDKWrap/RegisterPushAccount()-回调在非主线程中");
    };
    return handler;
}

}  // namespace

const StatusAction& PushReceiveHandler() {
    static const StatusAction handler = [](const StatusDictionary& message) {
        // Unlike the account handler, this one stops when off the main thread, so the type and
        // extra info are logged only for messages that arrive on it.
        if (!IsMainThread()) {
            Debugger::LogWarning("ZephPushSdk/SetReceivePushListener()-回调在非主线程中");
            return;
        }
        Debugger::LogWarning("ZephPushSdk-SetReceivePushListener-收到消息回调");
        Debugger::LogWarning("ZephPushSdk-SetReceivePushListener-type:" + message["type"].ToString());
        Debugger::LogWarning("ZephPushSdk-SetReceivePushListener-extraInfo:" + message["extraInfo"].ToString());
    };
    return handler;
}

void ZEPHSDKWrap::RegisterPushAccount(const Text& aid) {
    ZephPushSdk::Instance().RegisterPushAccount(aid, RegisterPushAccountHandler());
}

void ZEPHSDKWrap::AddLocalPush(int32_t pushID, const Text& Title, const Text& SubTitle, const Text& Body,
                               int64_t leftTime, int32_t IsInexact, int32_t Badge, int32_t Repeat,
                               int32_t RepeatTimeInterval, const Text& ExtInfo) {
    // The icon, image, channel and sound stay absent and the byte-array flag stays false, so the
    // Java object gets no setter call for those four and takes title and body as text.
    LocalPushItem item;
    item.PushId = pushID;
    item.Title = Title;
    item.SubTitle = SubTitle;
    item.Body = Body;
    item.ExtInfo = ExtInfo;
    item.Badge = Badge;
    // 1 and 3 mean true, 0 and 2 mean false.
    item.Repeat = (Repeat & 1) != 0;
    item.IsInexact = (IsInexact & 1) != 0;
    // For a repeating item 30 becomes 60 and 90 stays 90. A one-shot item keeps whatever was
    // passed, which the Android side does not read.
    item.RepeatTimeInterval =
        item.Repeat && RepeatTimeInterval <= kShortestRepeat ? kShortestRepeat : RepeatTimeInterval;
    // A one-shot notification shows a second from now at the soonest; a repeating one may start at once.
    item.TimeInterval = !item.Repeat && leftTime <= 0 ? 1 : leftTime;
    ZephPushSdk::Instance().AddLocalPush(item);
}

void ZEPHSDKWrap::CancelLocalPush(int32_t pushID) {
    ZephPushSdk::Instance().CancelLocalPush(pushID);
}

void ZEPHSDKWrap::CancelAllLocalPush() {
    ZephPushSdk::Instance().CancelAllLocalPush();
}

void ZEPHSDKWrap::GoSystemPushSetting() {
    ZephPushSdk::Instance().GoSystemPushSetting();
}

void DescribePushOperations(kiln::Class<ZEPHSDKWrap>& type) {
    using W = ZEPHSDKWrap;
    // The names in braces follow the order of the C++ parameters, so a new parameter needs its
    // name at the same place.
    type.Method("RegisterPushAccount", &W::RegisterPushAccount)
        .Doc(
            "Registers the account with the push service, so that pushes can be sent to it; the outcome is only "
            "logged.",
            {"aid"})
        .Method("AddLocalPush", &W::AddLocalPush)
        .Doc(
            "Flags take their argument's low bit. Delays are in seconds: a repeating notification repeats once a "
            "minute at the most often, and a one-shot one shows a second from now at the soonest.",
            {"pushID", "Title", "SubTitle", "Body", "leftTime", "IsInexact", "Badge", "Repeat", "RepeatTimeInterval",
             "ExtInfo"})
        .Method("CancelLocalPush", &W::CancelLocalPush)
        .Doc("Cancels the local notification of that id.", {"pushID"})
        .Method("CancelAllLocalPush", &W::CancelAllLocalPush)
        .Doc("Cancels every local notification.")
        .Method("GoSystemPushSetting", &W::GoSystemPushSetting)
        .Doc("Opens the system's notification settings of the app.");
}

}  // namespace zib::sdk
