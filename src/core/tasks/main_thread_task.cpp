#include "core/tasks/main_thread_task.h"

#include <mutex>

#include "core/singleton.h"
#include "core/util/utilities.h"
#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/reflect/class.h"

namespace zib {
namespace {

using namespace kiln;

struct Pending {
    std::mutex mutex;
    std::vector<Action> m_ActionList;
};

}  // namespace

void MainThreadTask::RunOnMainThread(Action action) {
    auto& [mutex, actions] = Immortal<Pending>();
    const std::scoped_lock lock(mutex);
    actions.push_back(std::move(action));
}

void MainThreadTask::RunOnMainThreadFromMobile(Action action) {
    if (action) RunOnMainThread(std::move(action));
}

void MainThreadTask::OnWake() {
    Utilities::CheckMultipleInst(Inst);
    Inst = this;
}

void MainThreadTask::OnUpdate() {
    if (Inst != this) return;
    {
        auto& [mutex, actions] = Immortal<Pending>();
        const std::scoped_lock lock(mutex);
        m_CurActionList.swap(actions);
    }
    for (const Action& action : m_CurActionList) Guarded(action);
    m_CurActionList.clear();
}

void MainThreadTask::Describe(Class<MainThreadTask>& type) {
    type.Summary(
            "Runs, in its next update, the actions that any thread has posted, in the order of posting. An action's "
            "exception is logged. The queue belongs to the process, so a thread that posts never touches the "
            "component.")
        .StaticField("Inst", &Inst);
    DescribeBothWays<&RunOnMainThread>(type, "RunOnMainThread");
    DescribeBothWays<&RunOnMainThreadFromMobile>(type, "RunOnMainThreadFromMobile");
}

KILN_CLASS(MainThreadTask, Behaviour);

}  // namespace zib
