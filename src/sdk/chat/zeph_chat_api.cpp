/*
 * Hands each chat call on to the one Android bridge, moving the action along so that the bridge
 * takes it over. The methods return nothing; an outcome comes back through the action that was
 * passed, or through a standing listener set beforehand. No chat state is kept here, so the
 * listeners live with the bridge. `RemoveLocalMsg` is the one method that checks its argument
 * before forwarding it.
 */
#include "sdk/chat/zeph_chat_api.h"

#include "sdk/chat/zeph_chat_android_sdk.h"
#include "sdk/common/zeph_debug.h"

namespace zib::sdk {
namespace {

// The limit is also written out in the log text of `RemoveLocalMsg`, so change the two together.
constexpr int32_t kMostDays = 20000;

// Asks for the bridge on every call instead of holding a reference, so making the `ZEPHChatAPI`
// object does not by itself make the bridge.
ZephChatAndroidSDK& Bridge() {
    return ZephChatAndroidSDK::GetInstance();
}

}  // namespace

ZEPHChatAPI& ZEPHChatAPI::Instance() {
    // The object is made on the heap and not deleted, so the reference stays valid even while
    // other statics are destroyed at exit. The lambda runs once, on the first call.
    static ZEPHChatAPI* const instance = [] {
        auto* const made = new ZEPHChatAPI();
        // The dispatcher is made before a caller gets the object, and so before an action wrapped
        // by `OnMainThread` can be passed in through it.
        ZephSdkDispatcher::InitDispatcher();
        return made;
    }();
    return *instance;
}

void ZEPHChatAPI::Login() {
    Bridge().LoginChat();
}

void ZEPHChatAPI::Login(int32_t worldAllot) {
    Bridge().LoginChat(worldAllot);
}

void ZEPHChatAPI::Logout() {
    Bridge().LogoutChat();
}

void ZEPHChatAPI::QueryDialogueList(StatusAction action) {
    Bridge().GetContactList(std::move(action));
}

void ZEPHChatAPI::MarkDidReadDialogue(const Text& dialogueId) {
    Bridge().MarkContactHaveRead(dialogueId);
}

void ZEPHChatAPI::QueryHistoryMessage(const Text& dialogueId, const Text& lastMessageId, bool includeLastMessage,
                                      int32_t limit, StatusAction action) {
    Bridge().QueryMsgHistory(dialogueId, lastMessageId, includeLastMessage, limit, std::move(action));
}

void ZEPHChatAPI::SendMessage(ChatMessageType type, const Text& content, const Text& sendTo, StatusAction action) {
    Bridge().SendMsg(type, content, sendTo, std::move(action));
}

void ZEPHChatAPI::SendMessage(ChatMessageType type, const Text& content, const Text& sendTo, const Text& seqId,
                              StatusAction action) {
    Bridge().SendMsg(type, content, sendTo, seqId, std::move(action));
}

void ZEPHChatAPI::SendMessage(ChatMessageType type, const ChatMessage& message, StatusAction action) {
    Bridge().SendMsg(type, message, std::move(action));
}

// A listener stays in place until it is set again, unlike the actions of single calls; an empty
// action is passed on as well, and clears it.
void ZEPHChatAPI::SetMessageReceiveListener(StatusAction action) {
    Bridge().SetMsgReceiveListener(std::move(action));
}

void ZEPHChatAPI::SetDialoguesChangeListener(StatusListAction action) {
    Bridge().SetContactListChangedListener(std::move(action));
}

void ZEPHChatAPI::SetChatConnectedListener(StatusAction action) {
    Bridge().SetConnectedListener(std::move(action));
}

void ZEPHChatAPI::SetChatConnectFailedListener(StatusAction action) {
    Bridge().SetConnectFailedListener(std::move(action));
}

void ZEPHChatAPI::SetChatDisconnectedListener(StatusAction action) {
    Bridge().SetDisconnectedListener(std::move(action));
}

void ZEPHChatAPI::JoinWorldChatRoom(JsonAction action) {
    Bridge().JoinWorldRoom(std::move(action));
}

void ZEPHChatAPI::GetWorldList(int32_t page, int32_t limit, JsonAction action) {
    Bridge().QueryWorldRoomList(page, limit, std::move(action));
}

void ZEPHChatAPI::ChangeWorldRoom(const Text& newWorldRoomId, JsonAction action) {
    Bridge().ChangeWorldRoom(newWorldRoomId, std::move(action));
}

void ZEPHChatAPI::RemoveLocalMsg(int32_t days) {
    // 0 and negative counts end here with a log line, and the bridge is not called.
    if (days <= 0) {
        ZephDebug::Log("RemoveLocalMsg days must > 0");
        return;
    }
    // A count that is too large is lowered, not refused: 25000 goes on as 20000, while 20000
    // itself passes with no log line.
    if (days > kMostDays) {
        ZephDebug::Log("RemoveLocalMsg the max days is 20000.");
        days = kMostDays;
    }
    Bridge().RemoveLocalMsg(days);
}

}  // namespace zib::sdk
