#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "platform/base/async/routine.h"

namespace zib {

/// Applies one patch file to the open script pack and saves it, on the worker thread. It always ends with an outcome.
class PatchJob final : public kiln::Operation {
public:
    enum class Outcome { Running, Saved, ApplyFailed, SaveFailed };

    /// `afterSave` runs on the worker too, as the last part of saving; it may throw. A patch that takes more than
    /// `room` bytes of the disk unpacked fails to apply.
    static kiln::Ref<PatchJob> Start(std::string patchFile, std::function<void()> afterSave = {},
                                     uint64_t room = UINT64_MAX);

    Outcome GetOutcome() const { return m_Outcome; }
    /// Once applied: the bytes of the disk that the patch takes at most.
    uint64_t TakenBytes() const { return m_TakenBytes; }
    /// Why it failed, once it is done; empty when it did not.
    const std::string& Failure() const { return m_Failure; }
    bool IsDone() const override { return m_Outcome != Outcome::Running; }
    float Progress() const override { return m_Progress; }

private:
    Outcome Work(const std::string& patchFile, const std::function<void()>& afterSave, uint64_t room);

    std::atomic<Outcome> m_Outcome = Outcome::Running;
    std::atomic<float> m_Progress = 0;
    std::atomic<uint64_t> m_TakenBytes = 0;
    /// Written before the outcome, and read after it.
    std::string m_Failure;
};

}  // namespace zib
