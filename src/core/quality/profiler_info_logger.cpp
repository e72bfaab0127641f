/*
 * Sends a profiler report to the log or to a file, as the caller chooses, provided the profiler
 * switch is on.
 */
#include "core/quality/profiler_info_logger.h"

#include "core/config/build_config.h"
#include "core/log/debugger.h"
#include "platform/base/files.h"
#include "platform/device/application.h"

namespace zib {

using namespace kiln;

void ProfilerInfoLogger::LogoutInfo(std::string_view content, LogoutMethod method, const std::string& fileName) {
    // Tested first, so an empty report does not replace an existing file, and a bad file name does
    // not throw while the switch is off.
    if (!GlobalSwitchManager::TURN_ON_LUA_PROFILER_SWITCHER || content.empty()) return;
    // Logged as INFO, so a higher log level drops it. The file name is ignored here.
    if (method == LogoutMethod::eLog) return Debugger::Log(content);
    // A value that is neither method is ignored without an error.
    if (method != LogoutMethod::eFile) return;
    // The name is checked before it is joined to the data path, so a refused one leaves the disk
    // untouched.
    if (!IsConfinedPath(fileName)) throw ArgumentError("\"{0}\" is no file below the data path", fileName);
    WriteFile(Application::PersistentDataPath() + '/' + fileName, content);
}

void ProfilerInfoLogger::Describe(Class<ProfilerInfoLogger>& type) {
    type.Summary("Writes out the reports of the scripts' profiler.");
    Singleton::Describe(type);
    DescribeBothWays<&LogoutInfo>(
        type, "LogoutInfo", {"content", "method", "fileName"},
        "The file lies below the persistent data path and is replaced. Throws when it cannot be written.");
}

KILN_CLASS(ProfilerInfoLogger);
KILN_ENUM(LogoutMethod, eLog, eFile);
KILN_ENUM_SUMMARY(LogoutMethod, "Where `ProfilerInfoLogger.LogoutInfo` writes a profiler report.",
                  "eLog: Into the log, as information.",
                  "eFile: Into the file named, below the persistent data path, replacing what it held.");

}  // namespace zib
