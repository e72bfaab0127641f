#include "sdk/android/android_class_utils.h"
#include "sdk/android/beans.h"
#include "sdk/android/proxy_support.h"

namespace zib::sdk::proxy {
namespace {

using namespace kiln;
using namespace detail;
namespace Names = AndroidClassName;

/// The share types of the SDK's share listener.
enum ShareType { kImage = 0, kLink = 2, kAppRequest = 3, kMessenger = 4, kMessengerV2 = 5 };

/// The taker of a share type's integer outcome, or null for an app request and for a type that reaches none.
const SharedSlot<void(int32_t)>* CodeTakerOf(const FacebookShareActions& actions, int32_t type) {
    switch (type) {
        case kImage: return &actions.ShareImageAction;
        case kLink: return &actions.ShareLinkAction;
        case kMessenger:
        case kMessengerV2: return &actions.ShareLinkToMessengerAction;
        default: return nullptr;
    }
}

StatusDictionary AppRequestResult(bool success, int32_t code, const Text& msg, const Text& requestId,
                                  const Value& recipients) {
    const StatusDictionary result = NewStatus(success, code, msg);
    result.Set("requestId", ToValue(requestId));
    result.Set("requestRecipients", recipients);
    return result;
}

std::string TextOf(const JavaObject& object) {
    return object ? object.Call<std::string>("toString") : "null";
}

/// The deep-link codes that are reported as they are; every other is a general failure.
int32_t DeepLinkFailureCode(int32_t code) {
    constexpr int32_t kFirst = 400001;
    constexpr int32_t kLast = 400006;
    constexpr int32_t kOldCode = 10024;
    if (code == kOldCode) code = 400004;
    return code >= kFirst && code <= kLast ? code : kFailedCode;
}

}  // namespace

JavaObject OnFacebookShareListener(std::shared_ptr<FacebookShareActions> actions) {
    return JavaProxy(Names::OnFacebookShareListener)
        .On("onSuccess",
            [actions](int32_t type, const JavaObject& data) {
                ZephDebug::Log(Format("type = {0} data = {1}", type, TextOf(data)));
                if (const auto* taker = CodeTakerOf(*actions, type)) (*taker)(kSuccessCode);
                if (type != kAppRequest) return;
                const auto action = actions->AppRequestAction.Get();
                if (!action) return;
                Text requestId = "";
                JavaObject recipients;
                if (data) {
                    requestId = data.Call<Text>("get", "request_id");
                    recipients = data.Call<JavaObject>("get", "request_recipients");
                }
                const Table list = Table::NewList();
                for (const Text& recipient : utils::AndroidClassUtils::GetStringArrayByJavaListObject(recipients)) {
                    list.Append(ToValue(recipient));
                }
                action(AppRequestResult(true, kSuccessCode, "success", requestId, list));
            })
        .On("onCancel",
            [actions](int32_t type) {
                // A Messenger share of the second kind reports no cancel, as the SDK's listener never did.
                if (type != kMessengerV2) {
                    if (const auto* taker = CodeTakerOf(*actions, type)) (*taker)(kCancelCode);
                }
                if (type == kAppRequest)
                    actions->AppRequestAction(AppRequestResult(false, kCancelCode, "cancel", "", {}));
            })
        .On("onError",
            [actions](int32_t type, const Text& error) {
                ZephDebug::Log(Format("Type: {0}, error = {1}", type, error.value_or("")));
                if (const auto* taker = CodeTakerOf(*actions, type)) (*taker)(kFailedCode);
                if (type == kAppRequest) actions->AppRequestAction(AppRequestResult(false, kFailedCode, error, "", {}));
            })
        .Make();
}

JavaObject SdkQueryFacebookFriendsCallback(StatusAction action) {
    const auto answer = [action](bool success, const Text& msg, const Table& friends, const Text& after) {
        const StatusDictionary result = NewDictionary();
        result.Set("success", success);
        result.Set("msg", ToValue(msg));
        result.Set("friends", friends);
        result.Set("after", ToValue(after));
        action(result);
    };
    return JavaProxy(Names::SdkQueryFacebookFriendsCallback)
        .On("onResult",
            [action, answer](const JavaObject& list, const Text& after, bool) {
                if (!action) return;
                const Table friends = Table::NewList();
                const int32_t count = list ? list.Call<int32_t>("size") : 0;
                for (int32_t i = 0; i < count; ++i) {
                    friends.Append(Value(FacebookUtils::FormatFromAndroidObject(list.Call<JavaObject>("get", i))));
                }
                answer(true, "success", friends, after);
            })
        .On("onFailure",
            [action, answer](int32_t, const Text& msg) {
                if (action) answer(false, msg, Table::NewList(), "");
            })
        .Make();
}

JavaObject OnQueryFacebookRequestInfoCallback(StatusAction action) {
    return JavaProxy(Names::OnSdkCallback)
        .On("onSuccess",
            [action](const Text& data) {
                ZephDebug::Log("OnQueryFacebookRequestInfoCallback success");
                if (!action) return;
                const StatusDictionary result = NewDictionary();
                result.Set("success", true);
                result.Set("msg", "success");
                result.Set("data", ToValue(data));
                action(result);
            })
        .On("onFailed",
            [action](int32_t code, const Text& msg) {
                LogFailure("OnQueryFacebookRequestInfoCallback failed, code = ", code, msg);
                if (!action) return;
                const StatusDictionary result = NewDictionary();
                result.Set("success", false);
                result.Set("msg", ToValue(msg));
                result.Set("data", "");
                action(result);
            })
        .Make();
}

JavaObject OnDeleteFacebookRequestIdCallback(StatusAction action) {
    const auto answer = [action](bool success, const Text& msg) {
        if (!action) return;
        const StatusDictionary result = NewDictionary();
        result.Set("success", success);
        result.Set("msg", ToValue(msg));
        action(result);
    };
    return JavaProxy(Names::OnSdkCallback)
        .On("onSuccess",
            [answer](const JavaValue&) {
                ZephDebug::Log("OnDeleteFacebookRequestIdCallback success");
                answer(true, "success");
            })
        .On("onFailed",
            [answer](int32_t code, const Text& msg) {
                LogFailure("OnDeleteFacebookRequestIdCallback failed, code = ", code, msg);
                answer(false, msg);
            })
        .Make();
}

JavaObject OnQueryFacebookUserPermissionCallback(JsonAction action) {
    return JavaProxy(Names::OnSdkCallback)
        .On("onSuccess",
            [action](const JavaObject& value) { Give(action, value ? value.Call<std::string>("toString") : ""); })
        .On("onFailed",
            [action](int32_t, const Text& msg) {
                const StatusDictionary result = NewDictionary();
                result.Set("data", Table::NewList());
                result.Set("msg", ToValue(msg));
                result.Set("success", false);
                Give(action, RecordToJson(result));
            })
        .Make();
}

JavaObject OnDeepLinkListener(StatusAction action) {
    return JavaProxy(Names::OnDeepLinkListener)
        .On("onCatchDeepLinkData",
            [action](const JavaObject& data) {
                if (action) action(DeepLinkData::FromJava(data).ToDic());
            })
        .Make();
}

JavaObject OnCreateDeepLinkUrlCallback(StatusAction action) {
    const auto answer = [action](bool success, const Text& msg, const Text& url, const Text& linkId, int32_t code) {
        const StatusDictionary result = NewDictionary();
        result.Set("success", success);
        result.Set("msg", ToValue(msg));
        result.Set("url", ToValue(url));
        result.Set("linkID", ToValue(linkId));
        result.Set("code", code);
        action(result);
    };
    return JavaProxy(Names::OnSdkCallback)
        .On("onSuccess",
            [action, answer](const JavaObject& link) {
                ZephDebug::Log("OnCreateDeepLinkUrlCallback success");
                if (!action) return;
                answer(true, "success", link ? link.Call<Text>("getDeeplinkUrl") : "",
                       link ? link.Call<Text>("getLinkID") : "", kSuccessCode);
            })
        .On("onFailed",
            [action, answer](int32_t code, const Text& msg) {
                LogFailure("OnCreateDeepLinkUrlCallback failed, code = ", code, msg);
                if (action) answer(false, msg, "", "", DeepLinkFailureCode(code));
            })
        .Make();
}

JavaObject OnBitmojiSelectedListener(StatusAction action) {
    const StatusAction onMain = OnMainThread(std::move(action));
    return JavaProxy(Names::OnBitmojiSelectedListener)
        .On("onBitmojiSelected",
            [onMain](const Text& iconUrl, const JavaObject& drawable) {
                if (!onMain) return;
                // Built here, with the Java call, and handed over on the main thread.
                const StatusDictionary result = NewDictionary();
                result.Set("iconUrl", ToValue(iconUrl));
                const Table bytes = Table::NewList();
                for (const char byte : utils::AndroidClassUtils::GetBytesByAndroidDrawable(drawable).bytes) {
                    bytes.Append(static_cast<uint8_t>(byte));
                }
                result.Set("iconBytes", bytes);
                onMain(result);
            })
        .Make();
}

JavaObject OnContactsFriendsClickListener(TextAction action) {
    return JavaProxy(Names::OnContactsFriendsClickListener)
        .On("onClick", [action](const Text& data) { Give(action, data); })
        .Make();
}

JavaObject OnContactsFriendsCloseListener(Action action) {
    return JavaProxy(Names::OnContactsChangedListener).On("onClose", [action] { Give(action); }).Make();
}

JavaObject OnNetworkCallback(TextAction action) {
    return JavaProxy(Names::OnContactsNetworkCallback)
        .On("onCallback", [action](const Text& result) { Give(action, result); })
        .Make();
}

}  // namespace zib::sdk::proxy
