/*
 * Turns the JSON messages that the native chat sends into tables and passes them to stored
 * callbacks. `OnReceivedChatMessage` splits a message into command code and content, picks a case
 * by the code, parses the content to that case's type and calls the matching callback. Sends wait
 * in a queue and are answered by position, so each send adds one entry and each sent or failed
 * answer takes the front one. History and world room answers go through `CallOnce`, whereas the
 * connection, receive, dialogue change and token callbacks stay stored for the next message of
 * their kind.
 */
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

// The enum values as plain integers, because the parsed results and `Failure` carry their codes as
// `int32_t`.
constexpr int32_t kLogoutByServer = static_cast<int32_t>(ChatDisconnectedCode::LogoutByServer);
constexpr int32_t kLogoutNormal = static_cast<int32_t>(ChatDisconnectedCode::LogoutNormal);
constexpr int32_t kNotLogin = static_cast<int32_t>(ErrorCode::ErrorNotLogin);
constexpr int32_t kParamIllegal = static_cast<int32_t>(ErrorCode::ErrorParamIllegal);

// Used where the receiver of a table or callback gets "" for an absent text; fields passed through
// `ToValue` instead are not replaced by "" here.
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

// Carries an empty "data" list, so that a caller can read "data" from a refused query just as from
// an answered history query.
StatusDictionary Failure(int32_t code, const char* msg) {
    const StatusDictionary result = NewStatus(false, code, msg);
    result.Set("data", Table::NewList());
    return result;
}

bool IsEmpty(const Text& content) {
    return !content || content->empty();
}

}  // namespace

// Parses the text anew on each call and throws `FormatError` when it is no number, so `ToDic` and
// both send answers can throw on a bad time as well.
int64_t ChatMessageElement::Time() const {
    return TimeOf(messageTime);
}

// Renames the native fields to the keys that the callbacks read. The error fields, `seqId`,
// `msgSendStatus` and `isRead` are left out; the send answers build their own tables because they
// need some of these.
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

// The keys differ from the field names: `unpushMessageNum` becomes "unreadNum" and `messageTo`
// becomes "sendTo". `id_p` and `needSync` are not passed on. A last message time that is missing
// or empty gives 0, and one that is no number throws.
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
    // The refusal is delivered inside this call, before it returns, and leaves a callback stored
    // by an earlier query untouched.
    if (!_isConnected) {
        if (action) action(Failure(kNotLogin, "unlogin"));
        return;
    }
    _dialogueListAction = std::move(action);
}

// The dialogue id is only checked here and the three unnamed parameters are not read; what the
// call keeps is the callback, for the history command to answer.
void ZEPHChatSDKiOSAPI::QueryHistoryMessage(const Text& dialogueId, const Text&, bool, int32_t, StatusAction action) {
    if (!_isConnected) {
        if (action) action(Failure(kNotLogin, "unlogin"));
        return;
    }
    // Tested after the connection, so a call with a null id while not connected is answered
    // "unlogin" and not "dialogueId is null".
    if (IsEmpty(dialogueId)) {
        if (action) action(Failure(kParamIllegal, "dialogueId is null"));
        return;
    }
    // There is one slot and no queue: a second query made before the answer arrives replaces the
    // first one's callback.
    _historyMessageAction = std::move(action);
}

// An empty `action` is queued too. Answers are matched by position, so leaving it out would shift
// every later answer to the wrong request: with sends A (no callback) and B, the answer to A would
// reach B's callback.
void ZEPHChatSDKiOSAPI::SendMessage(ChatMessageType, const Text&, const Text&, StatusAction action) {
    _sendMessageActionArray.push_back(std::move(action));
}

// Shares the queue with the other overloads, so the order of calls across all three decides which
// answer belongs to which callback.
void ZEPHChatSDKiOSAPI::SendMessage(ChatMessageType, const Text&, const Text&, const Text&, StatusAction action) {
    _sendMessageActionArray.push_back(std::move(action));
}

void ZEPHChatSDKiOSAPI::SendMessage(ChatMessageType, const ChatMessage&, StatusAction action) {
    _sendMessageActionArray.push_back(std::move(action));
}

// `build` makes the answer's table and is passed as a callable so that parsing happens inside this
// method, after the queue entry is gone. Passing a finished table would let a parse error escape
// before the entry is taken, and the next answer would then go to the wrong request.
template <class Build>
void ZEPHChatSDKiOSAPI::AnswerSend(const Build& build) {
    // Taken before the content is read, so that an answer that fails to parse still answers its own request.
    if (!_sendMessageActionArray.empty()) {
        _sendMessageAction = std::move(_sendMessageActionArray.front());
        _sendMessageActionArray.pop_front();
    }
    // Empties the member before anything below can throw or call out. A failed parse therefore
    // leaves no callback behind for the next answer, and a callback that sends again finds the
    // state already settled.
    const StatusAction action = std::exchange(_sendMessageAction, {});
    // Runs even when the request had no callback, so content that does not parse throws either
    // way.
    const StatusDictionary result = build();
    if (action) action(result);
}

// Most cases log the raw content before parsing it, so the log still shows what arrived when the
// parse throws.
void ZEPHChatSDKiOSAPI::OnReceivedChatMessage(const std::string& jsonStr) {
    const ReceivedCommand command = ParseCommand(jsonStr, "ChatCommand");
    const auto log = [&](std::string_view prefix, const Text& shown) {
        ZephDebug::Log(std::string(prefix) + OrEmpty(shown));
    };
    // There is no default case: a code without a case below is parsed as a command and then
    // dropped without a callback or an error.
    switch (static_cast<Command>(command.code)) {
        case Command::CommandChatConnected: {
            log("ProcessChatConnected :", command.content);
            // Parsed before the callback is tested, so bad content throws even when nobody
            // listens.
            const auto login = ParseContent<ChatLoginResult>(command.content);
            if (_connectedAction) {
                // The answer's code is `kSuccessCode` whatever the native `code` says, while
                // `success` is passed on as received. The table is built by hand because it also
                // carries the world room.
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
            // Here the native code is passed on unchanged, so that the listener can tell why the
            // login failed.
            if (_connectedFailAction) _connectedFailAction(NewStatus(login.success, login.code, login.msg));
            break;
        }
        case Command::CommandChatDisconnected: {
            log("ProcessChatDisConnected :", command.content);
            const auto logout = ParseContent<ChatLogoutResult>(command.content);
            // Narrows the native code to two values: `LogoutByServer` stays as it is, and any
            // other code, known or not, is reported as `LogoutNormal`. Listeners need to tell only
            // these two apart.
            const int32_t code = logout.code == kLogoutByServer ? kLogoutByServer : kLogoutNormal;
            if (_disconnectedAction) _disconnectedAction(NewStatus(logout.success, code, logout.msg));
            break;
        }
        // Only logged. The request's queue entry must stay, because the sent or failed answer that
        // follows takes it.
        case Command::CommandChatWillSend: log("ProcessMessageWillSend :", command.content); break;
        case Command::CommandChatDidSend:
            log("ProcessMessageDidSend:", command.content);
            // The callback is chosen by queue position, not by `seqId`, which is merely handed on.
            // The table holds the fields of `ToDic` plus the outcome and the sequence id.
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
            // Takes one queue entry just as a successful answer does, which keeps later answers
            // aligned. "msgID" is always empty here, even if the content has an id.
            AnswerSend([&] {
                const auto message = ParseContent<ChatMessageElement>(command.content);
                // A null and an empty error text both fall back to the fixed text, so "msg" is
                // never empty on a failure.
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
            // The table is built before the callback is tested, so a bad time throws whether or
            // not a listener is set.
            const StatusDictionary message = ParseContent<ChatMessageElement>(command.content).ToDic();
            if (_receiveMessageAction) _receiveMessageAction(message);
            break;
        }
        case Command::CommandChatUserActivity: {
            log("ProcessChatUserActivityDidChange :", command.content);
            // Empty content ends here without a call, whereas content that parses to an empty list
            // still reaches the callback, with no entries.
            if (IsEmpty(command.content)) break;
            // Collected in full before the callback runs: if one dialogue has a bad time, the
            // exception leaves the listener uncalled instead of giving it part of the list.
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
            // Empty content counts as a page without messages. Unlike the dialogue change above,
            // it must still be answered, since a query is waiting: the result is a success with an
            // empty "data" list.
            if (!IsEmpty(command.content)) {
                for (const ChatMessageElement& message : ParseContent<ChatMessageList>(command.content).messageList) {
                    data.Append(message.ToDic());
                }
            }
            // Reached only once all messages have parsed; an exception above leaves
            // `_historyMessageAction` stored and uncalled.
            const StatusDictionary result = NewStatus(true, kSuccessCode, "query success");
            result.Set("data", data);
            CallOnce(_historyMessageAction, result);
            break;
        }
        // The three world room answers pass their content on as plain text, unparsed and unlogged,
        // with "" for an absent one.
        case Command::CommandChatJoinWorldroom: CallOnce(_joinWorldAction, OrEmpty(command.content)); break;
        case Command::CommandChatWorldList: CallOnce(_getWorldListAction, OrEmpty(command.content)); break;
        case Command::CommandChatChangeWorldroom: CallOnce(_changeWorldRoomAction, OrEmpty(command.content)); break;
        case Command::CommandChatGetToken:
            // The token stays out of the log.
            log("ProcessChatGetToken :", MaskSecrets(command.content));
            // Parsed only when a listener is set, so without one even malformed token content
            // passes silently, unlike in the login and logout cases.
            if (_tokenAction) _tokenAction(ParseContent<TokenResult>(command.content));
            break;
    }
}

// A successful login hands on `worldRoomId` but not `code`; a failed one hands on `code` but not
// `worldRoomId`.
void ChatLoginResult::Describe(Class<ChatLoginResult>& type) {
    type.Summary("What the chat SDK answers to a login, on iOS.")
        .StoredField("success", &ChatLoginResult::success)
        .Doc("True when the chat did what was asked.")
        .StoredField("code", &ChatLoginResult::code)
        .Doc("The chat's code: 20000 on success, else a code of the chat's errors.")
        .StoredField("msg", &ChatLoginResult::msg)
        .Doc("The chat's message, empty or nil on success.")
        .StoredField("worldRoomId", &ChatLoginResult::worldRoomId)
        .Doc("The world room that the login put the player in.");
}
KILN_CLASS(ChatLoginResult);

// `code` does not reach the listener as it stands: the disconnect case first reduces it to one of
// two values.
void ChatLogoutResult::Describe(Class<ChatLogoutResult>& type) {
    type.Summary("What the chat SDK answers to a logout, on iOS.")
        .StoredField("success", &ChatLogoutResult::success)
        .Doc("True when the chat did what was asked.")
        .StoredField("code", &ChatLogoutResult::code)
        .Doc("The chat's code: 20000 on success, else a code of the chat's errors.")
        .StoredField("msg", &ChatLogoutResult::msg)
        .Doc("The chat's message, empty or nil on success.");
}
KILN_CLASS(ChatLogoutResult);

// `messageTime` is kept as text and becomes a number only in `Time`, so a bad time does not show
// until a table is built. `errorCode` and `errorMsg` are used by the failed send answer alone,
// `seqId` by both send answers.
void ChatMessageElement::Describe(Class<ChatMessageElement>& type) {
    using E = ChatMessageElement;
    type.Summary("One message of the chat, on iOS.")
        .StoredField("dialogueId", &E::dialogueId)
        .Doc("The dialogue that the message belongs to.")
        .StoredField("messageID", &E::messageID)
        .Doc("The message's id.")
        .StoredField("messageFrom", &E::messageFrom)
        .Doc("The id of the sender.")
        .StoredField("messageTo", &E::messageTo)
        .Doc("The id of the player or room that the message went to.")
        .StoredField("contents", &E::contents)
        .Doc("The message's text.")
        .StoredField("messageTime", &E::messageTime)
        .Doc("When the message was sent, as the chat's time stamp in decimal text.")
        .StoredField("messageType", &E::messageType)
        .Doc("What kind of message it is, a `ChatMessageType`.")
        .StoredField("msgSendStatus", &E::msgSendStatus)
        .Doc("Where the sending stands, as the chat numbers it.")
        .StoredField("isRead", &E::isRead)
        .Doc("Whether the player has read the message.")
        .StoredField("errorCode", &E::errorCode)
        .Doc("Why the sending failed, a `ChatSendFailedCode`; 0 when it did not.")
        .StoredField("errorMsg", &E::errorMsg)
        .Doc("What went wrong with the sending; empty when nothing did.")
        .StoredField("seqId", &E::seqId)
        .Doc("The sequence id that the sender gave, which matches the answer to the send.")
        .StoredField("messageExtra", &E::messageExtra)
        .Doc("The game's own text sent with the message.");
}
KILN_CLASS(ChatMessageElement);

// The history answer copies the messages into "data" in the order they have here, without sorting.
void ChatMessageList::Describe(Class<ChatMessageList>& type) {
    type.Summary("A page of chat messages, on iOS.")
        .StoredField("messageList", &ChatMessageList::messageList)
        .Doc("The messages, oldest first.");
}
KILN_CLASS(ChatMessageList);

// `lastMessageTime` is text, converted in `ToDic`; `actionType` stays text all the way to the
// listener.
void ChatDialogueElement::Describe(Class<ChatDialogueElement>& type) {
    using E = ChatDialogueElement;
    type.Summary("One conversation of the chat and its last message, on iOS.")
        .StoredField("userId", &E::userId)
        .Doc("The player whose dialogue it is.")
        .StoredField("id_p", &E::id_p)
        .Doc("The dialogue's record id in the native chat's store.")
        .StoredField("lastMessageId", &E::lastMessageId)
        .Doc("The id of the dialogue's last message.")
        .StoredField("unpushMessageNum", &E::unpushMessageNum)
        .Doc("How many of the dialogue's messages are unread.")
        .StoredField("needSync", &E::needSync)
        .Doc("Whether the dialogue has messages not yet fetched from the server.")
        .StoredField("dialogueId", &E::dialogueId)
        .Doc("The dialogue's id.")
        .StoredField("lastMessagePreview", &E::lastMessagePreview)
        .Doc("The start of the last message's text.")
        .StoredField("lastMessageTime", &E::lastMessageTime)
        .Doc("When the last message was sent, as the chat's time stamp in decimal text.")
        .StoredField("messageType", &E::messageType)
        .Doc("What kind of dialogue it is, a `ChatMessageType`.")
        .StoredField("lastMessageFrom", &E::lastMessageFrom)
        .Doc("The id of the last message's sender.")
        .StoredField("messageTo", &E::messageTo)
        .Doc("The id of the player or room that the dialogue is with.")
        .StoredField("actionType", &E::actionType)
        .Doc("What changed in the dialogue: a `DialogueActionType` number, as text.")
        .StoredField("messageExtra", &E::messageExtra)
        .Doc("The game's own text sent with the message.");
}
KILN_CLASS(ChatDialogueElement);

// Content of the user activity command; each entry becomes one table in the list given to
// `_dialoguesChangeAction`.
void ChatDialogueList::Describe(Class<ChatDialogueList>& type) {
    type.Summary("The player's chat conversations, on iOS.")
        .StoredField("dialogueList", &ChatDialogueList::dialogueList)
        .Doc("The dialogues that changed.");
}
KILN_CLASS(ChatDialogueList);

// Only the receiving method is registered here; the queries and sends are not. The registered name
// has to stay in step with whatever calls it by name.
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
