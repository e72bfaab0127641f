/*
 * Filters messages by level, prefixes them according to the build mode, keeps the latest ones in a
 * ring of strings and passes them to the engine's log. Init settles the level from marker folders
 * or the build mode and then lets the engine's log print under the same filter. The script
 * functions made by DescribeLevel test the level first, then go through LogInternal or
 * LogInternalFormat, which both record the text in the shared RecentTexts before writing it.
 * Exceptions skip that ring and go straight to the engine's log.
 */
#include "core/log/debugger.h"

#include <array>
#include <mutex>

#include "core/config/game_util.h"
#include "core/log/message_log_handler.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/immortal.h"
#include "platform/base/thread.h"
#include "platform/device/application.h"
#include "platform/reflect/class.h"

namespace zib {
namespace {

using namespace kiln;

/// The latest texts, in strings that are used over and over. One slot always stays free.
class RecentTexts {
public:
    /// Prefixes the message and remembers it.
    std::string AttachDateTime(FormatArgument message) {
        // Seconds are added only in profile mode and on the main thread; the date depends on
        // development mode alone. With both, the seconds come first.
        const bool withSeconds = GameUtil::IsProfileMode() && IsMainThread();
        const bool withDate = GameUtil::IsDevelopMode();
        const std::scoped_lock lock(s_LockAttachDateTime);
        std::string& text = GetFreeLogBuilder();
        if (withSeconds) text.append(ToText(static_cast<float>(Time::Real()))).append(" | ");
        if (withDate) text += DateTime::Local().ToString("yyyy-MM-dd HH:mm:ss.fff ");
        // Should this log in turn, the nested text takes the next slot, because m_Tail has already
        // moved on, and the reference held here stays valid because the array never relocates its
        // strings.
        message.AppendTo(text);
        // The copy for the caller is made while the lock is still held; a reference would let
        // another thread reuse the slot while it is being read.
        return text;
    }

    // Goes from the oldest text to the newest, and gives an empty string when head and tail meet.
    std::string Joined() {
        const std::scoped_lock lock(s_LockAttachDateTime);
        std::string all;
        for (size_t at = m_Head; at != m_Tail; at = After(at)) all.append(logs[at]).append("\n");
        return all;
    }

    // Only the indices are reset; the strings keep their memory for the next messages.
    void Clear() {
        const std::scoped_lock lock(s_LockAttachDateTime);
        m_Head = m_Tail = 0;
    }

private:
    // One slot stays free so that equal indices can only mean empty; the ring therefore holds at
    // most 99 texts.
    static constexpr size_t kSlots = 100;

    // Wraps around at the end: after slot 99 comes slot 0.
    static size_t After(size_t slot) { return (slot + 1) % kSlots; }

    // Call with the lock held, since it moves the indices and returns a slot that the caller then
    // fills.
    std::string& GetFreeLogBuilder() {
        // Takes the slot at the old tail and advances the tail in one step.
        std::string& text = logs[std::exchange(m_Tail, After(m_Tail))];
        // The ring is full, so the oldest text is dropped. With head 0 and tail 99, the new text
        // goes into slot 99, the tail wraps to 0 and the head moves to 1.
        if (m_Tail == m_Head) m_Head = After(m_Head);
        // Clearing normally keeps the string's capacity, which is what spares an allocation on
        // reuse.
        text.clear();
        return text;
    }

    /// Recursive, because a message's text form may itself log.
    std::recursive_mutex s_LockAttachDateTime;
    std::array<std::string, kSlots> logs;
    size_t m_Head = 0;
    size_t m_Tail = 0;
};

// Levels other than WARN and ERROR become plain Log. Exceptions do not come this way, as
// LogException writes them itself.
LogType TypeOfLevel(Debugger::LOG_LEVEL level) {
    return level == Debugger::WARN ? LogType::Warning : level == Debugger::ERROR ? LogType::Error : LogType::Log;
}

}  // namespace

void Debugger::Init() {
    // Later calls change nothing, so a level set by hand since the first one survives them.
    if (isInit) return;
    // The level has to be known before printing is released at the end, or the waiting messages
    // would be judged by the wrong one.
    AutoRefreshLogLevel();
    MessageLogHandler::Instance().Init();
    isInit = true;
    // Standard error shows what the level lets through, also of what came before it was known.
    kiln::Log::ReleasePrinting(&MessageLogHandler::IsLogTypePass);
}

// The folders override the build mode, and LOG_ENABLE wins when both are there. With neither,
// development builds log from INFO, profile builds from WARN and others from ERROR.
void Debugger::AutoRefreshLogLevel() {
    LogTagEnabled = DirectoryExists(Application::PersistentDataPath() + "/LOG_ENABLE");
    LogTagDisable = DirectoryExists(Application::PersistentDataPath() + "/LOG_DISABLE");
    // Written straight to the engine's log, since the level that Debugger would test is only
    // chosen below.
    kiln::Log::Info("!!! logTagEnable: {0}  logTagDisable: {1}", LogTagEnabled, LogTagDisable);
    if (LogTagEnabled) return SetLogLevel(INFO);
    if (LogTagDisable) return SetLogLevel(ERROR);
    SetLogLevel(GameUtil::IsDevelopMode() ? INFO : GameUtil::IsProfileMode() ? WARN : ERROR);
}

// Does not test the level itself; the script functions below do so before they call it.
void Debugger::LogInternal(LOG_LEVEL level, FormatArgument message, const Object* context) {
    kiln::Log::Write(TypeOfLevel(level), Immortal<RecentTexts>().AttachDateTime(message), {}, context);
}

void Debugger::LogInternalFormat(LOG_LEVEL level, std::string_view format, FormatArguments arguments,
                                 const Object* context) {
    // The prefix is joined to the format before its placeholders are filled, so "delete file:{0}"
    // is remembered with {0} still in it, and Write puts in the arguments.
    const std::string prefixed = Immortal<RecentTexts>().AttachDateTime(FormatArgument(format));
    kiln::Log::Write(TypeOfLevel(level), prefixed, arguments, context);
}

// Does not touch RecentTexts, so exceptions do not show up in GetLogContext.
void Debugger::LogException(const std::exception& exception, const Object* context) {
    if (IsPrintLevel(EXCEPTION)) kiln::Log::Exception(exception, context);
}

void Debugger::LogException(const std::exception_ptr& exception, const Object* context) {
    if (IsPrintLevel(EXCEPTION)) kiln::Log::Exception(exception, context);
}

std::string Debugger::GetLogContext() {
    return Immortal<RecentTexts>().Joined();
}

void Debugger::Clear() {
    Immortal<RecentTexts>().Clear();
}

// The level is a template parameter, so the functions below need no captures and each registered
// name has its level built in.
template <Debugger::LOG_LEVEL kLevel>
void Debugger::DescribeLevel(Class<Debugger>& type, std::string_view name, std::string_view formatName) {
    static constexpr auto kFormatted = [](const Object* context, std::string_view format, Arguments arguments) {
        // The arguments are converted only after the test, so a suppressed call does not pay for
        // that.
        if (IsPrintLevel(kLevel)) LogInternalFormat(kLevel, format, ToFormatArguments(arguments), context);
    };
    // As `Arguments`, because a parameter of its own would copy the message before the level is tested.
    static constexpr auto kPlain = [](Arguments arguments) {
        if (!IsPrintLevel(kLevel)) return;
        // An index past the end gives an empty Value, so a script may leave out the object, or
        // even the message.
        const auto argument = [&](size_t index) { return index < arguments.size() ? arguments[index] : Value(); };
        // The Value that argument(0) returns is a temporary that lives until this statement ends,
        // long enough for LogInternal to turn it into text.
        LogInternal(kLevel, FormatArgument(argument(0)), argument(1).GetObject());
    };
    // The format name is registered twice, without and with a leading context object; the first
    // form forwards to the same code with a null context.
    type.Static(name, kPlain)
        .Doc("Logs the message, with the object it is about when one follows.", {"arguments"})
        .Static(formatName,
                [](std::string_view format, Arguments arguments) { kFormatted(nullptr, format, arguments); })
        .Doc("Fills `{0}`, `{1}`, ... of `format` with the arguments, and logs it.", {"format", "arguments"})
        .Static(formatName, kFormatted)
        .Doc("The same, with the object that the message is about.", {"context", "format", "arguments"});
}

void Debugger::Describe(Class<Debugger>& type) {
    DescribeLevel<INFO>(type, "Log", "LogFormat");
    // Does the same as Log, at the same level, under a second name.
    DescribeLevel<INFO>(type, "LogOutput", "LogOutputFormat");
    DescribeLevel<WARN>(type, "LogWarning", "LogWarningFormat");
    DescribeLevel<ERROR>(type, "LogError", "LogErrorFormat");
    type.Summary(
            "The client's levelled log; any thread may use it. It prefixes each line as the build mode asks, remembers "
            "the latest ones, and passes them to the engine's log. A call below the level costs one comparison.")
        .Static("LogException",
                [](const Value& error, const Value& context) {
                    // The script's error may be any value, so its text is wrapped in an Error.
                    // Testing the level here, ahead of the test in LogException, spares making
                    // that text when it would be dropped.
                    if (IsPrintLevel(EXCEPTION)) LogException(Error(error.ToString()), context.GetObject());
                })
        .Doc("Logs the error at the exception level, with the object it is about when one is given.",
             {"error", "context"})
        .Static("Init", &Init)
        .Doc("Chooses the level, once, and from then on holds the engine's own messages to it as well.")
        .Static("SetLogLevel", &SetLogLevel)
        .Doc("Logs from then on only messages of this level and above.", {"level"})
        .Static("GetLogLevel", &GetLogLevel)
        .Doc("The lowest level that is logged.")
        .Static("IsPrintLevel", &IsPrintLevel)
        .Doc("Whether messages of this level are logged.", {"level"})
        .Static("GetLogContext", &GetLogContext)
        .Doc("The latest texts, oldest first, a line each. Of a formatted message it is the format that is kept.")
        .Static("Clear", &Clear)
        .Doc("Forgets the latest texts that `GetLogContext` gives.")
        .StaticProperty("curLevel", &GetLogLevel, &SetLogLevel)
        .Doc("The lowest level that is logged, a `LOG_LEVEL`.")
        .StaticProperty("_curLevel", &GetLogLevel, &SetLogLevel)
        .Doc("The same as `curLevel`, under its older name.")
        .StaticProperty(
            "EnableLog", [] { return GetLogLevel() == INFO; }, [](bool on) { SetLogLevel(on ? INFO : WARN); })
        .Doc("Whether everything is logged; false logs from warnings up.")
        .StaticProperty("EnableLogInfo", [] { return IsPrintLevel(INFO); })
        .Doc("Whether plain messages are logged.")
        .StaticProperty("EnableLogWarn", [] { return IsPrintLevel(WARN); })
        .Doc("Whether warnings are logged.")
        .StaticProperty("EnableLogError", [] { return IsPrintLevel(ERROR); })
        .Doc("Whether errors are logged.")
        .StaticProperty(
            "CrashReportEnabled", [] { return CrashReportEnabled.load(); }, [](bool on) { CrashReportEnabled = on; })
        .Doc("Whether errors and exceptions also go to crash reporting.")
        .StaticField("LogTagEnabled", &LogTagEnabled)
        .Doc("Whether a folder \"LOG_ENABLE\" in the data path made `Init` log everything.")
        .StaticField("LogTagDisable", &LogTagDisable)
        .Doc("Whether a folder \"LOG_DISABLE\" in the data path made `Init` log only errors and above.")
        .StaticField("reporter", &reporter)
        .Doc("Kept for the scripts; nothing here calls it.");
}

KILN_CLASS(Debugger);
KILN_ENUM(Debugger::LOG_LEVEL, INFO, WARN, ERROR, EXCEPTION, OFF);
KILN_ENUM_SUMMARY(Debugger::LOG_LEVEL, "The levels of the log.",
                  "INFO: Plain information; the level at start, at which everything is logged.",
                  "WARN: Something unexpected that the client goes on from.", "ERROR: Something that failed.",
                  "EXCEPTION: An exception that was caught; as the least level, only these are logged.",
                  "OFF: As the least level, nothing is logged.");

}  // namespace zib
