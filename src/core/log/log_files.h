#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/base/callback.h"

namespace zib {

enum class LogCreateFileBIType { CreateSucc, CreateFail, DetectNotExist };

/// The rotating text files of one log directory. Any thread; nothing here logs, since that would lead back here.
class LogFiles {
public:
    /// Hears, on the writing thread, of a file that is missing or cannot be made.
    using TroubleHandler =
        kiln::Callback<void(LogCreateFileBIType type, const std::string& path, const std::string& detail)>;

    LogFiles(std::string directory, TroubleHandler onTrouble);

    /// Deletes text files when the directory has reached its limit, which is higher in develop mode. Throws.
    void TrimDirectory(bool isDevelopMode) const;
    /// Begins a file under a name that is free.
    void Start();
    /// Appends a line. A full file is followed by a new one, and one that has disappeared is made again.
    void Write(std::string_view entry);

    std::string CurrentPath() const;

private:
    void UpdateLogFilePath();
    bool TryCreateLogFile(std::string_view headline);
    /// Starts the current file over, in the middle of a run.
    bool Continue();
    bool EnsureFileExists(int64_t now);
    bool EnsureFileHasRoom(int64_t now);

    const std::string m_LogDirPath;
    const TroubleHandler m_OnTrouble;

    mutable std::mutex m_Mutex;
    std::string m_LogFilePath;
    int logSerialNum = 1;
    /// Why files could not be made, since that was last reported.
    std::string _LogCreateFailStr;
    int64_t _LastRecreateFailTime = 0;
    int64_t _LastExamineFileSizeTime = 0;
    bool m_IsFailing = false;
};

}  // namespace zib
