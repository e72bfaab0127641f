/*
 * Applies a patch file and then saves the script pack, as work handed to AsyncThreadTask, while
 * the returned job carries progress, outcome and failure text.
 */
#include "launcher/patch_job.h"

#include "core/scripts/core_lib.h"
#include "core/tasks/async_thread_task.h"
#include "platform/base/log.h"

namespace zib {

kiln::Ref<PatchJob> PatchJob::Start(std::string patchFile, std::function<void()> afterSave, uint64_t room) {
    const auto job = kiln::Make<PatchJob>();
    // The lambda holds its own reference, so the job outlives a caller that drops it early.
    AsyncThreadTask::Shared().AsyncRun(
        [job, patchFile, afterSave, room] { job->m_Outcome = job->Work(patchFile, afterSave, room); });
    return job;
}

PatchJob::Outcome PatchJob::Work(const std::string& patchFile, const std::function<void()>& afterSave, uint64_t room) {
    const auto progress = [this](float done) { m_Progress = done; };
    try {
        m_TakenBytes = CoreLib::ApplyPatch(patchFile, progress, room);
    } catch (const std::exception& error) {
        kiln::Log::Exception(error);
        m_Failure = error.what();
        return Outcome::ApplyFailed;
    }
    // The callback runs only once the pack is saved. An empty one counts as success, a failing one
    // as SaveFailed.
    const bool isSaved = CoreLib::core_SaveFilePackPatch() && (!afterSave || kiln::Guarded(afterSave));
    if (!isSaved) m_Failure = "the script pack could not be saved";
    return isSaved ? Outcome::Saved : Outcome::SaveFailed;
}

}  // namespace zib
