#pragma once

#include <atomic>
#include <exception>
#include <string>
#include <string_view>

#include "platform/base/log.h"
#include "platform/reflect/fwd.h"

namespace zib {

/// The client's levelled log; any thread may use it. It prefixes each line as the build mode asks, remembers the latest
/// ones, and passes them to the engine's log. A call below the level costs one comparison.
///
/// A message is anything that has a text form. The `...Format` forms take the placeholders of `kiln::Format`.
class Debugger {
public:
    enum class LOG_LEVEL { INFO, WARN, ERROR, EXCEPTION, OFF };
    using enum LOG_LEVEL;
    using ReportDelegate = kiln::Callback<void(const std::string& name, const std::string& stack)>;

    static void Describe(kiln::Class<Debugger>& type);

    /// Chooses the level, once, and from then on holds the engine's own messages to it as well.
    static void Init();

    template <class Message>
    static void Log(const Message& message, const kiln::Object* context = nullptr) {
        if (IsPrintLevel(INFO)) LogInternal(INFO, kiln::FormatArgument(message), context);
    }

    template <class Message>
    static void LogWarning(const Message& message, const kiln::Object* context = nullptr) {
        if (IsPrintLevel(WARN)) LogInternal(WARN, kiln::FormatArgument(message), context);
    }

    template <class Message>
    static void LogError(const Message& message, const kiln::Object* context = nullptr) {
        if (IsPrintLevel(ERROR)) LogInternal(ERROR, kiln::FormatArgument(message), context);
    }

    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        if (IsPrintLevel(INFO)) LogInternalFormat(INFO, format, kiln::PackArguments(args...));
    }

    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        if (IsPrintLevel(WARN)) LogInternalFormat(WARN, format, kiln::PackArguments(args...));
    }

    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        if (IsPrintLevel(ERROR)) LogInternalFormat(ERROR, format, kiln::PackArguments(args...));
    }

    static void LogException(const std::exception& exception, const kiln::Object* context = nullptr);
    static void LogException(const std::exception_ptr& exception, const kiln::Object* context = nullptr);

    static LOG_LEVEL GetLogLevel() { return _curLevel.load(std::memory_order_relaxed); }
    static void SetLogLevel(LOG_LEVEL level) { _curLevel = level; }
    static bool IsPrintLevel(LOG_LEVEL level) { return level >= GetLogLevel(); }

    /// The latest texts, oldest first, a line each. Of a formatted message it is the format that is kept.
    static std::string GetLogContext();
    static void Clear();

    /// Whether errors and exceptions also go to crash reporting.
    static inline std::atomic<bool> CrashReportEnabled = true;

private:
    static void AutoRefreshLogLevel();
    static void LogInternal(LOG_LEVEL level, kiln::FormatArgument message, const kiln::Object* context);
    static void LogInternalFormat(LOG_LEVEL level, std::string_view format, kiln::FormatArguments arguments,
                                  const kiln::Object* context = nullptr);
    template <LOG_LEVEL kLevel>
    static void DescribeLevel(kiln::Class<Debugger>& type, std::string_view name, std::string_view formatName);

    static inline std::atomic<LOG_LEVEL> _curLevel = INFO;
    static inline bool isInit = false;
    static inline bool LogTagEnabled = false;
    static inline bool LogTagDisable = false;
    /// Kept for the scripts; nothing here calls it.
    static inline ReportDelegate reporter;
};

}  // namespace zib
