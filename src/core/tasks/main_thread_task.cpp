#include "core/tasks/main_thread_task.h"

#include <algorithm>
#include <iterator>
#include <mutex>

#include "core/singleton.h"
#include "core/util/utilities.h"
#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/base/pending_work.h"
#include "platform/reflect/class.h"
#include "platform/scene/frame.h"

namespace zib {
namespace {

using namespace kiln;

struct Pending {
    std::mutex mutex;
    std::vector<Action> m_ActionList;
    /// In a scripted run, what was posted before the frame began. Main thread only.
    std::vector<Action> due;
};

/// Work that a frame starts may post its result within that frame, sooner or later than this component's update; in a
/// scripted run, a result is due in the next frame, which the frame's end has waited for.
void TakeDue() {
    if (!PendingWork::IsAwaited()) return;
    auto& pending = Immortal<Pending>();
    const std::scoped_lock lock(pending.mutex);
    std::ranges::move(pending.m_ActionList, std::back_inserter(pending.due));
    pending.m_ActionList.clear();
}

const FrameTask kTakeDue(Stage::Input, &TakeDue);

}  // namespace

void MainThreadTask::RunOnMainThread(Action action) {
    auto& pending = Immortal<Pending>();
    const std::scoped_lock lock(pending.mutex);
    pending.m_ActionList.push_back(std::move(action));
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
    auto& pending = Immortal<Pending>();
    if (PendingWork::IsAwaited()) {
        m_CurActionList.swap(pending.due);
    } else {
        const std::scoped_lock lock(pending.mutex);
        m_CurActionList.swap(pending.m_ActionList);
    }
    for (const Action& action : m_CurActionList) Guarded(action);
    m_CurActionList.clear();
}

void MainThreadTask::Describe(Class<MainThreadTask>& type) {
    type.Summary(
            "Runs, in its next update, the actions that any thread has posted, in the order of posting; in a scripted "
            "run, in the first update of a frame that began after the posting. An action's exception is logged. The "
            "queue belongs to the process, so a thread that posts never touches the component.")
        .StaticField("Inst", &Inst)
        .Doc("The component that woke last; nil before one has.");
    DescribeBothWays<&RunOnMainThread>(type, "RunOnMainThread", {"action"},
                                       "Posts the action, from any thread, to run on the main thread.");
    DescribeBothWays<&RunOnMainThreadFromMobile>(type, "RunOnMainThreadFromMobile", {"action"},
                                                 "The same, but an empty action is no error.");
}

KILN_CLASS(MainThreadTask, Behaviour);

}  // namespace zib
