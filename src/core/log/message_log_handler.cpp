/*
 * Filters the engine's log by putting itself in place of the handler installed before it. Each
 * message or exception is mapped from its LogType to a Debugger level, and is either forwarded
 * unchanged to the earlier handler or dropped. The level is read anew on every call, so a change
 * through SetLogLevel takes effect with the next message.
 */
#include "core/log/message_log_handler.h"

#include "core/log/debugger.h"

namespace zib {

using namespace kiln;

// Installed only when whole: another thread may log at any moment.
MessageLogHandler::MessageLogHandler() : m_DefaultLogHandler(Log::Handler()) {
    // The initializer has already fetched the earlier handler. Fetched after this call, it would
    // be this object, and LogFormat would call itself without end. As it is held by reference, the
    // earlier handler must outlive this one.
    Log::SetHandler(*this);
}

void MessageLogHandler::Init() {
    // This line passes the filter too, so it appears just when the level is INFO.
    Debugger::Log("MessageLogHandler Init!");
}

bool MessageLogHandler::IsLogTypePass(LogType type) {
    // Assertions share the level of errors. At WARN, plain messages are dropped and the rest pass;
    // at OFF, all four levels fail, since OFF is above EXCEPTION.
    switch (type) {
        case LogType::Log: return Debugger::IsPrintLevel(Debugger::INFO);
        case LogType::Warning: return Debugger::IsPrintLevel(Debugger::WARN);
        case LogType::Error:
        case LogType::Assert: return Debugger::IsPrintLevel(Debugger::ERROR);
        case LogType::Exception: return Debugger::IsPrintLevel(Debugger::EXCEPTION);
    }
    // Reached by a value that is none of the enumerators; it is let through rather than lost.
    return true;
}

void MessageLogHandler::LogFormat(LogType type, const Object* context, std::string_view format,
                                  FormatArguments arguments) {
    if (IsLogTypePass(type)) m_DefaultLogHandler.LogFormat(type, context, format, arguments);
}

void MessageLogHandler::LogException(const std::exception& exception, const Object* context) {
    // EXCEPTION is the highest level below OFF, so exceptions are dropped only at OFF.
    if (IsLogTypePass(LogType::Exception)) m_DefaultLogHandler.LogException(exception, context);
}

void MessageLogHandler::Describe(Class<MessageLogHandler>& type) {
    // The lambdas below adapt script values to the C++ signatures; a script's error, being no
    // std::exception, is wrapped as an Error carrying its text.
    Singleton::Describe(type);
    type.Summary(
            "Stands in front of the engine's log and drops what is below `Debugger`'s level, whoever wrote it. The "
            "first use of `Instance` installs it for good.")
        .Method("Init", &MessageLogHandler::Init)
        .Doc("Logs that the handler is in place; reaching it through `Instance` put it there.")
        .Method("LogFormat",
                [](MessageLogHandler& self, LogType logType, const Object* context, std::string_view format,
                   Arguments arguments) { self.LogFormat(logType, context, format, ToFormatArguments(arguments)); })
        .Doc("Fills `{0}`, `{1}`, ... of `format` and logs it at the `LogType`, unless that is below the level.",
             {"logType", "context", "format", "arguments"})
        .Method("LogException", [](MessageLogHandler& self, const Value& error,
                                   const Object* context) { self.LogException(Error(error.ToString()), context); })
        .Doc("Logs the error as an exception, unless that is below the level.", {"error", "context"});
    DescribeBothWays<&IsLogTypePass>(type, "IsLogTypePass", {"type"},
                                     "Whether messages of that `LogType` pass `Debugger`'s level.");
}

KILN_CLASS(MessageLogHandler);

}  // namespace zib
