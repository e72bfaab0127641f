/*
 * Links the game's scripts to the SDK facade. A script calls the single `ZEPHSDKWrap` object,
 * which prepares the arguments and calls `Api()`; answers then come back as named events through
 * `ZEPHSDKEvent` to one script handler on the main thread. Events are delivered only while a
 * handler is set, and `AttachListener` has to register the standing listeners for results without
 * a callback of their own, such as payments. Several parameter objects are kept as members and
 * refilled on each call. The last part describes the methods, event keys and enums to the script
 * system.
 */
#include "sdk/facade/zephsdk_wrap.h"

#include <array>
#include <utility>

#include "core/config/game_util.h"
#include "core/log/debugger.h"
#include "platform/base/format.h"
#include "platform/base/immortal.h"
#include "platform/base/thread.h"
#include "platform/device/settings.h"
#include "platform/reflect/class.h"
#include "sdk/common/log_mask.h"
#include "sdk/common/zeph_sdk_dispatcher.h"
#include "sdk/facade/event_text.h"
#include "sdk/facade/operations.h"
#include "sdk/facade/zeph_request_url_env_manager.h"
#include "sdk/facade/zephsdk_api.h"
#include "sdk/push/push_operations.h"
#include "sdk/push/zeph_push_sdk.h"

namespace zib::sdk {

using ZEPHSDKConst = ZEPHSDKWrap::ZEPHSDKConst;

namespace {

using namespace kiln;
using Key = ZEPHSDKConst;

// The attribution SDK's keys belong to each build.
const Setting<std::string> kAppsFlyerDevKey(
    "sdk.appsFlyerDevKey", "",
    "the attribution service's developer key, which the SDK is started with; `ZEPHSDKWrap.AF_Devkey`");
const Setting<std::string> kAppsFlyerAppId("sdk.appsFlyerAppId", "",
                                           "the app's id at the attribution service; `ZEPHSDKWrap.AF_AppId`");
// Read only by the SDK's stand-in on the Java side, for the answers it gives.
const Setting<int> kLawRegion("sdk.lawRegion", 0, "the legal region that the SDK reports for the player");
const Setting<bool> kCmpOpen("sdk.cmpOpen", false, "whether the SDK reports the consent dialog as switched on");
const Setting<std::string> kGuestId("sdk.guestId", "1",
                                    "the number of the guest account that the SDK signs in, as \"guest-1\"");

// Compared as text from the start of the id: "2000012" matches, while "120000" does not.
constexpr std::string_view kPreviewGameIdPrefix = "20000";

// Looks the facade up on every call, so nothing in this code keeps a pointer to it between calls.
ZEPHSDKAPI& Api() {
    return ZEPHSDKAPI::Instance();
}

/// Raises "LoginDone"; a successful login first asks for the orders that an earlier run left open.
StatusAction LoginHandler() {
    // Captures nothing and fetches the instance when the answer arrives, so it can be kept by the
    // SDK for as long as the login takes. Both login methods use it, which keeps their behaviour
    // on success the same.
    return [](const StatusDictionary& result) {
        // Only sends the request; the orders themselves arrive as payment events. It goes out
        // before "LoginDone" is raised, and a failed login skips it but still raises the event.
        if (result["success"].As<bool>()) ZEPHSDKWrap::Instance().RestoreOrder();
        ZEPHSDKWrap::Instance().ZEPHSDKEvent(Key::LoginDone, event::Dictionary(result));
    };
}

// The comparison is exact, including case: "ZH_T" gives `ZhHk`, but "fr" matches nothing and gives
// English. A null code gives English too. A new language needs its own row and a larger array
// size.
SDKLanguage LanguageOf(const Text& code) {
    static constexpr std::array<std::pair<std::string_view, SDKLanguage>, 13> kLanguages{{
        {"CN", SDKLanguage::ZhCn},
        {"ZH_T", SDKLanguage::ZhHk},
        {"EN", SDKLanguage::En},
        {"NL", SDKLanguage::Dutch},
        {"FR", SDKLanguage::French},
        {"DE", SDKLanguage::German},
        {"IT", SDKLanguage::Italian},
        {"JP", SDKLanguage::Japanese},
        {"PT", SDKLanguage::Portuguese},
        {"RU", SDKLanguage::Russian},
        {"ES", SDKLanguage::Spanish},
        {"TR", SDKLanguage::Turkish},
        {"PL", SDKLanguage::Polish},
    }};
    // A null code must not be read, so the search is skipped and the default below applies.
    if (code) {
        for (const auto& [name, language] : kLanguages) {
            if (name == *code) return language;
        }
    }
    return SDKLanguage::En;
}

// The position in this array is the strength counted from `UniVibrateType::Light`, so the order
// must stay light, medium, heavy. `DoVibrate` indexes it, and `IsSupportVibrate` walks through all
// of it.
constexpr std::array<AndroidHapticFeedbackType, 3> kVibrations{AndroidHapticFeedbackType::TYPE_LONG_PRESS,
                                                               AndroidHapticFeedbackType::TYPE_EFFECT_CLICK,
                                                               AndroidHapticFeedbackType::TYPE_EFFECT_HEAVY_CLICK};

}  // namespace

void ZEPHSDKWrap::SetZEPHSDKEventHandler(Function handler) {
    // The handler belongs to the run of the scripts that set it: a new environment starts without one.
    AtProcessStateReset([] { Instance().SetZEPHSDKEventHandler({}); });
    // The handler is stored first and the flag second. The release here pairs with the acquire in
    // `ZEPHSDKEvent`, so a thread that sees the flag set also sees the work done before it.
    m_Handler = std::move(handler);
    // Other threads look only at this flag and never touch the script function itself, which is
    // read on the main thread. An empty handler sets it to false and so turns delivery off.
    m_HasHandler.store(static_cast<bool>(m_Handler), std::memory_order_release);
}

// Every event of the wrapper passes through here. The log line is written even when no handler is
// set, and the text goes through `MaskSecrets` for the log only; the handler gets it unchanged.
void ZEPHSDKWrap::ZEPHSDKEvent(const std::string& eventKey, const Text& rawResult) {
    Debugger::Log("ZEPHSDKEvent: " + eventKey + "; " + MaskSecrets(rawResult));
    // Without a handler the event ends here and is not kept, so a handler that is set later does
    // not receive it.
    if (!m_HasHandler.load(std::memory_order_acquire)) return;
    // On the main thread the handler runs inside this call, so a script can see its event before
    // the operation that caused it has returned.
    if (IsMainThread()) {
        RaiseOnMainThread(eventKey, rawResult);
        return;
    }
    // The key and the text are captured by value, because the caller's references may be gone by
    // the time the dispatcher runs the function. The instance is fetched again at that moment.
    ZephSdkDispatcher::InvokeAsync([eventKey, rawResult] { Instance().RaiseOnMainThread(eventKey, rawResult); });
}

// Tests the handler once more, because it may have been cleared while the event waited in the
// dispatcher. A null text reaches the script as nil. Must run on the main thread, the one place
// where `m_Handler` is read for a call.
void ZEPHSDKWrap::RaiseOnMainThread(const std::string& eventKey, const Text& rawResult) {
    // A copy: the handler may replace itself.
    if (const Function handler = m_Handler) handler.Call(eventKey, ToValue(rawResult));
}

void ZEPHSDKWrap::AttachListener() {
    ZEPHSDKAPI& api = Api();
    // The type given to `event::Raise` decides how an answer becomes the event's text, and has to
    // fit the listener's callback: `Dictionary` for status dictionaries, `Raw` for text passed on
    // as it is.
    api.SetDeepLinkListener(event::Raise<event::Dictionary>(Key::DeepLinkCallback));
    api.SetLogoutCallback(event::Raise<event::Dictionary>(Key::LogoutDone));
    // `Pay` hands over no callback, so a purchase reaches the scripts only through this listener.
    // It must be registered before the first purchase.
    api.SetPaymentListener(event::Raise<event::Dictionary>(Key::OnPayment));
    api.SetWebPayListener(event::Raise<event::Raw>(Key::OnIosWebPayment));
    api.SetLinkListener(event::Raise<event::Dictionary>(Key::LinkChannelDone));
    // The new channel is raised as its number in text form, not as a JSON object.
    api.SetSwitchAccountCallback(event::Raise<event::ChannelNumber>(Key::SwitchAccount));
    // The facade only stores this listener and reads it when a plain web view opens. A view opened
    // before this line has run does not report the calls of its page.
    api.SetWebJsCallListener(event::Raise<event::Raw>(Key::WebJsCallBack));
    api.SetZephWebJSCallListener(event::Raise<event::Raw>(Key::ZephWebJsCallBack));
    ZEPHPushSdk::Script::ZephPushSdk::Instance().SetReceivePushListener(PushReceiveHandler());
    // This callback has no data, so the event's text is fixed in advance; `std::nullopt` arrives
    // at the script as nil, unlike the empty text that the web views send on closing.
    api.SetOnShowPrivacyViewListener(event::RaiseWith(Key::OnPrivacyShow, std::nullopt));
    api.SetCheckAgeGateListener(event::Raise<event::Dictionary>(Key::OnCheckAgeGate));
}

void ZEPHSDKWrap::InitSDK(const Text& gameId, const Text& gameKey, const Text&) {
    // The order of the tests matters: the id is read only after it is known to be present. A null
    // id, a publish channel or a different prefix leaves the request environment as it is.
    if (!GameUtil::IsPublishChannel() && gameId && gameId->starts_with(kPreviewGameIdPrefix)) {
        // Comes before the SDK is started below, so that its first requests already use the
        // preview environment.
        ZephRequestUrlEnvManager::Instance().SetRequestUrlEnv(ZephRequestUrlEnvManager::ApiEnv::PREVIEW);
    }
    Api().InitZephSdk(gameId, gameKey, event::Raise<event::Dictionary>(Key::InitSDKDone));
    // The push service gets the same id and key, and is configured right after the start call
    // without waiting for "InitSDKDone".
    ZEPHPushSdk::Script::ZephPushSdk::Instance().InitConfig(gameId, gameKey);
}

void ZEPHSDKWrap::InitAppsFlyer() {
    // The wait for the tracking authorization is handed over before the start, so that it is
    // already set when the attribution service begins.
    Api().SetAppsFlyerWaitForATTUserAuthorization(60);
    Api().InitAppsFlyer(kAppsFlyerDevKey.Get(), kAppsFlyerAppId.Get());
}

void ZEPHSDKWrap::LoginWithChannel(LoginChannel channel) {
    // The result goes through the shared login handler, so this login and the one with a local
    // account raise the same event and scripts cannot tell them apart by its key.
    Api().Login(channel, LoginHandler());
}

void ZEPHSDKWrap::ThirdLoginWithChannel(LoginChannel channel) {
    Api().ThirdLocalLoginWithChannel(channel, LoginHandler());
}

void ZEPHSDKWrap::Pay(const Text& goodsId, const Text& serverId, const Text& extInfo, const Text& gameProductId) {
    Api().Pay(goodsId, serverId, extInfo, gameProductId);
}

// Called from two places: by scripts, and by the login handler after a success. It takes no
// callback, so what it finds arrives through the payment listener.
void ZEPHSDKWrap::RestoreOrder() {
    Debugger::Log("[Payment] - RestoreOrder");
    Api().RestoreOrder();
}

void ZEPHSDKWrap::FetchLastOrderInfo(const Text& goodsId) {
    // This operation brings its own callback, so its answer has a separate key and does not depend
    // on `AttachListener`.
    Api().FetchLastOrderInfo(goodsId, event::Raise<event::Dictionary>(Key::FetchLastOrderInfo));
}

void ZEPHSDKWrap::CreateDeepLinkUrl(const Text& extrInfo, const Text& title, const Text& desc, int32_t templateId,
                                    const Text& shareImg) {
    // The parameter object is created on first use and reused afterwards. All four fields below
    // are overwritten on each call, null texts included, so no title or picture from an earlier
    // link is left over.
    DeepLinkPageParam& param = deepLinkPageParam ? *deepLinkPageParam : deepLinkPageParam.emplace();
    param.Title = title;
    param.Desc = desc;
    param.TemplateID = templateId;
    param.ShareImage = shareImg;
    Api().CreateDeepLinkUrl(extrInfo, param, event::Raise<event::Dictionary>(Key::DeepLinkCreateDone));
}

void ZEPHSDKWrap::ShareLinkToMessenger(const Text& url) {
    // The facade puts this callback in the messenger share slot. The outcome is an integer code
    // that is raised as text.
    Api().ShareLinkToMessenger(url, event::Raise<event::Integer>(Key::ShareLinkToMessenger));
}

void ZEPHSDKWrap::OpenApp(const Text& apkName, const Text& extraData) {
    // The facade calls this before `OpenApp` returns, so on the main thread the event is raised
    // within the script's own call. The bool becomes the text "True" or "False".
    Api().OpenApp(apkName, extraData, kiln::Bind(this, [](ZEPHSDKWrap& self, bool opened) {
                      self.ZEPHSDKEvent(Key::OpenApp, event::Boolean(opened));
                  }));
}

void ZEPHSDKWrap::OpenSchemeUrl(const Text& url, const Function& action) {
    // The result goes straight to the script's function and raises no event. The function is
    // copied into the lambda, and a nil one becomes an empty `BoolAction`, which the facade tests
    // for and skips.
    Api().OpenSchemeUrl(url, action ? BoolAction([action](bool opened) { action.Call(opened); }) : BoolAction());
}

void ZEPHSDKWrap::OpenWebview(const Text& url, bool enableForward, bool enableGoback, bool enableRefresh,
                              bool showToolBar, bool disableAndroidBackKey) {
    // The options object is kept between calls, but each of the five flags is set again below, so
    // an earlier view does not influence this one.
    OpenWebParam& param = webParam ? *webParam : webParam.emplace();
    param.enableForward = enableForward;
    param.enableGoback = enableGoback;
    param.enableRefresh = enableRefresh;
    param.showToolBar = showToolBar;
    param.disableAndroidBackKeyEvent = disableAndroidBackKey;
    // Closing carries no data, so the event always comes with the empty text. Calls from the page
    // itself take another way, through the listener that `AttachListener` stored.
    Api().OpenWebview(param, url, event::RaiseWith(Key::WebViewClose, ""));
}

void ZEPHSDKWrap::OpenZephWebview(const Text& urlStr, bool showRefresh, bool showShare, bool showBack,
                                  bool appendPlatform, bool enableWebCache) {
    // Works like the plain view's options, with an object of its own, so the two kinds of web view
    // do not share settings.
    OpenZephWebParam& param = zephWebPatram ? *zephWebPatram : zephWebPatram.emplace();
    param.showRefresh = showRefresh;
    param.showShare = showShare;
    param.showBack = showBack;
    // This flag and the cache flag below have a second use in the facade, which builds the page's
    // address from them.
    param.appendPlatform = appendPlatform;
    param.enableWebCache = enableWebCache;
    Api().OpenZephWebview(urlStr, param, event::RaiseWith(Key::ZephWebViewClose, ""));
}

void ZEPHSDKWrap::UpdateAiHelpUserInfo(const Text& userId, const Text& userName, const Text& serverId) {
    // The object survives between calls. The three player fields are replaced each time, so a
    // change of account needs just another call with the new values.
    AiHelpUserInfo& info = aiHelpUserInfo ? *aiHelpUserInfo : aiHelpUserInfo.emplace();
    info.UserId = userId;
    info.UserName = userName;
    info.ServerId = serverId;
    // Every player is sent the same support tags and custom data.
    info.Tags = std::vector<std::string>{"vip", "highlevel"};
    // Puts a new, empty map in place of the one from the previous call before the entries are
    // added.
    info.CustomData.emplace();
    (*info.CustomData)["key1"] = Value("vaule_1");
    (*info.CustomData)["key2"] = Value("value_2");
    Api().UpdateAiHelpUserInfo(info);
}

// Fills the one shared parameter object for the four methods below and returns a reference to it,
// not a copy. The next call overwrites it, so the reference must be used at once and not kept.
AiHelpConversationParam& ZEPHSDKWrap::ConversationParam(const Text& welcomeText, const Text& storyNode,
                                                        bool isBotSupport, bool showConversationInBotPage) {
    AiHelpConversationParam& param =
        aiHelpConversationParam ? *aiHelpConversationParam : aiHelpConversationParam.emplace();
    param.WelcomeText = welcomeText;
    param.StoryNode = storyNode;
    param.IsBotSupport = isBotSupport;
    param.ShowConversationInBotPage = showConversationInBotPage;
    return param;
}

void ZEPHSDKWrap::ShowConversation(const Text& welcomeText, const Text& storyNode, bool isBotSupport,
                                   bool showConversationInBotPage) {
    // The reference is handed to the facade in the next statement, before another call can refill
    // the shared object.
    const auto& param = ConversationParam(welcomeText, storyNode, isBotSupport, showConversationInBotPage);
    Api().ShowConversation(param);
}

void ZEPHSDKWrap::ShowAllFaqSections(const Text& welcomeText, const Text& storyNode, bool isBotSupport,
                                     bool showConversationInBotPage, int32_t moment) {
    const auto& param = ConversationParam(welcomeText, storyNode, isBotSupport, showConversationInBotPage);
    // `moment` is the last argument for scripts but comes before the parameters in the facade
    // call, since it is not part of the parameter object.
    Api().ShowAllFaqSections(moment, param);
}

void ZEPHSDKWrap::ShowFaqSection(const Text& key, const Text& welcomeText, const Text& storyNode, bool isBotSupport,
                                 bool showConversationInBotPage, int32_t moment) {
    const auto& param = ConversationParam(welcomeText, storyNode, isBotSupport, showConversationInBotPage);
    // The key comes first here and the moment second. `ShowSingleFaq` uses the same order with a
    // question's key in place of a section's.
    Api().ShowFaqSection(key, moment, param);
}

void ZEPHSDKWrap::ShowSingleFaq(const Text& key, const Text& welcomeText, const Text& storyNode, bool isBotSupport,
                                bool showConversationInBotPage, int32_t moment) {
    const auto& param = ConversationParam(welcomeText, storyNode, isBotSupport, showConversationInBotPage);
    Api().ShowSingleFaq(key, moment, param);
}

void ZEPHSDKWrap::OpenAiHelpPush() {
    Debugger::Log("OpenAiHelpPush");
    Api().OpenAiHelpPush();
}

void ZEPHSDKWrap::SetAiHelpPushMessageListener() {
    // Captures nothing and looks the instance up for each message, since the SDK keeps this
    // listener and may call it many times.
    Api().SetAiHelpPushMessageListener([](const Text& text) {
        Debugger::Log("AIHelp Push Message ：" + text.value_or(""));
        // The event carries the text as it came, null included; only the log line above turns null
        // into the empty text.
        Instance().ZEPHSDKEvent(Key::AiHelpPushMessage, text);
    });
}

void ZEPHSDKWrap::SetAiHelpUnreadMessageCountPollingListener() {
    Api().SetAiHelpUnreadMessageCountPollingListener([](int32_t count) {
        Debugger::LogFormat("AIHelp Unread Message ：{0}", count);
        // The count is raised as decimal text, so 3 unread messages reach the script as "3".
        Instance().ZEPHSDKEvent(Key::AiHelpUnreadMessageCountPolling, event::Integer(count));
    });
}

void ZEPHSDKWrap::GetAgeInfoAndAdMobLawRegion() {
    Api().GetAgeInfoAndAdMobLawRegion(kiln::Bind(this, [](ZEPHSDKWrap& self, const StatusDictionary& result) {
        // Only the age state goes to the scripts, as a number in text form: 2 becomes "2". The law
        // region in the same dictionary is not passed on. The facade calls back in place, so the
        // event is raised during this call.
        self.ZEPHSDKEvent(Key::OnGetAgeInfo, event::Integer(result["ageState"].As<int32_t>()));
    }));
}

bool ZEPHSDKWrap::CheckNotificationEnabledStatus() {
    const int32_t status = Api().CheckPermissionStatus(ZephPermission::Notification);
    // The switch only writes the log; the return value is decided by the comparison at the end.
    // Statuses without a case are not logged and count as not enabled.
    switch (status) {
        case ZephPermissionStatus::PermissionDenied: Debugger::LogWarning("pushsdk-拒绝推送权限 "); break;
        case ZephPermissionStatus::PermissionGranted: Debugger::LogWarning("pushsdk-接受推送权限 "); break;
        case ZephPermissionStatus::CanShowRequestPermissionUI:
            Debugger::LogWarning("pushsdk-系统还没响应或者没有调用注册接口 ");
            break;
        default: break;
    }
    return status == ZephPermissionStatus::PermissionGranted;
}

int32_t ZEPHSDKWrap::GetNotificationStatus() {
    // Gives the full status, so a script can tell a refusal from a permission that can still be
    // asked for, which `CheckNotificationEnabledStatus` folds into one `false`.
    return Api().CheckPermissionStatus(ZephPermission::Notification);
}

void ZEPHSDKWrap::RequestUserNotificationAuthorization() {
    // The player is asked only while the system can still show its dialog. When the permission is
    // already granted or denied, the method ends without an event, so a script that needs the
    // present state reads `GetNotificationStatus`.
    if (Api().CheckPermissionStatus(ZephPermission::Notification) != ZephPermissionStatus::CanShowRequestPermissionUI) {
        return;
    }
    Debugger::LogWarning("pushsdk RequestUserNotificationAuthorization");
    Api().RequestPermission(ZephPermission::Notification, [](bool granted) {
        Debugger::LogWarning("pushsdk-result" + *event::Boolean(granted));
        // The answer is raised as ready JSON text, `{"result":true}` or `{"result":false}`, under
        // one key for both outcomes.
        Instance().ZEPHSDKEvent(Key::GetIOSPushPermissionDone, granted ? R"({"result":true})" : R"({"result":false})");
    });
}

// One unsupported strength is enough for `false`, and the search stops there. A `true` therefore
// means that `DoVibrate` can use any entry of the array on this device.
bool ZEPHSDKWrap::IsSupportVibrate() {
    for (const AndroidHapticFeedbackType type : kVibrations) {
        if (!Api().IsAndroidHapticFeedbackSupport(type)) return false;
    }
    return true;
}

void ZEPHSDKWrap::DoVibrate(int32_t type) {
    // In 64 bits, because any integer may come from a script.
    const int64_t index = int64_t{type} - static_cast<int64_t>(UniVibrateType::Light);
    // `std::ssize` is signed, so a negative index is compared as a negative number and not as a
    // huge unsigned one. `Light` gives index 0 and plays the long press; an index of 3 or more, or
    // below 0, returns without a call.
    if (index < 0 || index >= std::ssize(kVibrations)) return;
    Api().AndroidHapticFeedback(kVibrations[index]);
}

void ZEPHSDKWrap::UpdateSDKLang(const Text& lang) {
    // The code is translated before the call, so an unknown or null code sets English and does not
    // leave the earlier language in place.
    Api().SetLanguage(LanguageOf(lang));
}

void ZEPHSDKWrap::UploadFile(const std::string& fileData, int32_t type) {
    // The SDK's JSON answer is raised under the "UploadFile" key. The type number is passed
    // through unchanged, and the facade derives the file's content type and pattern from it.
    Api().UploadFile(fileData, type, event::Raise<event::RawJson>(Key::UploadFile));
}

// Builds the description that scripts see, as one long chain in which each `Doc` belongs to the
// method or property just before it. Where names are listed, they follow the order of the C++
// parameters, so a changed signature needs its list changed too.
void ZEPHSDKWrap::Describe(Class<ZEPHSDKWrap>& type) {
    Singleton::Describe(type);
    using W = ZEPHSDKWrap;
    type.Summary(
            "The one object through which the scripts use the platform SDK. Its operations return at once; whatever "
            "the SDK answers later reaches the scripts as one call of `ZEPHSDKEventHandler(eventKey, text)`, on the "
            "main thread, in the order the answers arrived. The operations that only convert their arguments for one "
            "Java call are rows of the table in `operations.cpp`; the ones here have logic of their own.")
        .Property("ZEPHSDKEventHandler", &W::ZEPHSDKEventHandler, &W::SetZEPHSDKEventHandler)
        .Doc(
            "The scripts' function that every answer of the SDK reaches, as `(eventKey, text)` with a `ZEPHSDKConst` "
            "key; nil drops them.")
        .Method("ZEPHSDKEvent", &W::ZEPHSDKEvent)
        .Doc(
            "Any thread. Logs the event, then hands it to the scripts' handler on the main thread: at once when called "
            "there, else at the dispatcher's next update. Dropped while no handler is set.",
            {"eventKey", "rawResult"})
        .Method("AttachListener", &W::AttachListener)
        .Doc("Registers the persistent listeners again, replacing the earlier ones.")
        .Method("InitSDK", &W::InitSDK)
        .Doc(
            "Starts the SDK and its push service; \"InitSDKDone\" answers. Off the publish channel, a game id that "
            "begins with \"20000\" first switches to the preview servers.",
            {"gameId", "gameKey", "playerID"})
        .Method("InitAppsFlyer", &W::InitAppsFlyer)
        .Doc("Starts the attribution service with `ZEPHSDKConst.AF_Devkey` and `AF_AppId`.")
        .Method("LoginWithChannel", &W::LoginWithChannel)
        .Doc("Signs in through the channel; \"LoginDone\" answers, after unfinished orders are restored.", {"channel"})
        .Method("ThirdLoginWithChannel", &W::ThirdLoginWithChannel)
        .Doc("Signs in with the channel's account already on the device, without asking; \"LoginDone\" answers.",
             {"channel"})
        .Method("Pay", &W::Pay)
        .Doc("Buys the goods; the outcome comes as \"OnPayment\", so `AttachListener` must have run.",
             {"goodsId", "serverId", "extInfo", "gameProductId"})
        .Method("RestoreOrder", &W::RestoreOrder)
        .Doc("Asks the store for unfinished orders; each comes as \"OnPayment\".")
        .Method("FetchLastOrderInfo", &W::FetchLastOrderInfo)
        .Doc("Throws `kiln::ArgumentError` when the id is not a decimal 32-bit integer.", {"goodsId"})
        .Method("GetAppstoreCountryCode", &W::GetAppstoreCountryCode)
        .Doc("The store's country code; the empty text on Android.")
        .Method("CreateDeepLinkUrl", &W::CreateDeepLinkUrl)
        .Doc("Makes a deep link to a page of the given look; \"DeepLinkCreateDone\" answers.",
             {"extrInfo", "title", "desc", "templateId", "shareImg"})
        .Method("ShareLinkToMessenger", &W::ShareLinkToMessenger)
        .Doc("Shares the link through the social network's messenger; \"ShareLinkToMessenger\" answers.", {"url"})
        .Method("OpenApp", &W::OpenApp)
        .Doc("Opens another app by its package name, handing it the text; \"OpenApp\" answers before this returns.",
             {"apkName", "extraData"})
        .Method("OpenSchemeUrl", &W::OpenSchemeUrl)
        .Doc("The callback, which may be nil, has the outcome before this returns.", {"url", "action"})
        .Method("OpenWebview", &W::OpenWebview)
        .Doc("Opens a web page in the SDK's plain view; \"WebViewClose\" comes when it closes.",
             {"url", "enableForward", "enableGoback", "enableRefresh", "showToolBar", "disableAndroidBackKey"})
        .Method("OpenZephWebview", &W::OpenZephWebview)
        .Doc("Opens a page of the platform's own site; \"ZephWebViewClose\" comes when it closes.",
             {"urlStr", "showRefresh", "showShare", "showBack", "appendPlatform", "enableWebCache"})
        .Method("UpdateAiHelpUserInfo", &W::UpdateAiHelpUserInfo)
        .Doc("Tells the support service who the player is.", {"userId", "userName", "serverId"})
        .Method("ShowConversation", &W::ShowConversation)
        .Doc("Opens a conversation with the support service.",
             {"welcomeText", "storyNode", "isBotSupport", "showConversationInBotPage"})
        .Method("ShowAllFaqSections", &W::ShowAllFaqSections)
        .Doc("Opens the support service's questions and answers; `moment` is an `AiHelpShowConversationMoment`.",
             {"welcomeText", "storyNode", "isBotSupport", "showConversationInBotPage", "moment"})
        .Method("ShowFaqSection", &W::ShowFaqSection)
        .Doc(
            "Opens one section of the support service's questions and answers; `moment` is an "
            "`AiHelpShowConversationMoment`.",
            {"key", "welcomeText", "storyNode", "isBotSupport", "showConversationInBotPage", "moment"})
        .Method("ShowSingleFaq", &W::ShowSingleFaq)
        .Doc("Opens one question of the support service; `moment` is an `AiHelpShowConversationMoment`.",
             {"key", "welcomeText", "storyNode", "isBotSupport", "showConversationInBotPage", "moment"})
        .Method("OpenAiHelpPush", &W::OpenAiHelpPush)
        .Doc("Opens the support service's conversation that a push message announced.")
        .Method("SetAiHelpPushMessageListener", &W::SetAiHelpPushMessageListener)
        .Doc("From now on, the support service's push messages come as \"AiHelpPushMessage\".")
        .Method("SetAiHelpUnreadMessageCountPollingListener", &W::SetAiHelpUnreadMessageCountPollingListener)
        .Doc("From now on, the support service's unread counts come as \"AiHelpUnreadMessageCountPolling\".")
        .Method("GetAgeInfoAndAdMobLawRegion", &W::GetAgeInfoAndAdMobLawRegion)
        .Doc("Reads the age check's standing; \"OnGetAgeInfo\" answers before this returns.")
        .Method("CheckTrackingStatus", &W::CheckTrackingStatus)
        .Doc("1: tracking needs no consent here.")
        .Method("CheckNotificationEnabledStatus", &W::CheckNotificationEnabledStatus)
        .Doc("Whether the player allowed notifications.")
        .Method("GetNotificationStatus", &W::GetNotificationStatus)
        .Doc("The notification permission, a `ZephPermissionStatus` number.")
        .Method("RequestUserNotificationAuthorization", &W::RequestUserNotificationAuthorization)
        .Doc("Asks the player to allow notifications; \"GetIOSPushPermissionDone\" answers.")
        .Method("IsSupportVibrate", &W::IsSupportVibrate)
        .Doc("Whether the device can give every strength of `UniVibrateType`.")
        .Method("DoVibrate", &W::DoVibrate)
        .Doc("Values outside `UniVibrateType` do nothing.", {"type"})
        .Method("UpdateSDKLang", &W::UpdateSDKLang)
        .Doc(
            "Sets the language of the SDK's screens by the game's code (\"EN\", \"CN\", \"ZH_T\", \"FR\", ...); "
            "any other code gives English.",
            {"lang"})
        .Method("UploadFile", &W::UploadFile)
        .Doc("The answer comes on the main thread.", {"fileData", "type"});
    // Adds the operations that are listed in tables elsewhere to the same type, after the methods
    // above. The push operations follow in the same way, so scripts find all of them on one
    // object.
    DescribeOperations(type);
    DescribePushOperations(type);
}
KILN_CLASS(ZEPHSDKWrap);

// Describes the class of constants to scripts. A new event key needs a row in this table to be
// visible there with its meaning; raising an event works without one.
void DescribeConstants(Class<ZEPHSDKConst>& type) {
    // Each key with the moment it is raised and the text that comes with it.
    const std::pair<const char*, const char*> keys[] = {
        {Key::InitSDKDone, "The SDK has started: its answer to `InitSDK`, a JSON object."},
        {Key::DeepLinkCallback, "The app was opened by a deep link: the link as a JSON object."},
        {Key::UpdateFriendList, "The social network's friends arrived, as a JSON object."},
        {Key::LoginDone,
         "A login ended: the account as a JSON object; on success the unfinished orders were restored first."},
        {Key::LogoutDone, "The player logged out in the SDK: a JSON object."},
        {Key::DeepLinkCreateDone, "`CreateDeepLinkUrl` answered: the link as a JSON object."},
        {Key::ShareLinkToMessenger, "`ShareLinkToMessenger` answered: its code as decimal text."},
        {Key::WebViewClose, "The web view of `OpenWebview` closed: the empty text."},
        {Key::WebJsCallBack, "A page in the web view of `OpenWebview` called the game: its text as sent."},
        {Key::ZephWebViewClose, "The web view of `OpenZephWebview` closed: the empty text."},
        {Key::ZephWebJsCallBack, "A page in the web view of `OpenZephWebview` called the game: its text as sent."},
        {Key::GetDeviceInfoDone, "The device's ids arrived, as a JSON object."},
        {Key::GetFirebaseAppInstanceIdDone, "The analytics app instance id arrived, as a JSON string."},
        {Key::LinkChannelDone, "An attempt to link the account to a channel ended: a JSON object."},
        {Key::SwitchAccount,
         "The player switched account in the SDK's screens: the new `LoginChannel` as decimal text."},
        {Key::RequestTrackingDone, "The answer to the tracking request; never sent on Android."},
        {Key::GetUserInfoDone, "The signed-in account arrived, as a JSON object."},
        {Key::GetIOSPushPermissionDone,
         "The notification permission was answered: `{\"result\":true}` or `{\"result\":false}`."},
        {Key::OnPayment, "A purchase ended: the order as a JSON object."},
        {Key::OnIosWebPayment, "A web payment ended: the SDK's text; never sent on Android."},
        {Key::QueryProductInfo, "The store's products arrived, as the SDK's JSON text."},
        {Key::QueryWebPayGoodsList, "The goods of web payment arrived, as the SDK's text; never sent on Android."},
        {Key::FetchLastOrderInfo, "`FetchLastOrderInfo` answered: the order as a JSON object."},
        {Key::UploadFile, "`UploadFile` answered: a JSON object with the file's download URL."},
        {Key::OnPrivacyShow, "The SDK asks the game to show its privacy view: nil."},
        {Key::OpenApp, "`OpenApp` answered: \"True\" when the other app opened, else \"False\"."},
        {Key::AiHelpPushMessage, "A push message of the support service arrived: its text."},
        {Key::AiHelpUnreadMessageCountPolling, "The support service's count of unread messages, as decimal text."},
        {Key::CheckThirdTokenState, "`CheckThirdTokenIsExpire` answered: its code as decimal text."},
        {Key::OnCheckAgeGate, "An age check ended: a JSON object."},
        {Key::OnGetAgeInfo, "`GetAgeInfoAndAdMobLawRegion` answered: the `EnumAgeState` as decimal text."},
    };
    // The key serves as both the name and the value of its constant, so a script that writes a
    // constant's name gets exactly the text that the handler receives as `eventKey`.
    for (const auto& [key, meaning] : keys) {
        type.Constant(key, Value(key)).Doc(meaning);
    }
    // These two are properties and not constants: the setting is read each time a script asks, not
    // once when the class is described.
    type.StaticProperty("AF_Devkey", [] { return kAppsFlyerDevKey.Get(); })
        .Doc("The attribution service's developer key, from the setting `sdk.appsFlyerDevKey`.")
        .StaticProperty("AF_AppId", [] { return kAppsFlyerAppId.Get(); })
        .Doc("The app's id at the attribution service, from the setting `sdk.appsFlyerAppId`.");
}
KILN_CLASS_WITH(DescribeConstants, ZEPHSDKConst);
KILN_SUMMARY(ZEPHSDKConst, "The platform SDK's names, codes and keys as scripts use them.");

using EnumAgeState = ZEPHSDKWrap::EnumAgeState;
using UniVibrateType = ZEPHSDKWrap::UniVibrateType;
KILN_ENUM(EnumAgeState, eUnkonw, eUnderAge, eAdult, ePreAdult);
KILN_ENUM_SUMMARY(EnumAgeState, "Where the player's age check stands.", "eUnkonw: The player's age is not known yet.",
                  "eUnderAge: The player is a child; the ads then start on AdMob, rated for the player's age.",
                  "eAdult: The player is an adult.",
                  "ePreAdult: The player is a teenager, past childhood but not yet of age.");
// `DoVibrate` counts from `Light`, so the enumerators must stay consecutive and in the order of
// `kVibrations`.
KILN_ENUM(UniVibrateType, Light, Medium, Heavy);
KILN_ENUM_SUMMARY(UniVibrateType, "How strong a vibration is, on every platform.",
                  "Light: A short, light buzz (a long press's feedback on Android).", "Medium: A plain click.",
                  "Heavy: A strong click.");

}  // namespace zib::sdk
