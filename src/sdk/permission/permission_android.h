#pragma once

#include <optional>
#include <string>

#include "platform/java/java_object.h"
#include "sdk/permission/permission_manager.h"

namespace zib::Corvane::Engine::Permission {

/// Asks through the framework's Java permission utility, which shows the dialogs and answers on a Java thread.
class PermissionAndroid final : public IPermission {
public:
    static constexpr char PERMISSION_NOTIFICATION[] = "android.permission.NOTIFICATION";
    static constexpr char Method_HasPermission[] = "HasPermission";
    static constexpr char Method_SetPermissionInfo[] = "SetupPermissionInfo";

    /// False for a kind that Android has no dialog for (`Photo`); throws `kiln::ArgumentError` for
    /// `ExternalStorageWrite` and for values outside the kinds.
    static bool CheckSupport(PermissionEnum permission);
    /// Throws `kiln::ArgumentError` for a kind without one.
    static std::string GetPermissionString(PermissionEnum permission);

    bool HasPermission(PermissionEnum permission) override;
    /// An unsupported kind answers false at once, without a dialog.
    void RequestPermission(PermissionEnum permission, PermissionCallback callback) override;

private:
    static const kiln::JavaClass& Utils();
};

/// The Java utility's callback: it carries the answer to the main thread, to the request's callback.
struct PermissionAndroidHelper {
    static constexpr char Method_RequestPermission[] = "RequestPermission";

    static kiln::JavaObject Make(PermissionCallback callback);
};

}  // namespace zib::Corvane::Engine::Permission
