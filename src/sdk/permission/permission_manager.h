#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/callback.h"
#include "platform/reflect/fwd.h"

// The framework's own runtime permissions, beside the platform SDK's: a camera, a microphone, a location or the
// notifications, asked for by a feature that needs them.

namespace zib::Corvane::Engine::Permission {

enum class PermissionEnum : int32_t { Camera, Microphone, Location, ExternalStorageWrite, Notification, Photo };

/// Takes whether the permission was granted.
using PermissionCallback = kiln::Callback<void(bool)>;

/// One platform's way of asking.
class IPermission {
public:
    virtual ~IPermission() = default;

    virtual bool HasPermission(PermissionEnum permission) = 0;
    /// The callback has the answer on the main thread.
    virtual void RequestPermission(PermissionEnum permission, PermissionCallback callback) = 0;
};

/// The keys of the texts of the dialogs that explain a request, follow a denial and lead to the settings.
struct DescInfoAndroid {
    static void Describe(kiln::Class<DescInfoAndroid>& type);

    std::string initTitle;
    std::string initContent;
    std::string initButton;
    std::string denyTitle;
    std::string denyContent;
    std::string denyBtnCancel;
    std::string denyBtnRequest;
    std::string settingTitle;
    std::string settingContent;
    std::string settingBtnCancel;
    std::string settingBtnGo;
};

struct DescInfoIOS {
    static void Describe(kiln::Class<DescInfoIOS>& type);

    std::string msg;
    std::string ok;
    std::string cancel;
};

/// The service. Main thread.
class PermissionManager {
public:
    static PermissionManager& Instance();

    PermissionManager(const PermissionManager&) = delete;

    bool HasPermission(PermissionEnum permission);
    /// At once with true when it is granted already; else the platform asks, and the answer comes on the main thread.
    /// Throws `kiln::ArgumentError` for a kind that the platform does not know.
    void RequestPermission(PermissionEnum permission, const PermissionCallback& callback);
    /// The dialogs' text keys: each field holds its own name.
    DescInfoAndroid GetDescInfoAndroid(PermissionEnum permission) const;
    DescInfoIOS GetDescInfoIOS(PermissionEnum permission) const;

private:
    PermissionManager();

    std::unique_ptr<IPermission> m_Permission;
};

/// What the permission's name or, outside the kinds, its number says.
std::string NameOf(PermissionEnum permission);

}  // namespace zib::Corvane::Engine::Permission
