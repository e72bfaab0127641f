#pragma once

#include <cstdint>

#include "sdk/chat/chat_records.h"

namespace zib::sdk {

/// Chat: the chat login, dialogues, message history, world rooms and the local message store, for features that
/// want them. The platform-neutral face; on Android each operation goes to the chat bridge, and outcomes run their
/// actions on the chat service's threads (`OnMainThread` brings them to the main thread).
class ZEPHChatAPI {
public:
    /// Made on first use, which also makes the main-thread dispatcher. Main thread.
    static ZEPHChatAPI& Instance();

    ZEPHChatAPI(const ZEPHChatAPI&) = delete;

    void EnableLog(bool /*flag*/) {}
    void Login();
    void Login(int32_t worldAllot);
    void Logout();
    void QueryDialogueList(StatusAction action);
    void MarkDidReadDialogue(const Text& dialogueId);
    void QueryHistoryMessage(const Text& dialogueId, const Text& lastMessageId, bool includeLastMessage, int32_t limit,
                             StatusAction action);
    void SendMessage(ChatMessageType type, const Text& content, const Text& sendTo, StatusAction action);
    void SendMessage(ChatMessageType type, const Text& content, const Text& sendTo, const Text& seqId,
                     StatusAction action);
    void SendMessage(ChatMessageType type, const ChatMessage& message, StatusAction action);
    void SetMessageReceiveListener(StatusAction action);
    void SetDialoguesChangeListener(StatusListAction action);
    void SetChatConnectedListener(StatusAction action);
    void SetChatConnectFailedListener(StatusAction action);
    void SetChatDisconnectedListener(StatusAction action);
    void JoinWorldChatRoom(JsonAction action);
    void GetWorldList(int32_t page, int32_t limit, JsonAction action);
    void ChangeWorldRoom(const Text& newWorldRoomId, JsonAction action);
    /// The days of messages to remove: none below 1, at most 20000.
    void RemoveLocalMsg(int32_t days);

private:
    ZEPHChatAPI() = default;
};

}  // namespace zib::sdk
