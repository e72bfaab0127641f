#pragma once

#include <string>

namespace zib {

/// Where content packs lie, on the device and on the servers.
class DLCFiles {
public:
    /// The patch directory: applied packs lie below it, beside the hot patches' files.
    static std::string zidareDLCFullDir();
    /// Downloads in progress, a folder for each pack.
    static std::string zidareDLCTempFullDir();
    static std::string zidareDLCBackUpFullDir();
    /// "local_dlc_ver.txt"
    static std::string RecordPath();

    static std::string GetDLCPlatformUrl(const std::string& dlcName, const std::string& dlcFilePath);
    static std::string GetBackupDLCPlatformUrl(const std::string& dlcName, const std::string& dlcFilePath);

    // These move the installed packs out of the patch directory while it is made anew, and back. Either may be cut
    // short and the pair run again. They throw `IoError`.
    static void BackUpDLC();
    static void RecoverBackUpDLC();

    /// Deletes every pack's content, the record and the downloads.
    static void DeleteAll();
};

}  // namespace zib
