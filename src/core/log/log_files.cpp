/*
 * Appends entries to a current log file and replaces that file when it vanishes or fills up. Write
 * first checks that the file exists, then that it has room; either check may end in Continue,
 * which makes the file at the current path or reports why it could not. Stored times in seconds
 * limit how often a file is remade or measured. The private methods take no lock themselves and
 * rely on Start or Write holding m_Mutex.
 */
#include "core/log/log_files.h"

#include <filesystem>
#include <vector>

#include "core/util/utilities.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace zib {
namespace {

using namespace kiln;
namespace fs = std::filesystem;

constexpr uint64_t kMiB = 1 << 20;
constexpr uint64_t DIR_SIZE_LIMITED = 300 * kMiB;
constexpr uint64_t DIR_SIZE_LIMITED_DELETE = 100 * kMiB;
constexpr uint64_t DIR_SIZE_LIMITED_DEV = 2000 * kMiB;
constexpr uint64_t DIR_SIZE_LIMITED_DELETE_DEV = 200 * kMiB;
constexpr uint64_t LOG_SIZE_LIMITED = 50 * kMiB;
constexpr std::string_view logFileNamePrefix = "runtime_log";

constexpr int64_t kSecondsBetweenRecreations = 300;
constexpr int64_t kSecondsBetweenSizeChecks = 15;

/// 0 for what is no file.
uint64_t SizeOf(const fs::path& path) {
    // With an error code this overload does not throw, but what it returns on failure is no usable
    // size, hence the 0.
    std::error_code error;
    const uint64_t size = fs::file_size(path, error);
    return error ? 0 : size;
}

/// True, and notes the time, when that many seconds have passed since it last was.
bool IsDue(int64_t& last, int64_t now, int64_t seconds) {
    // `last` starts at 0, so the first call is due at once. With 300 seconds and `last` at 1000,
    // 1299 is refused and 1300 passes.
    if (now - last < seconds) return false;
    last = now;
    return true;
}

}  // namespace

LogFiles::LogFiles(std::string directory, TroubleHandler onTrouble)
    : m_LogDirPath(std::move(directory)), m_OnTrouble(std::move(onTrouble)) {
    UpdateLogFilePath();
}

void LogFiles::TrimDirectory(bool isDevelopMode) const {
    if (!DirectoryExists(m_LogDirPath)) return;
    // The listing is complete before the first removal, so deleting cannot disturb the iteration.
    // Other files count towards the total, but just `.txt` files go: at 310 MiB outside develop
    // mode, removal stops once 100 MiB are gone.
    const std::vector<fs::path> paths(fs::directory_iterator(m_LogDirPath), {});
    uint64_t total = 0;
    for (const fs::path& path : paths) total += SizeOf(path);
    if (total < (isDevelopMode ? DIR_SIZE_LIMITED_DEV : DIR_SIZE_LIMITED)) return;

    uint64_t deleted = 0;
    for (const fs::path& path : paths) {
        if (path.extension() != ".txt" || !FileExists(path)) continue;
        deleted += SizeOf(path);
        RemoveFile(path);
        if (deleted >= (isDevelopMode ? DIR_SIZE_LIMITED_DELETE_DEV : DIR_SIZE_LIMITED_DELETE)) return;
    }
}

void LogFiles::Start() {
    const std::scoped_lock lock(m_Mutex);
    UpdateLogFilePath();
    // A failure is not reported here; its reason waits in _LogCreateFailStr until a failing
    // Continue hands it over.
    TryCreateLogFile("Start Log");
}

void LogFiles::Write(std::string_view entry) {
    const std::scoped_lock lock(m_Mutex);
    const int64_t now = Utilities::TotalSeconds(DateTime::Local());
    if (!EnsureFileExists(now) || !EnsureFileHasRoom(now)) return;
    try {
        FileWriter(m_LogFilePath, FileWriter::Mode::Append).Write(RepairUtf8(entry) + '\n');
        m_IsFailing = false;
    } catch (const IoError& error) {
        // A printed line may come back as an entry, so just the first failure in a row is printed;
        // a successful write resets the flag.
        if (!std::exchange(m_IsFailing, true)) Log::Print(LogType::Exception, error.what());
    }
}

std::string LogFiles::CurrentPath() const {
    const std::scoped_lock lock(m_Mutex);
    return m_LogFilePath;
}

void LogFiles::UpdateLogFilePath() {
    // The time is captured once, so the loop below varies nothing but the serial number: if `_1`
    // is taken, it tries `_2`.
    const auto path = [this, now = DateTime::Local()] {
        return m_LogDirPath + '/' + Format("{0}_{1:yyyyMMddHHmm}_{2}.txt", logFileNamePrefix, now, logSerialNum);
    };
    // An earlier run within the same minute keeps its file.
    while (FileExists(path())) ++logSerialNum;
    m_LogFilePath = path();
}

bool LogFiles::TryCreateLogFile(std::string_view headline) {
    try {
        FileWriter(m_LogFilePath, FileWriter::Mode::Replace)
            .Write(Format("{0}{1:yyyy-MM-dd HH:mm:ss.fff}  {2}\n", kByteOrderMark, DateTime::Local(), headline));
        return true;
    } catch (const IoError& error) {
        _LogCreateFailStr.append(error.what()).append("\n");
        return false;
    }
}

bool LogFiles::Continue() {
    if (TryCreateLogFile("Continue Log")) return true;
    m_OnTrouble(LogCreateFileBIType::CreateFail, m_LogFilePath, std::exchange(_LogCreateFailStr, {}));
    return false;
}

bool LogFiles::EnsureFileExists(int64_t now) {
    if (FileExists(m_LogFilePath)) return true;
    // Until the next attempt is due, entries are dropped.
    if (!IsDue(_LastRecreateFailTime, now, kSecondsBetweenRecreations)) return false;
    // The handler runs with m_Mutex held, so it must not call back into this object.
    m_OnTrouble(LogCreateFileBIType::DetectNotExist, m_LogFilePath, "");
    return Continue();
}

bool LogFiles::EnsureFileHasRoom(int64_t now) {
    // Between checks the file counts as having room, so it can pass 50 MiB by what 15 seconds of
    // logging add.
    if (!IsDue(_LastExamineFileSizeTime, now, kSecondsBetweenSizeChecks)) return true;
    if (SizeOf(m_LogFilePath) < LOG_SIZE_LIMITED) return true;
    ++logSerialNum;
    UpdateLogFilePath();
    return Continue();
}

}  // namespace zib
