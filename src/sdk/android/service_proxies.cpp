#include "platform/java/java_proxy.h"
#include "platform/web/transfer.h"
#include "sdk/android/android_class_utils.h"
#include "sdk/android/beans.h"
#include "sdk/android/proxy_records.h"
#include "sdk/android/proxy_support.h"

namespace zib::sdk::proxy {
namespace {

using namespace kiln;
using namespace detail;
namespace Names = AndroidClassName;

/// A games-service request's proxy, which logs under its own name.
JavaObject GamesProxy(std::string_view name, JsonAction action) {
    return JavaProxy(Names::OnSdkCallback)
        .On("onSuccess",
            [name, action](const JavaValue&) {
                ZephDebug::Log(Format("{0} onSuccess", name));
                Give(action, ToJson(ResultData{true, kSuccessCode, "success"}));
            })
        .On("onFailed",
            [name, action](int32_t code, const Text& msg) {
                LogFailure(Format("{0}, code = ", name), code, msg);
                Give(action, ToJson(ResultData{false, Codes::TransGoogleGamesFailedCode(code), msg}));
            })
        .Make();
}

/// The word filter's data and operation types for "none".
constexpr int32_t kTypeNone = 0;

/// The text of a bean's "toJson", or the empty text without one.
Text JsonOf(const JavaObject& bean) {
    return bean ? bean.Call<Text>("toJson") : "";
}

}  // namespace

JavaObject OnOpenWebListener(Action webCloseAction, JsonAction jsBridgeCallAction) {
    return JavaProxy(Names::OnOpenWebListener)
        .On("onJsBridgeCall",
            [jsBridgeCallAction](const JavaObject& uri, const JavaObject& parameters) {
                ZephDebug::Log("Android call onJsBridgeCall");
                if (!jsBridgeCallAction) {
                    ZephDebug::Log("JsBridgeCallAction is null.");
                    return;
                }
                // The address is logged, and never handed on.
                ZephDebug::Log("url = " + (uri ? kiln::UrlForLog(uri.Call<std::string>("toString")) : ""));
                std::string param;
                if (parameters) {
                    param = JavaClass(Names::JSONObject).New(parameters).Call<std::string>("toString");
                    ZephDebug::Log("param = " + param);
                } else {
                    ZephDebug::Log("param is null.");
                }
                jsBridgeCallAction(param);
            })
        .On("onWebClose",
            [webCloseAction] {
                ZephDebug::Log("Android call onWebClose");
                Give(webCloseAction);
            })
        .Make();
}

JavaObject OnWebCloseCallback(Action action) {
    return JavaProxy(Names::OnSdkSingleCallback)
        .On("onCallback",
            [action](const JavaValue&) {
                ZephDebug::Log("Android call ZephWeb close");
                Give(action);
            })
        .Make();
}

JavaObject OnCallJsCallback(TextAction action) {
    return JavaProxy(Names::OnSdkCallback)
        .On("onSuccess",
            [action](const Text& result) {
                ZephDebug::Log("Android call js fun onSuccess");
                Give(action, result);
            })
        .On("onFailed", [](int32_t code, const Text& msg) { LogFailure("OnCallJsCallback, code = ", code, msg); })
        .Make();
}

JavaObject OnZephWebJsBridgeCallListener(TextAction action) {
    return JavaProxy(Names::OnZephWebJsBridgeCallListener)
        .On("onJsCall",
            [action](const Text& json) {
                ZephDebug::Log("Android web call onJsCall");
                Give(action, json);
            })
        .Make();
}

JavaObject OnPreloadWebCallback(BoolAction action) {
    return JavaProxy(Names::OnSdkCallback)
        .On("onSuccess",
            [action](const JavaValue&) {
                ZephDebug::Log("OnPreloadWebCallback onSuccess");
                Give(action, true);
            })
        .On("onFailed",
            [action](int32_t code, const Text& msg) {
                LogFailure("OnPreloadWebCallback, code = ", code, msg);
                Give(action, false);
            })
        .Make();
}

JavaObject OnAIHelpUnreadMessageCountPollingListener(IntAction action) {
    return JavaProxy(Names::OnSdkCallback)
        .On("onSuccess", [action](const JavaValue& count) { Give(action, count.IsNull() ? 0 : count.As<int32_t>()); })
        .On("onFailed", [](int32_t, const Text&) {})
        .Make();
}

JavaObject OnReceiveAIHelpPushListener(TextAction action) {
    return JavaProxy(Names::OnReceiveAIHelpPushListener)
        .On("onReceiveMessage", [action](const JavaObject& message) { Give(action, JsonOf(message)); })
        .Make();
}

JavaObject OnGetAnnouncementListCallback(TextAction action) {
    return JavaProxy(Names::OnSdkSingleCallback)
        .On("onCallback",
            [action](const Text& list) {
                ZephDebug::Log("OnGetAnnouncementListCallback callback");
                Give(action, list);
            })
        .Make();
}

JavaObject OnSendGameContactUsEmailCallback(StatusAction action) {
    return JavaProxy(Names::OnSdkCallback)
        .On("onSuccess",
            [action](const JavaValue&) {
                ZephDebug::Log("OnSendGameContactUsEmailCallback success");
                Give(action, NewStatus(true, kSuccessCode, "success"));
            })
        .On("onFailed",
            [action](int32_t code, const Text& msg) {
                LogFailure("OnSendGameContactUsEmailCallback failed, code = ", code, msg);
                if (!action) return;
                const StatusDictionary result = NewDictionary();
                result.Set("success", false);
                result.Set("msg", ToValue(msg));
                result.Set("code", Codes::TransSendContactUsEmailFailedCode(code));
                action(result);
            })
        .Make();
}

JavaObject OnPostZephRequestCallback(TextAction action) {
    return JavaProxy(Names::OnSdkSingleCallback)
        .On("onCallback", [action](const Text& response) { Give(action, response); })
        .Make();
}

JavaObject OnUploadFileCallback(JsonAction action) {
    // Built here; written and handed over on the main thread.
    const auto deliver = [action](UploadResult result) {
        if (!action) return;
        ZephSdkDispatcher::InvokeAsync([action, result] { action(ToJson(result)); });
    };
    return JavaProxy(Names::OnSdkCallback)
        .On("onSuccess",
            [deliver](const Text& url) {
                ZephDebug::Log("OnUploadFileCallback success: " + kiln::UrlForLog(url.value_or("")));
                deliver(UploadResult{true, kSuccessCode, "upload file success", url});
            })
        .On("onFailed",
            [deliver](int32_t code, const Text& msg) {
                LogFailure("OnUploadFileCallback failed, code = ", code, msg);
                deliver(UploadResult{false, Codes::TransUploadFileFailedCode(code), msg, ""});
            })
        .Make();
}

JavaObject OnUploadLogListener(Callback<void(int64_t, int64_t)> progressAction, StatusAction completeAction) {
    const auto complete = [completeAction](int32_t code, const Text& msg, bool success) {
        if (!completeAction) return;
        const StatusDictionary result = NewDictionary();
        result.Set("code", code);
        result.Set("msg", ToValue(msg));
        result.Set("success", success);
        completeAction(result);
    };
    return JavaProxy(Names::OnUploadLogListener)
        .On("onUpdateProgress",
            [progressAction](int64_t current, int64_t total) { Give(progressAction, current, total); })
        .On("onUploadFailed",
            [complete](int32_t code, const Text& msg) {
                complete(Codes::TransUploadLoganFailedCode(code), msg, false);
            })
        .On("onUploadSuccess", [complete] { complete(kSuccessCode, "success", true); })
        .Make();
}

JavaObject OnOpenAppListener(TextAction action) {
    return JavaProxy(Names::OnOpenAppListener)
        .On("onOpenAppData", [action](const JavaObject& data) { Give(action, JsonOf(data)); })
        .Make();
}

JavaObject OnOpenGamesViewCallback(JsonAction action) {
    return GamesProxy("OnOpenGamesViewCallback", std::move(action));
}

JavaObject OnSubmitLeaderBoardCallback(JsonAction action) {
    return GamesProxy("OnSubmitLeaderBoardCallback", std::move(action));
}

JavaObject OnUnlockAchievementCallback(JsonAction action) {
    return GamesProxy("OnUnlockAchievementCallback", std::move(action));
}

JavaObject OnCloseGamesViewCallback(Action action) {
    return JavaProxy(Names::OnSdkSingleCallback)
        .On("onCallback",
            [action](const JavaValue& value) {
                ZephDebug::Log("OnCloseGamesViewCallback onCallback: " +
                               (value.IsNull() ? "null" : value.As<JavaObject>().Call<std::string>("toString")));
                Give(action);
            })
        .Make();
}

JavaObject OnQueryAchievementCallback(JsonAction action) {
    return JavaProxy(Names::OnSdkCallback)
        .On("onSuccess",
            [action](const Text& data) {
                ZephDebug::Log("OnQueryAchievementCallback onSuccess");
                Give(action, ToJson(MyResult{true, kSuccessCode, "success", data}));
            })
        .On("onFailed",
            [action](int32_t code, const Text& msg) {
                LogFailure("OnQueryAchievementCallback, code = ", code, msg);
                Give(action, ToJson(MyResult{false, Codes::TransGoogleGamesFailedCode(code), msg, "[]"}));
            })
        .Make();
}

JavaObject OnCheckAgeGateListener(StatusAction action) {
    return JavaProxy(Names::OnCheckAgeGateListener)
        .On("onCheckResult",
            [action](const JavaObject& result) {
                if (action) action(CheckAgeGateResult::FromJava(result).ToDic());
            })
        .Make();
}

JavaObject OnShowPrivacyViewListener(Action action) {
    return JavaProxy(Names::OnSdkSingleCallback).On("onCallback", [action](const JavaValue&) { Give(action); }).Make();
}

JavaObject OnGetAllowSellStateCallback(JsonAction action) {
    return JavaProxy(Names::OnSdkCallback)
        .On("onSuccess",
            [action](const JavaValue& state) {
                ZephDebug::Log("OnGetAllowSellStateCallback success");
                const int32_t allowSell = state.IsNull() ? 0 : state.As<int32_t>();
                Give(action, ToJson(AllowSellStateResult{true, "success", kSuccessCode, allowSell}));
            })
        .On("onFailed",
            [action](int32_t code, const Text& msg) {
                LogFailure("OnGetAllowSellStateCallback failed, code = ", code, msg);
                Give(action, ToJson(AllowSellStateResult{false, msg, Codes::TransAllowSellStateFailedCode(code), 0}));
            })
        .Make();
}

JavaObject OnSetAllowSellStateCallback(JsonAction action) {
    return JavaProxy(Names::OnSdkCallback)
        .On("onSuccess",
            [action](const JavaValue&) {
                ZephDebug::Log("OnSetAllowSellStateCallback success");
                Give(action, ToJson(AllowSellSetResult{true, "success", kSuccessCode}));
            })
        .On("onFailed",
            [action](int32_t code, const Text& msg) {
                LogFailure("OnSetAllowSellStateCallback failed, code = ", code, msg);
                Give(action, ToJson(AllowSellSetResult{false, msg, Codes::TransAllowSellStateFailedCode(code)}));
            })
        .Make();
}

JavaObject OnGetMailAllowStateCallback(JsonAction action) {
    return JavaProxy(Names::OnSdkCallback)
        .On("onSuccess",
            [action](const JavaValue& state) {
                const int32_t allowMail = state.IsNull() ? 0 : state.As<int32_t>();
                Give(action, ToJson(MailStateResult{true, "success", kSuccessCode, allowMail}));
            })
        .On("onFailed",
            [action](int32_t code, const Text& msg) {
                Give(action, ToJson(MailStateResult{false, msg, Codes::TransAllowSellStateFailedCode(code), 0}));
            })
        .Make();
}

JavaObject OnRequestPermissionCallback(BoolAction action) {
    return JavaProxy(Names::OnRequestPermissionCallback)
        .On("onRequestPermissionsResult",
            [action](int32_t, const JavaValue&, const std::vector<int32_t>& grantResults) {
                constexpr int32_t kGranted = 0;
                if (!grantResults.empty()) Give(action, grantResults.front() == kGranted);
            })
        .Make();
}

JavaObject OnScreenCaptureCallback(TextAction action) {
    return JavaProxy(Names::ZephScreenCapture)
        .On("callback", [action](const Text& filePath) { Give(action, filePath); })
        .Make();
}

JavaObject OnGetDeviceInfoCallback(StatusAction action) {
    const auto answer = [action](const DeviceInfo& info) {
        if (!action) return;
        const StatusDictionary result = info.ToDic();
        result.Set("idfa", "");
        result.Set("idfv", "");
        action(result);
    };
    return JavaProxy(Names::OnSdkCallback)
        .On("onSuccess", [answer](const JavaObject& bean) { answer(utils::AndroidClassUtils::GetDeviceInfo(bean)); })
        .On("onFailed", [answer](int32_t, const Text&) { answer(DeviceInfo()); })
        .Make();
}

JavaObject OnGetFirebaseAppInstanceIdCallback(TextAction action) {
    return JavaProxy(Names::OnSdkCallback)
        .On("onSuccess",
            [action](const Text& id) {
                ZephDebug::Log("OnGetFirebaseAppInstanceIdCallback success");
                Give(action, id);
            })
        .On("onFailed",
            [action](int32_t code, const Text& msg) {
                LogFailure("OnGetFirebaseAppInstanceIdCallback failed, code = ", code, msg);
                Give(action, Text(""));
            })
        .Make();
}

JavaObject OnRemoteConfigFetchAndActivateCallback(TextAction action) {
    return JavaProxy(Names::OnSdkSingleCallback)
        .On("onCallback",
            [action](const Text& result) {
                ZephDebug::Log("Remoteconfig fetch or activate : " + result.value_or(""));
                Give(action, result);
            })
        .Make();
}

OnRemoteConfigUpdateCallback::OnRemoteConfigUpdateCallback()
    : m_Action(std::make_shared<SharedSlot<void(const Text&)>>()),
      m_Java(JavaProxy(Names::OnSdkSingleCallback)
                 .On("onCallback", [action = m_Action](const Text& update) { (*action)(update); })
                 .Make()) {}

JavaObject OnWordFilterCallback(Callback<void(int32_t, int32_t, const Text&)> action) {
    return JavaProxy(Names::OnWordFilterPath)
        .On("onInitCompleted", [action](const Text& result) { Give(action, kTypeNone, kTypeNone, result); })
        .On("onDataChanged", [action](int32_t dataType, int32_t operationType,
                                      const Text& data) { Give(action, dataType, operationType, data); })
        .Make();
}

}  // namespace zib::sdk::proxy

namespace zib::sdk {
namespace {

struct Toasts {
    std::mutex mutex;
    kiln::JavaObject activity;
};

Toasts& TheToasts() {
    static Toasts toasts;
    return toasts;
}

}  // namespace

void ToastUtils::Init(const kiln::JavaObject& activity) {
    const std::scoped_lock lock(TheToasts().mutex);
    TheToasts().activity = activity;
}

void ToastUtils::ShowToast(const std::optional<std::string>& msg) {
    kiln::JavaObject activity;
    {
        const std::scoped_lock lock(TheToasts().mutex);
        activity = TheToasts().activity;
    }
    if (!activity) throw kiln::Error("ToastUtils.Init must come before ShowToast");
    kiln::JavaClass("com.hovarin.common.utils.ToastUtils").CallStatic("showToast", activity, msg);
}

}  // namespace zib::sdk
