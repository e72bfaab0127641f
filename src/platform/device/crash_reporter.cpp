/*
 * Keeps the reporter that the process currently uses, and supplies a first one that appends errors
 * to a local file. Callers fetch it with Current and record through it; SetCurrent swaps in
 * another. One mutex guards the swap and a second one the recorder's own data, so both work from
 * several threads.
 */
#include "platform/device/crash_reporter.h"

#include <fstream>
#include <mutex>

#include <unistd.h>

#include "platform/base/clock.h"
#include "platform/base/immortal.h"
#include "platform/device/application.h"
#include "platform/reflect/json.h"

namespace kiln {
namespace {

class LocalRecorder final : public CrashReporter {
public:
    std::string Name() const override { return "LocalRecorder"; }

    void CheckDependencies(const Callback<void(const std::string&)>& onChecked) override {
        onChecked(access(Application::InternalPath().c_str(), W_OK) == 0 ? "" : "the internal path is not writable");
    }

    // It catches nothing by itself.
    void Initialize(bool /*uncaughtExceptionsAreFatal*/) override {}

    void SetVersion(const std::string& version) override {
        const std::scoped_lock lock(m_Mutex);
        m_Version = version;
    }

    void SetUserId(const std::string& userId) override {
        const std::scoped_lock lock(m_Mutex);
        m_UserId = userId;
    }

    // On the caller's thread, because the process may be about to end.
    void RecordException(std::string_view message) override {
        // Covers the limit, the opening and the writing, so that reports from two threads cannot
        // mix within a line. The mutex is not recursive: nothing called below may record again.
        const std::scoped_lock lock(m_Mutex);
        if (m_Count == kMaxReports) return;
        // Opening truncates the file, so it waits for the first report; a run without errors keeps
        // the previous run's reports.
        if (m_Count++ == 0) m_File.open(Application::InternalPath() + "/crash_reports.jsonl");
        const Table report =
            Table::NewMap({{"time", Time::UtcMilliseconds()}, {"version", m_Version}, {"message", message}});
        if (!m_UserId.empty()) report.Set("userId", m_UserId);
        // The flush of endl hands the line to the system at once, before the process can end.
        m_File << ToJson(report) << std::endl;
    }

private:
    /// An error that comes in every frame must not fill the disk.
    static constexpr int kMaxReports = 100;

    std::mutex m_Mutex;
    std::ofstream m_File;
    std::string m_Version;
    std::string m_UserId;
    int m_Count = 0;
};

struct State {
    std::mutex mutex;
    std::shared_ptr<CrashReporter> current = std::make_shared<LocalRecorder>();
};

}  // namespace

// Returns a shared owner, so the reporter outlives a swap made while the caller still uses it.
std::shared_ptr<CrashReporter> CrashReporter::Current() {
    auto& [mutex, current] = Immortal<State>();
    const std::scoped_lock lock(mutex);
    return current;
}

void CrashReporter::SetCurrent(std::shared_ptr<CrashReporter> reporter) {
    auto& [mutex, current] = Immortal<State>();
    const std::scoped_lock lock(mutex);
    current = std::move(reporter);
}

}  // namespace kiln
