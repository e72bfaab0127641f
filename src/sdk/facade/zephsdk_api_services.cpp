/*
 * Carries the facade's operations over to the Android SDK: arguments become Java values, beans or
 * JSON text and then go out in Java calls, often a single one. Answers take two ways back. One
 * that Java returns directly is given to the callback before the method ends, while a later one
 * comes through a proxy listener that received the callback. State shared between calls lives in
 * the `Bridge()` object: the slots for share outcomes, the listener for page scripts, and the
 * permission and settings helpers. A slot is therefore filled before its share starts, and a
 * helper's Init call comes before its first use.
 */
#include <exception>

#include "core/log/debugger.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/reflect/json.h"
#include "sdk/android/android_class_name.h"
#include "sdk/android/android_class_utils.h"
#include "sdk/android/beans.h"
#include "sdk/common/zeph_debug.h"
#include "sdk/facade/sdk_calls.h"
#include "sdk/facade/zephsdk_api.h"

// The platform-neutral facade's sharing, contacts, web, games-service, support, age-gate, permission and device
// operations.

namespace zib::sdk {
namespace {

using namespace kiln;
using namespace calls;
using utils::AndroidClassUtils;
namespace Names = AndroidClassName;

/// A picture for the SDK, from its encoded bytes.
JavaObject Bitmap(const std::string& bytes) {
    // Offset 0 with the full size makes Android read the whole buffer. The decoder returns null,
    // and does not throw, for bytes that it cannot decode, so a broken or empty picture raises no
    // error of its own at this step.
    return JavaClass("android.graphics.BitmapFactory")
        .CallStatic<JavaObject>("decodeByteArray", JavaBytes{bytes}, 0, static_cast<int32_t>(bytes.size()));
}

/// Hands the one share listener to the SDK again, with `slot` holding the taker of this share's outcome.
template <class Slot, class Taker>
void SetShareAction(Slot FacebookShareActions::*slot, Taker taker) {
    // The pointer to member lets one function fill any share slot, each with its own callback
    // type: `ShareLinkAction` takes an `IntAction`, `AppRequestAction` a `StatusAction`.
    ZephAndroidSDK& bridge = Bridge();
    (bridge.ShareActions().*slot).Set(std::move(taker));
    // The slot is filled before the listener is handed over, and callers start the share only
    // after this function returns, so even a quick outcome finds its taker in place.
    Sdk("setFacebookShareListener", bridge.ShareListener());
}

/// The region as the SDK takes it; null stays null.
Text UpperCase(const Text& text) {
    // The test must come first, since reading an empty optional is undefined. The text "us"
    // becomes "US", and a present but empty text stays present.
    return text ? Text(ToUpper(*text)) : Text();
}

/// The listener of a plain web view: its close, and the page script's listener of this moment.
JavaObject WebListener(Action closeWebAction) {
    // Stays an empty function when no page listener is set, and is passed to the proxy in that
    // state.
    JsonAction onPageCall;
    // The listener is read while the view is being opened and then belongs to the lambda. A later
    // `SetWebJsCallListener` therefore reaches only the views opened after it.
    if (auto pageCall = Bridge()._jsBridgeCallAction.Get()) {
        onPageCall = [pageCall = std::move(pageCall)](const std::string& json) { pageCall(json); };
    }
    return proxy::OnOpenWebListener(std::move(closeWebAction), std::move(onPageCall));
}

// A null config becomes a null text, not an empty JSON object, so a button without a config stays
// distinct from one whose config is merely blank.
Text ButtonJson(const ContactsButtonConfig* config) {
    return config ? Text(StoredToJson(*config)) : Text();
}

/// The permission manager's status of the permission; granted, without asking, for a kind that has no record.
int32_t CallCheckPermissionStatus(ZephPermission permission) {
    ZephAndroidSDK& bridge = Bridge();
    // `PermissionManager()` is used a few lines below, so its Init call has to come first. It also
    // runs for a kind without a record, because the lookup follows it.
    bridge.InitPermissionManager();
    const std::optional<AndroidPermission> bean = AndroidPermission::GetPermissionBean(permission);
    if (!bean) return ZephPermissionStatus::PermissionGranted;
    return bridge.PermissionManager().Call<int32_t>("checkPermissionStatus", Activity(), bean->PermissionStr);
}

// The strict counterpart of the status check. Requesting a permission or opening its settings page
// needs the record's permission string, so a kind without a record throws here, before a helper is
// initialised or Java is called.
AndroidPermission PermissionOf(ZephPermission permission) {
    std::optional<AndroidPermission> bean = AndroidPermission::GetPermissionBean(permission);
    if (!bean) throw ArgumentError("{0} is not a permission of the SDK", static_cast<int32_t>(permission));
    // Moves the record out of the local optional, which is not needed any more; the check above
    // guarantees that it holds one.
    return *std::move(bean);
}

}  // namespace

// Sharing and friends.

void ZEPHSDKAPI::ShareText(const Text& title, const Text& text, const Action&) {
    // The SDK takes the text before the title, the reverse of this method's own order; both are
    // texts, so the compiler would not notice a swap. The callback is not used, as the call
    // carries no listener.
    Sdk("shareText", text, title);
}

// The picture is decoded first and goes over as an Android bitmap, ahead of the title. As with
// `ShareText`, the callback is not used.
void ZEPHSDKAPI::ShareImage(const Text& title, const std::string& imgBytes, const Action&) {
    Sdk("shareImage", Bitmap(imgBytes), title);
}

void ZEPHSDKAPI::FbShareLink(const Text& urlStr, IntAction action) {
    // The outcome does not come from the call below but later, as a number, through the shared
    // listener. That is why the callback goes into its slot first.
    SetShareAction(&FacebookShareActions::ShareLinkAction, std::move(action));
    Sdk("shareLinkToFb", Activity(), urlStr);
}

void ZEPHSDKAPI::FbShareImage(const std::string& imgBytes, IntAction action) {
    // Uses a slot of its own, so sharing an image leaves the callback of an earlier link share in
    // place.
    SetShareAction(&FacebookShareActions::ShareImageAction, std::move(action));
    Sdk("shareImageToFb", Activity(), Bitmap(imgBytes));
}

void ZEPHSDKAPI::ShareAppToFbFriends(const Text& title, const Text& message, const std::vector<std::string>* friendIds,
                                     const Text& data, StatusAction action) {
    // This slot takes a `StatusAction`, so the outcome arrives as a dictionary of values, where
    // the link and image shares give one number.
    SetShareAction(&FacebookShareActions::AppRequestAction, std::move(action));
    // The request is a Java object that is filled through its setters and must be complete before
    // the last call hands it to the SDK.
    const JavaObject request = JavaClass(Names::FacebookGameRequestContent).New();
    request.Call("setTitle", title);
    request.Call("setMessage", message);
    // The recipients arrive as a pointer to a C++ vector and have to be turned into a Java list;
    // the pointer goes to the converter as it is, null included.
    request.Call("setRecipients", AndroidClassUtils::TransJavaArrayList(friendIds));
    request.Call("setData", data);
    Sdk("shareAppToFbFriends", Activity(), request);
}

void ZEPHSDKAPI::QueryFacebookUserPermission(JsonAction action) {
    // The Java method serves several channels, so the channel's number is first translated into
    // the SDK's own channel type. The answer comes later through the proxy.
    Sdk("queryChannelUserPermission", AndroidClassUtils::GetChannelType(static_cast<int32_t>(LoginChannel::Facebook)),
        proxy::OnQueryFacebookUserPermissionCallback(std::move(action)));
}

void ZEPHSDKAPI::GetFacebookAppRequestIds(const TextListAction& action) {
    // Java returns the list directly, so no proxy is needed and the callback runs before this
    // method returns. The list is fetched even when the callback is empty.
    const auto ids = AndroidClassUtils::GetStringArrayByJavaListObject(Sdk<JavaObject>("getFacebookAppRequestIds"));
    if (action) action(ids);
}

// In contrast to the list of ids, the details of one request come later, through a proxy that
// takes over the callback.
void ZEPHSDKAPI::GetFacebookAppRequestInfo(const Text& requestId, StatusAction action) {
    Sdk("getFacebookAppRequestInfo", requestId, proxy::OnQueryFacebookRequestInfoCallback(std::move(action)));
}

void ZEPHSDKAPI::DeleteFacebookRequestId(const Text& requestId, StatusAction action) {
    // The Java method has a plural name, yet it is given one id as plain text, not a list.
    Sdk("deleteFacebookAppRequestIds", requestId, proxy::OnDeleteFacebookRequestIdCallback(std::move(action)));
}

void ZEPHSDKAPI::ShareLinkToMessenger(const Text& url, IntAction action) {
    SetShareAction(&FacebookShareActions::ShareLinkToMessengerAction, std::move(action));
    Sdk("shareLinkToFbMessenger", Activity(), url);
}

void ZEPHSDKAPI::ShareLinkToMessengerV2(const Text& link, IntAction action) {
    // Writes the same slot as `ShareLinkToMessenger`. The two variants differ only in the Java
    // method they call, and the slot holds one callback for both, so a new share by either variant
    // replaces it.
    SetShareAction(&FacebookShareActions::ShareLinkToMessengerAction, std::move(action));
    Sdk("shareLinkToMessengerUseSystemCapabilities", Activity(), link);
}

void ZEPHSDKAPI::ShareToMessengerOnAndroid(const FacebookMessengerShareContent& shareContent) {
    // This share has no callback, so no slot is filled and the share listener is not registered
    // again.
    Sdk("shareToFbMessenger", Activity(), AndroidClassUtils::GetAndroidFacebookMessengerShareContent(shareContent));
}

void ZEPHSDKAPI::SetBitmojiSelectedListener(StatusAction action) {
    Sdk("setBitmojiSelectedListener", proxy::OnBitmojiSelectedListener(std::move(action)));
}

void ZEPHSDKAPI::OpenBitmojiStickerPickerView(bool showSearchBar, bool showSearchPills, const Text& searchText,
                                              int32_t viewHeightPx) {
    Sdk("openBitmojiStickerPickerView", Activity(), showSearchBar, showSearchPills, searchText, viewHeightPx);
}

// Deep links, other apps and the store.

void ZEPHSDKAPI::SetDeepLinkListener(StatusAction action) {
    Sdk("setDeepLinkListener", proxy::OnDeepLinkListener(std::move(action)));
}

void ZEPHSDKAPI::CreateDeepLinkUrl(const Text& extrInfo, const DeepLinkPageParam& param, StatusAction action) {
    // The page parameters are turned into their Java form before the call is made. The created
    // link comes back later through the proxy.
    Sdk("createDeepLinkUrlV2", extrInfo, AndroidClassUtils::GetAndroidDeepLinkPageParam(&param),
        proxy::OnCreateDeepLinkUrlCallback(std::move(action)));
}

void ZEPHSDKAPI::GetFirstInstallDeepLinkData() {
    Sdk("getFirstInstallDeepLinkData", Activity());
}

void ZEPHSDKAPI::OpenSchemeUrl(const Text& url, const BoolAction& action) {
    // The call itself returns whether the URL was opened, so the callback runs on the calling
    // thread before this method ends. An empty callback is skipped, but the URL is opened all the
    // same.
    const bool opened = Sdk<bool>("openSchemeUrl", Activity(), url);
    if (action) action(opened);
}

bool ZEPHSDKAPI::CheckAppIsInstalled(const Text& pkgName) {
    return Sdk<bool>("checkAppIsInstall", Activity(), pkgName);
}

void ZEPHSDKAPI::SetOnOpenAppListener(TextAction listener) {
    Sdk("setOnOpenAppListener", proxy::OnOpenAppListener(std::move(listener)));
}

void ZEPHSDKAPI::OpenApp(const Text& apkName, const Text& extraData, const BoolAction& action) {
    // Answers in place like `OpenSchemeUrl`: first the other app is asked to open with the extra
    // text, then the callback gets the result.
    const bool opened = Sdk<bool>("openApp", Activity(), apkName, extraData);
    if (action) action(opened);
}

void ZEPHSDKAPI::GoAndroidMarketDetail(const Text& marketPackageName) {
    // The SDK answers with a bool, which is dropped because this method has no way to pass it on.
    Sdk<bool>("goToMarketDetail", Activity(), marketPackageName);
}

void ZEPHSDKAPI::CommentInApp() {
    Sdk("requestAppReviewFlow", Activity());
}

// Phone contacts.

bool ZEPHSDKAPI::ShowContactsFriends(bool intercepterAfterVerifyPhone, const ContactsButtonConfig* inviteBtnConfig,
                                     const ContactsButtonConfig* addBtnConfig,
                                     const ContactsButtonConfig* chatBtnConfig, const Text& contactsFriendsTitle) {
    // The contacts screens are reached through static methods of a manager class of their own, not
    // through `Sdk`. Each button config travels as JSON text or null, in the fixed order invite,
    // add, chat.
    const int32_t shown = Bridge().GetContactApiManager().CallStatic<int32_t>(
        "routerContactsProcess", Activity(), intercepterAfterVerifyPhone, ButtonJson(inviteBtnConfig),
        ButtonJson(addBtnConfig), ButtonJson(chatBtnConfig), contactsFriendsTitle);
    // Java answers with an integer, and any value except 0 counts as shown.
    return shown != 0;
}

void ZEPHSDKAPI::CloseContactsFriends() {
    Bridge().GetContactApiManager().CallStatic("closeContactsFriends");
}

void ZEPHSDKAPI::SetContactsFriendsCloseListener(Action action) {
    // The listener is handed to the contacts manager in a separate call, so `ShowContactsFriends`
    // itself carries no callback.
    Bridge().GetContactApiManager().CallStatic("setContactsFriendsCloseListener",
                                               proxy::OnContactsFriendsCloseListener(std::move(action)));
}

void ZEPHSDKAPI::SetContactsFriendsClickListener(TextAction action) {
    Bridge().GetContactApiManager().CallStatic("setContactsFriendsClickListener",
                                               proxy::OnContactsFriendsClickListener(std::move(action)));
}

void ZEPHSDKAPI::SendPhoneMessage(const Text& phoneNumber, const Text& message, const Action&) {
    // A standard exception thrown while sending ends in the log and does not reach the caller,
    // which therefore cannot learn of it from this method. Other calls in these operations let
    // their exceptions pass.
    try {
        // The message goes over as bytes, not as a Java string; a null message becomes an empty
        // byte array.
        Sdk("sendPhoneMessage", Activity(), phoneNumber, JavaBytes{message.value_or("")});
    } catch (const std::exception& error) {
        Debugger::LogError(error.what());
    }
}

void ZEPHSDKAPI::SendVerifyCode(const Text& phoneNumber, const Text& region, TextAction action) {
    // The region is raised to upper case, so "us" is sent as "US".
    Bridge().GetContactApiManager().CallStatic("sendVerifyCode", Activity(), phoneNumber, UpperCase(region),
                                               proxy::OnNetworkCallback(std::move(action)));
}

void ZEPHSDKAPI::VerifyCode(const Text& phoneNumber, const Text& code, const Text& region, TextAction action) {
    // Treats the region exactly as `SendVerifyCode` does. A code requested with "us" and checked
    // with "US" thus names the same region in both calls.
    Bridge().GetContactApiManager().CallStatic("verifyCode", Activity(), phoneNumber, code, UpperCase(region),
                                               proxy::OnNetworkCallback(std::move(action)));
}

void ZEPHSDKAPI::UploadContacts(TextAction action) {
    Bridge().GetContactApiManager().CallStatic("uploadContacts", Activity(),
                                               proxy::OnNetworkCallback(std::move(action)));
}

void ZEPHSDKAPI::GetContactsFriendsList(TextAction action) {
    // The friends list arrives later through the network proxy, whereas `GetUserContactsInfo`
    // returns its text directly.
    Bridge().GetContactApiManager().CallStatic("getContactsFriendsList", Activity(),
                                               proxy::OnNetworkCallback(std::move(action)));
}

Text ZEPHSDKAPI::GetUserContactsInfo() {
    return Bridge().GetContactApiManager().CallStatic<Text>("getContactsUserInfo", Activity());
}

// Web views and the SDK's services.

void ZEPHSDKAPI::OpenWebview(const Text& urlStr, bool hideToolBar, Action closeWebAction) {
    // The short form passes a single toolbar flag; the overload with `OpenWebParam` passes a whole
    // options object to the same Java method. Both get their listener from `WebListener`.
    Sdk("openWeb", Activity(), urlStr, hideToolBar, WebListener(std::move(closeWebAction)));
}

void ZEPHSDKAPI::OpenWebview(const OpenWebParam& param, const Text& urlStr, Action closeWebAction) {
    Sdk("openWeb", Activity(), urlStr, AndroidClassUtils::GetAndroidWebOptions(param),
        WebListener(std::move(closeWebAction)));
}

void ZEPHSDKAPI::SetWebJsCallListener(TextAction action) {
    // Only stores the listener on the bridge; no Java call is made. `WebListener` picks it up at
    // the next opening of a plain web view, so it must be set before that view opens.
    Bridge()._jsBridgeCallAction.Set(std::move(action));
}

void ZEPHSDKAPI::OpenZephWebview(const Text& urlStr, const OpenZephWebParam& param, Action closeWebAction) {
    // The cache and platform flags are used to build the address as well as being part of the
    // options object, so both arguments have to come from the same `param`.
    Sdk("openZephWeb", Activity(), AndroidClassUtils::GetZephUrl(urlStr, param.enableWebCache, param.appendPlatform),
        AndroidClassUtils::GetZephWebOptions(param), proxy::OnWebCloseCallback(std::move(closeWebAction)));
}

void ZEPHSDKAPI::CacheZephWebview(const Text& configUrl, BoolAction action) {
    Sdk("preloadZephWebResource", Activity(), configUrl, proxy::OnPreloadWebCallback(std::move(action)));
}

void ZEPHSDKAPI::CleanZephWebCache(const Text& urlStr) {
    // With `false` the call concerns the given URL; `CleanAllZephWebCache` calls the same Java
    // method with a null URL and `true`.
    Sdk("clearWebViewResource", Activity(), urlStr, false);
}

void ZEPHSDKAPI::CleanAllZephWebCache() {
    Sdk("clearWebViewResource", Activity(), Text(), true);
    // A full clean takes two steps: the resources of every page above, then the web view's own
    // cache, which the clean for one URL leaves alone.
    Sdk("clearWebViewCache", Activity());
}

void ZEPHSDKAPI::CallZephWebJSFunction(const Text& data, TextAction action) {
    Sdk("callZephWebJsFunction", data, proxy::OnCallJsCallback(std::move(action)));
}

void ZEPHSDKAPI::SetZephWebJSCallListener(TextAction action) {
    // Goes to the SDK at once, while `SetWebJsCallListener` keeps its function on the bridge until
    // a view is opened.
    Sdk("setZephWebJsBridgeCallListener", proxy::OnZephWebJsBridgeCallListener(std::move(action)));
}

void ZEPHSDKAPI::GetWebAuthToken(WebAuthTokenType webAuthTokenType, JsonAction action) {
    // `STORE_AUTH` asks for "storeAuth"; every other value falls back to "appAuth".
    const char* flag = webAuthTokenType == WebAuthTokenType::STORE_AUTH ? "storeAuth" : "appAuth";
    Sdk("getAuthToken", flag, proxy::OnGetAuthTokenCallback(std::move(action)));
}

void ZEPHSDKAPI::PostZephRequest(const Text& url, const Table& param, const Text& extra, TextAction action) {
    // A null table and a table without entries both become a null text, so the SDK never gets an
    // empty JSON object from here. A table with entries is sent as its JSON text.
    const Text json = param && !param.Entries().empty() ? Text(ToJson(Value(param))) : Text();
    Sdk("postGameRequest", url, json, extra, proxy::OnPostZephRequestCallback(std::move(action)));
}

// Leaderboards and achievements.

void ZEPHSDKAPI::UploadLeaderBoardScore(const Text& identifier, int64_t score, JsonAction action) {
    Sdk("submitLeaderBoard", Activity(), identifier, score, proxy::OnSubmitLeaderBoardCallback(std::move(action)));
}

void ZEPHSDKAPI::ShowLeaderBoard(const Text& identifier, LeaderBoardTimeSpan timeScope,
                                 LeaderBoardPlayerScope playerScope, JsonAction openAction, Action closeAction) {
    // The games service's own numbers; anything unknown is all time and the public board.
    const int32_t span = timeScope == LeaderBoardTimeSpan::TimeSpanDaily    ? 0
                         : timeScope == LeaderBoardTimeSpan::TimeSpanWeekly ? 1
                                                                            : 2;
    // A weekly board for friends goes out as span 1 and scope 3; a daily board for everyone as
    // span 0 and scope 0.
    const int32_t scope = playerScope == LeaderBoardPlayerScope::CollectionFriends ? 3 : 0;
    Sdk("showLeaderBoard", Activity(), identifier, span, scope, proxy::OnOpenGamesViewCallback(std::move(openAction)),
        proxy::OnCloseGamesViewCallback(std::move(closeAction)));
}

void ZEPHSDKAPI::UploadAchievement(const Text& identifier, int32_t process, JsonAction action) {
    // Passes `process` as the achievement's steps and reports through the same kind of proxy as
    // `UnlockAchievement`, which takes no number.
    Sdk("setAchievementSteps", Activity(), identifier, process, proxy::OnUnlockAchievementCallback(std::move(action)));
}

void ZEPHSDKAPI::UnlockAchievement(const Text& identifier, JsonAction action) {
    Sdk("unlockAchievement", Activity(), identifier, proxy::OnUnlockAchievementCallback(std::move(action)));
}

void ZEPHSDKAPI::QueryAchievementInfo(const Text& identifier, JsonAction action) {
    Sdk("queryAchievementInfo", Activity(), identifier, proxy::OnQueryAchievementCallback(std::move(action)));
}

void ZEPHSDKAPI::ShowAchievementBoard(JsonAction openAction, Action closeAction) {
    // Opening and closing are reported separately: the first callback receives JSON about the
    // opening, the second carries no data.
    Sdk("showAchievement", Activity(), proxy::OnOpenGamesViewCallback(std::move(openAction)),
        proxy::OnCloseGamesViewCallback(std::move(closeAction)));
}

// Customer support.

void ZEPHSDKAPI::UpdateAiHelpUserInfo(const AiHelpUserInfo& info) {
    Sdk("updateAIHelpUserInfo", AndroidClassUtils::GetAiHelpUserInfo(info));
}

void ZEPHSDKAPI::ShowConversation(const AiHelpConversationParam& param) {
    // This overload takes the whole conversation setup as one object; the longer overload below
    // passes the player, tags and extra data one by one to a Java method of the same name.
    Sdk("showConversation", AndroidClassUtils::GetAiHelpConversationParam(param));
}

void ZEPHSDKAPI::ShowAllFaqSections(int32_t moment, const AiHelpConversationParam& param) {
    Sdk("showAllFAQSections", moment, AndroidClassUtils::GetAiHelpConversationParam(param));
}

void ZEPHSDKAPI::ShowFaqSection(const Text& sectionId, int32_t moment, const AiHelpConversationParam& param) {
    // `moment` is passed beside the converted parameters and not inside them, in the order id,
    // moment, parameters. The single-question call keeps the same order.
    Sdk("showFAQSection", sectionId, moment, AndroidClassUtils::GetAiHelpConversationParam(param));
}

void ZEPHSDKAPI::ShowSingleFaq(const Text& faqId, int32_t moment, const AiHelpConversationParam& param) {
    Sdk("showSingleFAQ", faqId, moment, AndroidClassUtils::GetAiHelpConversationParam(param));
}

void ZEPHSDKAPI::ShowConversation(const Text& playerName, const Text& playerId, const Text& playerServerId,
                                  const std::vector<std::string>* tags, const utils::Dictionary* extra) {
    // The tags become a Java list and the extra data a Java map, because the Java side cannot read
    // C++ containers.
    Sdk("showConversation", playerName, playerId, playerServerId, AndroidClassUtils::TransJavaArrayList(tags),
        AndroidClassUtils::TransJavaHashMap(extra));
}

void ZEPHSDKAPI::ShowFaq(const Text& playerName, const Text& playerId, const std::vector<std::string>* tags,
                         const utils::Dictionary* customMetadata) {
    Sdk("showFAQs", playerName, playerId, AndroidClassUtils::TransJavaArrayList(tags),
        AndroidClassUtils::TransJavaHashMap(customMetadata));
}

void ZEPHSDKAPI::ShowElva(const Text& playerName, const Text& playerId, const Text& playerServerId,
                          const std::vector<std::string>* tags, const utils::Dictionary* extra,
                          bool showConversationFlag) {
    Sdk("showElva", playerName, playerId, playerServerId, AndroidClassUtils::TransJavaArrayList(tags),
        AndroidClassUtils::TransJavaHashMap(extra), showConversationFlag);
}

void ZEPHSDKAPI::OpenAiHelpPush() {
    Sdk("initAIHelpPushNotification");
}

void ZEPHSDKAPI::SetAiHelpPushMessageListener(TextAction action) {
    Sdk("setOnReceiveAIHelpPushListener", proxy::OnReceiveAIHelpPushListener(std::move(action)));
}

void ZEPHSDKAPI::SetAiHelpUnreadMessageCountPollingListener(IntAction action) {
    Sdk("setAIHelpUnreadMessageCountListener", proxy::OnAIHelpUnreadMessageCountPollingListener(std::move(action)));
}

void ZEPHSDKAPI::GameContectUs(const Text& email, const Text& content, const Text& extra, StatusAction completeAction) {
    // The three texts are packed into one parameter object, and the outcome comes later through
    // the proxy.
    Sdk("sendGameContactUsMail", AndroidClassUtils::GetGameContactUsParam(email, content, extra),
        proxy::OnSendGameContactUsEmailCallback(std::move(completeAction)));
}

void ZEPHSDKAPI::GetAnnouncementList(int32_t type, TextAction action) {
    Sdk("getAnnouncementList", AndroidClassUtils::GetAnnouncementParam(type),
        proxy::OnGetAnnouncementListCallback(std::move(action)));
}

void ZEPHSDKAPI::GetMailAllowState(JsonAction action) {
    Sdk("getMailAllowState", proxy::OnGetMailAllowStateCallback(std::move(action)));
}

void ZEPHSDKAPI::ShowTips(const Text& tips) {
    Sdk("showToast", Activity(), tips);
}

// Age gate and privacy.

void ZEPHSDKAPI::SetAgeInfo(int32_t age, bool isAdult) {
    // Goes to a Java class of its own by its full name instead of through `Sdk`, so a rename on
    // the Java side has to be repeated in this string.
    JavaClass("com.hovarin.kvsdk.compatible.AgeInfoCompatible").CallStatic("setAgeInfo", age, isAdult);
}

void ZEPHSDKAPI::CheckAgeGate() {
    Sdk("checkAgeGate");
}

void ZEPHSDKAPI::SetCheckAgeGateListener(StatusAction action) {
    Sdk("setOnCheckAgeGateListener", proxy::OnCheckAgeGateListener(std::move(action)));
}

void ZEPHSDKAPI::GetAgeInfoAndAdMobLawRegion(const StatusAction& action) {
    CheckAgeGateResult result;
    // Both parts are read directly from Java before anything is reported, so the callback runs
    // before this method returns and sees a filled result.
    result.AgeGateInfo = AgeGateItem::FromJava(Sdk<JavaObject>("getUserAgeInfo"));
    // The region comes from the bridge, not from the age record, and is translated into the form
    // that the result uses.
    result.AdMobLawRegion = CheckAgeGateResult::AdMobLawRegionOf(Bridge().GetLawRegion());
    ZephDebug::Log(
        Format("ageRating = {0}, type = {1}", result.AgeGateInfo.AgeRating.value_or(""), result.AgeGateInfo.AgeType));
    // The result is flattened into a dictionary, which is how the script layer can read "ageState"
    // from it by name.
    if (action) action(result.ToDic());
}

void ZEPHSDKAPI::UseGameDefinePrivacy() {
    Sdk("useGameDefinePrivacy");
}

void ZEPHSDKAPI::AgreeUserPrivacy() {
    Sdk("agreeUserPrivacy");
}

void ZEPHSDKAPI::SetOnShowPrivacyViewListener(Action action) {
    Sdk("setOnShowPrivacyViewListener", proxy::OnShowPrivacyViewListener(std::move(action)));
}

void ZEPHSDKAPI::UpdateConsentModeStatus() {
    Sdk("updateConsentModeStatus", Activity());
}

// Permissions.

int32_t ZEPHSDKAPI::CheckPermissionStatus(ZephPermission permission) {
    const std::optional<AndroidPermission> bean = AndroidPermission::GetPermissionBean(permission);
    // Two kinds share this path: ordinary permissions, and those without a record, for which the
    // called function answers granted. Only permissions kept in the system settings go on below.
    if (!bean || !bean->IsSystemSettingPermission()) return CallCheckPermissionStatus(permission);
    ZephAndroidSDK& bridge = Bridge();
    // Must run before `SystemSettingTools()` is used in the next statement.
    bridge.InitSystemSettingTools();
    const bool granted =
        bridge.SystemSettingTools()->CallStatic<bool>("hasPermissionGrant", Activity(), bean->PermissionStr);
    // The settings helper knows only yes and no, so `CanShowRequestPermissionUI` is never returned
    // for these permissions.
    return granted ? ZephPermissionStatus::PermissionGranted : ZephPermissionStatus::PermissionDenied;
}

void ZEPHSDKAPI::RequestPermission(ZephPermission permission, BoolAction action) {
    // Throws for a permission without a record, before the manager is initialised and with the
    // callback never called.
    const AndroidPermission bean = PermissionOf(permission);
    ZephAndroidSDK& bridge = Bridge();
    bridge.InitPermissionManager();
    // The Java method takes a list, so the single permission string is wrapped in a vector with
    // one element. Android pairs the player's answer with its request by the request code.
    bridge.PermissionManager().Call("requestPermissions", Activity(), bean.RequestCode,
                                    std::vector<std::string>{bean.PermissionStr},
                                    proxy::OnRequestPermissionCallback(std::move(action)));
}

void ZEPHSDKAPI::GoPermissionSettingPage(ZephPermission permission) {
    // Needs the record for its permission string and throws without one, as `RequestPermission`
    // does; the settings helper is then not touched.
    const AndroidPermission bean = PermissionOf(permission);
    ZephAndroidSDK& bridge = Bridge();
    bridge.InitSystemSettingTools();
    bridge.SystemSettingTools()->CallStatic("goPermissionSettingPage", Activity(), bean.PermissionStr);
}

// The device.

bool ZEPHSDKAPI::IsAndroidHapticFeedbackSupport(AndroidHapticFeedbackType type) {
    return Sdk<bool>("isHapticSupport", type);
}

void ZEPHSDKAPI::AndroidHapticFeedback(AndroidHapticFeedbackType type) {
    // Whether the feedback was given is returned by the SDK but dropped here.
    // `IsAndroidHapticFeedbackSupport` is the way to ask beforehand.
    Sdk<bool>("hapticFeedback", Activity(), type);
}

void ZEPHSDKAPI::AndroidFeedBack(int64_t duration, int32_t amplitude) {
    // Duration and amplitude travel together in one parameter object.
    Sdk<bool>("vibrate", Activity(), AndroidClassUtils::GetVibrateParam(duration, amplitude));
}

void ZEPHSDKAPI::SetLanguage(SDKLanguage language) {
    // The SDK wants its own Java language object, so the C++ value is first looked up through
    // `getLanguage` and the result is passed on.
    const JavaObject java = JavaClass(Names::GameLanguage).CallStatic<JavaObject>("getLanguage", language);
    Sdk("setLanguage", Activity(), java);
}

void ZEPHSDKAPI::UploadFile(const std::string& fileData, int32_t fileType, JsonAction action) {
    // `fileType` gives both the content type and the file pattern, so the two always describe the
    // same kind of file. The string is treated as raw bytes, not as text.
    Sdk("uploadFile", JavaBytes{fileData}, ZephCommonTool::GetFileContentType(fileType),
        ZephCommonTool::GetFilePattern(fileType), proxy::OnUploadFileCallback(std::move(action)));
}

Text ZEPHSDKAPI::GetAndroidId() {
    return Sdk<Text>("getAndroidID", Activity());
}

Text ZEPHSDKAPI::GetAdIdFromCache() {
    return Sdk<Text>("getCacheGoogleAdvertisingID");
}

void ZEPHSDKAPI::GetFirebaseAppInstanceId(TextAction action) {
    Sdk("getFirebaseAppInstanceId", Activity(), proxy::OnGetFirebaseAppInstanceIdCallback(std::move(action)));
}

int32_t ZEPHSDKAPI::GetStreamVolume(VolumeType volumeType, int32_t streamType) {
    return Sdk<int32_t>("getStreamVolume", Activity(), volumeType, streamType);
}

int64_t ZEPHSDKAPI::GetNetworkFlowBytes(ZephFlowInfo::FlowScope scope, ZephFlowInfo::FlowType type) {
    using Scope = ZephFlowInfo::FlowScope;
    using Type = ZephFlowInfo::FlowType;
    const bool receive = type == Type::Receive;
    // A direction that is neither receive nor transmit ends here with 0, so below this line
    // `receive` being false means transmit.
    if (!receive && type != Type::Transmit) return 0;
    const char* method = nullptr;
    if (scope == Scope::Total) method = receive ? "getTotalReceiveBytes" : "getTotalTransmitBytes";
    if (scope == Scope::CurrentApp) method = receive ? "getCurrentAppReceiveBytes" : "getCurrentAppTransmitBytes";
    // An unknown scope leaves the name null and gives 0 without a Java call. Receive with
    // `CurrentApp`, for example, calls `getCurrentAppReceiveBytes`. A result of 0 can thus also
    // mean that nothing was measured.
    return method ? Bridge().TrafficStats().CallStatic<int64_t>(method) : 0;
}

void ZEPHSDKAPI::MonitorScreenCapture(TextAction action) {
    // Runs until `StopMonitorScreenCapture` is called, so the callback can be used more than once.
    Sdk("startMonitorScreenShot", Activity(), proxy::OnScreenCaptureCallback(std::move(action)));
}

void ZEPHSDKAPI::StopMonitorScreenCapture() {
    Sdk("stopMonitorScreenShot");
}

}  // namespace zib::sdk
