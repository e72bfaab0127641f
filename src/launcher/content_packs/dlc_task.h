#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "launcher/content_packs/dlc_records.h"
#include "platform/base/async/routine.h"

namespace zib {

enum class DLC_Task_Type { None, DLC_GetSize, DLC_Download };

/// One waiting or running task of a `DLCTask`.
template <class T1, class T2>
struct DLC_Task_Data {
    std::string dlcName;
    uint64_t taskId = 0;
    /// The queue's own, which ends the task before it tells the caller.
    kiln::Callback<void(T1, T2)> finishCallback;
    kiln::Action downloadBegin;
    DLCProgressCallback downloading;
    double startTime = 0;
    /// The timer that abandons the task.
    int32_t tickId = 0;
    /// What the task started. A task that joined another's request has none, and so stops none.
    kiln::RoutineHandle routine;
};

/// A queue of size queries or of downloads, whose outcome is a `T1` and a `T2`. At most `MAX_TASK_NUM` tasks run at
/// once; one that has not reported after `MAX_WAIT_TASK_TIME` ends with the error values. Once the queue is gone, what
/// its tasks report is dropped.
template <class T1, class T2>
class DLCTask final : public kiln::Object {
public:
    using Data = DLC_Task_Data<T1, T2>;
    /// Makes the task's request, and returns the routine that this started.
    using Runner = kiln::RoutineHandle (*)(const Data& task);

    DLCTask(DLC_Task_Type type, Runner run, T1 errorT1, T2 errorT2)
        : m_Type(type), m_Run(run), m_ErrorT1(errorT1), m_ErrorT2(errorT2) {}

    void Enqueue(const std::string& dlcName, kiln::Callback<void(T1, T2)> finishCallback,
                 kiln::Action downloadBegin = {}, DLCProgressCallback downloading = {});

private:
    using Record = std::unique_ptr<Data>;

    std::string_view GetTaskName() const;
    bool HasRoom() const;
    Data* FindDoing(uint64_t taskId) const;
    Record GetFromPool();
    void Excute(Record task);
    void Abandon(uint64_t taskId);
    void RemoveTaskFromDoinglist(uint64_t taskId);
    /// Ends with this queue.
    kiln::Routine DealwithNextTask();

    const DLC_Task_Type m_Type;
    const Runner m_Run;
    const T1 m_ErrorT1;
    const T2 m_ErrorT2;
    uint64_t m_TaskId = 0;
    std::deque<Record> m_WaitingTaskList;
    std::vector<Record> m_DoingTaskList;
    std::vector<Record> m_Pool;
};

extern template class DLCTask<float, DLC_GetSize_Result>;
extern template class DLCTask<bool, DLC_Download_Detail>;

}  // namespace zib
