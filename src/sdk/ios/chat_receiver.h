#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "sdk/chat/chat_records.h"
#include "sdk/ios/ios_receiver.h"

// The iOS side of chat: the native chat SDK's answers and notices become the dictionaries and lists that chat's
// takers get on Android, with the same keys.

namespace zib::sdk::ios {

struct ChatLoginResult {
    static void Describe(kiln::Class<ChatLoginResult>& type);

    bool success = false;
    int32_t code = 0;
    std::optional<std::string> msg;
    std::optional<std::string> worldRoomId;
};

struct ChatLogoutResult {
    static void Describe(kiln::Class<ChatLogoutResult>& type);

    bool success = false;
    int32_t code = 0;
    std::optional<std::string> msg;
};

struct ChatMessageElement {
    static void Describe(kiln::Class<ChatMessageElement>& type);

    /// "msgID", "dialogueID", "msgType", "msgFrom", "msgTo", "msgContent", "msgTime", "messageExtra". Throws
    /// `kiln::FormatError` for a time that is no decimal integer; a missing or empty one is 0.
    StatusDictionary ToDic() const;
    int64_t Time() const;

    std::optional<std::string> dialogueId;
    std::optional<std::string> messageID;
    std::optional<std::string> messageFrom;
    std::optional<std::string> messageTo;
    std::optional<std::string> contents;
    /// Decimal text.
    std::optional<std::string> messageTime;
    int32_t messageType = 0;
    int32_t msgSendStatus = 0;
    bool isRead = false;
    int32_t errorCode = 0;
    std::optional<std::string> errorMsg;
    std::optional<std::string> seqId;
    std::optional<std::string> messageExtra;
};

struct ChatMessageList {
    static void Describe(kiln::Class<ChatMessageList>& type);

    std::vector<ChatMessageElement> messageList;
};

struct ChatDialogueElement {
    static void Describe(kiln::Class<ChatDialogueElement>& type);

    /// "userID", "dialogueID", "sendTo", "msgType", "lastMsgID", "lastMsgFrom", "lastMsgPreview", "lastMsgTime",
    /// "unreadNum", "actionType", "messageExtra".
    StatusDictionary ToDic() const;

    std::optional<std::string> userId;
    std::optional<std::string> id_p;
    std::optional<std::string> lastMessageId;
    int32_t unpushMessageNum = 0;
    bool needSync = false;
    std::optional<std::string> dialogueId;
    std::optional<std::string> lastMessagePreview;
    /// Decimal text.
    std::optional<std::string> lastMessageTime;
    int32_t messageType = 0;
    std::optional<std::string> lastMessageFrom;
    std::optional<std::string> messageTo;
    std::optional<std::string> actionType;
    std::optional<std::string> messageExtra;
};

struct ChatDialogueList {
    static void Describe(kiln::Class<ChatDialogueList>& type);

    std::vector<ChatDialogueElement> dialogueList;
};

class ZEPHChatSDKiOSAPI final : public IosReceiver<ZEPHChatSDKiOSAPI> {
public:
    enum class ChatCommand : int32_t {
        CommandChatConnected = 0,
        CommandChatConnectedFail = 1,
        CommandChatDisconnected = 2,
        CommandChatWillSend = 3,
        CommandChatDidSend = 4,
        CommandChatFailSend = 5,
        CommandChatDidReceive = 6,
        CommandChatUserActivity = 7,
        CommandChatHistorymessage = 8,
        CommandChatJoinWorldroom = 9,
        CommandChatWorldList = 10,
        CommandChatChangeWorldroom = 11,
        CommandChatGetToken = 12,
    };

    static void Describe(kiln::Class<ZEPHChatSDKiOSAPI>& type);

    /// Throws `kiln::FormatError` for a message or a content that does not parse; a send answer has used up its
    /// request even then.
    void OnReceivedChatMessage(const std::string& jsonStr);

    void EnableLog(bool /*flag*/) {}
    void Login(int32_t /*worldAllot*/) { _isConnected = true; }
    void Login() { _isConnected = true; }
    void Logout() {}
    /// Before a login, answers at once that nobody is logged in.
    void QueryDialogueList(StatusAction action);
    void MarkDidReadDialogue(const Text& /*dialogueId*/) {}
    /// Before a login, or without a dialogue, answers at once with the failure.
    void QueryHistoryMessage(const Text& dialogueId, const Text& lastMessageId, bool includeLastMessage, int32_t limit,
                             StatusAction action);
    /// Send answers come in the order of the sends.
    void SendMessage(ChatMessageType type, const Text& content, const Text& sendTo, StatusAction action);
    void SendMessage(ChatMessageType type, const Text& content, const Text& sendTo, const Text& seqId,
                     StatusAction action);
    void SendMessage(ChatMessageType type, const ChatMessage& message, StatusAction action);
    void JoinWoldChatRoom(JsonAction action) { _joinWorldAction = std::move(action); }
    void GetWorldList(int32_t /*page*/, int32_t /*limit*/, JsonAction action) {
        _getWorldListAction = std::move(action);
    }
    void ChangeWorldRoom(const Text& /*newWorldRoomId*/, JsonAction action) {
        _changeWorldRoomAction = std::move(action);
    }
    void SetMessageReceiveListener(StatusAction action) { _receiveMessageAction = std::move(action); }
    void SetChatConnectedListener(StatusAction action) { _connectedAction = std::move(action); }
    void SetChatConnectFailedListener(StatusAction action) { _connectedFailAction = std::move(action); }
    void SetChatDisconnectedListener(StatusAction action) { _disconnectedAction = std::move(action); }
    void SetDialoguesChangeListener(StatusListAction action) { _dialoguesChangeAction = std::move(action); }
    void RemoveLocalMsg(int32_t /*days*/) {}
    void GetSocialChannelToken(int32_t /*platform*/, const ChannelParams& /*param*/, TokenAction action) {
        _tokenAction = std::move(action);
    }

private:
    /// The send answer's dictionary goes to the oldest waiting send, which is taken out first.
    template <class Build>
    void AnswerSend(const Build& build);

    /// Set by a login; nothing clears it.
    bool _isConnected = false;
    StatusAction _connectedAction;
    StatusAction _connectedFailAction;
    StatusAction _disconnectedAction;
    StatusListAction _dialoguesChangeAction;
    StatusAction _receiveMessageAction;
    /// No message answers it.
    StatusAction _dialogueListAction;
    StatusAction _historyMessageAction;
    StatusAction _sendMessageAction;
    JsonAction _joinWorldAction;
    JsonAction _getWorldListAction;
    JsonAction _changeWorldRoomAction;
    TokenAction _tokenAction;
    std::deque<StatusAction> _sendMessageActionArray;
};

}  // namespace zib::sdk::ios
