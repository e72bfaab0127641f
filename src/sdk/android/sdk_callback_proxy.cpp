/*
 * Lets a script make any of the listed SDK callback objects by name. Make looks the kind up in one
 * table of factories, and the factory wraps the script's function with ToScript and passes it to
 * the proxy function of that name. When the SDK answers, the wrapper moves the call to the main
 * thread, ForScript turns each argument into a script value, and the function runs. Kinds that
 * need more than one function or a request value take them by position from the facts.
 */
#include "sdk/android/sdk_callback_proxy.h"

#include <functional>

#include "platform/base/ordered_map.h"
#include "platform/reflect/class.h"
#include "platform/reflect/json.h"
#include "sdk/android/proxies.h"

namespace zib::sdk {
namespace {

using namespace kiln;
using Text = std::optional<std::string>;

// A script gets the dictionary as JSON text, not as an object.
Value ForScript(const StatusDictionary& dictionary) {
    return RecordToJson(dictionary);
}
// Keeps null apart from empty text: a null reaches the script as nil.
Value ForScript(const Text& text) {
    return ToValue(text);
}
// An enum class doesn't convert to a number by itself, so the channel is cast and the script sees
// its numeric value.
Value ForScript(LoginChannel channel) {
    return static_cast<int32_t>(channel);
}
// Takes what the overloads above don't: numbers, flags, object references and plain strings. A
// std::string could also convert to Text, but the template is the exact match and wins, so JSON
// that a proxy has already made passes through without being encoded again.
template <class T>
Value ForScript(const T& value) {
    return Value(value);
}

/// The one adapter between an SDK thread and a script: the arguments cross through the dispatcher.
template <class... Args>
Callback<void(Args...)> ToScript(const Function& function) {
    // An empty function has to become an empty callback, because the proxies test their action for
    // presence. A wrapper around nothing would pass that test and then call an empty function.
    if (!function) return {};
    return OnMainThread(Callback<void(Args...)>([function](Args... args) { function.Call(ForScript(args)...); }));
}

// An index past the end gives an empty function, which ToScript turns into a missing action. A
// script may thus leave off trailing functions: with one fact, index 2 is simply not handled.
Function FunctionAt(Arguments facts, size_t index) {
    return index < facts.size() ? facts[index].Or<Function>({}) : Function();
}

using Factory = std::function<JavaObject(const Function&, Arguments)>;

// Makes the factory for a kind that needs nothing but its handler; the facts are ignored. Args are
// the parameter types of the action that kMake takes, so Simple<&OnPreloadWebCallback, bool>()
// calls OnPreloadWebCallback(ToScript<bool>(handler)). An empty list stands for an action without
// arguments.
template <auto kMake, class... Args>
Factory Simple() {
    return [](const Function& handler, Arguments) { return kMake(ToScript<Args...>(handler)); };
}

using Status = const StatusDictionary&;
using Json = const std::string&;
using TextIn = const Text&;

// Make and Kinds both read this table, so a kind added here is at once both makeable and listed.
// It is built on the first call and constant from then on. The keys are the names that scripts
// pass, so changing one breaks the scripts that use it.
const OrderedMap<std::string, Factory>& Factories() {
    using namespace proxy;
    static const OrderedMap<std::string, Factory> factories{
        {"SdkInitCallback", Simple<&SdkInitCallback, Status>()},
        {"SdkLoginCallback",
         [](const Function& handler, Arguments facts) {
             // Tests for absence and not for zero: a missing or nil fact gives no channel, while a
             // 0 is passed on as channel 0. The difference shows in failures, which name -2 only
             // when no channel was given.
             const auto channel =
                 facts.empty() || facts[0].IsNil() ? std::nullopt : std::optional(facts[0].As<int32_t>());
             return SdkLoginCallback(ToScript<Status>(handler), channel);
         }},
        {"SdkLogoutCallback", Simple<&SdkLogoutCallback, Status>()},
        {"OnGetUserInfoCallback", Simple<&OnGetUserInfoCallback, Status>()},
        {"OnSwitchAccountListener", Simple<&OnSwitchAccountListener, LoginChannel>()},
        {"OnLinkChannelListener", Simple<&OnLinkChannelListener, Status>()},
        {"OnLoginChannelCallback", Simple<&OnLoginChannelCallback, Status>()},
        {"OnLoginChannelAuthCancelListener", Simple<&OnLoginChannelAuthCancelListener, Status>()},
        {"OnGetChannelTokenStatusCallback", Simple<&OnGetChannelTokenStatusCallback, int32_t>()},
        {"OnGetAuthTokenCallback", Simple<&OnGetAuthTokenCallback, Json>()},
        {"OnCreateGuestIdListener", Simple<&OnCreateGuestIdListener, const Ref<OnCreateGuestIdCallback>&>()},
        {"OnCreateTransferCodeCallback", Simple<&OnCreateTransferCodeCallback, Json>()},
        {"OnTransferAccountListener", Simple<&OnTransferAccountListener, Json>()},
        {"SdkPaymentCallback",
         [](const Function& handler, Arguments facts) {
             // The facts are the restore flag, then the extension text. With false and "x" the
             // request keeps "x"; with true the proxy replaces the text by an empty one.
             const bool restore = !facts.empty() && facts[0].IsTruthy();
             const Text extInfo = facts.size() > 1 ? facts[1].As<Text>() : Text();
             return SdkPaymentCallback(ToScript<Status>(handler), restore, extInfo);
         }},
        {"SdkSubPaymentCallback",
         [](const Function& handler, Arguments facts) {
             // Subscriptions have no restore flag, so the extension text is the first fact here
             // and not the second.
             return SdkSubPaymentCallback(ToScript<Json>(handler), facts.empty() ? Text() : facts[0].As<Text>());
         }},
        {"OnQueryLastOrderCallback",
         [](const Function& handler, Arguments facts) {
             // The id doesn't choose which order is asked for; it is only reported back as goodsID
             // when the SDK answers without an order. Left out, it is reported as 0.
             return OnQueryLastOrderCallback(ToScript<Status>(handler), facts.empty() ? 0 : facts[0].As<int32_t>());
         }},
        {"OnQueryProductInfoCallback", Simple<&OnQueryProductInfoCallback, Json>()},
        {"OnQuerySubProductInfoCallback", Simple<&OnQuerySubProductInfoCallback, TextIn>()},
        {"OnFacebookShareListener",
         [](const Function& handler, Arguments facts) {
             // The handler takes image shares, and facts 0, 1 and 2 take link shares, app requests
             // and Messenger link shares. App requests deliver a dictionary as JSON, the other
             // three a number. A function left out leaves just its own share kind unanswered.
             const auto actions = std::make_shared<FacebookShareActions>();
             actions->ShareImageAction.Set(ToScript<int32_t>(handler));
             actions->ShareLinkAction.Set(ToScript<int32_t>(FunctionAt(facts, 0)));
             actions->AppRequestAction.Set(ToScript<Status>(FunctionAt(facts, 1)));
             actions->ShareLinkToMessengerAction.Set(ToScript<int32_t>(FunctionAt(facts, 2)));
             return OnFacebookShareListener(actions);
         }},
        {"SdkQueryFacebookFriendsCallback", Simple<&SdkQueryFacebookFriendsCallback, Status>()},
        {"OnQueryFacebookRequestInfoCallback", Simple<&OnQueryFacebookRequestInfoCallback, Status>()},
        {"OnDeleteFacebookRequestIdCallback", Simple<&OnDeleteFacebookRequestIdCallback, Status>()},
        {"OnQueryFacebookUserPermissionCallback", Simple<&OnQueryFacebookUserPermissionCallback, Json>()},
        {"OnDeepLinkListener", Simple<&OnDeepLinkListener, Status>()},
        {"OnCreateDeepLinkUrlCallback", Simple<&OnCreateDeepLinkUrlCallback, Status>()},
        {"OnBitmojiSelectedListener", Simple<&OnBitmojiSelectedListener, Status>()},
        {"OnContactsFriendsClickListener", Simple<&OnContactsFriendsClickListener, TextIn>()},
        {"OnContactsFriendsCloseListener", Simple<&OnContactsFriendsCloseListener>()},
        {"OnNetworkCallback", Simple<&OnNetworkCallback, TextIn>()},
        {"OnOpenWebListener",
         [](const Function& handler, Arguments facts) {
             // The order is turned round: the script's main function gets the page's calls and the
             // first fact gets the close, while OnOpenWebListener takes the close action first.
             return OnOpenWebListener(ToScript<>(FunctionAt(facts, 0)), ToScript<Json>(handler));
         }},
        {"OnWebCloseCallback", Simple<&OnWebCloseCallback>()},
        {"OnCallJsCallback", Simple<&OnCallJsCallback, TextIn>()},
        {"OnZephWebJsBridgeCallListener", Simple<&OnZephWebJsBridgeCallListener, TextIn>()},
        {"OnPreloadWebCallback", Simple<&OnPreloadWebCallback, bool>()},
        {"OnAIHelpUnreadMessageCountPollingListener", Simple<&OnAIHelpUnreadMessageCountPollingListener, int32_t>()},
        {"OnReceiveAIHelpPushListener", Simple<&OnReceiveAIHelpPushListener, TextIn>()},
        {"OnGetAnnouncementListCallback", Simple<&OnGetAnnouncementListCallback, TextIn>()},
        {"OnSendGameContactUsEmailCallback", Simple<&OnSendGameContactUsEmailCallback, Status>()},
        {"OnPostZephRequestCallback", Simple<&OnPostZephRequestCallback, TextIn>()},
        {"OnUploadFileCallback", Simple<&OnUploadFileCallback, Json>()},
        {"OnUploadLogListener",
         [](const Function& handler, Arguments facts) {
             // The handler is called with two numbers, the current and the total amount; the end
             // of the upload goes to the first fact as a JSON status.
             return OnUploadLogListener(ToScript<int64_t, int64_t>(handler), ToScript<Status>(FunctionAt(facts, 0)));
         }},
        {"OnOpenAppListener", Simple<&OnOpenAppListener, TextIn>()},
        {"OnOpenGamesViewCallback", Simple<&OnOpenGamesViewCallback, Json>()},
        {"OnCloseGamesViewCallback", Simple<&OnCloseGamesViewCallback>()},
        {"OnQueryAchievementCallback", Simple<&OnQueryAchievementCallback, Json>()},
        {"OnSubmitLeaderBoardCallback", Simple<&OnSubmitLeaderBoardCallback, Json>()},
        {"OnUnlockAchievementCallback", Simple<&OnUnlockAchievementCallback, Json>()},
        {"OnCheckAgeGateListener", Simple<&OnCheckAgeGateListener, Status>()},
        {"OnShowPrivacyViewListener", Simple<&OnShowPrivacyViewListener>()},
        {"OnGetAllowSellStateCallback", Simple<&OnGetAllowSellStateCallback, Json>()},
        {"OnSetAllowSellStateCallback", Simple<&OnSetAllowSellStateCallback, Json>()},
        {"OnGetMailAllowStateCallback", Simple<&OnGetMailAllowStateCallback, Json>()},
        {"OnRequestPermissionCallback", Simple<&OnRequestPermissionCallback, bool>()},
        {"OnScreenCaptureCallback", Simple<&OnScreenCaptureCallback, TextIn>()},
        {"OnGetDeviceInfoCallback", Simple<&OnGetDeviceInfoCallback, Status>()},
        {"OnGetFirebaseAppInstanceIdCallback", Simple<&OnGetFirebaseAppInstanceIdCallback, TextIn>()},
        {"OnRemoteConfigFetchAndActivateCallback", Simple<&OnRemoteConfigFetchAndActivateCallback, TextIn>()},
        {"OnRemoteConfigUpdateCallback",
         [](const Function& handler, Arguments) {
             // The helper is local and ends with this call, so the action is set first. Java()
             // returns a reference into it, but the lambda returns by value, so the handle is
             // copied out before the helper is gone.
             OnRemoteConfigUpdateCallback update;
             update.SetAction(ToScript<TextIn>(handler));
             return update.Java();
         }},
        {"OnWordFilterCallback", Simple<&OnWordFilterCallback, int32_t, int32_t, TextIn>()},
    };
    return factories;
}

}  // namespace

// The kind is checked before anything is made, so an unknown one throws without creating a Java
// object. An empty handler is accepted and gives a callback object that ignores its outcome.
Ref<SdkCallbackProxy> SdkCallbackProxy::Make(const std::string& kind, const Function& handler, Arguments facts) {
    const auto found = Factories().find(kind);
    if (found == Factories().end()) throw ArgumentError("there is no SDK callback of the kind \"{0}\"", kind);
    // Qualified, because a plain Make inside this class would name the static member itself.
    return kiln::Make<SdkCallbackProxy>(found->second(handler, facts));
}

// Returns a fresh copy of the names, which the caller may change without touching the table.
std::vector<std::string> SdkCallbackProxy::Kinds() {
    std::vector<std::string> kinds;
    for (const auto& [kind, factory] : Factories()) kinds.push_back(kind);
    return kinds;
}

// The names in the last argument of the Doc call for Make stand in the order of its parameters and
// have to be kept in step with them.
void SdkCallbackProxy::Describe(Class<SdkCallbackProxy>& type) {
    type.Summary(
            "One of the SDK's callback objects for a script's function, made by its kind as the bridge makes it. What "
            "the SDK answers reaches the function on the main thread, through the dispatcher: a dictionary or a record "
            "as its JSON text, a text (nil for null), a number, a flag, or nothing.")
        .Static("Make", &Make)
        .Doc(
            "`facts` are what the kind takes beside its function: a login's channel, a purchase's restore flag and "
            "extension text, an order's goods id, a web page's close function, the log upload's completion function, "
            "the share kinds' further functions. Throws `kiln::ArgumentError` for an unknown kind.",
            {"kind", "handler", "facts"})
        .Static("Kinds", &Kinds)
        .Doc("Every kind there is.");
}
KILN_CLASS(SdkCallbackProxy);

}  // namespace zib::sdk
