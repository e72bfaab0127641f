#pragma once

#include <exception>
#include <string_view>

#include "platform/base/callback.h"
#include "platform/base/format.h"

namespace kiln {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// What stands in front of the engine's log. Called on whichever thread logs.
class LogHandler {
public:
    /// Without arguments, `format` is the message as it stands.
    virtual void LogFormat(LogType type, const Object* context, std::string_view format, FormatArguments arguments) = 0;
    virtual void LogException(const std::exception& exception, const Object* context) = 0;

protected:
    ~LogHandler() = default;
};

/// The engine's log; any thread may use it. The default handler prints to standard error and tells the listeners.
class Log {
public:
    using Listener = Callback<void(std::string_view message, std::string_view stack, LogType type)>;

    template <class... Args>
    static void Info(std::string_view format, const Args&... args) {
        Write(LogType::Log, format, PackArguments(args...));
    }

    template <class... Args>
    static void Warning(std::string_view format, const Args&... args) {
        Write(LogType::Warning, format, PackArguments(args...));
    }

    template <class... Args>
    static void Error(std::string_view format, const Args&... args) {
        Write(LogType::Error, format, PackArguments(args...));
    }

    /// A line for whoever runs the program, whatever the level of the log: printed, and heard by no listener.
    template <class... Args>
    static void Notice(std::string_view format, const Args&... args) {
        Print(LogType::Log, FormatList(format, PackArguments(args...)), "Notice");
    }

    static void Write(LogType type, std::string_view format, FormatArguments arguments = {},
                      const Object* context = nullptr);
    static void Exception(const std::exception& exception, const Object* context = nullptr);
    static void Exception(const std::exception_ptr& exception, const Object* context = nullptr);

    static LogHandler& Handler();
    /// Returns the previous handler, for the new one to pass messages on to. A handler lives as long as the process.
    static LogHandler& SetHandler(LogHandler& handler);

    /// A listener hears what reaches the default handler, on the thread that logged. What it logs itself is printed but
    /// goes to no listener.
    static void AddListener(Listener listener);
    static void RemoveListener(const Listener& listener);

    /// Writes to standard error, past the handler and the listeners, labelled with the type unless `label` is given.
    static void Print(LogType type, std::string_view message, std::string_view label = {});
    static void SetPrinting(bool enabled);
    /// Keeps back what would be printed, for the time before the level of the log is known; the listeners still hear
    /// everything at once.
    static void HoldPrinting();
    /// Prints what was kept back and `isShown` lets through, and ends the holding.
    static void ReleasePrinting(bool (*isShown)(LogType type));
};

/// Runs `work`. An exception is logged and goes no further; the result says whether there was none. Under any `type`
/// but `Exception`, only the exception's message is logged, at that level.
template <class Work>
bool Guarded(Work&& work, LogType type = LogType::Exception) {
    try {
        work();
        return true;
    } catch (const std::exception& exception) {
        if (type == LogType::Exception) {
            Log::Exception(exception);
        } else {
            Log::Write(type, exception.what());
        }
        return false;
    }
}

}  // namespace kiln
