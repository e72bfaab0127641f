/*
 * Passes each push operation on to the one AndroidPushSdk, so that callers need not deal with the
 * Java side. This layer checks, changes and stores nothing on the way, and errors thrown below
 * reach the caller as they are.
 */
#include "sdk/push/zeph_push_sdk.h"

namespace zib::ZEPHPushSdk::Script {
namespace {

// The first call through here builds the bridge, if nothing else has, and that also registers the
// account listener with the Java manager.
Android::AndroidPushSdk& Bridge() {
    return Android::AndroidPushSdk::Instance();
}

}  // namespace

ZephPushSdk& ZephPushSdk::Instance() {
    static ZephPushSdk instance;
    return instance;
}

void ZephPushSdk::SetReceivePushListener(Android::PushAction action) {
    Bridge().SetOnMessageReceiveListener(std::move(action));
}

void ZephPushSdk::EnableLog(bool flag) {
    Bridge().EnableLog(flag);
}

void ZephPushSdk::InitConfig(const Text& gameId, const Text& gameKey) {
    Bridge().InitConfig(gameId, gameKey);
}

int32_t ZephPushSdk::CheckNotificationEnabledStatus() {
    return Bridge().CheckNotificationEnabledStatus();
}

// A second request of the same kind takes over the slot, so an action still waiting for its answer
// is replaced.
void ZephPushSdk::RegisterPushAccount(const Text& accountId, Android::PushAction action) {
    Bridge().RegisterPushAccount(accountId, std::move(action));
}

void ZephPushSdk::UnregisterPushAccount(const Text& accountId, Android::PushAction action) {
    Bridge().UnregisterPushAccount(accountId, std::move(action));
}

// A null list is allowed and passes through as it is; the caller keeps ownership of the tags.
void ZephPushSdk::AddTagsWithAccount(const Text& accountId, const std::vector<std::string>* tags,
                                     Android::PushAction action) {
    Bridge().AddTagsWithAccount(accountId, tags, std::move(action));
}

void ZephPushSdk::RemoveTagsWithAccount(const Text& accountId, const std::vector<std::string>* tags,
                                        Android::PushAction action) {
    Bridge().RemoveTagsWithAccount(accountId, tags, std::move(action));
}

void ZephPushSdk::ResetTagsWithAccount(const Text& accountId, Android::PushAction action) {
    Bridge().ResetTagsWithAccount(accountId, std::move(action));
}

// The item changes for the caller too: a sound of "bell.mp3" comes back as "bell".
void ZephPushSdk::AddLocalPush(LocalPushItem& item) {
    Bridge().AddLocalPush(item);
}

void ZephPushSdk::CancelLocalPush(int32_t pushId) {
    Bridge().CancelLocalPush(pushId);
}

void ZephPushSdk::CancelAllLocalPush() {
    Bridge().CancelAllLocalPush();
}

void ZephPushSdk::GoSystemPushSetting() {
    Bridge().GoNotificationSettingPage();
}

void ZephPushSdk::RemoveAllNotification() {
    Bridge().RemoveAllNotification();
}

void ZephPushSdk::RemoveNotification(int32_t notificationId) {
    Bridge().RemoveNotification(notificationId);
}

void ZephPushSdk::AddNotificationChannels(const Text& channelsJson) {
    Bridge().AddNotificationChannels(channelsJson);
}

}  // namespace zib::ZEPHPushSdk::Script
