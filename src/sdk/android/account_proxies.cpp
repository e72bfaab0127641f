#include "platform/reflect/class.h"
#include "sdk/android/android_class_utils.h"
#include "sdk/android/beans.h"
#include "sdk/android/proxy_records.h"
#include "sdk/android/proxy_support.h"

namespace zib::sdk::proxy {
namespace {

using namespace kiln;
using namespace detail;
namespace Names = AndroidClassName;

/// The SDK's init code that means it was initialised already.
constexpr int32_t kAlreadyInitialised = 10002;
constexpr int32_t kNoChannel = -2;

/// The channels linked to the account: "linkChannels", the ids, and "linkChannelUserInfo", each id's channel user
/// under its decimal text. The Java map has `Integer` keys.
void PutLinkedChannels(const StatusDictionary& result, const JavaObject& links) {
    const Table ids = Table::NewList();
    const StatusDictionary infos = NewDictionary();
    if (links) {
        for (const int32_t id :
             utils::AndroidClassUtils::GetIntArrayByJavaIntSetObject(links.Call<JavaObject>("keySet"))) {
            ids.Append(id);
            const JavaObject key = JavaClass(Names::Integer).CallStatic<JavaObject>("valueOf", id);
            const JavaObject user = links.Call<JavaObject>("get", key);
            infos.Set(ToText(id), Value(utils::AndroidClassUtils::GetChannelUserInfoByAndroidChannelUserInfo(user)));
        }
    }
    result.Set("linkChannels", ids);
    result.Set("linkChannelUserInfo", infos);
}

void PutEmptyTexts(const StatusDictionary& result, std::initializer_list<const char*> keys) {
    for (const char* key : keys) result.Set(key, std::string());
}

constexpr std::initializer_list<const char*> kChannelUserKeys = {"channelUserName", "channelUserIconUrl",
                                                                 "channelUserFirstName", "channelUserLastName"};

StatusDictionary ChannelInfoOf(const ChannelLoginData& data) {
    const StatusDictionary info = NewDictionary();
    info.Set("channelUserName", ToValue(data.ChannelUserName));
    info.Set("channelUserIconUrl", ToValue(data.ChannelUserIconUrl));
    info.Set("channelUserFirstName", ToValue(data.ChannelUserFirstName));
    info.Set("channelUserLastName", ToValue(data.ChannelUserLastName));
    info.Set("channelUserId", ToValue(data.ChannelUserId));
    return info;
}

int32_t LinkStatusOf(int32_t code) {
    switch (code) {
        case 1: return static_cast<int32_t>(ChannelLinkStatus::Cancel);
        case 2: return static_cast<int32_t>(ChannelLinkStatus::AccountExist);
        case 150001: return static_cast<int32_t>(ChannelLinkStatus::ErrorInvalidToken);
        default: return static_cast<int32_t>(ChannelLinkStatus::Failure);
    }
}

/// A number that Java hands over boxed, which may be null.
int32_t IntOr(const JavaValue& value, int32_t fallback) {
    return value.IsNull() ? fallback : value.As<int32_t>();
}

}  // namespace

JavaObject SdkInitCallback(StatusAction action) {
    const auto answer = [action](bool success, const Text& msg) {
        if (!action) return;
        const StatusDictionary result = NewDictionary();
        result.Set("success", success);
        result.Set("msg", success ? Value("success") : ToValue(msg));
        const ZephAndroidSDK* const bridge = success ? &ZephAndroidSDK::GetInstance() : nullptr;
        result.Set("lawRegion", bridge ? bridge->GetLawRegion() : 0);
        result.Set("cmpSwitch", bridge ? bridge->IsCmpOpen() : false);
        action(result);
    };
    return JavaProxy(Names::SdkInitCallback)
        .On("onSuccess", [answer] { answer(true, {}); })
        .On("onFailure", [answer](int32_t code, const Text& msg) { answer(code == kAlreadyInitialised, msg); })
        .Make();
}

JavaObject SdkLoginCallback(StatusAction action, std::optional<int32_t> channel) {
    const int32_t loginChannel = channel.value_or(kNoChannel);
    return JavaProxy(Names::SdkLoginCallback)
        .On("onSuccess",
            [action](const JavaObject& user) {
                if (!action) return;
                const StatusDictionary result = User::FormatAndroidJavaObjUser(user).ToDictionary(true);
                result.Set("success", true);
                result.Set("code", kSuccessCode);
                result.Set("msg", "login success");
                action(result);
            })
        .On("onFailure",
            [action, loginChannel](int32_t code, const Text& msg) {
                if (!action) return;
                const StatusDictionary result = User::EmptyUser(true);
                result.Set("success", false);
                result.Set("code", Codes::TransLoginFailedCode(code));
                result.Set("msg", ToValue(msg));
                result.Set("channel", loginChannel);
                action(result);
            })
        .Make();
}

JavaObject SdkLogoutCallback(StatusAction action) {
    return JavaProxy(Names::SdkLogoutCallback)
        .On("onLogout",
            [action] {
                const StatusDictionary result = NewDictionary();
                result.Set("success", true);
                Give(action, result);
            })
        .Make();
}

JavaObject OnGetUserInfoCallback(StatusAction action) {
    return JavaProxy(Names::OnGetUserInfoCallback)
        .On("onSuccess",
            [action](const JavaObject& user, const JavaObject& links) {
                ZephDebug::Log("GetUserInfo success");
                if (!action) return;
                const StatusDictionary result = User::FormatAndroidJavaObjUser(user).ToDictionary(false);
                result.Set("success", true);
                result.Set("code", kSuccessCode);
                PutLinkedChannels(result, links);
                result.Set("msg", "success");
                action(result);
            })
        .On("onFailed",
            [action](int32_t code, const Text& msg) {
                ZephDebug::Log("GetUserInfo failed, msg " + msg.value_or(""));
                if (!action) return;
                const StatusDictionary result = User::EmptyUser(false);
                result.Set("success", false);
                result.Set("code", Codes::TransGetUserInfoFailedCode(code));
                result.Set("linkChannels", Value());
                result.Set("msg", ToValue(msg));
                result.Set("linkChannelUserInfo", NewDictionary());
                action(result);
            })
        .Make();
}

JavaObject OnSwitchAccountListener(Callback<void(LoginChannel)> action) {
    return JavaProxy(Names::OnSwitchAccountListener)
        .On("onSwitchAccount",
            [action](int32_t channelId) {
                ZephDebug::Log(Format("onSwitchAccount, channelId = {0}", channelId));
                Give(action, static_cast<LoginChannel>(channelId));
            })
        .Make();
}

JavaObject OnLinkChannelListener(StatusAction action) {
    return JavaProxy(Names::OnLinkChannelListener)
        .On("onSuccess",
            [action](int32_t currentLinkChannelId, const JavaObject& links, const JavaObject& data) {
                ZephDebug::Log("绑定渠道成功");
                if (!action) return;
                const StatusDictionary result = ZephAndroidSDK::GetInstance().GetUserInfo();
                result.Set("success", true);
                result.Set("msg", "success");
                result.Set("linkStatus", static_cast<int32_t>(ChannelLinkStatus::Success));
                result.Set("currentLinkChannel", currentLinkChannelId);
                PutLinkedChannels(result, links);
                result.Set("currentLinkChannelInfo", ChannelInfoOf(ChannelLoginData::FromJava(data)));
                action(result);
            })
        .On("onFailure",
            [action](int32_t currentLinkChannelId, int32_t code, const Text& msg) {
                ZephDebug::Log("绑定渠道失败：" + msg.value_or(""));
                if (!action) return;
                const StatusDictionary result = ZephAndroidSDK::GetInstance().GetUserInfo();
                result.Set("currentLinkChannel", currentLinkChannelId);
                result.Set("success", false);
                result.Set("linkStatus", LinkStatusOf(code));
                result.Set("msg", ToValue(msg));
                PutLinkedChannels(result, {});
                const StatusDictionary info = NewDictionary();
                PutEmptyTexts(info, kChannelUserKeys);
                info.Set("channelUserId", std::string());
                result.Set("currentLinkChannelInfo", info);
                action(result);
            })
        .Make();
}

JavaObject OnLoginChannelCallback(StatusAction action) {
    const auto answer = [action](bool success, int32_t code, const Text& msg, const ChannelLoginData& data) {
        const StatusDictionary result = NewStatus(success, code, msg);
        result.Set("channelID", data.ChannelId);
        result.Set("gameID", ZephAndroidSDK::GetInstance().GetGameId());
        result.Set("platform", "ANDROID");
        result.Set("data", std::string());
        result.Set("sdkUid", ToValue(data.ChannelUserId));
        result.Set("sessionID", ToValue(data.ChannelLoginToken));
        result.Set("channelUserName", ToValue(data.ChannelUserName));
        result.Set("channelUserIconUrl", ToValue(data.ChannelUserIconUrl));
        result.Set("channelUserFirstName", ToValue(data.ChannelUserFirstName));
        result.Set("channelUserLastName", ToValue(data.ChannelUserLastName));
        action(result);
    };
    return JavaProxy(Names::OnSdkCallback)
        .On("onSuccess",
            [action, answer](const JavaObject& data) {
                ZephDebug::Log("OnLoginChannelCallback success");
                if (action) answer(true, kSuccessCode, "success", ChannelLoginData::FromJava(data));
            })
        .On("onFailed",
            [action, answer](int32_t code, const Text& msg) {
                LogFailure("OnLoginChannelCallback failed, code = ", code, msg);
                if (action) answer(false, Codes::TransLoginFailedCode(code), msg, ChannelLoginData());
            })
        .Make();
}

JavaObject OnLoginChannelAuthCancelListener(StatusAction action) {
    return JavaProxy(Names::OnLoginChannelAuthCancelListener)
        .On("onAuthCancel",
            [action](const JavaObject& channel, int32_t, const Text& msg) {
                if (!action) return;
                const StatusDictionary result = NewDictionary();
                result.Set("channel", channel ? channel.Call<int32_t>("getChannelId")
                                              : static_cast<int32_t>(LoginChannel::Unknown));
                result.Set("msg", ToValue(msg));
                action(result);
            })
        .Make();
}

JavaObject OnGetChannelTokenStatusCallback(IntAction action) {
    return JavaProxy(Names::OnSdkSingleCallback)
        .On("onCallback",
            [action](const JavaValue& status) {
                ZephDebug::Log("OnGetChannelTokenStatusCallback callback");
                Give(action, IntOr(status, 0));
            })
        .Make();
}

JavaObject OnGetAuthTokenCallback(JsonAction action) {
    return JavaProxy(Names::OnSdkCallback)
        .On("onSuccess",
            [action](const Text& token) {
                ZephDebug::Log("OnGetAuthTokenCallback success");
                Give(action, ToJson(WebAuthTokenResult{true, "success", kSuccessCode, token}));
            })
        .On("onFailed",
            [action](int32_t code, const Text& msg) {
                LogFailure("OnGetAuthTokenCallback failed, code = ", code, msg);
                Give(action, ToJson(WebAuthTokenResult{false, msg, Codes::TransGetAuthTokenFailedCode(code), ""}));
            })
        .Make();
}

JavaObject OnGetSocialChannelTokenCallback(Callback<void(bool, const Text&, int32_t, const Text&)> callback) {
    return JavaProxy(Names::OnSdkCallback)
        .On("onSuccess",
            [callback](const Text& data) {
                ZephDebug::Log("OnGetSocialChannelTokenCallback success");
                Give(callback, true, data, 0, "");
            })
        .On("onFailed",
            [callback](int32_t code, const Text& msg) {
                LogFailure("OnGetSocialChannelTokenCallback failed, code = ", code, msg);
                Give(callback, false, "", kFailedCode, msg);
            })
        .Make();
}

void OnCreateGuestIdCallback::NotifyAndroidNativeSdkGuestId(const Text& guestId) {
    if (m_Callback) m_Callback.Call("onSuccess", guestId ? JavaValue(*guestId) : JavaValue::Null("java.lang.Object"));
}

void OnCreateGuestIdCallback::Describe(Class<OnCreateGuestIdCallback>& type) {
    type.Summary("How the game answers the SDK's request for a guest id.")
        .Method("NotifyAndroidNativeSdkGuestId", &OnCreateGuestIdCallback::NotifyAndroidNativeSdkGuestId)
        .Doc("Nothing without a Java callback.", {"guestId"});
}
KILN_CLASS(OnCreateGuestIdCallback);

JavaObject OnCreateGuestIdListener(Callback<void(const Ref<OnCreateGuestIdCallback>&)> action) {
    return JavaProxy(Names::OnCreateGuestIdListener)
        .On("onCreateGuestId",
            [action](const JavaObject& callback) { Give(action, Make<OnCreateGuestIdCallback>(callback)); })
        .Make();
}

JavaObject OnCreateTransferCodeCallback(JsonAction action) {
    return JavaProxy(Names::OnSdkCallback)
        .On("onSuccess",
            [action](const Text& transferCode) {
                // Not the code itself: it gives the account away.
                ZephDebug::Log("OnCreateTransferCode success");
                Give(action, ToJson(TransferCodeResult{true, kSuccessCode, "Success", transferCode}));
            })
        .On("onFailed",
            [action](int32_t code, const Text& msg) {
                LogFailure("OnCreateTransferCode failed, code = ", code, msg);
                Give(action,
                     ToJson(TransferCodeResult{false, Codes::TransCreateTransferCodeFailedCode(code), msg, ""}));
            })
        .Make();
}

JavaObject OnTransferAccountListener(JsonAction action) {
    return JavaProxy(Names::OnTransferAccountListener)
        .On("onTransferAccount", [action](const Text& accountId) { Give(action, ToJson(TransferNotice{accountId})); })
        .Make();
}

}  // namespace zib::sdk::proxy
