#pragma once

#include <deque>
#include <map>

#include "sdk/permission/permission_manager.h"

namespace zib::Corvane::Engine::Permission {

/// The iOS variant: its answers come from the native side through `OnPermissionCallback`, to the oldest waiting
/// callback of their kind. Asking itself is not supported here.
class PermissionIOS final : public IPermission {
public:
    /// The newest instance takes the answers.
    PermissionIOS();
    ~PermissionIOS() override;

    /// False for `ExternalStorageWrite`; throws `kiln::ArgumentError` outside the kinds.
    static bool CheckSupport(PermissionEnum permission);

    /// False for an unsupported kind; throws "Not Support" for the others.
    bool HasPermission(PermissionEnum permission) override;
    /// Throws "Not support".
    void RequestPermission(PermissionEnum permission, PermissionCallback callback) override;

    /// Any thread. The answer goes to the main thread.
    static void OnPermissionCallback(int32_t requestCode, bool result);

    void AddAction(PermissionEnum permission, PermissionCallback callback);
    DescInfoIOS GetDescInfo(PermissionEnum permission) const;

private:
    void InvokeAction(PermissionEnum permission, bool result);

    std::map<PermissionEnum, std::deque<PermissionCallback>> m_Actions;
    /// Read and written on the main thread.
    static inline PermissionIOS* s_ResultReceiver = nullptr;
};

/// The editor's: everything is granted.
class PermissionEditor final : public IPermission {
public:
    bool HasPermission(PermissionEnum) override { return true; }
    void RequestPermission(PermissionEnum, PermissionCallback callback) override {
        if (callback) callback(true);
    }
};

}  // namespace zib::Corvane::Engine::Permission
