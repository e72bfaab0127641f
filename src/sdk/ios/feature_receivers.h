/*
 * Declares a receiver class for each of seven SDK features, with the records that hold the
 * contents of their messages. Where a class has request methods, a request moves its callback into
 * a slot and returns at once. The answer comes later as one JSON text, whose command number is
 * read against the class's own enum. A slot holds one callback, so a repeated request replaces the
 * one still waiting, which is then not called. Getters that must answer at once return an empty or
 * zero value. A few members hold notices until a listener is there to take them.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/callback.h"
#include "sdk/android/bridge_records.h"
#include "sdk/common/results.h"
#include "sdk/common/sdk_options.h"
#include "sdk/ios/ios_receiver.h"

// The small receivers of the iOS path, one per feature of the platform SDK. Their requests store the callbacks that
// the native answers reach; on Android they do nothing else.

namespace zib::sdk::ios {

/// The common command record.
struct MessageCommand {
    static void Describe(kiln::Class<MessageCommand>& type);

    // The number has a meaning only within one receiver: 0 is `Command_register` in `PushIosApi`
    // but `Command_RemoteConfig_fetch` in `ZephRemoteConfigiOSAPI`.
    int32_t command = 0;
    // Unset when the message has no content, which is not the same as an empty text.
    std::optional<std::string> content;
};

// Push: only its vocabulary, since which command reaches which callback is settled on iOS.

struct PushResultMessage {
    static void Describe(kiln::Class<PushResultMessage>& type);

    // There is no success flag beside it, so the outcome has to be judged from this number.
    int32_t code = 0;
    std::optional<std::string> msg;
};

struct ReceiveNotiResult {
    static void Describe(kiln::Class<ReceiveNotiResult>& type);

    // Both numbers start at 0, so a message that leaves one out looks the same as one that sends
    // 0.
    int32_t type = 0;
    std::optional<std::string> extraInfo;
    int32_t pushReceiveType = 0;
};

class PushIosApi final : public IosReceiver<PushIosApi> {
public:
    // The numbers are shared with the native side, so an entry must keep its value; a new command
    // needs a new number.
    enum class Command : int32_t {
        Command_register = 0,
        Command_clearDeviceToken = 1,
        Command_addTags = 2,
        Command_deleteTags = 3,
        Command_resetTags = 4,
        Command_receivePush = 5,
    };

    static void Describe(kiln::Class<PushIosApi>& type);

    // These slots are public and the class has no request methods, so code outside it sets them
    // directly.
    StatusAction _regiseterAction;
    StatusAction _clearDeviceTokenAction;
    StatusAction _addTagsAction;
    StatusAction _deleteTagsAction;
    StatusAction _resetTagsAction;
    StatusAction _receivePushAction;
    // The only slot here without an entry in `Command`, so no command number stands for it.
    StatusAction _initAction;
    bool _enableLogFlag = false;
    std::optional<std::string> _aid;
    std::string _tempReceivePushData;
};

/// Remote configuration.
class ZephRemoteConfigiOSAPI final : public IosReceiver<ZephRemoteConfigiOSAPI> {
public:
    // Fetching, activating and doing both are separate commands, matching the three separate slots
    // below.
    enum class RemoteConfigCommand : int32_t {
        Command_RemoteConfig_fetch = 0,
        Command_RemoteConfig_activate = 1,
        Command_RemoteConfig_fetchAndActivate = 2,
        Command_RemoteConfig_Update = 3,
    };

    static void Describe(kiln::Class<ZephRemoteConfigiOSAPI>& type);

    // The native side calls this method by its name, so renaming it here alone would cut off the
    // answers.
    void OnReceivedRemoteConfigMessage(const std::string& jsonStr);

    void Init(int64_t /*minFetchTimeInSeconds*/, int64_t /*timeOut*/) {}
    /// Hands over at once the latest update notice that came while no listener was set.
    void SetConfigUpdateListener(TextAction action);
    // The defaults are dropped, and the getters do not know them: after setting "speed" to "3",
    // `GetLongValue("speed")` still returns 0.
    void SetDefaultsAsync(const std::map<std::string, std::string>& /*defaults*/) {}
    // The interval is ignored. A second call before the answer overwrites the first callback.
    void FetchAsync(int32_t /*minimumFetchInterval*/, TextAction action) { _fetchAction = std::move(action); }
    void ActivateAsync(TextAction action) { _activateAction = std::move(action); }
    // Uses its own slot, so it leaves a waiting `FetchAsync` or `ActivateAsync` callback in place.
    void FetchAndActivateAsync(TextAction action) { _fetchAndActivateAction = std::move(action); }
    // The four getters ignore the key and return a fixed value, so a caller cannot tell an unknown
    // key from one that is really empty, false or 0.
    std::string GetStringValue(const Text& /*configKey*/) const { return {}; }
    bool GetBoolValue(const Text& /*configKey*/) const { return false; }
    double GetDoubleValue(const Text& /*configKey*/) const { return 0; }
    int64_t GetLongValue(const Text& /*configKey*/) const { return 0; }

private:
    // Room for one notice: a second one that comes before a listener is set takes the place of the
    // first.
    std::string _tempUpdateInfo;
    TextAction _fetchAction;
    TextAction _activateAction;
    TextAction _fetchAndActivateAction;
    TextAction _updateAction;
};

/// Leaderboards and achievements.
class ZEPHiOSGameCenterService final : public IosReceiver<ZEPHiOSGameCenterService> {
public:
    // Opening and closing a board are separate commands, so one `ShowLeaderBoard` call can be
    // answered twice, once through each of its callbacks.
    enum class GamecenterCommand : int32_t {
        CommandUploadLeaderBoard = 0,
        CommandOpenLeaderBoard = 1,
        CommandCloseLeaderBoard = 2,
        CommandUploadAchievement = 3,
        CommandOpenAchievement = 4,
        CommandCloseAchievement = 5,
        CommandQuarryAchievement = 6,
    };

    static void Describe(kiln::Class<ZEPHiOSGameCenterService>& type);

    void OnReceivedGameCenterMessage(const std::string& jsonStr);

    void UploadLeaderBoardScore(const Text& /*identifier*/, int64_t /*score*/, TextAction action) {
        _uploadLeaderBoardAction = std::move(action);
    }
    // Takes two callbacks: the one for opening gets a text, the one for closing gets nothing.
    void ShowLeaderBoard(const Text& identifier, LeaderBoardTimeSpan timeScope, LeaderBoardPlayerScope playerScope,
                         TextAction openAction, kiln::Action closeAction);
    void UploadAchievement(const Text& /*identifier*/, int32_t /*process*/, TextAction action) {
        _uploadAchievementAction = std::move(action);
    }
    /// Answered as an upload is.
    void UnlockAchievement(const Text& /*identifier*/, TextAction action) {
        // This is the slot that `UploadAchievement` uses, so of an upload and an unlock started
        // together only the later caller is answered.
        _uploadAchievementAction = std::move(action);
    }
    void ShowAchievementBoard(const Text& identifier, TextAction openAction, kiln::Action closeAction);
    void QueryAchievementInfo(const Text& /*identifier*/, TextAction action) {
        _quarryAchievementAction = std::move(action);
    }

private:
    TextAction _uploadLeaderBoardAction;
    TextAction _openLeaderBoardAction;
    TextAction _uploadAchievementAction;
    TextAction _openAchievementAction;
    TextAction _quarryAchievementAction;
    kiln::Action _closeLeaderBoardAction;
    kiln::Action _closeAchievementAction;
};

/// The word filter's list deliveries.
class ZephWrodFilterApi final : public IosReceiver<ZephWrodFilterApi> {
public:
    enum class WordCommand : int32_t { Command_init = 0, Command_word_change = 1 };
    using WordFilterAction = kiln::Callback<void(int32_t dataType, int32_t operationType, const Text& data)>;

    static void Describe(kiln::Class<ZephWrodFilterApi>& type);

    void OnReceivedWordFilterMessage(const std::string& jsonStr);
    // Ends any earlier listener: the class keeps one callback for both of its commands.
    void InitWordFilter(WordFilterAction action) { _wordFilterAction = std::move(action); }

private:
    WordFilterAction _wordFilterAction;
};

// Has no data type or operation, so the two numbers that `WordFilterAction` also takes cannot come
// from this record.
struct WordFilterInitResult {
    static void Describe(kiln::Class<WordFilterInitResult>& type);

    std::optional<std::string> data;
};

// The three members line up with the parameters of `WordFilterAction`; `actionType` is the one
// that is called `operationType` there.
struct WordsChange {
    static void Describe(kiln::Class<WordsChange>& type);

    int32_t dataType = 0;
    int32_t actionType = 0;
    std::optional<std::string> data;
};

/// Customer support: the unread count and push notices, each kept while no listener is set.
class ZephAiHelpIosApi final : public IosReceiver<ZephAiHelpIosApi> {
public:
    // Starts at 1, unlike the other command enums here, so a code of 0 is no command of this
    // receiver.
    enum class Command : int32_t { AiHelpUnreadMessage = 1, AiHelpPushMessage = 2 };

    static void Describe(kiln::Class<ZephAiHelpIosApi>& type);

    void OnReceivedAiHelpMessage(const std::string& jsonStr);

    void SetAiHelpUnreadMessageCountPollingListener(IntAction action);
    void SetAiHelpPushMessageListener(TextAction action);
    void OpenAiHelpPush();
    // The tags and custom data may be left unset, which is distinct from passing an empty list or
    // map.
    void ShowConversation(const Text& userName, const Text& userId, const Text& serverId,
                          const std::optional<std::vector<std::string>>& tags,
                          const std::optional<kiln::OrderedMap<std::string, kiln::Value>>& customData);
    void ShowElva(const Text& userName, const Text& userId, const Text& serverId,
                  const std::optional<std::vector<std::string>>& tags,
                  const std::optional<kiln::OrderedMap<std::string, kiln::Value>>& customData,
                  bool showConversationFlag);
    // Takes in one record what the overload above takes as separate arguments.
    void ShowConversation(const AiHelpConversationParam& param);
    void ShowFaq(const Text& userName, const Text& playerId, const std::optional<std::vector<std::string>>& tags,
                 const std::optional<kiln::OrderedMap<std::string, kiln::Value>>& customData);
    void ShowAllFaqSections(int32_t moment, const AiHelpConversationParam& param);
    void ShowFaqSection(const Text& sectionId, int32_t moment, const AiHelpConversationParam& param);
    void ShowSingleFaq(const Text& faqId, int32_t moment, const AiHelpConversationParam& param);
    void UpdateAiHelpUserInfo(const AiHelpUserInfo& userInfo);
    void EnableLog(bool flag);

private:
    IntAction _aiHelpUnreadMessageAction;
    TextAction _aiHelpPushMessageAction;
    // Holds one text, so only one waiting push notice can be kept at a time.
    std::string _pushMessage;
    // A count of 0 can mean that no notice came or that nothing is unread.
    int32_t _unreadMessage = 0;
};

// The total comes first here but second in `ProgressAction`: a `total` of 200 and an `uploadSize`
// of 50 must be passed on as (50, 200).
struct LogUploadProcess {
    static void Describe(kiln::Class<LogUploadProcess>& type);

    // 32 bits wide, while the callback takes 64, so the values widen without loss when they are
    // passed on.
    int32_t total = 0;
    int32_t uploadSize = 0;
};

struct LogUploadResult {
    static void Describe(kiln::Class<LogUploadResult>& type);

    // False unless the message says otherwise, so a result without this member counts as a
    // failure.
    bool success = false;
    int32_t code = 0;
    std::optional<std::string> msg;
};

/// Log upload. Its callbacks are set by the iOS upload request, which has no counterpart on Android.
class ZephLogIosApi final : public IosReceiver<ZephLogIosApi> {
public:
    enum class LogCommand : int32_t { CommandLogProcess = 0, CommandLogResult = 1 };
    using ProgressAction = kiln::Callback<void(int64_t uploaded, int64_t total)>;

    static void Describe(kiln::Class<ZephLogIosApi>& type);

    void OnReceivedLogMessage(const std::string& jsonStr);

    /// Standing until the result.
    ProgressAction _progressAction;
    /// One-shot.
    StatusAction _completeAction;
};

// A missing `result` reads as false, the same as a plain no.
struct ContactsBoolResult {
    static void Describe(kiln::Class<ContactsBoolResult>& type);

    bool result = false;
};

/// Phone contacts.
class ZephContactsApi final : public IosReceiver<ZephContactsApi> {
public:
    enum class ContactsCommand : int32_t {
        Command_Contacts_Close = 0,
        Command_Contacts_UserInfo = 1,
        Command_Contacts_Friends_Click = 2,
        Command_Contacts_Send_Message = 3,
        Command_Contacts_Send_Verify_Code = 4,
        Command_Contacts_Verify_Code = 5,
        Command_Contacts_Upload_Contacts = 6,
        Command_Contacts_Get_Contacts_List = 7,
        Command_Contacts_Get_Contacts_Auth = 8,
    };
    /// What opening the contacts page answers where it cannot open.
    static constexpr int32_t kNotSupported = 10008;

    static void Describe(kiln::Class<ZephContactsApi>& type);

    void OnReceivedContactsMessage(const std::string& jsonStr);

    // Answers at once and stores nothing. The button configurations are not looked at, so null
    // pointers do no harm here.
    int32_t ShowContactsFriends(bool /*intercepterAfterVerifyPhone*/, const ContactsButtonConfig* /*addBtnConfig*/,
                                const ContactsButtonConfig* /*inviteBtnConfig*/,
                                const ContactsButtonConfig* /*chatBtnConfig*/, const Text& /*contactsFriendsTitle*/) {
        return kNotSupported;
    }
    // A constant, whatever the phone's own setting is.
    int32_t CheckContactsPermissionStatus() const { return 0; }
    void RequestContactsPermission(BoolAction action) { _contactsAuthAction = std::move(action); }
    std::string GetUserContactsInfo() const { return {}; }
    void SendPhoneMessage(const Text& /*phoneNumber*/, const Text& /*message*/, TextAction action) {
        _contactsFriendsSendMessageAction = std::move(action);
    }
    void CloseContactsFriends() {}
    void ShowTips(const Text& /*tips*/) {}
    // The listener stays until it is replaced; passing an empty callback clears it.
    void SetContactsFriendsCloseListener(kiln::Action action) { _contactsFriendsCloseAction = std::move(action); }
    void SetContactsFriendsClickListener(TextAction action) { _contactsFriendsClickAction = std::move(action); }
    void SendVerifyCode(const Text& /*phoneNumber*/, const Text& /*region*/, TextAction action) {
        _contactsSendVerifyCodeAction = std::move(action);
    }
    // Has a slot apart from that of `SendVerifyCode`, so checking a code does not displace the
    // callback of a sending still under way.
    void VerifyCode(const Text& /*phoneNumber*/, const Text& /*code*/, const Text& /*region*/, TextAction action) {
        _contactsVerifyCodeAction = std::move(action);
    }
    void UploadContacts(TextAction action) { _contactsUploadContactsAction = std::move(action); }
    void GetContactsFriendsList(TextAction action) { _contactsGetContactsListAction = std::move(action); }

private:
    kiln::Action _contactsFriendsCloseAction;
    TextAction _contactsFriendsClickAction;
    TextAction _contactsFriendsSendMessageAction;
    TextAction _contactsSendVerifyCodeAction;
    TextAction _contactsVerifyCodeAction;
    TextAction _contactsUploadContactsAction;
    TextAction _contactsGetContactsListAction;
    BoolAction _contactsAuthAction;
    // Optional, so that "nothing came yet" can be told from an empty text, which a plain string
    // could not do.
    std::optional<std::string> _tempContactsUserInfo;
};

}  // namespace zib::sdk::ios
