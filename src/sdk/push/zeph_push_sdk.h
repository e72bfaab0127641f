#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/push/android_push_sdk.h"

namespace zib::ZEPHPushSdk::Script {

using Common::LocalPushItem;
using Common::Text;

/// The platform-neutral face of the push module, for the script facade. On Android each operation is a call of the
/// push SDK's manager; outcomes arrive on the SDK's thread.
class ZephPushSdk {
public:
    /// Made on first use. Main thread.
    static ZephPushSdk& Instance();

    ZephPushSdk(const ZephPushSdk&) = delete;

    /// Each call hands the SDK a new listener.
    void SetReceivePushListener(Android::PushAction action);
    void EnableLog(bool flag);
    /// Throws `kiln::FormatError` when the game id is not a decimal 32-bit integer.
    void InitConfig(const Text& gameId, const Text& gameKey);
    /// A `NotificationEnabledStatus`.
    int32_t CheckNotificationEnabledStatus();
    void RegisterPushAccount(const Text& accountId, Android::PushAction action);
    void UnregisterPushAccount(const Text& accountId, Android::PushAction action);
    void AddTagsWithAccount(const Text& accountId, const std::vector<std::string>* tags, Android::PushAction action);
    void RemoveTagsWithAccount(const Text& accountId, const std::vector<std::string>* tags, Android::PushAction action);
    void ResetTagsWithAccount(const Text& accountId, Android::PushAction action);
    void AddLocalPush(LocalPushItem& item);
    void CancelLocalPush(int32_t pushId);
    void CancelAllLocalPush();
    void GoSystemPushSetting();
    void RemoveAllNotification();
    void RemoveNotification(int32_t notificationId);
    void AddNotificationChannels(const Text& channelsJson);

private:
    ZephPushSdk() = default;
};

}  // namespace zib::ZEPHPushSdk::Script
