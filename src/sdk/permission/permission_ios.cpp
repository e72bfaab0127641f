/*
 * Routes permission answers to callbacks that wait in one queue per kind, oldest first. AddAction
 * queues a callback; OnPermissionCallback later posts the answer to the dispatcher, where
 * InvokeAction takes one callback off that queue and runs it. An answer handled before its
 * callback is queued is logged and dropped.
 */
#include "sdk/permission/permission_ios.h"

#include "core/log/debugger.h"
#include "platform/base/error.h"
#include "platform/base/format.h"
#include "sdk/common/zeph_sdk_dispatcher.h"

namespace zib::Corvane::Engine::Permission {

using namespace kiln;

PermissionIOS::PermissionIOS() {
    s_ResultReceiver = this;
}

PermissionIOS::~PermissionIOS() {
    // An older instance that dies after a newer one was made must not clear the newer one's
    // registration.
    if (s_ResultReceiver == this) s_ResultReceiver = nullptr;
}

bool PermissionIOS::CheckSupport(PermissionEnum permission) {
    const auto value = static_cast<int32_t>(permission);
    // Camera and Photo are the ends of the enum, so 0 to 5 pass and 6 throws; a kind added after
    // Photo needs a new upper bound.
    if (value < static_cast<int32_t>(PermissionEnum::Camera) || value > static_cast<int32_t>(PermissionEnum::Photo)) {
        throw ArgumentError("Invalid {0}", NameOf(permission));
    }
    return permission != PermissionEnum::ExternalStorageWrite;
}

bool PermissionIOS::HasPermission(PermissionEnum permission) {
    if (!CheckSupport(permission)) return false;
    throw Error("Not Support");
}

void PermissionIOS::RequestPermission(PermissionEnum, PermissionCallback) {
    throw Error("Not support");
}

void PermissionIOS::OnPermissionCallback(int32_t requestCode, bool result) {
    sdk::ZephSdkDispatcher::InvokeAsync([requestCode, result] {
        // The receiver is looked up when the task runs, so an answer is dropped if no receiver is
        // left by then.
        if (s_ResultReceiver) s_ResultReceiver->InvokeAction(static_cast<PermissionEnum>(requestCode), result);
    });
}

void PermissionIOS::AddAction(PermissionEnum permission, PermissionCallback callback) {
    m_Actions[permission].push_back(std::move(callback));
}

DescInfoIOS PermissionIOS::GetDescInfo(PermissionEnum permission) const {
    return PermissionManager::Instance().GetDescInfoIOS(permission);
}

void PermissionIOS::InvokeAction(PermissionEnum permission, bool result) {
    const auto waiting = m_Actions.find(permission);
    if (waiting == m_Actions.end()) {
        Debugger::LogError(Format("InvokeAction Invalid {0}", NameOf(permission)));
        return;
    }
    if (waiting->second.empty()) {
        Debugger::LogError(Format("InvokeAction count == 0 {0}", NameOf(permission)));
        return;
    }
    // Taken off before the call, so the callback may queue another of its kind, and one that
    // throws does not get the next answer.
    const PermissionCallback callback = std::move(waiting->second.front());
    waiting->second.pop_front();
    try {
        if (callback) callback(result);
    } catch (const std::exception& error) {
        Debugger::LogException(error);
    }
}

}  // namespace zib::Corvane::Engine::Permission
