/*
 * Turns push operations into calls on the SDK's Java manager and brings the Java answers back as
 * status tables. Account and tag requests store their action in a slot of the one
 * OnPushSdkListener and then call Java; the proxy's event handlers later pick the slot by the
 * event type's name, on the SDK's thread. Received messages take a separate proxy that holds its
 * own action. Local notifications are first converted by ToNotificationParam, and their times go
 * from seconds to milliseconds.
 */
#include "sdk/push/android_push_sdk.h"

#include <algorithm>
#include <limits>

#include "core/log/debugger.h"
#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/java/java_proxy.h"
#include "sdk/android/android_class_utils.h"
#include "sdk/common/zeph_debug.h"

namespace zib::ZEPHPushSdk::Script::Android {
namespace {

using namespace kiln;
using sdk::StatusDictionary;
using sdk::ZephDebug;
using Slots = OnPushSdkListener::Slots;
using Slot = sdk::SharedSlot<void(const StatusDictionary&)>;

constexpr int64_t kMillisecondsPerSecond = 1000;

/// In 64 bits, so that a month's period fits; a delay past what 64 bits hold is held at their end.
int64_t Milliseconds(int64_t seconds) {
    // The clamp comes before the multiplication because signed overflow is undefined. 5 gives
    // 5000, and 30 days, 2592000 seconds, give 2592000000, more than a signed 32-bit integer
    // holds. From 9223372036854775 seconds on, the result stays at 9223372036854775000. Smaller
    // negative values stay negative.
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / kMillisecondsPerSecond;
    return std::clamp(seconds, -kLimit, kLimit) * kMillisecondsPerSecond;
}

/// The slot that the event type's name selects; none for another name.
Slot* SlotOf(Slots& slots, const JavaObject& eventType) {
    if (!eventType) return nullptr;
    const std::string name = eventType.Call<std::string>("toString");
    // These must equal what the Java event type's toString returns; for any other name both
    // handlers drop the event without a log.
    if (name == "REGISTER_PUSH") return &slots.OnRegisterPushAccountAction;
    if (name == "UNREGISTER_PUSH") return &slots.OnUnregisterPushAccountAction;
    if (name == "ADD_TAGS") return &slots.OnAddTagsWithAccountAction;
    if (name == "REMOVE_TAGS") return &slots.OnRemoveTagsWithAccountAction;
    if (name == "RESET_TAGS") return &slots.OnResetTagsWithAccountAction;
    return nullptr;
}

JavaValue TagList(const std::vector<std::string>* tags) {
    return sdk::utils::AndroidClassUtils::TransJavaArrayList(tags);
}

/// Runs one step of the byte-array content; a failure is logged and the building goes on.
template <class Step>
void Guarded(std::string_view failure, const Step& step) {
    // Only what derives from std::exception is caught. The failure text needs a {0} for the
    // exception's message.
    try {
        step();
    } catch (const std::exception& error) {
        Debugger::LogError(Format(failure, error.what()));
    }
}

}  // namespace

// Both handlers hold their own share of the slots, so the slots last as long as the handlers do,
// even past this object. m_Slots must stay declared before m_Java: members are built in that
// order, and the handlers copy the pointer while m_Java is being built.
OnPushSdkListener::OnPushSdkListener()
    : m_Slots(std::make_shared<Slots>()),
      m_Java(JavaProxy(AndroidClassNames::OnPushSdkListener)
                 .On("onEventSuccess",
                     [slots = m_Slots](const JavaObject& eventType) {
                         if (Slot* const slot = SlotOf(*slots, eventType)) {
                             (*slot)(Table::NewMap({{"success", true}, {"msg", "success"}}));
                         }
                     })
                 .On("onEventFailed",
                     [slots = m_Slots](const JavaObject& eventType, const Text& msg) {
                         if (Slot* const slot = SlotOf(*slots, eventType)) {
                             (*slot)(Table::NewMap({{"success", false}, {"msg", sdk::ToValue(msg)}}));
                         }
                     })
                 .Make()) {}

JavaObject OnReceiveMessageListener(PushAction action) {
    return JavaProxy(AndroidClassNames::OnReceiveMessageListener)
        .On("onReceiveMessage",
            [action = std::move(action)](const JavaObject& message) {
                std::string gameData;
                int32_t type = 0;
                int32_t receiveType = 0;
                // A null message is still logged and passed to the action, with an empty text and
                // zeros.
                if (message) {
                    gameData = message.Call<Text>("getGameData").value_or("");
                    type = message.Call<int32_t>("getType");
                    receiveType = message.Call<int32_t>("getReceiveType");
                }
                ZephDebug::Log(Format("onReceiveMessage, type = {0}, extraInfo = {1}, receiveType = {2}", type,
                                      gameData, receiveType));
                if (action) {
                    action(Table::NewMap({{"extraInfo", gameData}, {"type", type}, {"pushReceiveType", receiveType}}));
                }
            })
        .Make();
}

AndroidPushSdk& AndroidPushSdk::Instance() {
    // Kept for the process, since the SDK's threads may reach its listener until the end.
    static AndroidPushSdk* const instance = new AndroidPushSdk();
    return *instance;
}

// The listener member is missing from the list but is fully built before the body runs, so Java
// receives a finished proxy. The activity is read once, here, and later calls pass that same
// object.
AndroidPushSdk::AndroidPushSdk()
    : m_Activity(JavaClass("kiln.device.Player").GetStatic<JavaObject>("currentActivity")),
      m_Manager(JavaClass(AndroidClassNames::ZephPushSdkManager).GetStatic<JavaObject>("INSTANCE")) {
    m_Manager.Call("setPushSdkListener", m_PushSdkListener.Java());
}

void AndroidPushSdk::SetOnMessageReceiveListener(PushAction action) {
    // The action lives in the new proxy and not in a slot, and an empty action still gives a
    // listener that logs.
    m_Manager.Call("setOnReceiveMessageListener", OnReceiveMessageListener(std::move(action)));
}

void AndroidPushSdk::EnableLog(bool enable) {
    m_Manager.Call("enableLog", enable);
}

void AndroidPushSdk::InitConfig(const Text& gameId, const Text& gameKey) {
    // An absent id is parsed as empty text and ends in the same error as "12a", with nil shown in
    // its place.
    const std::optional<int32_t> id = ParseNumber<int32_t>(gameId.value_or(""));
    if (!id) throw FormatError("the game id \"{0}\" is not a decimal 32-bit integer", gameId.value_or("nil"));
    m_Manager.Call("initConfig", *id, gameKey);
}

// Java answers yes or no, so the result is 1 or 2 and never StatusUnknown.
int32_t AndroidPushSdk::CheckNotificationEnabledStatus() {
    return m_Manager.Call<bool>("areNotificationsEnabled", m_Activity)
               ? Common::NotificationEnabledStatus::StatusAuthorized
               : Common::NotificationEnabledStatus::StatusUnauthorized;
}

void AndroidPushSdk::RegisterPushAccount(const Text& accountId, PushAction action) {
    // The slot is filled before the Java call because the answer comes on another thread and may
    // arrive before the call returns; in the other order it could reach the previous action. The
    // four account requests below keep this order too.
    m_PushSdkListener.Actions().OnRegisterPushAccountAction.Set(std::move(action));
    m_Manager.Call("registerPushAccountId", accountId);
}

void AndroidPushSdk::UnregisterPushAccount(const Text& accountId, PushAction action) {
    m_PushSdkListener.Actions().OnUnregisterPushAccountAction.Set(std::move(action));
    m_Manager.Call("unregisterPushAccountId", accountId);
}

void AndroidPushSdk::AddTagsWithAccount(const Text& accountId, const std::vector<std::string>* tags,
                                        PushAction action) {
    m_PushSdkListener.Actions().OnAddTagsWithAccountAction.Set(std::move(action));
    m_Manager.Call("addTagsWithAccount", accountId, TagList(tags));
}

void AndroidPushSdk::RemoveTagsWithAccount(const Text& accountId, const std::vector<std::string>* tags,
                                           PushAction action) {
    m_PushSdkListener.Actions().OnRemoveTagsWithAccountAction.Set(std::move(action));
    m_Manager.Call("removeTagsWithAccount", accountId, TagList(tags));
}

void AndroidPushSdk::ResetTagsWithAccount(const Text& accountId, PushAction action) {
    m_PushSdkListener.Actions().OnResetTagsWithAccountAction.Set(std::move(action));
    m_Manager.Call("resetTagsWithAccount", accountId);
}

void AndroidPushSdk::AddLocalPush(LocalPushItem& item) {
    if (item.Sound && !item.Sound->empty()) {
        // "ding.wav" becomes "ding" and "a.b.wav" becomes "a". A name without a dot is left alone,
        // so adding the same item again cuts nothing more.
        const size_t dot = item.Sound->find('.');
        if (dot != std::string::npos) {
            std::string cut = item.Sound->substr(0, dot);
            ZephDebug::Log("Handle android push sound: " + *item.Sound + " => " + cut);
            item.Sound = std::move(cut);
        }
    }
    // This has to follow the cut, since the conversion hands the sound name to the Java object.
    const JavaObject param = ToNotificationParam(item);
    const int64_t delay = Milliseconds(item.TimeInterval);
    if (item.Repeat) {
        ZephDebug::Log("循环推送");
        m_Manager.Call("setLocalRepeatNotification", m_Activity, param, delay, Milliseconds(item.RepeatTimeInterval));
    } else {
        ZephDebug::Log("一次性推送");
        m_Manager.Call("setLocalNotification", m_Activity, param, delay);
    }
}

void AndroidPushSdk::CancelLocalPush(int32_t pushId) {
    // The id is the number that ToNotificationParam set as the notification id when the item was
    // added.
    m_Manager.Call("cancelLocalNotification", m_Activity, pushId);
}

void AndroidPushSdk::CancelAllLocalPush() {
    m_Manager.Call("cancelAllLocalNotification", m_Activity);
}

void AndroidPushSdk::GoNotificationSettingPage() {
    m_Manager.Call("goNotificationSettingPage", m_Activity);
}

void AndroidPushSdk::RemoveAllNotification() {
    m_Manager.Call("removeAllNotification", m_Activity);
}

void AndroidPushSdk::RemoveNotification(int32_t notificationId) {
    m_Manager.Call("removeNotification", m_Activity, notificationId);
}

void AndroidPushSdk::AddNotificationChannels(const Text& channelsJson) {
    m_Manager.Call("addNotificationChannels", m_Activity, channelsJson);
}

JavaObject ToNotificationParam(const LocalPushItem& item) {
    const JavaObject param = JavaClass(AndroidClassNames::NotificationParam).New();
    param.Call("setNotificationId", item.PushId);
    const std::pair<const char*, const Text*> optionals[] = {{"setExtraInfo", &item.ExtInfo},
                                                             {"setLargeIconFilePath", &item.LargeIconFilePath},
                                                             {"setImageFilePath", &item.ImageFilePath},
                                                             {"setPushChannelId", &item.ChannelId},
                                                             {"setSound", &item.Sound}};
    for (const auto& [setter, value] : optionals) {
        // The first star reaches the optional and the second its text. An absent value leaves the
        // setter uncalled, while an empty text is sent.
        if (*value) param.Call(setter, **value);
    }
    param.Call("setInexactAlarm", item.IsInexact);
    // In the plain form an exception from a setter leaves the function, so no object is returned;
    // the byte form below logs it instead.
    if (!item.IsByteArrayPushContent) {
        if (item.Title) param.Call("setTitle", *item.Title);
        if (item.Body) param.Call("setMessageContentText", *item.Body);
        return param;
    }
    param.Call("setByteArrayPushContent", true);
    if (item.Title) {
        // Title and body are guarded apart, so when one fails the other is still tried, and the
        // object is returned with the byte flag set either way.
        Guarded("trans push title to byte[] exception: {0}",
                [&] { param.Call("setTitleByteArray", JavaBytes{*item.Title}); });
    }
    if (item.Body) {
        Guarded("trans push body to byte[] exception: {0}",
                [&] { param.Call("setMessageContentTextByteArray", JavaBytes{*item.Body}); });
    }
    return param;
}

}  // namespace zib::ZEPHPushSdk::Script::Android
