#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "platform/base/log.h"

namespace zib {

/// Stands in front of the engine's log, and keeps what the end of a run reports: how many errors and exceptions were
/// logged, and why start-up stopped.
class ErrorWatch final : public kiln::LogHandler {
public:
    /// In front of the handler that is there now, for the rest of the process.
    static ErrorWatch& Install();

    /// From now on, exceptions while its start-up is under way are start-up errors. For the main thread.
    void Follow(kiln::Handle<AppMain> entry) { m_Entry = std::move(entry); }

    /// Errors, assertions and exceptions so far, from any thread.
    int64_t Count() const { return m_Count; }
    /// The first content that could not be read while start-up was under way, which leaves it waiting for ever; empty
    /// when there was none. For the main thread, as are the others.
    const std::string& BadContent() const { return m_BadContent; }
    /// The latest exception while start-up was under way, without the script's call stack and at most its first few
    /// lines.
    const std::string& LatestError() const { return m_LatestError; }
    /// The first error or exception while start-up was under way since its latest step went out, as `LatestError`
    /// gives it; empty when there was none. What a start-up that goes no further is stuck on.
    const std::string& FirstErrorSinceStep() const { return m_FirstSinceStep; }
    /// The exceptions on the main thread since start-up finished and since the last call, whole.
    std::vector<std::string> TakeLaterErrors() { return std::exchange(m_LaterErrors, {}); }

    void LogFormat(kiln::LogType type, const kiln::Object* context, std::string_view format,
                   kiln::FormatArguments arguments) override;
    void LogException(const std::exception& exception, const kiln::Object* context) override;

private:
    explicit ErrorWatch(kiln::LogHandler& next) : m_Next(next) {}

    /// Keeps `message` as the first error since the latest step, unless there is one already. For the main thread.
    void NoteSinceStep(std::string_view message);

    kiln::LogHandler& m_Next;
    kiln::Handle<AppMain> m_Entry;
    std::atomic<int64_t> m_Count = 0;
    std::string m_BadContent;
    std::string m_LatestError;
    std::string m_FirstSinceStep;
    int64_t m_StepOfFirst = -1;  ///< How many start-up steps had gone out before `m_FirstSinceStep`.
    bool m_HasRequestSinceStep = false;
    std::vector<std::string> m_LaterErrors;
};

}  // namespace zib
