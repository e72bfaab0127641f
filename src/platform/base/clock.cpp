/*
 * Keeps the frame clock and converts between UTC milliseconds and calendar text. `BeginFrame`
 * advances `s_Frame`, and the getters read what it left, so times and deltas hold still within a
 * frame. After `UseSteppedClock`, `Real` and `UtcMilliseconds` follow a time that moves only in
 * `BeginFrame`. A `DateTime` is a count of milliseconds that `ToString` formats as UTC; local time
 * is that count shifted by the zone's offset.
 */
#include "platform/base/clock.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <regex>

#include "platform/base/format.h"

namespace kiln {
namespace {

// The most that one measured frame may add: after a stall of 2 seconds the clocks move on by a
// third of a second, and the rest is dropped.
constexpr double kMaxDelta = 1.0 / 3;
constexpr float kMaxScale = 100;
constexpr std::string_view kDefaultPattern = "MM/dd/yyyy HH:mm:ss";

// Not atomic, so `BeginFrame`, `SetScale` and the getters belong on one thread. The sums are
// doubles because a float grows coarse: near 100000 seconds its steps are 1/128 of a second.
struct {
    double scaled = 0;
    double unscaled = 0;
    double realAtFrameStart = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int64_t count = 0;
} s_Frame;

// Atomic, so that `Real` and `UtcMilliseconds` can be read on another thread during `BeginFrame`.
struct {
    std::atomic<bool> inUse = false;
    std::atomic<double> real = 0;
    std::atomic<int64_t> utcAtStart = 0;
} s_Stepped;

const auto s_ProcessStart = std::chrono::steady_clock::now();

std::time_t WholeSeconds(int64_t milliseconds) {
    // Rounds down, not towards zero: -1 ms lies in second -1, which matches the remainder that
    // `ToString` takes.
    return std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(milliseconds)).count();
}

std::string DateField(char letter, size_t count, const std::tm& date, int millisecond) {
    static constexpr std::array kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
    static constexpr std::array kDays = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const auto number = [count](int value) { return ToText(value, std::string(count, '0')); };
    const auto word = [count](std::string name) { return count == 3 ? name.substr(0, 3) : name; };
    switch (letter) {
        // `tm_year` counts from 1900: for 2024 it is 124, which gives 24 for `yy` and 2024 for
        // `yyyy`.
        case 'y': return number(count <= 2 ? date.tm_year % 100 : date.tm_year + 1900);
        case 'M': return count <= 2 ? number(date.tm_mon + 1) : word(kMonths[date.tm_mon]);
        case 'd': return count <= 2 ? number(date.tm_mday) : word(kDays[date.tm_wday]);
        case 'H': return number(date.tm_hour);
        // Hour 0 gives (0 + 11) % 12 + 1 = 12, and hour 13 gives 1.
        case 'h': return number((date.tm_hour + 11) % 12 + 1);
        case 'm': return number(date.tm_min);
        case 's': return number(date.tm_sec);
        // Digits are cut off, not rounded, and zeros fill a long run: 129 ms is `12` for `ff` and
        // `12900` for `fffff`.
        case 'f': return (ToText(millisecond, "D3") + std::string(count, '0')).substr(0, count);
        case 't': return std::string(date.tm_hour < 12 ? "AM" : "PM").substr(0, count);
        // Other characters, such as `/` and `:`, stand for themselves, as often as they were
        // written.
        default: return std::string(count, letter);
    }
}

}  // namespace

float Time::Now() {
    return static_cast<float>(s_Frame.scaled);
}

double Time::PreciseNow() {
    return s_Frame.scaled;
}

float Time::Delta() {
    return s_Frame.delta;
}

float Time::Unscaled() {
    return static_cast<float>(s_Frame.unscaled);
}

float Time::UnscaledDelta() {
    return s_Frame.unscaledDelta;
}

int64_t Time::FrameCount() {
    return s_Frame.count;
}

float Time::Scale() {
    return s_Frame.scale;
}

void Time::SetScale(float scale) {
    // A negative scale or NaN fails the comparison and becomes 0, which halts scaled time while
    // unscaled time runs on.
    s_Frame.scale = scale > 0 ? std::min(scale, kMaxScale) : 0;
}

double Time::Real() {
    if (s_Stepped.inUse) return s_Stepped.real;
    return Machine();
}

double Time::Machine() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - s_ProcessStart).count();
}

int64_t Time::UtcMilliseconds() {
    using namespace std::chrono;
    if (s_Stepped.inUse) return s_Stepped.utcAtStart + std::llround(s_Stepped.real * 1000);
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Time::BeginFrame(std::optional<float> fixedDelta) {
    // Comes before `Real()`, so that the reading includes this frame's step. Without a fixed delta
    // a stepped clock stands still.
    if (s_Stepped.inUse) s_Stepped.real += fixedDelta.value_or(0);
    const double real = Real();
    // `exchange` returns the previous frame's start while it stores this one's.
    const double elapsed = real - std::exchange(s_Frame.realAtFrameStart, real);
    // A fixed delta is taken as it is; the cap applies to measured time only.
    s_Frame.unscaledDelta = fixedDelta.value_or(static_cast<float>(std::min(elapsed, kMaxDelta)));
    s_Frame.delta = s_Frame.unscaledDelta * s_Frame.scale;
    s_Frame.unscaled += s_Frame.unscaledDelta;
    s_Frame.scaled += s_Frame.delta;
    ++s_Frame.count;
}

void Time::UseSteppedClock(int64_t utcMilliseconds) {
    // Takes off the time already stepped, so that UTC reads as the argument from now on: with 2.5
    // seconds stepped and 10000 asked for, the start is 7500. It is stored before `inUse`, so a
    // thread that sees the flag also sees the start.
    s_Stepped.utcAtStart = utcMilliseconds - std::llround(s_Stepped.real * 1000);
    s_Stepped.inUse = true;
}

DateTime DateTime::Utc() {
    return {Time::UtcMilliseconds()};
}

DateTime DateTime::Local() {
    return LocalAt(Time::UtcMilliseconds());
}

DateTime DateTime::LocalAt(int64_t utcMilliseconds) {
    const std::time_t seconds = WholeSeconds(utcMilliseconds);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is the one in force at that moment, daylight saving included. Two hours east of
    // UTC, `tm_gmtoff` is 7200 and 7200000 ms are added.
    return {utcMilliseconds + local.tm_gmtoff * 1000};
}

std::optional<DateTime> DateTime::ParseUtc(std::string_view text) {
    // Group 7 is the fraction with its dot, 8 the zone, and 9 to 11 the sign, hours and minutes of
    // an offset, unmatched for `Z`. A text without a zone is refused.
    static const std::regex kPattern(R"((\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d)(\.\d+)?(Z|([+-])(\d\d):(\d\d)))");
    std::match_results<std::string_view::const_iterator> parts;
    if (!std::regex_match(text.begin(), text.end(), parts, kPattern)) return std::nullopt;
    const auto number = [&](size_t index) { return std::stoi(parts[index].str()); };
    std::tm date{.tm_sec = number(6),
                 .tm_min = number(5),
                 .tm_hour = number(4),
                 .tm_mday = number(3),
                 .tm_mon = number(2) - 1,
                 .tm_year = number(1) - 1900};
    // `timegm` normalises its argument in place, so the fields as written are kept for comparison.
    const std::tm asked = date;
    const std::time_t seconds = timegm(&date);
    // timegm carries a 31st of April over into May; such a day is refused.
    const auto same = [](const std::tm& a, const std::tm& b) {
        return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday && a.tm_hour == b.tm_hour &&
               a.tm_min == b.tm_min && a.tm_sec == b.tm_sec;
    };
    if (!same(date, asked)) return std::nullopt;

    // The group brings its own dot: `.25` becomes `0.25` and adds 250 ms.
    const double fraction = parts[7].matched ? std::stod("0" + parts[7].str()) : 0;
    int64_t offsetMinutes = 0;
    if (parts[9].matched) {
        if (number(10) > 23 || number(11) > 59) return std::nullopt;
        offsetMinutes = (parts[9].str() == "-" ? -1 : 1) * (number(10) * 60 + number(11));
    }
    constexpr int64_t kMillisecondsPerMinute = 60'000;
    // Local time is ahead of UTC by the offset, which is why it is subtracted: 12:00+02:00 is
    // 10:00 UTC.
    return DateTime{static_cast<int64_t>(seconds) * 1000 + static_cast<int64_t>(fraction * 1000) -
                    offsetMinutes * kMillisecondsPerMinute};
}

std::string DateTime::ToString(std::string_view pattern) const {
    if (pattern.empty()) pattern = kDefaultPattern;
    const std::time_t seconds = WholeSeconds(milliseconds);
    // `%` keeps the sign of a negative count: -1 gives -1 + 1000 = 999, so 1 ms before 1970 ends
    // in second 59 and millisecond 999.
    const auto millisecond = static_cast<int>((milliseconds % 1000 + 1000) % 1000);
    std::tm date{};
    gmtime_r(&seconds, &date);

    std::string out;
    for (size_t at = 0; at < pattern.size();) {
        const char c = pattern[at];
        if (c == '\\') {
            // Takes the next character literally; a backslash at the very end adds nothing.
            out += pattern.substr(at + 1, 1);
            at += 2;
        } else if (c == '\'' || c == '"') {
            // Without a closing quote `find` returns `npos`, and the literal runs to the end of
            // the pattern.
            const size_t close = std::min(pattern.find(c, at + 1), pattern.size());
            out += pattern.substr(at + 1, close - at - 1);
            at = close + 1;
        } else {
            // A run of one character is one field: `yyyy` reaches `DateField` once, with a count
            // of 4.
            const size_t end = std::min(pattern.find_first_not_of(c, at), pattern.size());
            out += DateField(c, end - at, date, millisecond);
            at = end;
        }
    }
    return out;
}

}  // namespace kiln
