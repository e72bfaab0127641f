#pragma once

#include <string>

#include "launcher/content_packs/dlc_records.h"
#include "platform/base/async/routine.h"

namespace kiln {
class WebRequest;
}

namespace zib {

/// A transfer sets only the first five.
enum class OneFile_Download_Result {
    Error,
    NetworkNotReachable,
    Timeout,
    DownloadError,
    DownloadSucceed,
    WrongMD5,
    ApplyFail,
    SaveApplyFileFail,
    ApplySucceed,
    UpdateVersionFail
};

/// The file of a content pack that is being fetched, across its attempts.
struct OneFile_Download_State {
    /// The pack's progress with the sizes shown here filled in.
    DLC_Downloading_Info Over(DLC_Downloading_Info info) const;

    OneFile_Download_Result result = OneFile_Download_Result::Error;
    std::string url = {};
    std::string filePath;
    /// As the list gives it.
    uint64_t fileSize = 0;
    /// The bytes shown so far, of this file and of the whole pack.
    uint64_t oneShowDownloadSize = 0;
    uint64_t showDownloadSize = 0;
};

/// One attempt at one URL, straight into the file; the outcome goes into the state. It judges the file by its length
/// alone. The state and this object must outlive the routine.
class DLCFileTransfer {
public:
    /// `info` is the pack's progress before this file.
    DLCFileTransfer(OneFile_Download_State& state, DLCProgressCallback downloading, DLC_Downloading_Info info)
        : m_State(state), m_Downloading(std::move(downloading)), m_Info(info) {}

    /// Starts from nothing, and leaves no partial file.
    kiln::Routine DownloadOneFile();
    /// Goes on where the file ends, and keeps what has arrived.
    kiln::Routine DownloadOneFileBreakPointTransfer();

private:
    bool CheckNetwork(std::string_view logName);
    kiln::Routine Follow(kiln::Ref<kiln::WebRequest> request, std::string_view logName);
    void Judge(const kiln::WebRequest& request);
    void Accept();
    void ShowProgress(uint64_t bytes);
    std::string_view Name() const;

    OneFile_Download_State& m_State;
    const DLCProgressCallback m_Downloading;
    const DLC_Downloading_Info m_Info;
    bool m_IsResuming = false;
    /// What was on disk before.
    uint64_t m_Already = 0;
};

}  // namespace zib
