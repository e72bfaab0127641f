#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/java/java_object.h"
#include "sdk/common/results.h"
#include "sdk/push/local_push_item.h"

namespace zib::ZEPHPushSdk::Script::Android {

using Common::LocalPushItem;
using Text = std::optional<std::string>;
using PushAction = sdk::StatusAction;

/// The push module's Java types.
struct AndroidClassNames {
    static constexpr char BasePackage[] = "com.hovarin.push.";
    static constexpr char ZephPushSdkManager[] = "com.hovarin.push.ZephPushSdkManager";
    static constexpr char OnPushSdkListener[] = "com.hovarin.push.listener.OnPushSdkListener";
    static constexpr char OnReceiveMessageListener[] = "com.hovarin.push.listener.OnReceiveMessageListener";
    static constexpr char NotificationParam[] = "com.hovarin.push.bean.NotificationParam";
};

/// The one taker of the push account requests' outcomes: a slot per kind of request, which the next request of that
/// kind replaces. The SDK answers on its own thread with {"success", "msg"}.
class OnPushSdkListener {
public:
    OnPushSdkListener();

    const kiln::JavaObject& Java() const { return m_Java; }

    struct Slots {
        sdk::SharedSlot<void(const sdk::StatusDictionary&)> OnRegisterPushAccountAction;
        sdk::SharedSlot<void(const sdk::StatusDictionary&)> OnUnregisterPushAccountAction;
        sdk::SharedSlot<void(const sdk::StatusDictionary&)> OnAddTagsWithAccountAction;
        sdk::SharedSlot<void(const sdk::StatusDictionary&)> OnRemoveTagsWithAccountAction;
        sdk::SharedSlot<void(const sdk::StatusDictionary&)> OnResetTagsWithAccountAction;
    };
    Slots& Actions() const { return *m_Slots; }

private:
    std::shared_ptr<Slots> m_Slots;
    kiln::JavaObject m_Java;
};

/// A received push as {"extraInfo", "type", "pushReceiveType"}, on the SDK's thread.
kiln::JavaObject OnReceiveMessageListener(PushAction action);

/// The Android side of the push module: each operation is one call of the push SDK's Java manager. One instance,
/// made on the first push call, which hands the manager the account requests' listener.
class AndroidPushSdk {
public:
    static AndroidPushSdk& Instance();

    AndroidPushSdk(const AndroidPushSdk&) = delete;

    void SetOnMessageReceiveListener(PushAction action);
    void EnableLog(bool enable);
    /// Throws `kiln::FormatError`, before any Java call, when the game id is not a decimal 32-bit integer.
    void InitConfig(const Text& gameId, const Text& gameKey);
    /// A `NotificationEnabledStatus`.
    int32_t CheckNotificationEnabledStatus();
    void RegisterPushAccount(const Text& accountId, PushAction action);
    void UnregisterPushAccount(const Text& accountId, PushAction action);
    /// Null or no tags send no list.
    void AddTagsWithAccount(const Text& accountId, const std::vector<std::string>* tags, PushAction action);
    void RemoveTagsWithAccount(const Text& accountId, const std::vector<std::string>* tags, PushAction action);
    void ResetTagsWithAccount(const Text& accountId, PushAction action);
    /// A sound name loses what follows its first dot, in the item as well.
    void AddLocalPush(LocalPushItem& item);
    void CancelLocalPush(int32_t pushId);
    void CancelAllLocalPush();
    void GoNotificationSettingPage();
    void RemoveAllNotification();
    void RemoveNotification(int32_t notificationId);
    void AddNotificationChannels(const Text& channelsJson);

    /// What the manager was handed for the account requests.
    const OnPushSdkListener& PushSdkListener() const { return m_PushSdkListener; }

private:
    AndroidPushSdk();

    kiln::JavaObject m_Activity;
    kiln::JavaObject m_Manager;
    OnPushSdkListener m_PushSdkListener;
};

/// The SDK's notification object for the item: its id, the optional texts and paths, the alarm's exactness, then the
/// title and the body as texts or as UTF-8 bytes.
kiln::JavaObject ToNotificationParam(const LocalPushItem& item);

}  // namespace zib::ZEPHPushSdk::Script::Android
