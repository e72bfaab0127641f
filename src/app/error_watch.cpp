#include "app/error_watch.h"

#include "core/analytics/device_custom.h"
#include "platform/base/strings.h"
#include "platform/base/thread.h"
#include "resources/owner.h"

namespace zib {
namespace {

using namespace kiln;

/// Enough for Lua's message that a module is missing to say where it looked first.
constexpr size_t kMessageLines = 3;
constexpr std::string_view kCallStack = "\nstack traceback:";

/// The message without a script's call stack, and no longer than a few lines.
std::string Summary(std::string_view text) {
    text = text.substr(0, text.find(kCallStack));
    size_t end = 0;
    for (size_t line = 0; line < kMessageLines && end != std::string_view::npos; ++line) {
        end = text.find('\n', end == 0 ? 0 : end + 1);
    }
    return std::string(Trim(text.substr(0, end)));
}

}  // namespace

ErrorWatch& ErrorWatch::Install() {
    static ErrorWatch& watch = []() -> ErrorWatch& {
        auto* const installed = new ErrorWatch(Log::Handler());
        Log::SetHandler(*installed);
        return *installed;
    }();
    return watch;
}

void ErrorWatch::LogFormat(LogType type, const Object* context, std::string_view format, FormatArguments arguments) {
    if (type == LogType::Error || type == LogType::Assert || type == LogType::Exception) {
        ++m_Count;
        if (IsMainThread() && m_Entry && m_Entry->IsStarting()) NoteSinceStep(FormatList(format, arguments));
    }
    m_Next.LogFormat(type, context, format, arguments);
}

void ErrorWatch::LogException(const std::exception& exception, const Object* context) {
    ++m_Count;
    // Only the main thread runs start-up, and only there may the entry object be asked.
    if (IsMainThread() && m_Entry && m_Entry->IsStartFinished()) m_LaterErrors.emplace_back(exception.what());
    if (IsMainThread() && m_Entry && m_Entry->IsStarting()) {
        m_LatestError = Summary(exception.what());
        // A script's failed request says what it asked for and where, which tells more than the lines before it.
        const bool isRequest = dynamic_cast<const AssetRequestError*>(&exception) != nullptr;
        if (isRequest && !m_HasRequestSinceStep) m_FirstSinceStep.clear();
        NoteSinceStep(m_LatestError);
        m_HasRequestSinceStep = m_HasRequestSinceStep || isRequest;
        if (m_BadContent.empty() && dynamic_cast<const ContentError*>(&exception)) m_BadContent = m_LatestError;
    }
    m_Next.LogException(exception, context);
}

void ErrorWatch::NoteSinceStep(std::string_view message) {
    const int64_t steps = DeviceCustom::Instance().RecordedSteps();
    if (!m_FirstSinceStep.empty() && steps == m_StepOfFirst) return;
    if (steps != m_StepOfFirst) m_HasRequestSinceStep = false;
    m_FirstSinceStep = Summary(message);
    m_StepOfFirst = steps;
}

}  // namespace zib
