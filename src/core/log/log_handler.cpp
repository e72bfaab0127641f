/*
 * Turns each message of the engine's log into a file entry and, for failures, a crash report.
 * HandleLog is the listener: it builds and shortens the entry on the calling thread, then queues
 * the disk write on the worker. Trouble with the files goes the other way, from LogFiles to the
 * main thread and on to analytics. OnWake builds the files and the listener, which OnEnable and
 * OnDisable then attach and detach.
 */
#include "core/log/log_handler.h"

#include "core/analytics/bi_log_helper.h"
#include "core/config/data_paths.h"
#include "core/config/game_util.h"
#include "core/log/debugger.h"
#include "core/slots.h"
#include "core/tasks/async_thread_task.h"
#include "core/tasks/main_thread_task.h"
#include "platform/base/files.h"
#include "platform/device/crash_reporter.h"
#include "platform/reflect/class.h"

namespace zib {
namespace {

using namespace kiln;

constexpr size_t kMaxEntryCharacters = 8190;

std::string_view FirstCharacters(std::string_view text, size_t count) {
    // In UTF-8 a byte of the form 10xxxxxx continues a character, so only the others are counted
    // and the cut never splits one. For "aéb" and a count of 2, the cut falls before "b", at byte
    // 3.
    const auto beginsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    for (size_t at = 0; at < text.size(); ++at) {
        if (beginsCharacter(text[at]) && count-- == 0) return text.substr(0, at);
    }
    return text;
}

void HandleLog(const std::shared_ptr<LogFiles>& files, std::string_view logString, std::string_view stackTrace,
               LogType type) {
    if (!Slots::IsEntryObjectAwake) return;
    const bool isFailure = type == LogType::Error || type == LogType::Exception;
    std::string entry(logString);
    if (isFailure || type == LogType::Warning) entry.append("\n").append(stackTrace);
    // The cut comes after the stack trace is appended, so the trace is shortened before the
    // message is.
    entry.resize(FirstCharacters(entry, kMaxEntryCharacters).size());

    // The task owns a copy of the text, since the views may not outlive this call, and a share of
    // the files.
    AsyncThreadTask::Shared().AsyncRun([files, entry] { files->Write(entry); });
    if (isFailure && Debugger::CrashReportEnabled) CrashReporter::Current()->RecordException(entry);
}

void ReportTrouble(LogCreateFileBIType type, const std::string& path, const std::string& detail) {
    // Copies path and detail, which are references that may be gone when the task runs.
    MainThreadTask::RunOnMainThread([=] {
        BILogHelper::LogGameBI("log_file_create",
                               Table::NewMap({{"type", type}, {"file_path", path}, {"fail_detail", detail}}));
    });
}

}  // namespace

std::string LogHandler::logFilePath() {
    return Inst ? Inst->m_Files->CurrentPath() : "";
}

std::vector<std::string> LogHandler::ReadAllLog() const {
    if (!m_Files) return {};
    const std::string path = m_Files->CurrentPath();
    // Entries still queued on the worker are not in the result. The added line also ensures that
    // the text ends in a line break, so the last piece of the split is empty and is left out
    // below: "a\nFlush\n" gives "a" and "Flush".
    FileWriter(path, FileWriter::Mode::Append).Write("Flush\n");
    const std::string text = DecodeText(ReadFile(path));
    const auto lines = Split(text, "\n");
    return {lines.begin(), lines.end() - 1};
}

void LogHandler::OnWake() {
    m_Files = std::make_shared<LogFiles>(DataPaths::BasePersistentDataPath() + "/Log", &ReportTrouble);
    // Binds a copy of the pointer, so m_Files must be set first.
    m_Listener = std::bind_front(&HandleLog, m_Files);
    Inst = this;
    Guarded([this] { m_Files->TrimDirectory(GameUtil::IsDevelopMode()); });
}

void LogHandler::OnEnable() {
    // The file is begun before the listener is attached, so the first entry finds it. Every
    // enabling begins another file.
    m_Files->Start();
    Log::AddListener(m_Listener);
}

void LogHandler::OnDisable() {
    // Writes already queued still run, as they hold the files themselves.
    Log::RemoveListener(m_Listener);
}

void LogHandler::Describe(Class<LogHandler>& type) {
    type.Summary(
            "While it is enabled, mirrors the engine's log into the directory \"Log\" by way of the worker, and "
            "forwards errors and exceptions to crash reporting. It begins once the entry object is awake.")
        .StaticField("Inst", &Inst)
        .Doc("The handler that woke last; nil before one has.")
        .StaticProperty("logFilePath", &logFilePath)
        .Doc("Empty when there is no instance.")
        .Method("ReadAllLog", &LogHandler::ReadAllLog)
        .Doc("Appends the line \"Flush\" to the current file, and returns all its lines.");
}

KILN_CLASS(LogHandler, Behaviour);

}  // namespace zib
