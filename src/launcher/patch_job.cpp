#include "launcher/patch_job.h"

#include "core/scripts/core_lib.h"
#include "core/tasks/async_thread_task.h"
#include "platform/base/log.h"

namespace zib {

kiln::Ref<PatchJob> PatchJob::Start(std::string patchFile, std::function<void()> afterSave, uint64_t room) {
    const auto job = kiln::Make<PatchJob>();
    AsyncThreadTask::Shared().AsyncRun(
        [job, patchFile, afterSave, room] { job->m_Outcome = job->Work(patchFile, afterSave, room); });
    return job;
}

PatchJob::Outcome PatchJob::Work(const std::string& patchFile, const std::function<void()>& afterSave, uint64_t room) {
    const auto progress = [this](float done) { m_Progress = done; };
    uint64_t taken = 0;
    if (!CoreLib::core_ApplyPatch(patchFile, progress, room, &taken)) return Outcome::ApplyFailed;
    m_TakenBytes = taken;
    const bool isSaved = CoreLib::core_SaveFilePackPatch() && (!afterSave || kiln::Guarded(afterSave));
    return isSaved ? Outcome::Saved : Outcome::SaveFailed;
}

}  // namespace zib
