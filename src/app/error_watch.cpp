#include "app/error_watch.h"

#include "platform/base/thread.h"

namespace zib {

using namespace kiln;

ErrorWatch& ErrorWatch::Install() {
    static ErrorWatch& watch = []() -> ErrorWatch& {
        auto* const installed = new ErrorWatch(Log::Handler());
        Log::SetHandler(*installed);
        return *installed;
    }();
    return watch;
}

void ErrorWatch::LogFormat(LogType type, const Object* context, std::string_view format, FormatArguments arguments) {
    if (type == LogType::Error || type == LogType::Assert || type == LogType::Exception) ++m_Count;
    m_Next.LogFormat(type, context, format, arguments);
}

void ErrorWatch::LogException(const std::exception& exception, const Object* context) {
    ++m_Count;
    // Only the main thread runs start-up, and only there may the entry object be asked.
    if (IsMainThread() && m_Entry && m_Entry->IsStartFinished()) m_LaterErrors.emplace_back(exception.what());
    if (IsMainThread() && m_Entry && m_Entry->IsStarting()) {
        const std::string_view text = exception.what();
        // Without a script's call stack.
        m_LatestError = text.substr(0, text.find('\n'));
        if (m_BadContent.empty() && dynamic_cast<const ContentError*>(&exception)) m_BadContent = m_LatestError;
    }
    m_Next.LogException(exception, context);
}

}  // namespace zib
