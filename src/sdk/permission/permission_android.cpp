/*
 * Checks and requests Android permissions by calling static methods of a Java utility class. Both
 * entry points first screen the kind with `CheckSupport`, then turn it into the Android permission
 * name that Java expects. A check returns its answer directly; a request hands Java a proxy
 * object, whose answer is queued through the dispatcher before it reaches the caller's callback.
 */
#include "sdk/permission/permission_android.h"

#include "core/log/debugger.h"
#include "platform/base/error.h"
#include "platform/java/java_proxy.h"
#include "platform/reflect/json.h"
#include "sdk/common/zeph_sdk_dispatcher.h"

namespace zib::Corvane::Engine::Permission {
namespace {

using namespace kiln;

// Looked up by name at run time, so these must match the Java package and class names exactly.
constexpr char kUtils[] = "com.pelquin.corvane.permission.PermissionUtils";
constexpr char kCallback[] = "com.pelquin.corvane.permission.PermissionCallback";

}  // namespace

bool PermissionAndroid::CheckSupport(PermissionEnum permission) {
    switch (permission) {
        case PermissionEnum::Camera:
        case PermissionEnum::Microphone:
        case PermissionEnum::Location:
        case PermissionEnum::Notification: return true;
        case PermissionEnum::Photo: return false;
        default: throw ArgumentError("Invalid {0}", NameOf(permission));
    }
}

std::string PermissionAndroid::GetPermissionString(PermissionEnum permission) {
    switch (permission) {
        case PermissionEnum::Camera: return "android.permission.CAMERA";
        case PermissionEnum::Microphone: return "android.permission.RECORD_AUDIO";
        case PermissionEnum::Location: return "android.permission.ACCESS_FINE_LOCATION";
        case PermissionEnum::ExternalStorageWrite: return "android.permission.WRITE_EXTERNAL_STORAGE";
        case PermissionEnum::Notification: return PERMISSION_NOTIFICATION;
        default: throw ArgumentError("Invalid permission {0}", NameOf(permission));
    }
}

const JavaClass& PermissionAndroid::Utils() {
    // Built on the first call and then shared; C++ makes this initialisation happen once even when
    // threads race.
    static const JavaClass utils(kUtils);
    return utils;
}

bool PermissionAndroid::HasPermission(PermissionEnum permission) {
    // For `Photo` this returns false before `GetPermissionString`, which would throw for that
    // kind.
    if (!CheckSupport(permission)) return false;
    return Utils().CallStatic<bool>(Method_HasPermission, GetPermissionString(permission));
}

void PermissionAndroid::RequestPermission(PermissionEnum permission, PermissionCallback callback) {
    if (!CheckSupport(permission)) {
        // Runs the callback before this method returns, while a supported kind is answered later;
        // callers must cope with both orders.
        if (callback) callback(false);
        return;
    }
    const std::string text = GetPermissionString(permission);
    const std::string dialogs = StoredToJson(PermissionManager::Instance().GetDescInfoAndroid(permission));
    // Java gets the dialog texts before the request that follows, while both calls name the same
    // permission.
    Utils().CallStatic(Method_SetPermissionInfo, text, dialogs);
    Utils().CallStatic(PermissionAndroidHelper::Method_RequestPermission, text,
                       PermissionAndroidHelper::Make(std::move(callback)));
}

JavaObject PermissionAndroidHelper::Make(PermissionCallback callback) {
    return JavaProxy(kCallback)
        .On("OnPermissionResult",
            [callback = std::move(callback)](bool hasPermission) {
                // Captures copies, because the queued task can run after this handler has
                // returned.
                sdk::ZephSdkDispatcher::InvokeAsync([callback, hasPermission] {
                    Debugger::Log(std::string("PermissionAndroidHelper::OnPermissionResult hasPermission: ") +
                                  (hasPermission ? "True" : "False"));
                    if (callback) callback(hasPermission);
                });
            })
        .Make();
}

}  // namespace zib::Corvane::Engine::Permission
