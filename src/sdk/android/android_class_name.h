#pragma once

// The Java names of the SDK's classes and interfaces: a package followed by the constant's own name, with a few
// exceptions at the end.

namespace zib::sdk::AndroidClassName {

inline constexpr char BaseCallbackPackagePath[] = "com.hovarin.kvsdk.callback.";
inline constexpr char BaseSaveGamesListenerPath[] = "com.hovarin.kvsdk.savedgames.listener.";
inline constexpr char ZephSdkBeanPkgName[] = "com.hovarin.kvsdk.bean.";
inline constexpr char OnChatBasePkgName[] = "com.hovarin.kvsdk.chat.";
inline constexpr char OnChatBaseCallbackPkgName[] = "com.hovarin.kvsdk.chat.callback.";
inline constexpr char OnChatBaseListenerPkgName[] = "com.hovarin.kvsdk.chat.listener.";
inline constexpr char OnChatBaseBeanPkgName[] = "com.hovarin.kvsdk.chat.bean.";

inline constexpr char SdkInitCallback[] = "com.hovarin.kvsdk.callback.SdkInitCallback";
inline constexpr char SdkLoginCallback[] = "com.hovarin.kvsdk.callback.SdkLoginCallback";
inline constexpr char SdkLogoutCallback[] = "com.hovarin.kvsdk.callback.SdkLogoutCallback";
inline constexpr char SdkPaymentCallback[] = "com.hovarin.kvsdk.callback.SdkPaymentCallback";
inline constexpr char SdkQueryFacebookFriendsCallback[] = "com.hovarin.kvsdk.callback.SdkQueryFacebookFriendsCallback";
inline constexpr char OnSwitchAccountListener[] = "com.hovarin.kvsdk.callback.OnSwitchAccountListener";
inline constexpr char OnQueryProductInfoCallback[] = "com.hovarin.kvsdk.callback.OnQueryProductInfoCallback";
inline constexpr char OnOpenWebListener[] = "com.hovarin.kvsdk.callback.OnOpenWebListener";
inline constexpr char OnLinkChannelListener[] = "com.hovarin.kvsdk.callback.OnLinkChannelListener";
inline constexpr char OnCheckAgeGateListener[] = "com.hovarin.kvsdk.callback.OnCheckAgeGateListener";
inline constexpr char OnGetUserInfoCallback[] = "com.hovarin.kvsdk.callback.OnGetUserInfoCallback";
inline constexpr char OnFacebookShareListener[] = "com.hovarin.kvsdk.callback.OnFacebookShareListener";
inline constexpr char OnSdkCallback[] = "com.hovarin.kvsdk.callback.OnSdkCallback";
inline constexpr char OnSdkSingleCallback[] = "com.hovarin.kvsdk.callback.OnSdkSingleCallback";
inline constexpr char OnCreateGuestIdListener[] = "com.hovarin.kvsdk.callback.OnCreateGuestIdListener";
inline constexpr char OnDeepLinkListener[] = "com.hovarin.kvsdk.callback.OnDeepLinkListener";
inline constexpr char OnBitmojiSelectedListener[] = "com.hovarin.kvsdk.callback.OnBitmojiSelectedListener";
inline constexpr char OnLoginChannelAuthCancelListener[] =
    "com.hovarin.kvsdk.callback.OnLoginChannelAuthCancelListener";
inline constexpr char OnUploadLogListener[] = "com.hovarin.kvsdk.callback.OnUploadLogListener";
inline constexpr char OnReceiveAIHelpPushListener[] = "com.hovarin.kvsdk.callback.OnReceiveAIHelpPushListener";
inline constexpr char OnOpenAppListener[] = "com.hovarin.kvsdk.callback.OnOpenAppListener";
inline constexpr char OnTransferAccountListener[] = "com.hovarin.kvsdk.callback.OnTransferAccountListener";
inline constexpr char OnZephWebJsBridgeCallListener[] = "com.hovarin.kvsdk.callback.OnZephWebJsBridgeCallListener";

inline constexpr char FacebookGameRequestContent[] = "com.hovarin.kvsdk.bean.FacebookGameRequestContent";
inline constexpr char GameLanguage[] = "com.hovarin.kvsdk.bean.GameLanguage";
inline constexpr char FacebookMessengerShareContent[] = "com.hovarin.kvsdk.bean.FacebookMessengerShareContent";
inline constexpr char DeepLinkPageParam[] = "com.hovarin.kvsdk.bean.DeepLinkPageParam";
inline constexpr char GameContactUsParam[] = "com.hovarin.kvsdk.bean.GameContactUsParam";
inline constexpr char WebOptions[] = "com.hovarin.kvsdk.bean.WebOptions";
inline constexpr char ChatLoginParam[] = "com.hovarin.kvsdk.bean.ChatLoginParam";
inline constexpr char VibrateParam[] = "com.hovarin.kvsdk.bean.VibrateParam";
inline constexpr char RequestSocialChannelTokenParam[] = "com.hovarin.kvsdk.bean.RequestSocialChannelTokenParam";
inline constexpr char GetAnnouncementParam[] = "com.hovarin.kvsdk.bean.GetAnnouncementParam";

inline constexpr char OnConnectStateChangedListener[] = "com.hovarin.kvsdk.chat.listener.OnConnectStateChangedListener";
inline constexpr char OnContactListChangedListener[] = "com.hovarin.kvsdk.chat.listener.OnContactListChangedListener";
inline constexpr char OnMessageReceiveListener[] = "com.hovarin.kvsdk.chat.listener.OnMessageReceiveListener";
inline constexpr char OnEventCallback[] = "com.hovarin.kvsdk.chat.callback.OnEventCallback";
inline constexpr char OnSendMsgCallback[] = "com.hovarin.kvsdk.chat.callback.OnSendMsgCallback";
inline constexpr char SendMsgParam[] = "com.hovarin.kvsdk.chat.bean.SendMsgParam";
inline constexpr char JoinWorldRoomParam[] = "com.hovarin.kvsdk.chat.bean.JoinWorldRoomParam";
inline constexpr char QueryWorldRoomListResult[] = "com.hovarin.kvsdk.chat.bean.QueryWorldRoomListResult";

inline constexpr char ZephUrl[] = "com.hovarin.kvsdk.web.ZephUrl";
inline constexpr char ZephWebOptions[] = "com.hovarin.kvsdk.web.ZephWebOptions";
inline constexpr char ZephWebType[] = "com.hovarin.kvsdk.web.ZephWebType";
inline constexpr char ZephWebOrientation[] = "com.hovarin.kvsdk.web.ZephWebOrientation";

inline constexpr char SdkCallbackCodes[] = "com.hovarin.kvsdk.callback.SDK_CALLBACK_CODES";
inline constexpr char AiHelpUserInfo[] = "com.hovarin.kvsdk.bean.AIHelpUserInfo";
inline constexpr char AiHelpConversationParam[] = "com.hovarin.kvsdk.bean.AIHelpConversationParam";
inline constexpr char ZephScreenCapture[] = "com.hovarin.kvsdk.callback.OnScreenCaptureListener";
inline constexpr char OnWordFilterPath[] = "com.hovarin.kvsdk.callback.OnWordFilterListener";
inline constexpr char ChannelType[] = "com.hovarin.kvsdk.channel.ChannelType";
inline constexpr char OnContactsNetworkCallback[] = "com.hovarin.kvsdk.contacts.listener.OnNetworkCallback";
inline constexpr char OnContactsChangedListener[] =
    "com.hovarin.kvsdk.contacts.listener.OnContactsFriendsCloseListener";
inline constexpr char OnContactsFriendsClickListener[] =
    "com.hovarin.kvsdk.contacts.listener.OnContactsFriendsClickListener";
inline constexpr char BitmapUtils[] = "com.hovarin.common.utils.BitmapUtils";
inline constexpr char AppUtils[] = "com.hovarin.common.utils.AppUtils";
inline constexpr char RequestPermissionManager[] = "com.hovarin.common.tool.RequestPermissionManager";
inline constexpr char OnRequestPermissionCallback[] =
    "com.hovarin.common.tool.RequestPermissionManager$OnRequestPermissionCallback";
inline constexpr char SystemSettingTools[] = "com.hovarin.common.tool.SystemSettingTools";
inline constexpr char Integer[] = "java.lang.Integer";
inline constexpr char JSONObject[] = "org.json.JSONObject";
inline constexpr char OnDismissListener[] = "android.content.DialogInterface$OnDismissListener";

}  // namespace zib::sdk::AndroidClassName
