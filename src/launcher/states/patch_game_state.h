#pragma once

#include <string>

#include "launcher/remote_config.h"
#include "launcher/states/step_log.h"
#include "launcher/states/zidare_state.h"
#include "launcher/zidare_update_status.h"

namespace zib {

class PatchDownload;

/// Brings the script pack up to the newest hot patch, one patch after the other. The installed version is written
/// after each, so the next start takes up the chain where this one was cut short.
class PatchGameState final : public ZidareState {
public:
    using ZidareState::ZidareState;

    void ResetState() override;
    /// Saves and closes the pack.
    void LeaveState(ZidareState* nextState) override;

private:
    void OnCheckHotUpdate(ZidareUpdateStatus status);
    void SettleInterruptedPatch();
    void OfferRetry();
    kiln::Routine PatchGameRoutine();
    kiln::Routine AskToDownload(int64_t totalDownloadSize);
    void ShowDownloadSizeMsg(float mb, kiln::Action ok, kiln::Action close);
    kiln::Routine Download(PatchDownload* download);
    /// `room` is what is left of the room that the disk check asked for the chain: a patch that takes more of the disk
    /// unpacked fails, and one that is applied takes its part. A patch that is refused leaves the installed version as
    /// it was, and not unfinished.
    kiln::Routine Apply(PatchListItem item, std::string file, uint64_t* room, bool* isApplied);
    void RecordVersions(const PatchListItem& item);

    StepLog m_BiCheckUpdateItem{BIZidareType::DL_UPDATEVER_FILE};
    /// Why the latest patch was not applied.
    std::string m_ApplyFailure;
};

}  // namespace zib
