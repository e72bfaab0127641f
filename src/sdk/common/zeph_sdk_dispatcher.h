#pragma once

#include <atomic>

#include "platform/base/callback.h"
#include "platform/scene/component.h"

namespace zib::sdk {

/// Carries work from the SDKs' threads to the main thread. It lives on an object that outlives scenes, made by the
/// facades on their first use.
class ZephSdkDispatcher final : public kiln::Behaviour {
public:
    static constexpr char kObjectName[] = "_zephsdkdispatcher";

    static void Describe(kiln::Class<ZephSdkDispatcher>& type);

    /// Makes sure that one dispatcher exists: the one in the scene, or a new one. Main thread.
    static void InitDispatcher();
    /// Any thread. Runs the action at once on the main thread; from another thread, at the dispatcher's next update,
    /// after all that was posted before it. Without a dispatcher, the action is logged and dropped.
    static void InvokeAsync(kiln::Action action);

    static bool Exists() { return exists.load(std::memory_order_acquire); }

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnUpdate() override;

    static inline kiln::Handle<ZephSdkDispatcher> instance;
    static inline std::atomic<bool> exists = false;
};

}  // namespace zib::sdk
