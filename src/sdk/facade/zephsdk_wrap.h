#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "core/singleton.h"
#include "platform/reflect/value.h"
#include "sdk/android/bridge_records.h"
#include "sdk/common/sdk_options.h"

namespace zib::sdk {

/// The one object through which the scripts use the platform SDK. Its operations return at once; whatever the SDK
/// answers later reaches the scripts as one call of `ZEPHSDKEventHandler(eventKey, text)`, on the main thread, in the
/// order the answers arrived. The operations that only convert their arguments for one Java call are rows of the
/// table in `operations.cpp`; the ones here have logic of their own.
class ZEPHSDKWrap final : public Singleton<ZEPHSDKWrap> {
public:
    static void Describe(kiln::Class<ZEPHSDKWrap>& type);

    /// The event keys.
    struct ZEPHSDKConst {
        static constexpr char InitSDKDone[] = "InitSDKDone";
        static constexpr char DeepLinkCallback[] = "DeepLinkCallback";
        static constexpr char UpdateFriendList[] = "UpdateFriendList";
        static constexpr char LoginDone[] = "LoginDone";
        static constexpr char LogoutDone[] = "LogoutDone";
        static constexpr char DeepLinkCreateDone[] = "DeepLinkCreateDone";
        static constexpr char ShareLinkToMessenger[] = "ShareLinkToMessenger";
        static constexpr char WebViewClose[] = "WebViewClose";
        static constexpr char WebJsCallBack[] = "WebJsCallBack";
        static constexpr char ZephWebViewClose[] = "ZephWebViewClose";
        static constexpr char ZephWebJsCallBack[] = "ZephWebJsCallBack";
        static constexpr char GetDeviceInfoDone[] = "GetDeviceInfoDone";
        static constexpr char GetFirebaseAppInstanceIdDone[] = "GetFirebaseAppInstanceIdDone";
        static constexpr char LinkChannelDone[] = "LinkChannelDone";
        static constexpr char SwitchAccount[] = "SwitchAccount";
        static constexpr char RequestTrackingDone[] = "RequestTrackingDone";
        static constexpr char GetUserInfoDone[] = "GetUserInfoDone";
        static constexpr char GetIOSPushPermissionDone[] = "GetIOSPushPermissionDone";
        static constexpr char OnPayment[] = "OnPayment";
        static constexpr char OnIosWebPayment[] = "OnIosWebPayment";
        static constexpr char QueryProductInfo[] = "QueryProductInfo";
        static constexpr char QueryWebPayGoodsList[] = "QueryWebPayGoodsList";
        static constexpr char FetchLastOrderInfo[] = "FetchLastOrderInfo";
        static constexpr char UploadFile[] = "UploadFile";
        static constexpr char OnPrivacyShow[] = "OnPrivacyShow";
        static constexpr char OpenApp[] = "OpenApp";
        static constexpr char AiHelpPushMessage[] = "AiHelpPushMessage";
        static constexpr char AiHelpUnreadMessageCountPolling[] = "AiHelpUnreadMessageCountPolling";
        static constexpr char CheckThirdTokenState[] = "CheckThirdTokenState";
        static constexpr char OnCheckAgeGate[] = "OnCheckAgeGate";
        static constexpr char OnGetAgeInfo[] = "OnGetAgeInfo";
    };

    enum class EnumAgeState { eUnkonw = -1, eUnderAge = 1, eAdult = 2, ePreAdult = 3 };
    enum class UniVibrateType { Light = 1, Medium = 2, Heavy = 3 };

    /// Any thread. Logs the event, then hands it to the scripts' handler on the main thread: at once when called
    /// there, else at the dispatcher's next update. Dropped while no handler is set.
    void ZEPHSDKEvent(const std::string& eventKey, const Text& rawResult);

    /// Registers the persistent listeners again, replacing the earlier ones.
    void AttachListener();
    void InitSDK(const Text& gameId, const Text& gameKey, const Text& playerID);
    void InitAppsFlyer();

    // Account and payment.
    void LoginWithChannel(LoginChannel channel);
    void ThirdLoginWithChannel(LoginChannel channel);
    void Pay(const Text& goodsId, const Text& serverId, const Text& extInfo, const Text& gameProductId);
    void RestoreOrder();
    /// Throws `kiln::ArgumentError` when the id is not a decimal 32-bit integer.
    void FetchLastOrderInfo(const Text& goodsId);
    std::string GetAppstoreCountryCode() const { return {}; }

    // Sharing, links and web views.
    void CreateDeepLinkUrl(const Text& extrInfo, const Text& title, const Text& desc, int32_t templateId,
                           const Text& shareImg);
    void ShareLinkToMessenger(const Text& url);
    void OpenApp(const Text& apkName, const Text& extraData);
    /// The callback, which may be nil, has the outcome before this returns.
    void OpenSchemeUrl(const Text& url, const kiln::Function& action);
    void OpenWebview(const Text& url, bool enableForward, bool enableGoback, bool enableRefresh, bool showToolBar,
                     bool disableAndroidBackKey);
    void OpenZephWebview(const Text& urlStr, bool showRefresh, bool showShare, bool showBack, bool appendPlatform,
                         bool enableWebCache);

    // Customer support.
    void UpdateAiHelpUserInfo(const Text& userId, const Text& userName, const Text& serverId);
    void ShowConversation(const Text& welcomeText, const Text& storyNode, bool isBotSupport,
                          bool showConversationInBotPage);
    void ShowAllFaqSections(const Text& welcomeText, const Text& storyNode, bool isBotSupport,
                            bool showConversationInBotPage, int32_t moment);
    void ShowFaqSection(const Text& key, const Text& welcomeText, const Text& storyNode, bool isBotSupport,
                        bool showConversationInBotPage, int32_t moment);
    void ShowSingleFaq(const Text& key, const Text& welcomeText, const Text& storyNode, bool isBotSupport,
                       bool showConversationInBotPage, int32_t moment);
    void OpenAiHelpPush();
    void SetAiHelpPushMessageListener();
    void SetAiHelpUnreadMessageCountPollingListener();

    // Age gate, permissions and the device.
    void GetAgeInfoAndAdMobLawRegion();
    /// 1: tracking needs no consent here.
    int32_t CheckTrackingStatus() const { return 1; }
    bool CheckNotificationEnabledStatus();
    int32_t GetNotificationStatus();
    void RequestUserNotificationAuthorization();
    bool IsSupportVibrate();
    /// Values outside `UniVibrateType` do nothing.
    void DoVibrate(int32_t type);
    void UpdateSDKLang(const Text& lang);
    /// The answer comes on the main thread.
    void UploadFile(const std::string& fileData, int32_t type);

    // Push; their outcomes are only logged.
    void RegisterPushAccount(const Text& aid);
    /// Flags take their argument's low bit. Delays are in seconds: a repeating notification repeats once a minute at
    /// the most often, and a one-shot one shows a second from now at the soonest.
    void AddLocalPush(int32_t pushID, const Text& Title, const Text& SubTitle, const Text& Body, int64_t leftTime,
                      int32_t IsInexact, int32_t Badge, int32_t Repeat, int32_t RepeatTimeInterval,
                      const Text& ExtInfo);
    void CancelLocalPush(int32_t pushID);
    void CancelAllLocalPush();
    void GoSystemPushSetting();

    kiln::Function ZEPHSDKEventHandler() const { return m_Handler; }
    void SetZEPHSDKEventHandler(kiln::Function handler);

private:
    void RaiseOnMainThread(const std::string& eventKey, const Text& rawResult);
    AiHelpConversationParam& ConversationParam(const Text& welcomeText, const Text& storyNode, bool isBotSupport,
                                               bool showConversationInBotPage);

    // Read on the main thread only; Java threads test the flag.
    kiln::Function m_Handler;
    std::atomic<bool> m_HasHandler = false;

    std::optional<DeepLinkPageParam> deepLinkPageParam;
    std::optional<OpenWebParam> webParam;
    std::optional<OpenZephWebParam> zephWebPatram;
    std::optional<AiHelpUserInfo> aiHelpUserInfo;
    std::optional<AiHelpConversationParam> aiHelpConversationParam;
};

}  // namespace zib::sdk
