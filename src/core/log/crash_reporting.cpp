/*
 * Starts the crash reporter once its dependencies check out, installs a terminate handler that
 * records the unhandled exception before the process ends, and stamps the client version on
 * reports.
 */
#include "core/log/crash_reporting.h"

#include <cstdlib>
#include <exception>

#include "core/config/build_config.h"
#include "platform/base/async/promise.h"
#include "platform/base/log.h"
#include "platform/device/crash_reporter.h"
#include "platform/reflect/class.h"
#include "platform/scene/world.h"

namespace zib {
namespace {

using namespace kiln;

[[noreturn]] void HandleUnhandledException() {
    // Null when std::terminate was called with no exception in flight; then there is nothing to
    // record and the process just aborts.
    if (const std::exception_ptr error = std::current_exception()) {
        const std::string message = MessageOf(error);
        Log::Print(LogType::Exception, message);
        CrashReporter::Current()->RecordException(message);
    }
    // A terminate handler must not return, and nothing runs after this, so logging and recording
    // have to come first.
    std::abort();
}

}  // namespace

void CrashReportInit::OnStart() {
    // An empty problem means that the reporter can start. Otherwise the failure is logged and the
    // terminate handler stays as it was.
    CrashReporter::Current()->CheckDependencies([](const std::string& problem) {
        const auto reporter = CrashReporter::Current();
        if (!problem.empty()) return Log::Error("The crash reporter {0} cannot start: {1}", reporter->Name(), problem);
        reporter->Initialize(/*uncaughtExceptionsAreFatal=*/false);
        // Installed after Initialize, because the handler hands its message to the reporter.
        std::set_terminate(&HandleUnhandledException);
    });
}

Handle<CrashSdkReporter> CrashSdkReporter::Instance() {
    // The scene is searched on the first call only; later calls return the same handle, even if it
    // was null.
    static const Handle<CrashSdkReporter> instance = World::FindFirst<CrashSdkReporter>();
    return instance;
}

void CrashSdkReporter::OnWake() {
    CrashReporter::Current()->SetVersion(CClientVersion::g_VersionInfo);
}

void CrashSdkReporter::Describe(Class<CrashSdkReporter>& type) {
    type.Summary("Stamps the client's version on the crash reports.")
        .StaticProperty("Instance", &Instance)
        .Doc("Nil when the scene has none.");
}

KILN_CLASS(CrashReportInit, Behaviour);
KILN_SUMMARY(CrashReportInit, "Starts the crash reporter, and has it record any exception that nobody handles.");
KILN_CLASS(CrashSdkReporter, Behaviour);

}  // namespace zib
