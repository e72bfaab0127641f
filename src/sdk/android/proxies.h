#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/object.h"
#include "platform/java/java_object.h"
#include "sdk/android/zeph_android_sdk.h"
#include "sdk/common/results.h"
#include "sdk/common/sdk_options.h"

// The objects that the SDK calls back. Each function makes one, as the Java interface of its name, around the actions
// that take its outcome; the SDK owns it once it has it. The SDK calls on threads of its own, and so the actions run
// there, except where a function says otherwise; a missing action means that outcome does nothing. Results follow
// the SDK's outcome exactly, with empty values of the success shape where Java gives null.

namespace zib::sdk::proxy {

using Text = std::optional<std::string>;

// The account.

kiln::JavaObject SdkInitCallback(StatusAction action);
/// Without a channel, a failure names channel -2.
kiln::JavaObject SdkLoginCallback(StatusAction action, std::optional<int32_t> channel = std::nullopt);
kiln::JavaObject SdkLogoutCallback(StatusAction action);
kiln::JavaObject OnGetUserInfoCallback(StatusAction action);
kiln::JavaObject OnSwitchAccountListener(kiln::Callback<void(LoginChannel)> action);
kiln::JavaObject OnLinkChannelListener(StatusAction action);
kiln::JavaObject OnLoginChannelCallback(StatusAction action);
kiln::JavaObject OnLoginChannelAuthCancelListener(StatusAction action);
kiln::JavaObject OnGetChannelTokenStatusCallback(IntAction action);
kiln::JavaObject OnGetAuthTokenCallback(JsonAction action);
/// Success with the data and code 0; failure with the empty text and 10000, whatever the SDK's code.
kiln::JavaObject OnGetSocialChannelTokenCallback(
    kiln::Callback<void(bool success, const Text& data, int32_t code, const Text& msg)> callback);

/// How the game answers the SDK's request for a guest id.
class OnCreateGuestIdCallback final : public kiln::Object {
public:
    static void Describe(kiln::Class<OnCreateGuestIdCallback>& type);

    explicit OnCreateGuestIdCallback(kiln::JavaObject callback) : m_Callback(std::move(callback)) {}

    /// Nothing without a Java callback.
    void NotifyAndroidNativeSdkGuestId(const Text& guestId);

private:
    kiln::JavaObject m_Callback;
};

kiln::JavaObject OnCreateGuestIdListener(kiln::Callback<void(const kiln::Ref<OnCreateGuestIdCallback>&)> action);
kiln::JavaObject OnCreateTransferCodeCallback(JsonAction action);
kiln::JavaObject OnTransferAccountListener(JsonAction action);

// Commerce.

/// A purchase's, with its request's extension text; or, with `restore`, the restored orders'.
kiln::JavaObject SdkPaymentCallback(StatusAction action, bool restore, Text extInfo);
/// A subscription's, as JSON.
kiln::JavaObject SdkSubPaymentCallback(JsonAction action, Text extInfo);
kiln::JavaObject OnQueryLastOrderCallback(StatusAction action, int32_t goodsId);
kiln::JavaObject OnQueryProductInfoCallback(JsonAction action);
kiln::JavaObject OnQuerySubProductInfoCallback(TextAction action);

// Social.

/// The one share listener; each share kind goes to its own action.
kiln::JavaObject OnFacebookShareListener(std::shared_ptr<FacebookShareActions> actions);
kiln::JavaObject SdkQueryFacebookFriendsCallback(StatusAction action);
kiln::JavaObject OnQueryFacebookRequestInfoCallback(StatusAction action);
kiln::JavaObject OnDeleteFacebookRequestIdCallback(StatusAction action);
kiln::JavaObject OnQueryFacebookUserPermissionCallback(JsonAction action);
kiln::JavaObject OnDeepLinkListener(StatusAction action);
kiln::JavaObject OnCreateDeepLinkUrlCallback(StatusAction action);
/// The action runs on the main thread.
kiln::JavaObject OnBitmojiSelectedListener(StatusAction action);
kiln::JavaObject OnContactsFriendsClickListener(TextAction action);
kiln::JavaObject OnContactsFriendsCloseListener(kiln::Action action);
kiln::JavaObject OnNetworkCallback(TextAction action);

// Web pages and support.

/// Made for each page, with the page script's listener of that moment.
kiln::JavaObject OnOpenWebListener(kiln::Action webCloseAction, JsonAction jsBridgeCallAction);
kiln::JavaObject OnWebCloseCallback(kiln::Action action);
kiln::JavaObject OnCallJsCallback(TextAction action);
kiln::JavaObject OnZephWebJsBridgeCallListener(TextAction action);
kiln::JavaObject OnPreloadWebCallback(BoolAction action);
kiln::JavaObject OnAIHelpUnreadMessageCountPollingListener(IntAction action);
kiln::JavaObject OnReceiveAIHelpPushListener(TextAction action);
kiln::JavaObject OnGetAnnouncementListCallback(TextAction action);
kiln::JavaObject OnSendGameContactUsEmailCallback(StatusAction action);
kiln::JavaObject OnPostZephRequestCallback(TextAction action);
/// The action runs on the main thread.
kiln::JavaObject OnUploadFileCallback(JsonAction action);
kiln::JavaObject OnUploadLogListener(kiln::Callback<void(int64_t current, int64_t total)> progressAction,
                                     StatusAction completeAction);
kiln::JavaObject OnOpenAppListener(TextAction action);

// Games services.

kiln::JavaObject OnOpenGamesViewCallback(JsonAction action);
kiln::JavaObject OnCloseGamesViewCallback(kiln::Action action);
kiln::JavaObject OnQueryAchievementCallback(JsonAction action);
kiln::JavaObject OnSubmitLeaderBoardCallback(JsonAction action);
kiln::JavaObject OnUnlockAchievementCallback(JsonAction action);

// Age gate, privacy, permissions, device facts and configuration.

kiln::JavaObject OnCheckAgeGateListener(StatusAction action);
kiln::JavaObject OnShowPrivacyViewListener(kiln::Action action);
kiln::JavaObject OnGetAllowSellStateCallback(JsonAction action);
kiln::JavaObject OnSetAllowSellStateCallback(JsonAction action);
kiln::JavaObject OnGetMailAllowStateCallback(JsonAction action);
/// Whether the first permission was granted; nothing for an empty answer.
kiln::JavaObject OnRequestPermissionCallback(BoolAction action);
kiln::JavaObject OnScreenCaptureCallback(TextAction action);
kiln::JavaObject OnGetDeviceInfoCallback(StatusAction action);
kiln::JavaObject OnGetFirebaseAppInstanceIdCallback(TextAction action);
kiln::JavaObject OnRemoteConfigFetchAndActivateCallback(TextAction action);

/// Made once, without an action; the action may be set or replaced at any time, from any thread.
class OnRemoteConfigUpdateCallback {
public:
    OnRemoteConfigUpdateCallback();

    void SetAction(TextAction action) { m_Action->Set(std::move(action)); }
    const kiln::JavaObject& Java() const { return m_Java; }

private:
    std::shared_ptr<SharedSlot<void(const Text&)>> m_Action;
    kiln::JavaObject m_Java;
};

/// Data and operation types 0 for the first delivery.
kiln::JavaObject OnWordFilterCallback(
    kiln::Callback<void(int32_t dataType, int32_t operationType, const Text&)> action);

}  // namespace zib::sdk::proxy

namespace zib::sdk {

/// Short system messages.
class ToastUtils {
public:
    /// Before `ShowToast`.
    static void Init(const kiln::JavaObject& activity);
    static void ShowToast(const std::optional<std::string>& msg);
};

}  // namespace zib::sdk
