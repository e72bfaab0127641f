#include "platform/base/log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>

#include "platform/base/immortal.h"
#include "platform/base/scope.h"
#include "platform/base/signal.h"

namespace kiln {
namespace {

/// Scripts' errors carry their call stack after this mark.
constexpr std::string_view kStackMark = "\nstack traceback:";
constexpr size_t kLineOnStack = 1024;
/// A thread lets go of the string that it formats its lines into once a line has grown it past this.
constexpr size_t kLongestKept = 16 * 1024;

struct Listeners {
    std::mutex mutex;
    Signal<std::string_view, std::string_view, LogType> signal;

    auto Snapshot() {
        const std::scoped_lock lock(mutex);
        return signal;
    }
};

/// The string that this thread formats its lines into, so that a line takes no memory. Null while a line is in it, and
/// once the thread's end has destroyed it: a line logged then, by an argument's text or by a listener, or by what the
/// end destroys, gets a string of its own.
constinit thread_local std::string* t_KeptLine = nullptr;

/// Holds the thread's kept string, from the thread's first line with arguments to its end.
struct LineKeeper {
    LineKeeper() { t_KeptLine = &text; }
    LineKeeper(const LineKeeper&) = delete;
    ~LineKeeper() { t_KeptLine = nullptr; }

    std::string text;
};

class DefaultHandler final : public LogHandler {
public:
    void LogFormat(LogType type, const Object*, std::string_view format, FormatArguments arguments) override {
        if (arguments.empty()) return Deliver(type, format, format.size());
        thread_local LineKeeper keeper;
        std::string* const kept = t_KeptLine;
        if (!kept) {
            const std::string message = FormatList(format, arguments);
            return Deliver(type, message, message.size());
        }
        const ScopedValue inUse(t_KeptLine, nullptr);
        kept->clear();
        FormatTo(*kept, format, arguments);
        Deliver(type, *kept, kept->size());
        if (kept->capacity() > kLongestKept) *kept = std::string();
    }

    void LogException(const std::exception& exception, const Object*) override {
        const std::string_view text = exception.what();
        Deliver(LogType::Exception, text, std::min(text.find(kStackMark), text.size()));
    }

private:
    static void Deliver(LogType type, std::string_view text, size_t messageLength) {
        thread_local bool insideListener = false;
        Log::Print(type, text);
        if (insideListener) return;
        const ScopedValue inside(insideListener, true);
        const std::string_view stack = text.substr(std::min(messageLength + 1, text.size()));
        Guarded([&] { Immortal<Listeners>().Snapshot().Invoke(text.substr(0, messageLength), stack, type); });
    }
};

constinit DefaultHandler s_DefaultHandler;
constinit std::atomic<LogHandler*> s_Handler{&s_DefaultHandler};
constinit std::atomic<bool> s_Printing{true};

struct HeldLines {
    std::mutex mutex;
    std::atomic<bool> isHolding = false;
    std::vector<std::pair<LogType, std::string>> lines;
};

}  // namespace

void Log::Write(LogType type, std::string_view format, FormatArguments arguments, const Object* context) {
    s_Handler.load()->LogFormat(type, context, format, arguments);
}

void Log::Exception(const std::exception& exception, const Object* context) {
    s_Handler.load()->LogException(exception, context);
}

void Log::Exception(const std::exception_ptr& exception, const Object* context) {
    try {
        if (exception) std::rethrow_exception(exception);
    } catch (const std::exception& caught) {
        Exception(caught, context);
    }
}

LogHandler& Log::Handler() {
    return *s_Handler;
}

LogHandler& Log::SetHandler(LogHandler& handler) {
    return *s_Handler.exchange(&handler);
}

void Log::AddListener(Listener listener) {
    auto& listeners = Immortal<Listeners>();
    const std::scoped_lock lock(listeners.mutex);
    listeners.signal.AddListener(std::move(listener));
}

void Log::RemoveListener(const Listener& listener) {
    auto& listeners = Immortal<Listeners>();
    const std::scoped_lock lock(listeners.mutex);
    listeners.signal.RemoveListener(listener);
}

void Log::Print(LogType type, std::string_view message, std::string_view label) {
    if (!s_Printing) return;
    const std::string typeName = label.empty() ? ToText(type) : std::string();
    const std::string_view shown = label.empty() ? std::string_view(typeName) : label;
    if (auto& held = Immortal<HeldLines>(); held.isHolding) {
        const std::scoped_lock lock(held.mutex);
        if (held.isHolding) {
            held.lines.emplace_back(type, Format("[{0}] {1}\n", shown, message));
            return;
        }
    }
    // A line that fits is put together on the stack, so that printing it takes no memory; it goes out in one write.
    std::array<char, kLineOnStack> onStack;
    std::string onHeap;
    const size_t length = shown.size() + message.size() + 4;
    if (length > onStack.size()) onHeap.resize(length);
    char* const line = onHeap.empty() ? onStack.data() : onHeap.data();
    char* end = line;
    *end++ = '[';
    end = std::ranges::copy(shown, end).out;
    *end++ = ']';
    *end++ = ' ';
    end = std::ranges::copy(message, end).out;
    *end++ = '\n';
    std::fwrite(line, 1, length, stderr);
}

void Log::SetPrinting(bool enabled) {
    s_Printing = enabled;
}

void Log::HoldPrinting() {
    auto& held = Immortal<HeldLines>();
    const std::scoped_lock lock(held.mutex);
    held.isHolding = true;
}

void Log::ReleasePrinting(bool (*isShown)(LogType type)) {
    auto& held = Immortal<HeldLines>();
    std::vector<std::pair<LogType, std::string>> lines;
    {
        const std::scoped_lock lock(held.mutex);
        held.isHolding = false;
        lines.swap(held.lines);
    }
    for (const auto& [type, line] : lines) {
        if (isShown(type)) std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

KILN_ENUM(LogType, Error, Assert, Warning, LogType::Log, Exception);
KILN_ENUM_SUMMARY(LogType, "The kinds of log line.", "Error: Something failed; a run counts it among its errors.",
                  "Assert: A check that did not hold; counted as an error.",
                  "Warning: Something unexpected that the work went on past.", "Log: An ordinary message.",
                  "Exception: An exception that was caught and logged; its stack comes as the listener's second text, "
                  "and it counts as an error.");

}  // namespace kiln
