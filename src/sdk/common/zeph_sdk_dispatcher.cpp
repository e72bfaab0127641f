#include "sdk/common/zeph_sdk_dispatcher.h"

#include <deque>
#include <mutex>

#include "core/log/debugger.h"
#include "platform/base/immortal.h"
#include "platform/base/thread.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace zib::sdk {
namespace {

using namespace kiln;

/// The queue belongs to the process, so that a thread that posts never touches the component.
struct Queue {
    std::mutex mutex;
    std::deque<Action> actions;
};

}  // namespace

void ZephSdkDispatcher::InitDispatcher() {
    if (!instance) instance = World::FindFirst<ZephSdkDispatcher>();
    if (instance) return;
    const Handle<GameObject> object = GameObject::Create(kObjectName);
    World::KeepAcrossScenes(*object);
    // It wakes at once, and records itself.
    object->AddComponent<ZephSdkDispatcher>();
}

void ZephSdkDispatcher::InvokeAsync(Action action) {
    if (!Exists()) {
        Debugger::LogError("No Dispatcher exists in the scene. Actions will not be invoked!");
        return;
    }
    if (IsMainThread()) {
        action();
        return;
    }
    auto& queue = Immortal<Queue>();
    const std::scoped_lock lock(queue.mutex);
    queue.actions.push_back(std::move(action));
}

void ZephSdkDispatcher::OnWake() {
    if (instance && instance != this) {
        Destroy(Handle<Object>(this));
        return;
    }
    instance = this;
    exists.store(true, std::memory_order_release);
}

void ZephSdkDispatcher::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    exists.store(false, std::memory_order_release);
}

void ZephSdkDispatcher::OnUpdate() {
    if (instance != this) return;
    auto& queue = Immortal<Queue>();
    // One at a time and outside the lock, so that an action may post, and a poster never waits for an action. What is
    // posted meanwhile waits for the next frame, so that a busy poster cannot hold the frame.
    std::unique_lock lock(queue.mutex);
    for (size_t left = queue.actions.size(); left > 0 && !queue.actions.empty(); --left) {
        const Action action = std::move(queue.actions.front());
        queue.actions.pop_front();
        lock.unlock();
        try {
            action();
        } catch (...) {
            // The rest stay queued for the next frame.
            Debugger::LogException(std::current_exception(), this);
            return;
        }
        lock.lock();
    }
}

void ZephSdkDispatcher::Describe(Class<ZephSdkDispatcher>& type) {
    type.Summary(
            "Carries work from the SDKs' threads to the main thread. It lives on an object that outlives scenes, made "
            "by the facades on their first use.")
        .Static("InitDispatcher", &InitDispatcher)
        .Doc("Makes sure that one dispatcher exists: the one in the scene, or a new one. Main thread.")
        .Static("InvokeAsync", &InvokeAsync)
        .Doc(
            "Any thread. Runs the action at once on the main thread; from another thread, at the dispatcher's next "
            "update, after all that was posted before it. Without a dispatcher, the action is logged and dropped.",
            {"action"});
}
KILN_CLASS(ZephSdkDispatcher, Behaviour);

}  // namespace zib::sdk
