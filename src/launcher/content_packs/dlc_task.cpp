/*
 * Runs queued requests a few at a time. Enqueue starts a task through Excute or parks it in the
 * waiting list. Both a request's own report and a timeout end in the same wrapped callback, which
 * takes the task off the running list, tells the caller and starts a routine that fills the free
 * place a frame later. Records are pooled and reused, so a running task is known by its id and not
 * by its address.
 */
#include "launcher/content_packs/dlc_task.h"

#include "launcher/content_packs/dlc_core.h"
#include "launcher/content_packs/dlc_settings.h"
#include "launcher/zidare.h"
#include "platform/base/log.h"

namespace zib {
namespace {

using kiln::Log;

float SecondsSince(double time) {
    return static_cast<float>(kiln::Time::Real() - time);
}

}  // namespace

template <class T1, class T2>
void DLCTask<T1, T2>::Enqueue(const std::string& dlcName, kiln::Callback<void(T1, T2)> finishCallback,
                              kiln::Action downloadBegin, DLCProgressCallback downloading) {
    const uint64_t id = ++m_TaskId;
    // The task leaves the running list first, so a caller that enqueues again from its callback
    // finds the place free. The callback runs guarded, so that its failure does not keep the next
    // task from starting.
    const auto finish = Bind(this, [id, dlcName, finishCallback](DLCTask& self, T1 t1, T2 t2) {
        Log::Info("dlc===DLCTask {0} {1} 结束，移出队列.", self.GetTaskName(), dlcName);
        self.RemoveTaskFromDoinglist(id);
        if (finishCallback) kiln::Guarded([&] { finishCallback(t1, t2); });
        Zidare::Inst->StartRoutine(self.DealwithNextTask());
    });
    Record task = GetFromPool();
    *task = {dlcName, id, finish, std::move(downloadBegin), std::move(downloading)};
    Log::Info("dlc===DLCTask {0} {1} 放入队列（当前：{2}/{3} 等待：{4}）... Id:{5}", GetTaskName(), dlcName,
              m_DoingTaskList.size(), DLCSettings::MAX_TASK_NUM, m_WaitingTaskList.size(), id);
    if (HasRoom()) {
        Excute(std::move(task));
    } else {
        m_WaitingTaskList.push_back(std::move(task));
    }
}

template <class T1, class T2>
std::string_view DLCTask<T1, T2>::GetTaskName() const {
    return m_Type == DLC_Task_Type::DLC_Download ? "下载DLC的任务" : "获取DLC下载大小的任务";
}

template <class T1, class T2>
bool DLCTask<T1, T2>::HasRoom() const {
    // The limit is read anew each time. With a limit of 2 and two running tasks, 2 < 2 fails and
    // the new task waits.
    return std::ssize(m_DoingTaskList) < DLCSettings::MAX_TASK_NUM;
}

template <class T1, class T2>
auto DLCTask<T1, T2>::FindDoing(uint64_t taskId) const -> Data* {
    const auto found = std::ranges::find(m_DoingTaskList, taskId, &Data::taskId);
    return found == m_DoingTaskList.end() ? nullptr : found->get();
}

template <class T1, class T2>
auto DLCTask<T1, T2>::GetFromPool() -> Record {
    if (m_Pool.empty()) return std::make_unique<Data>();
    Record task = std::move(m_Pool.back());
    m_Pool.pop_back();
    return task;
}

template <class T1, class T2>
void DLCTask<T1, T2>::Excute(Record task) {
    const uint64_t id = task->taskId;
    task->startTime = kiln::Time::Real();
    task->tickId =
        DLCCore::RegisterTick(DLCSettings::MAX_WAIT_TASK_TIME, Bind(this, [id](DLCTask& self) { self.Abandon(id); }));
    // The request may report before it returns, and the record then serves another task.
    const Data request = *task;
    // Listed before the request is made, because a request that answers at once looks for its task
    // here.
    m_DoingTaskList.push_back(std::move(task));
    const kiln::RoutineHandle routine = m_Run(request);
    // Looked up again by id: if the request has already reported, the record is back in the pool
    // and must not receive this handle.
    if (Data* const running = FindDoing(id)) running->routine = routine;
}

template <class T1, class T2>
void DLCTask<T1, T2>::Abandon(uint64_t taskId) {
    const Data* const task = FindDoing(taskId);
    if (!task) return;
    Log::Error("dlc==={0} {1} 长时间{2}秒 未结束：强行结束！", task->dlcName, GetTaskName(),
               SecondsSince(task->startTime));
    // Goes through the queue's own callback, so a timeout also frees the place and starts the next
    // task.
    task->finishCallback(m_ErrorT1, m_ErrorT2);
}

template <class T1, class T2>
void DLCTask<T1, T2>::RemoveTaskFromDoinglist(uint64_t taskId) {
    const auto found = std::ranges::find(m_DoingTaskList, taskId, &Data::taskId);
    if (found == m_DoingTaskList.end()) return Log::Error("dlc===DLCTask can not find task：id={0}", taskId);
    Record task = std::move(*found);
    m_DoingTaskList.erase(found);
    Log::Info("dlc==={0} {1}结束. 执行总时长：{2}秒", task->dlcName, GetTaskName(), SecondsSince(task->startTime));
    task->routine.Stop();
    DLCCore::UnRegisterTick(task->tickId);
    *task = {};
    m_Pool.push_back(std::move(task));
}

template <class T1, class T2>
kiln::Routine DLCTask<T1, T2>::DealwithNextTask() {
    co_await kiln::NextFrame();
    // Checked again after the frame, since an Enqueue in between may have taken the place.
    if (m_WaitingTaskList.empty() || !HasRoom()) co_return;
    Record task = std::move(m_WaitingTaskList.front());
    m_WaitingTaskList.pop_front();
    Excute(std::move(task));
}

// The template bodies are in this file, so another pair of result types needs its own line here to
// link.
template class DLCTask<float, DLC_GetSize_Result>;
template class DLCTask<bool, DLC_Download_Detail>;

}  // namespace zib
