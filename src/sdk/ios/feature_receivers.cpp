#include "sdk/ios/feature_receivers.h"

#include "core/log/debugger.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/reflect/class.h"
#include "sdk/common/zeph_debug.h"
#include "sdk/ios/action_listener_util.h"

namespace zib::sdk::ios {

using kiln::Class;

void MessageCommand::Describe(Class<MessageCommand>& type) {
    type.Summary("The common command record.")
        .StoredField("command", &MessageCommand::command)
        .Doc("Which command of the receiver the message carries, by its number.")
        .StoredField("content", &MessageCommand::content)
        .Doc("The command's content, the JSON text of its record.");
}
KILN_CLASS(MessageCommand);

// Push.

void PushResultMessage::Describe(Class<PushResultMessage>& type) {
    type.Summary("What the SDK answers to registering for push notifications, on iOS.")
        .StoredField("code", &PushResultMessage::code)
        .Doc("The push service's code: 20000 on success.")
        .StoredField("msg", &PushResultMessage::msg)
        .Doc("The push service's message.");
}
KILN_CLASS(PushResultMessage);

void ReceiveNotiResult::Describe(Class<ReceiveNotiResult>& type) {
    type.Summary("A push notification that arrived, on iOS.")
        .StoredField("type", &ReceiveNotiResult::type)
        .Doc("The kind of the notification, as the push service numbers it.")
        .StoredField("extraInfo", &ReceiveNotiResult::extraInfo)
        .Doc("The text that the notification carries for the game.")
        .StoredField("pushReceiveType", &ReceiveNotiResult::pushReceiveType)
        .Doc("How the notification reached the app, as the push service numbers it.");
}
KILN_CLASS(ReceiveNotiResult);

void PushIosApi::Describe(Class<PushIosApi>& type) {
    type.Summary("The iOS push notifications' calls, and the object that receives their answers.");
}
KILN_CLASS(PushIosApi, kiln::Behaviour);

// Remote configuration.

void ZephRemoteConfigiOSAPI::SetConfigUpdateListener(TextAction action) {
    _updateAction = std::move(action);
    if (_updateAction && !_tempUpdateInfo.empty()) _updateAction(std::exchange(_tempUpdateInfo, {}));
}

void ZephRemoteConfigiOSAPI::OnReceivedRemoteConfigMessage(const std::string& jsonStr) {
    Debugger::Log(jsonStr);
    const ReceivedCommand command = ParseCommand(jsonStr);
    switch (static_cast<RemoteConfigCommand>(command.code)) {
        case RemoteConfigCommand::Command_RemoteConfig_fetch: CallOnce(_fetchAction, command.content); break;
        case RemoteConfigCommand::Command_RemoteConfig_activate: CallOnce(_activateAction, command.content); break;
        case RemoteConfigCommand::Command_RemoteConfig_fetchAndActivate:
            CallOnce(_fetchAndActivateAction, command.content);
            break;
        case RemoteConfigCommand::Command_RemoteConfig_Update:
            if (_updateAction) {
                _updateAction(command.content);
            } else {
                _tempUpdateInfo = command.content.value_or("");
            }
            break;
    }
}

void ZephRemoteConfigiOSAPI::Describe(Class<ZephRemoteConfigiOSAPI>& type) {
    type.Summary("Remote configuration.")
        .Method("OnReceivedRemoteConfigMessage", &ZephRemoteConfigiOSAPI::OnReceivedRemoteConfigMessage)
        .Doc(
            "Takes a message of the native remote configuration and hands its content to the waiting request or "
            "listener.",
            {"jsonStr"});
}
KILN_CLASS(ZephRemoteConfigiOSAPI, kiln::Behaviour);

// Game center.

void ZEPHiOSGameCenterService::ShowLeaderBoard(const Text&, LeaderBoardTimeSpan, LeaderBoardPlayerScope,
                                               TextAction openAction, kiln::Action closeAction) {
    _openLeaderBoardAction = std::move(openAction);
    _closeLeaderBoardAction = std::move(closeAction);
}

void ZEPHiOSGameCenterService::ShowAchievementBoard(const Text&, TextAction openAction, kiln::Action closeAction) {
    _openAchievementAction = std::move(openAction);
    _closeAchievementAction = std::move(closeAction);
}

void ZEPHiOSGameCenterService::OnReceivedGameCenterMessage(const std::string& jsonStr) {
    const ReceivedCommand command = ParseCommand(jsonStr);
    switch (static_cast<GamecenterCommand>(command.code)) {
        case GamecenterCommand::CommandUploadLeaderBoard: CallOnce(_uploadLeaderBoardAction, command.content); break;
        case GamecenterCommand::CommandOpenLeaderBoard: CallOnce(_openLeaderBoardAction, command.content); break;
        case GamecenterCommand::CommandCloseLeaderBoard: CallOnce(_closeLeaderBoardAction); break;
        case GamecenterCommand::CommandUploadAchievement: CallOnce(_uploadAchievementAction, command.content); break;
        case GamecenterCommand::CommandOpenAchievement: CallOnce(_openAchievementAction, command.content); break;
        case GamecenterCommand::CommandCloseAchievement: CallOnce(_closeAchievementAction); break;
        case GamecenterCommand::CommandQuarryAchievement: CallOnce(_quarryAchievementAction, command.content); break;
    }
}

void ZEPHiOSGameCenterService::Describe(Class<ZEPHiOSGameCenterService>& type) {
    type.Summary("Leaderboards and achievements.")
        .Method("OnReceivedGameCenterMessage", &ZEPHiOSGameCenterService::OnReceivedGameCenterMessage)
        .Doc("Takes a message of the native games service and hands its content to the waiting request.", {"jsonStr"});
}
KILN_CLASS(ZEPHiOSGameCenterService, kiln::Behaviour);

// Word filter.

void WordFilterInitResult::Describe(Class<WordFilterInitResult>& type) {
    type.Summary("What the SDK answers when its word filter has started, on iOS.")
        .StoredField("data", &WordFilterInitResult::data)
        .Doc("The full set of word lists, as JSON text.");
}
KILN_CLASS(WordFilterInitResult);

void WordsChange::Describe(Class<WordsChange>& type) {
    type.Summary("A change to the word filter's lists, on iOS.")
        .StoredField("dataType", &WordsChange::dataType)
        .Doc("Which word list changed, a `DataType` of the word filter.")
        .StoredField("actionType", &WordsChange::actionType)
        .Doc("How the list changed, an `OperationType`.")
        .StoredField("data", &WordsChange::data)
        .Doc("The words added or replacing the list, as the SDK's text.");
}
KILN_CLASS(WordsChange);

void ZephWrodFilterApi::OnReceivedWordFilterMessage(const std::string& jsonStr) {
    const ReceivedCommand command = ParseCommand(jsonStr);
    switch (static_cast<WordCommand>(command.code)) {
        case WordCommand::Command_init: {
            const auto result = ParseContent<WordFilterInitResult>(command.content);
            if (_wordFilterAction) _wordFilterAction(0, 0, result.data);
            break;
        }
        case WordCommand::Command_word_change: {
            const auto change = ParseContent<WordsChange>(command.content);
            if (_wordFilterAction) _wordFilterAction(change.dataType, change.actionType, change.data);
            break;
        }
    }
}

void ZephWrodFilterApi::Describe(Class<ZephWrodFilterApi>& type) {
    type.Summary("The word filter's list deliveries.")
        .Method("OnReceivedWordFilterMessage", &ZephWrodFilterApi::OnReceivedWordFilterMessage)
        .Doc("Takes a message of the native word filter and hands its word lists to the filter.", {"jsonStr"});
}
KILN_CLASS(ZephWrodFilterApi, kiln::Behaviour);

// Customer support.

namespace {

void LogFlattened(const std::optional<std::vector<std::string>>& tags,
                  const std::optional<kiln::OrderedMap<std::string, kiln::Value>>& customData) {
    ZephDebug::Log("!!! tagsStr  " + CommonUtil::CoverArrayToString(tags));
    ZephDebug::Log("!!! customDataStr  " + CommonUtil::CoverDictionaryToString(customData));
}

}  // namespace

void ZephAiHelpIosApi::SetAiHelpUnreadMessageCountPollingListener(IntAction action) {
    ZephDebug::Log("SetAiHelpUnreadMessageCountPollingListener");
    if (_unreadMessage > 0 && action) action(std::exchange(_unreadMessage, 0));
    _aiHelpUnreadMessageAction = std::move(action);
}

void ZephAiHelpIosApi::SetAiHelpPushMessageListener(TextAction action) {
    ZephDebug::Log("SetAiHelpPushMessageListener");
    if (!_pushMessage.empty() && action) action(std::exchange(_pushMessage, {}));
    _aiHelpPushMessageAction = std::move(action);
}

void ZephAiHelpIosApi::OpenAiHelpPush() {
    ZephDebug::Log("OpenAiHelpPush");
}

void ZephAiHelpIosApi::ShowConversation(const Text&, const Text&, const Text&,
                                        const std::optional<std::vector<std::string>>& tags,
                                        const std::optional<kiln::OrderedMap<std::string, kiln::Value>>& customData) {
    LogFlattened(tags, customData);
}

void ZephAiHelpIosApi::ShowElva(const Text&, const Text&, const Text&,
                                const std::optional<std::vector<std::string>>& tags,
                                const std::optional<kiln::OrderedMap<std::string, kiln::Value>>& customData, bool) {
    ZephDebug::Log("!!! ShowElva");
    LogFlattened(tags, customData);
}

void ZephAiHelpIosApi::ShowConversation(const AiHelpConversationParam&) {
    ZephDebug::Log("!!! ShowConversation");
}

void ZephAiHelpIosApi::ShowFaq(const Text&, const Text&, const std::optional<std::vector<std::string>>& tags,
                               const std::optional<kiln::OrderedMap<std::string, kiln::Value>>& customData) {
    ZephDebug::Log("!!! showFaq");
    LogFlattened(tags, customData);
}

void ZephAiHelpIosApi::ShowAllFaqSections(int32_t, const AiHelpConversationParam&) {
    ZephDebug::Log("!!! ShowAllFaqSections");
}

void ZephAiHelpIosApi::ShowFaqSection(const Text&, int32_t, const AiHelpConversationParam&) {
    ZephDebug::Log("!!! ShowFaqSection");
}

void ZephAiHelpIosApi::ShowSingleFaq(const Text&, int32_t, const AiHelpConversationParam&) {
    ZephDebug::Log("!!! ShowSingleFaq");
}

void ZephAiHelpIosApi::UpdateAiHelpUserInfo(const AiHelpUserInfo& userInfo) {
    ZephDebug::Log("!!! UpdateAiHelpUserInfo");
    LogFlattened(userInfo.Tags, userInfo.CustomData);
}

void ZephAiHelpIosApi::EnableLog(bool) {
    ZephDebug::Log("!!! enableLog");
}

void ZephAiHelpIosApi::OnReceivedAiHelpMessage(const std::string& jsonStr) {
    ZephDebug::Log("OnReceivedAiHelpMessage：" + jsonStr);
    const ReceivedCommand command = ParseCommand(jsonStr);
    switch (static_cast<Command>(command.code)) {
        case Command::AiHelpUnreadMessage: {
            const std::optional<int32_t> count = kiln::ParseNumber<int32_t>(command.content.value_or(""));
            if (!count) throw kiln::FormatError("the unread count {0} is no number", command.content.value_or(""));
            ZephDebug::Log(kiln::Format("ProcessAIHelpUnreadMessageCallback{0}", *count));
            if (_aiHelpUnreadMessageAction) {
                _aiHelpUnreadMessageAction(*count);
            } else {
                _unreadMessage = *count;
            }
            break;
        }
        case Command::AiHelpPushMessage:
            ZephDebug::Log("ProcessAIHelpPushMessageCallback" + command.content.value_or(""));
            if (_aiHelpPushMessageAction) {
                _aiHelpPushMessageAction(command.content);
            } else {
                _pushMessage = command.content.value_or("");
            }
            break;
    }
}

void ZephAiHelpIosApi::Describe(Class<ZephAiHelpIosApi>& type) {
    type.Summary("Customer support: the unread count and push notices, each kept while no listener is set.")
        .Method("OnReceivedAiHelpMessage", &ZephAiHelpIosApi::OnReceivedAiHelpMessage)
        .Doc("Takes a message of the native support service: an unread count or a push, kept until a listener is set.",
             {"jsonStr"});
}
KILN_CLASS(ZephAiHelpIosApi, kiln::Behaviour);

// Log upload.

void LogUploadProcess::Describe(Class<LogUploadProcess>& type) {
    type.Summary("How far an upload of the log has come, on iOS.")
        .StoredField("total", &LogUploadProcess::total)
        .Doc("The size of the whole log, in bytes.")
        .StoredField("uploadSize", &LogUploadProcess::uploadSize)
        .Doc("How much of the log has gone up, in bytes.");
}
KILN_CLASS(LogUploadProcess);

void LogUploadResult::Describe(Class<LogUploadResult>& type) {
    type.Summary("What the SDK answers to an upload of the log, on iOS.")
        .StoredField("success", &LogUploadResult::success)
        .Doc("True when the log went up.")
        .StoredField("code", &LogUploadResult::code)
        .Doc("The SDK's code; an `UploadLoganFailedCode` on failure.")
        .StoredField("msg", &LogUploadResult::msg)
        .Doc("The SDK's message.");
}
KILN_CLASS(LogUploadResult);

void ZephLogIosApi::OnReceivedLogMessage(const std::string& jsonStr) {
    ZephDebug::Log("OnReceivedLogMessage :" + jsonStr);
    const ReceivedCommand command = ParseCommand(jsonStr);
    switch (static_cast<LogCommand>(command.code)) {
        case LogCommand::CommandLogProcess: {
            ZephDebug::Log("ProcessLogProcess :" + command.content.value_or(""));
            const auto process = ParseContent<LogUploadProcess>(command.content);
            if (_progressAction) _progressAction(process.uploadSize, process.total);
            break;
        }
        case LogCommand::CommandLogResult: {
            ZephDebug::Log("ProcessLogResult :" + command.content.value_or(""));
            const auto result = ParseContent<LogUploadResult>(command.content);
            const StatusDictionary answer = kiln::Table::NewMap({{"success", result.success},
                                                                 {"msg", ToValue(result.msg)},
                                                                 {"code", result.success ? 20000 : result.code}});
            // The result ends the upload: progress after it reaches nobody.
            _progressAction = {};
            CallOnce(_completeAction, answer);
            break;
        }
    }
}

void ZephLogIosApi::Describe(Class<ZephLogIosApi>& type) {
    type.Summary("Log upload. Its callbacks are set by the iOS upload request, which has no counterpart on Android.")
        .Method("OnReceivedLogMessage", &ZephLogIosApi::OnReceivedLogMessage)
        .Doc("Takes a message of the native log upload: its progress or its outcome.", {"jsonStr"});
}
KILN_CLASS(ZephLogIosApi, kiln::Behaviour);

// Contacts.

void ContactsBoolResult::Describe(Class<ContactsBoolResult>& type) {
    type.Summary("A yes or no answer of the SDK's contacts calls, on iOS.")
        .StoredField("result", &ContactsBoolResult::result)
        .Doc("The contacts screen's yes or no: whether the player allowed reading the contacts.");
}
KILN_CLASS(ContactsBoolResult);

void ZephContactsApi::OnReceivedContactsMessage(const std::string& jsonStr) {
    const ReceivedCommand command = ParseCommand(jsonStr);
    switch (static_cast<ContactsCommand>(command.code)) {
        case ContactsCommand::Command_Contacts_Close:
            Debugger::Log("ProcessCloseContacts");
            if (_contactsFriendsCloseAction) _contactsFriendsCloseAction();
            break;
        case ContactsCommand::Command_Contacts_UserInfo: break;
        case ContactsCommand::Command_Contacts_Friends_Click:
            Debugger::Log("ProcessContactsFriendsClick");
            if (_contactsFriendsClickAction) _contactsFriendsClickAction(command.content);
            break;
        case ContactsCommand::Command_Contacts_Send_Message:
            Debugger::Log("ProcessSendMessageContacts");
            if (_contactsFriendsSendMessageAction) _contactsFriendsSendMessageAction(command.content);
            break;
        case ContactsCommand::Command_Contacts_Send_Verify_Code:
            Debugger::Log("ProcessSendVerifyCode");
            CallOnce(_contactsSendVerifyCodeAction, command.content);
            break;
        case ContactsCommand::Command_Contacts_Verify_Code:
            Debugger::Log("ProcessVerifyCode");
            CallOnce(_contactsVerifyCodeAction, command.content);
            break;
        case ContactsCommand::Command_Contacts_Upload_Contacts:
            Debugger::Log("ProcessUploadContacts");
            CallOnce(_contactsUploadContactsAction, command.content);
            break;
        case ContactsCommand::Command_Contacts_Get_Contacts_List:
            Debugger::Log("ProcessGetContactsList");
            CallOnce(_contactsGetContactsListAction, command.content);
            break;
        case ContactsCommand::Command_Contacts_Get_Contacts_Auth: {
            Debugger::Log("ProcessUserInfoContacts");
            const auto answer = ParseContent<ContactsBoolResult>(command.content);
            CallOnce(_contactsAuthAction, answer.result);
            break;
        }
    }
}

void ZephContactsApi::Describe(Class<ZephContactsApi>& type) {
    type.Summary("Phone contacts.")
        .Method("OnReceivedContactsMessage", &ZephContactsApi::OnReceivedContactsMessage)
        .Doc("Takes a message of the native contacts screen and hands its content to the waiting request or listener.",
             {"jsonStr"});
}
KILN_CLASS(ZephContactsApi, kiln::Behaviour);

}  // namespace zib::sdk::ios
