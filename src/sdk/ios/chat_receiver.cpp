#include "sdk/ios/chat_receiver.h"

#include "platform/base/error.h"
#include "platform/base/strings.h"
#include "platform/reflect/class.h"
#include "sdk/common/log_mask.h"
#include "sdk/common/zeph_debug.h"

namespace zib::sdk::ios {
namespace {

using namespace kiln;
using Command = ZEPHChatSDKiOSAPI::ChatCommand;

constexpr int32_t kLogoutByServer = static_cast<int32_t>(ChatDisconnectedCode::LogoutByServer);
constexpr int32_t kLogoutNormal = static_cast<int32_t>(ChatDisconnectedCode::LogoutNormal);
constexpr int32_t kNotLogin = static_cast<int32_t>(ErrorCode::ErrorNotLogin);
constexpr int32_t kParamIllegal = static_cast<int32_t>(ErrorCode::ErrorParamIllegal);

std::string OrEmpty(const Text& text) {
    return text.value_or("");
}

/// A time that the native side sends as decimal text; missing or empty is 0.
int64_t TimeOf(const Text& text) {
    if (!text || text->empty()) return 0;
    const std::optional<int64_t> time = ParseNumber<int64_t>(*text);
    if (!time) throw FormatError("the time \"{0}\" is no decimal integer", *text);
    return *time;
}

StatusDictionary Failure(int32_t code, const char* msg) {
    const StatusDictionary result = NewStatus(false, code, msg);
    result.Set("data", Table::NewList());
    return result;
}

bool IsEmpty(const Text& content) {
    return !content || content->empty();
}

}  // namespace

int64_t ChatMessageElement::Time() const {
    return TimeOf(messageTime);
}

StatusDictionary ChatMessageElement::ToDic() const {
    return Table::NewMap({{"msgID", ToValue(messageID)},
                          {"dialogueID", ToValue(dialogueId)},
                          {"msgType", messageType},
                          {"msgFrom", ToValue(messageFrom)},
                          {"msgTo", ToValue(messageTo)},
                          {"msgContent", ToValue(contents)},
                          {"msgTime", Time()},
                          {"messageExtra", OrEmpty(messageExtra)}});
}

StatusDictionary ChatDialogueElement::ToDic() const {
    return Table::NewMap({{"userID", ToValue(userId)},
                          {"dialogueID", ToValue(dialogueId)},
                          {"sendTo", ToValue(messageTo)},
                          {"msgType", messageType},
                          {"lastMsgID", ToValue(lastMessageId)},
                          {"lastMsgFrom", ToValue(lastMessageFrom)},
                          {"lastMsgPreview", ToValue(lastMessagePreview)},
                          {"lastMsgTime", TimeOf(lastMessageTime)},
                          {"unreadNum", unpushMessageNum},
                          {"actionType", ToValue(actionType)},
                          {"messageExtra", OrEmpty(messageExtra)}});
}

void ZEPHChatSDKiOSAPI::QueryDialogueList(StatusAction action) {
    if (!_isConnected) {
        if (action) action(Failure(kNotLogin, "unlogin"));
        return;
    }
    _dialogueListAction = std::move(action);
}

void ZEPHChatSDKiOSAPI::QueryHistoryMessage(const Text& dialogueId, const Text&, bool, int32_t, StatusAction action) {
    if (!_isConnected) {
        if (action) action(Failure(kNotLogin, "unlogin"));
        return;
    }
    if (IsEmpty(dialogueId)) {
        if (action) action(Failure(kParamIllegal, "dialogueId is null"));
        return;
    }
    _historyMessageAction = std::move(action);
}

void ZEPHChatSDKiOSAPI::SendMessage(ChatMessageType, const Text&, const Text&, StatusAction action) {
    _sendMessageActionArray.push_back(std::move(action));
}

void ZEPHChatSDKiOSAPI::SendMessage(ChatMessageType, const Text&, const Text&, const Text&, StatusAction action) {
    _sendMessageActionArray.push_back(std::move(action));
}

void ZEPHChatSDKiOSAPI::SendMessage(ChatMessageType, const ChatMessage&, StatusAction action) {
    _sendMessageActionArray.push_back(std::move(action));
}

template <class Build>
void ZEPHChatSDKiOSAPI::AnswerSend(const Build& build) {
    // Taken before the content is read, so that an answer that fails to parse still answers its own request.
    if (!_sendMessageActionArray.empty()) {
        _sendMessageAction = std::move(_sendMessageActionArray.front());
        _sendMessageActionArray.pop_front();
    }
    const StatusAction action = std::exchange(_sendMessageAction, {});
    const StatusDictionary result = build();
    if (action) action(result);
}

void ZEPHChatSDKiOSAPI::OnReceivedChatMessage(const std::string& jsonStr) {
    const ReceivedCommand command = ParseCommand(jsonStr, "ChatCommand");
    const auto log = [&](std::string_view prefix, const Text& shown) {
        ZephDebug::Log(std::string(prefix) + OrEmpty(shown));
    };
    switch (static_cast<Command>(command.code)) {
        case Command::CommandChatConnected: {
            log("ProcessChatConnected :", command.content);
            const auto login = ParseContent<ChatLoginResult>(command.content);
            if (_connectedAction) {
                _connectedAction(Table::NewMap({{"success", login.success},
                                                {"msg", ToValue(login.msg)},
                                                {"code", kSuccessCode},
                                                {"worldRoomId", ToValue(login.worldRoomId)}}));
            }
            break;
        }
        case Command::CommandChatConnectedFail: {
            log("ProcessChatConnectedFail :", command.content);
            const auto login = ParseContent<ChatLoginResult>(command.content);
            if (_connectedFailAction) _connectedFailAction(NewStatus(login.success, login.code, login.msg));
            break;
        }
        case Command::CommandChatDisconnected: {
            log("ProcessChatDisConnected :", command.content);
            const auto logout = ParseContent<ChatLogoutResult>(command.content);
            const int32_t code = logout.code == kLogoutByServer ? kLogoutByServer : kLogoutNormal;
            if (_disconnectedAction) _disconnectedAction(NewStatus(logout.success, code, logout.msg));
            break;
        }
        case Command::CommandChatWillSend: log("ProcessMessageWillSend :", command.content); break;
        case Command::CommandChatDidSend:
            log("ProcessMessageDidSend:", command.content);
            AnswerSend([&] {
                const auto message = ParseContent<ChatMessageElement>(command.content);
                return Table::NewMap({{"msgID", ToValue(message.messageID)},
                                      {"dialogueID", ToValue(message.dialogueId)},
                                      {"msgType", message.messageType},
                                      {"msgFrom", ToValue(message.messageFrom)},
                                      {"msgTo", ToValue(message.messageTo)},
                                      {"msgContent", ToValue(message.contents)},
                                      {"msgTime", message.Time()},
                                      {"success", true},
                                      {"msg", "send success"},
                                      {"code", kSuccessCode},
                                      {"messageExtra", OrEmpty(message.messageExtra)},
                                      {"seqId", OrEmpty(message.seqId)}});
            });
            break;
        case Command::CommandChatFailSend:
            log("ProcessMessageDidSendFail :", command.content);
            AnswerSend([&] {
                const auto message = ParseContent<ChatMessageElement>(command.content);
                const bool hasMessage = message.errorMsg && !message.errorMsg->empty();
                return Table::NewMap({{"success", false},
                                      {"msgID", ""},
                                      {"dialogueID", ToValue(message.dialogueId)},
                                      {"msgType", message.messageType},
                                      {"msgFrom", ToValue(message.messageFrom)},
                                      {"msgTo", ToValue(message.messageTo)},
                                      {"msgContent", ToValue(message.contents)},
                                      {"msgTime", message.Time()},
                                      {"msg", hasMessage ? *message.errorMsg : "send faild"},
                                      {"code", message.errorCode},
                                      {"seqId", OrEmpty(message.seqId)},
                                      {"messageExtra", OrEmpty(message.messageExtra)}});
            });
            break;
        case Command::CommandChatDidReceive: {
            log("ProcessMessageDidReceive :", command.content);
            const StatusDictionary message = ParseContent<ChatMessageElement>(command.content).ToDic();
            if (_receiveMessageAction) _receiveMessageAction(message);
            break;
        }
        case Command::CommandChatUserActivity: {
            log("ProcessChatUserActivityDidChange :", command.content);
            if (IsEmpty(command.content)) break;
            StatusList changed;
            for (const ChatDialogueElement& dialogue : ParseContent<ChatDialogueList>(command.content).dialogueList) {
                changed.push_back(dialogue.ToDic());
            }
            if (_dialoguesChangeAction) _dialoguesChangeAction(changed);
            break;
        }
        case Command::CommandChatHistorymessage: {
            log("ProcessChatHistorymessage :", command.content);
            const Table data = Table::NewList();
            if (!IsEmpty(command.content)) {
                for (const ChatMessageElement& message : ParseContent<ChatMessageList>(command.content).messageList) {
                    data.Append(message.ToDic());
                }
            }
            const StatusDictionary result = NewStatus(true, kSuccessCode, "query success");
            result.Set("data", data);
            CallOnce(_historyMessageAction, result);
            break;
        }
        case Command::CommandChatJoinWorldroom: CallOnce(_joinWorldAction, OrEmpty(command.content)); break;
        case Command::CommandChatWorldList: CallOnce(_getWorldListAction, OrEmpty(command.content)); break;
        case Command::CommandChatChangeWorldroom: CallOnce(_changeWorldRoomAction, OrEmpty(command.content)); break;
        case Command::CommandChatGetToken:
            // The token stays out of the log.
            log("ProcessChatGetToken :", MaskSecrets(command.content));
            if (_tokenAction) _tokenAction(ParseContent<TokenResult>(command.content));
            break;
    }
}

void ChatLoginResult::Describe(Class<ChatLoginResult>& type) {
    type.Summary("What the chat SDK answers to a login, on iOS.")
        .StoredField("success", &ChatLoginResult::success)
        .StoredField("code", &ChatLoginResult::code)
        .StoredField("msg", &ChatLoginResult::msg)
        .StoredField("worldRoomId", &ChatLoginResult::worldRoomId);
}
KILN_CLASS(ChatLoginResult);

void ChatLogoutResult::Describe(Class<ChatLogoutResult>& type) {
    type.Summary("What the chat SDK answers to a logout, on iOS.")
        .StoredField("success", &ChatLogoutResult::success)
        .StoredField("code", &ChatLogoutResult::code)
        .StoredField("msg", &ChatLogoutResult::msg);
}
KILN_CLASS(ChatLogoutResult);

void ChatMessageElement::Describe(Class<ChatMessageElement>& type) {
    using E = ChatMessageElement;
    type.Summary("One message of the chat, on iOS.")
        .StoredField("dialogueId", &E::dialogueId)
        .StoredField("messageID", &E::messageID)
        .StoredField("messageFrom", &E::messageFrom)
        .StoredField("messageTo", &E::messageTo)
        .StoredField("contents", &E::contents)
        .StoredField("messageTime", &E::messageTime)
        .Doc("Decimal text.")
        .StoredField("messageType", &E::messageType)
        .StoredField("msgSendStatus", &E::msgSendStatus)
        .StoredField("isRead", &E::isRead)
        .StoredField("errorCode", &E::errorCode)
        .StoredField("errorMsg", &E::errorMsg)
        .StoredField("seqId", &E::seqId)
        .StoredField("messageExtra", &E::messageExtra);
}
KILN_CLASS(ChatMessageElement);

void ChatMessageList::Describe(Class<ChatMessageList>& type) {
    type.Summary("A page of chat messages, on iOS.").StoredField("messageList", &ChatMessageList::messageList);
}
KILN_CLASS(ChatMessageList);

void ChatDialogueElement::Describe(Class<ChatDialogueElement>& type) {
    using E = ChatDialogueElement;
    type.Summary("One conversation of the chat and its last message, on iOS.")
        .StoredField("userId", &E::userId)
        .StoredField("id_p", &E::id_p)
        .StoredField("lastMessageId", &E::lastMessageId)
        .StoredField("unpushMessageNum", &E::unpushMessageNum)
        .StoredField("needSync", &E::needSync)
        .StoredField("dialogueId", &E::dialogueId)
        .StoredField("lastMessagePreview", &E::lastMessagePreview)
        .StoredField("lastMessageTime", &E::lastMessageTime)
        .StoredField("messageType", &E::messageType)
        .StoredField("lastMessageFrom", &E::lastMessageFrom)
        .StoredField("messageTo", &E::messageTo)
        .StoredField("actionType", &E::actionType)
        .StoredField("messageExtra", &E::messageExtra);
}
KILN_CLASS(ChatDialogueElement);

void ChatDialogueList::Describe(Class<ChatDialogueList>& type) {
    type.Summary("The player's chat conversations, on iOS.")
        .StoredField("dialogueList", &ChatDialogueList::dialogueList);
}
KILN_CLASS(ChatDialogueList);

void ZEPHChatSDKiOSAPI::Describe(Class<ZEPHChatSDKiOSAPI>& type) {
    type.Summary("The iOS chat SDK's calls, and the object that receives its answers.")
        .Method("OnReceivedChatMessage", &ZEPHChatSDKiOSAPI::OnReceivedChatMessage)
        .Doc(
            "Throws `kiln::FormatError` for a message or a content that does not parse; a send answer has used up its "
            "request even then.",
            {"jsonStr"});
}
KILN_CLASS(ZEPHChatSDKiOSAPI, kiln::Behaviour);

}  // namespace zib::sdk::ios
