#pragma once

#include <exception>
#include <string>
#include <vector>

#include "launcher/remote_config.h"
#include "platform/base/async/routine.h"

namespace kiln {
class WebRequest;
}

namespace zib {

class Zidare;

/// Fetches one hot patch into the download directory, with its progress on the loading screen, and checks its digest.
/// The object must outlive its routines.
class PatchDownload {
public:
    /// Partial files are continued, until a digest turns out wrong; from then on every file is fetched whole.
    static inline bool USING_BREAK_POINT_TRANSFER = true;
    /// Megabytes of free disk that patching asks for at least.
    static inline int32_t PATCH_MIN_FREEDISK = 100;

    /// The megabytes that the user is shown for a size: rounded up, and never 0.
    static float ShownMegabytes(int64_t bytes);

    PatchDownload(Zidare& zidare, PatchListItem item);

    /// Tries the main server, then if need be the backup server, if there is one.
    kiln::Routine RunPass();

    // Of the last try.
    bool HasSucceeded() const { return m_Outcome == Outcome::Succeeded; }
    bool HasStalled() const { return m_Outcome == Outcome::Stalled; }
    const std::string& FilePath() const { return m_FilePath; }
    const std::string& Url() const { return m_Url; }

private:
    enum class Outcome { Failed, Stalled, Succeeded };

    kiln::Routine Fetch(std::string url);
    kiln::Routine DownloadFileHandlerScript(std::string url);
    kiln::Routine DownloadFile(std::string url);
    void ReportWriteError(const std::exception_ptr& error, uint64_t written);
    bool CheckResumedRequest(const kiln::WebRequest& request);
    void GiveUpStalled(kiln::WebRequest& request);
    void RefuseOverrun(uint64_t bytes) const;
    void ShowProgress(uint64_t bytes, float bar, float stepTime) const;
    void CheckDigest();
    /// Keeps why the request failed, when it did; true when it did not.
    bool ReadOutcome(const kiln::WebRequest& request);

    Zidare& m_Zidare;
    const PatchListItem m_Item;
    /// Empty when the list gives no plain name.
    const std::string m_FilePath;
    std::string m_Url;
    Outcome m_Outcome = Outcome::Failed;
    std::string m_FailedMsg;
    /// What went wrong with the latest try, in a few plain words.
    std::string m_Why;
    /// Why each try of this pass failed, and where from.
    std::vector<std::string> m_Failures;
    /// Of the last digest taken, so that a pass also deals with what the backup server left in the one before.
    bool m_IsDifferentMD5 = false;
};

}  // namespace zib
