#pragma once

#include <cstdint>
#include <memory>

#include "platform/java/java_object.h"
#include "sdk/chat/chat_records.h"

namespace zib::sdk {

/// The Android side of chat: each operation is one call of the SDK's chat manager, and outcomes come through
/// proxies on the chat service's threads, where the actions run. One instance, made on first use by any thread.
class ZephChatAndroidSDK {
public:
    static ZephChatAndroidSDK& GetInstance();

    ZephChatAndroidSDK(const ZephChatAndroidSDK&) = delete;

    // The standing listeners; each may be set, replaced or cleared at any time, from any thread.
    void SetConnectedListener(StatusAction action);
    void SetConnectFailedListener(StatusAction action);
    void SetDisconnectedListener(StatusAction action);
    /// The changed dialogues, each with its "actionType".
    void SetContactListChangedListener(StatusListAction action);
    void SetMsgReceiveListener(StatusAction action);

    void LoginChat();
    void LoginChat(int32_t worldAllot);
    void LogoutChat();
    /// A failure reports what was sent together with what the service returned.
    void SendMsg(ChatMessageType type, const Text& content, const Text& sendTo, StatusAction action);
    void SendMsg(ChatMessageType type, const Text& content, const Text& sendTo, const Text& seqId, StatusAction action);
    void SendMsg(ChatMessageType type, const ChatMessage& chatMessage, StatusAction action);
    void GetContactList(StatusAction action);
    void MarkContactHaveRead(const Text& dialogueId);
    void QueryMsgHistory(const Text& dialogueId, const Text& lastMessageId, bool includeLastMessage, int32_t limit,
                         StatusAction action);
    /// Whichever room the service chooses. The action has a JSON text.
    void JoinWorldRoom(JsonAction action);
    void ChangeWorldRoom(const Text& newWorldRoomId, JsonAction action);
    void QueryWorldRoomList(int32_t page, int32_t limit, JsonAction action);
    void RemoveLocalMsg(int32_t days);

    /// The listeners' slots.
    struct Listeners {
        SharedSlot<void(const StatusDictionary&)> ConnectedListener;
        SharedSlot<void(const StatusDictionary&)> ConnectFailedListener;
        SharedSlot<void(const StatusDictionary&)> DisconnectListener;
        SharedSlot<void(const StatusList&)> ContactChangedListener;
        SharedSlot<void(const StatusDictionary&)> MsgReceiveListener;
    };

private:
    ZephChatAndroidSDK();

    void Send(const SendMsgParam& param, StatusAction action);

    kiln::JavaObject m_Manager;
    std::shared_ptr<Listeners> m_Listeners;
};

}  // namespace zib::sdk
