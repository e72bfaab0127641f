#pragma once

#include <string>
#include <vector>

#include "launcher/content_packs/dlc_file_transfer.h"
#include "platform/base/log.h"

namespace zib {

/// Downloads, checks, applies and records the files of one pack, one after the other. Those applied before a failure
/// stay applied. The object must outlive its routine.
class DLCPackRun {
public:
    DLCPackRun(std::string dlcName, std::vector<DLCListItem> needPatchList);

    kiln::Routine Run();
    /// Once the routine has ended.
    DLC_Download_Detail Outcome() const { return m_Outcome; }

    // Both must be set.
    kiln::Action downloadBegin;
    DLCProgressCallback downloading;

private:
    kiln::Routine InstallAll();
    kiln::Routine Install(DLCListItem item);
    kiln::Routine Transfer(std::string url);
    kiln::Routine CheckAndApply(DLCListItem item);
    bool IsDigestRight(const DLCListItem& item) const;
    OneFile_Download_Result Record(const DLCListItem& item) const;
    DLC_Download_Detail Fail() const;
    DLC_Download_Detail Complete() const;
    /// Logs with the pack's name in front.
    void Say(kiln::LogType type, std::string_view text) const;

    const std::string m_Name;
    const std::string m_Folder;
    const std::vector<DLCListItem> m_Files;
    /// As it stood when the current file began.
    DLC_Downloading_Info m_Info;
    OneFile_Download_State m_State;
    DLC_Download_Detail m_Outcome = DLC_Download_Detail::Error;
};

}  // namespace zib
