#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/object.h"
#include "platform/base/ordered_map.h"
#include "platform/reflect/value.h"
#include "sdk/android/bridge_records.h"
#include "sdk/android/proxies.h"
#include "sdk/common/results.h"
#include "sdk/common/sdk_options.h"
#include "sdk/utils/async_thread_task.h"

namespace zib::sdk {

/// The platform-neutral face of the platform SDK, for the script facades, the analytics forwarder, the advertising
/// bridge and the rest of the client. On Android each operation is a call of the SDK's Java manager (or of one of the
/// SDK's helper classes); what the SDK answers later arrives through a proxy, and so its action runs on a Java
/// thread unless the operation says otherwise. Operations that only mean something on iOS do nothing here, and their
/// actions are never called.
///
/// The script facade's operations that only convert their arguments for one Java call are rows of its own operation
/// table; the operations here are the rest of the SDK, with typed arguments and actions.
class ZEPHSDKAPI {
public:
    static constexpr char SdkVersion[] = "1.21.0.1";

    using LoginChannelAction = kiln::Callback<void(LoginChannel)>;
    using GuestIdAction = kiln::Callback<void(const kiln::Ref<proxy::OnCreateGuestIdCallback>&)>;
    using TextListAction = kiln::Callback<void(const std::vector<Text>&)>;
    using GamesDataAction = kiln::Callback<void(int32_t code, const std::string& data)>;
    using WordListAction = kiln::Callback<void(int32_t dataType, int32_t operationType, const Text&)>;

    /// Made on first use, which also makes the main-thread dispatcher. Main thread.
    static ZEPHSDKAPI& Instance();

    ZEPHSDKAPI(const ZEPHSDKAPI&) = delete;

    // Start-up and housekeeping.
    void InitZephSdk(const Text& gameId, const Text& gameKey, StatusAction action);
    void IsZephSdkDebug(bool debug);
    void EnableLog(bool flag);
    void EnableAutoLogin(bool) {}
    void ExitSdk();
    void InitGameMainHandler();
    /// Stops the bridge's analytics worker, then the word filter's, when there is a filter.
    void OnKilnApplicationQuit();
    void ResetDeviceInfoForTest() {}
    std::string GetDeviceInfoForTest() const { return {}; }

    // The word filter.
    /// Starts the filter: the SDK delivers its lists. `action`, when set, runs on the filter's worker once the full
    /// set is in.
    void InitWordFilter(kiln::Action action = {});
    /// Whether the text holds a listed word.
    bool ReviewContent(const Text& content);
    /// The text with every listed word masked by "*".
    std::string ReviewAndReplaceContent(const Text& content);
    /// Empties the lists.
    void DestroyWordFilter();

    // The account.
    /// The SDK's own choice of channel; a failure names channel -2.
    void Login(StatusAction action);
    void Login(LoginChannel channel, StatusAction action);
    /// Without the SDK's own sign-in screens.
    void ThirdLocalLoginWithChannel(LoginChannel channel, StatusAction action);
    void SetLogoutCallback(StatusAction action);
    void SetSwitchAccountCallback(LoginChannelAction action);
    void SetLinkListener(StatusAction action);
    void SetLoginChannelAuthCancelListener(StatusAction action);
    void RemoveLoginView();
    /// The SDK asks the game for a guest id; the action answers through the callback object it is given.
    void SetAndroidOnCreateGuestIdListener(GuestIdAction action);
    LoginChannel GetLastLoginSuccessChannel();
    void CreateTransferCode(JsonAction action);
    void LoginWithTransferCode(const Text& transferCode, StatusAction action);
    void SetTransferAccountListener(JsonAction action);
    /// Saved games do not exist on Android: the action has 10003 at once.
    void SaveGamesData(const Text& gamesDataJson, const IntAction& action);
    /// Saved games do not exist on Android: the action has 10003 and the empty text at once.
    void LoadGamesData(const GamesDataAction& action);

    // Payment.
    void SetPaymentListener(StatusAction action);
    /// With the empty text as the game product id.
    void Pay(const Text& goodsId, const Text& serverId, const Text& extInfo);
    /// An empty game product id goes down as the empty text.
    void Pay(const Text& goodsId, const Text& serverId, const Text& extInfo, const Text& gameProductId);
    void RestoreOrder();
    /// Throws `kiln::ArgumentError`, before anything reaches the SDK, when the id is not a decimal 32-bit integer.
    void FetchLastOrderInfo(const Text& goodsId, StatusAction action);
    void SetAllowSellState(int32_t allowSellState, JsonAction action);
    void GetAllowSellState(JsonAction action);
    void SetShouldAppStorePaymentListener(const TextAction&) {}
    void SetWebPayListener(const TextAction&) {}
    void StartWebPay(const Text&, const Text&, const Text&, const Text&, const Text&) {}
    void QueryWebPayGoodsList(const std::vector<int32_t>&, const TextAction&) {}
    void SetPaySubscribeListener(const StatusAction&) {}
    void PaySubscribe(const Text&, const Text&, const Text&, const Text&) {}
    void GetSubscribeGoodsList(const std::vector<int32_t>&, const TextAction&) {}
    void CancelSubscribe() {}
    std::string GetAppstoreCountryCode() const { return {}; }

    // Sharing and friends.
    /// The SDK takes the text first; nothing answers.
    void ShareText(const Text& title, const Text& text, const kiln::Action& action = {});
    /// Nothing answers.
    void ShareImage(const Text& title, const std::string& imgBytes, const kiln::Action& action = {});
    void FbShareLink(const Text& urlStr, IntAction action);
    void FbShareImage(const std::string& imgBytes, IntAction action);
    void ShareAppToFbFriends(const Text& title, const Text& message, const std::vector<std::string>* friendIds,
                             const Text& data, StatusAction action);
    void QueryFacebookUserPermission(JsonAction action);
    /// The ids the SDK holds, before this returns.
    void GetFacebookAppRequestIds(const TextListAction& action);
    void GetFacebookAppRequestInfo(const Text& requestId, StatusAction action);
    void DeleteFacebookRequestId(const Text& requestId, StatusAction action);
    void ShareLinkToMessenger(const Text& url, IntAction action);
    /// Answers through the same slot as the first form.
    void ShareLinkToMessengerV2(const Text& link, IntAction action);
    void ShareToMessengerOnAndroid(const FacebookMessengerShareContent& shareContent);
    /// The chosen sticker arrives on the main thread.
    void SetBitmojiSelectedListener(StatusAction action);
    void OpenBitmojiStickerPickerView(bool showSearchBar, bool showSearchPills, const Text& searchText,
                                      int32_t viewHeightPx);

    // Deep links, other apps and the store.
    void SetDeepLinkListener(StatusAction action);
    /// The page record's fields as the caller set them.
    void CreateDeepLinkUrl(const Text& extrInfo, const DeepLinkPageParam& param, StatusAction action);
    /// The data arrives through the deep-link listener.
    void GetFirstInstallDeepLinkData();
    /// Opens it synchronously; the action, when there is one, has the outcome before this returns.
    void OpenSchemeUrl(const Text& url, const BoolAction& action);
    bool CheckAppIsInstalled(const Text& pkgName);
    void SetOnOpenAppListener(TextAction listener);
    /// The action has whether the other app was started, before this returns.
    void OpenApp(const Text& apkName, const Text& extraData, const BoolAction& action);
    void GoAndroidMarketDetail(const Text& marketPackageName);
    void CommentInApp();
    void CommentInAppStore(const Text&) {}

    // Phone contacts.
    /// A missing button configuration goes down as null.
    bool ShowContactsFriends(bool intercepterAfterVerifyPhone, const ContactsButtonConfig* inviteBtnConfig,
                             const ContactsButtonConfig* addBtnConfig, const ContactsButtonConfig* chatBtnConfig,
                             const Text& contactsFriendsTitle);
    void CloseContactsFriends();
    void SetContactsFriendsCloseListener(kiln::Action action);
    void SetContactsFriendsClickListener(TextAction action);
    /// Nothing answers; an error on the way is logged.
    void SendPhoneMessage(const Text& phoneNumber, const Text& message, const kiln::Action& action = {});
    /// The region goes down in upper case.
    void SendVerifyCode(const Text& phoneNumber, const Text& region, TextAction action);
    /// The region goes down in upper case.
    void VerifyCode(const Text& phoneNumber, const Text& code, const Text& region, TextAction action);
    void UploadContacts(TextAction action);
    void GetContactsFriendsList(TextAction action);
    Text GetUserContactsInfo();

    // Web views and the SDK's services.
    void OpenWebview(const Text& urlStr, bool hideToolBar, kiln::Action closeWebAction);
    void OpenWebview(const OpenWebParam& param, const Text& urlStr, kiln::Action closeWebAction);
    /// Pages opened later call it; pages already open keep the one they were given.
    void SetWebJsCallListener(TextAction action);
    void OpenZephWebview(const Text& urlStr, const OpenZephWebParam& param, kiln::Action closeWebAction);
    void CacheZephWebview(const Text& configUrl, BoolAction action);
    void CleanZephWebCache(const Text& urlStr);
    void CleanAllZephWebCache();
    void CallZephWebJSFunction(const Text& data, TextAction action);
    void SetZephWebJSCallListener(TextAction action);
    void GetWebAuthToken(WebAuthTokenType webAuthTokenType, JsonAction action);
    /// A null or empty parameter table goes down as null.
    void PostZephRequest(const Text& url, const kiln::Table& param, const Text& extra, TextAction action);

    // Leaderboards and achievements.
    void UploadLeaderBoardScore(const Text& identifier, int64_t score, JsonAction action);
    void ShowLeaderBoard(const Text& identifier, LeaderBoardTimeSpan timeScope, LeaderBoardPlayerScope playerScope,
                         JsonAction openAction, kiln::Action closeAction);
    void UploadAchievement(const Text& identifier, int32_t process, JsonAction action);
    void UnlockAchievement(const Text& identifier, JsonAction action);
    void QueryAchievementInfo(const Text& identifier, JsonAction action);
    void ShowAchievementBoard(JsonAction openAction, kiln::Action closeAction);

    // Customer support.
    void UpdateAiHelpUserInfo(const AiHelpUserInfo& info);
    void ShowConversation(const AiHelpConversationParam& param);
    void ShowAllFaqSections(int32_t moment, const AiHelpConversationParam& param);
    void ShowFaqSection(const Text& sectionId, int32_t moment, const AiHelpConversationParam& param);
    void ShowSingleFaq(const Text& faqId, int32_t moment, const AiHelpConversationParam& param);
    /// The earlier form. No tags go down as null.
    void ShowConversation(const Text& playerName, const Text& playerId, const Text& playerServerId,
                          const std::vector<std::string>* tags, const utils::Dictionary* extra);
    /// No tags go down as null.
    void ShowFaq(const Text& playerName, const Text& playerId, const std::vector<std::string>* tags,
                 const utils::Dictionary* customMetadata);
    void ShowElva(const Text& playerName, const Text& playerId, const Text& playerServerId,
                  const std::vector<std::string>* tags, const utils::Dictionary* extra, bool showConversationFlag);
    void OpenAiHelpPush();
    void SetAiHelpPushMessageListener(TextAction action);
    void SetAiHelpUnreadMessageCountPollingListener(IntAction action);
    void GameContectUs(const Text& email, const Text& content, const Text& extra, StatusAction completeAction);
    void GetAnnouncementList(int32_t type, TextAction action);
    void GetMailAllowState(JsonAction action);
    void ShowTips(const Text& tips);

    // Age gate and privacy.
    void SetAgeInfo(int32_t age, bool isAdult);
    /// The answer comes through the age-gate listener.
    void CheckAgeGate();
    void SetCheckAgeGateListener(StatusAction action);
    /// Answers before it returns, on the caller's thread: "ageState", "ageRating", "admobLawRegion".
    void GetAgeInfoAndAdMobLawRegion(const StatusAction& action);
    void UseGameDefinePrivacy();
    void AgreeUserPrivacy();
    void SetOnShowPrivacyViewListener(kiln::Action action);
    void UpdateConsentModeStatus();
    void RequestTrackingUsageAuthorization(const kiln::Action&) {}
    /// 0 on Android; the script facade answers 1.
    int32_t CheckTrackingStatus() const { return 0; }

    // Permissions.
    /// A `ZephPermissionStatus`.
    int32_t CheckPermissionStatus(ZephPermission permission);
    /// The action has whether it was granted, on the thread that delivers the answer.
    void RequestPermission(ZephPermission permission, BoolAction action);
    void GoPermissionSettingPage(ZephPermission permission);
    void GoAppSystemSetting() {}
    int32_t IosCheckUserNotificationAuthorizationStatus() const { return 0; }
    void RequestUserNotificationAuthorization(const BoolAction&) {}
    int32_t IosCheckAudioAuthorizationStatus() const { return 0; }
    void IosRequestAudioAuthorization(const BoolAction&) {}

    // The device.
    bool IsAndroidHapticFeedbackSupport(AndroidHapticFeedbackType type);
    void AndroidHapticFeedback(AndroidHapticFeedbackType type);
    /// A vibration of `duration` milliseconds.
    void AndroidFeedBack(int64_t duration, int32_t amplitude);
    void IosFeedBack(IOSFeedBackType) {}
    void SetLanguage(SDKLanguage language);
    /// The action runs on the main thread, with the upload's JSON record.
    void UploadFile(const std::string& fileData, int32_t fileType, JsonAction action);
    Text GetAndroidId();
    Text GetAdIdFromCache();
    void GetFirebaseAppInstanceId(TextAction action);
    /// `streamType` is Android's audio stream number.
    int32_t GetStreamVolume(VolumeType volumeType, int32_t streamType);
    /// A network traffic counter; 0 for a scope or a type outside `ZephFlowInfo`.
    int64_t GetNetworkFlowBytes(ZephFlowInfo::FlowScope scope, ZephFlowInfo::FlowType type);
    /// The action has the path of each screenshot taken, until `StopMonitorScreenCapture`.
    void MonitorScreenCapture(TextAction action);
    void StopMonitorScreenCapture();
    std::string AddBackupAttributeToItem(const Text&, bool) const { return {}; }

    // Analytics, queued on the bridge's worker in call order.
    /// A null or empty table sends the empty text.
    void LogGameBI(const Text& logType, const kiln::Table& data, bool forceUpload = false);
    void LogGameJsonBI(const Text& logType, const Text& jsonStr, bool forceUpload);
    /// At once, on the caller's thread; it may overtake queued events.
    void LogGameBISnyc(const Text& logType, const kiln::Table& data);
    void AddBICommonParam(const Text& key, const Text& value);
    /// Text keys with text values; nothing for a null table.
    void AddBICommonParam(const kiln::OrderedMap<std::string, std::string>* param);

    // Attribution, Facebook's and Firebase's analytics.
    void LogEventToFb(const Text& eventName, const Text& paramJsonStr);
    void SetFbAutoLogAppEventsEnabled(bool enable);
    void SetFbAdvertiserIdCollectionEnabled(bool enable);
    void InitAppsFlyer();
    /// The app id only means something on iOS.
    void InitAppsFlyer(const Text& devKey, const Text& appId);
    void RegisterAppsFlyerUserNotification() {}
    void SetAppsFlyerWaitForATTUserAuthorization(int32_t) {}
    void LogEventToAppsFlyer(const Text& eventStr, const Text& paramJsonStr);
    Text GetAppsFlyerUID();
    void SetAppsFlyerCustomerUserId(const Text& userId);
    void LogEventToFirebase(const Text& eventStr, const Text& paramJsonStr);
    void SetFirebaseUserProperty(const Text& userProperty, const Text& value);
    void SetFirebaseUserId(const Text& userId);

private:
    ZEPHSDKAPI() = default;
};

}  // namespace zib::sdk
