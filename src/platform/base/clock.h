#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kiln {

/// The one clock. Times are seconds since start-up. `Real` and `UtcMilliseconds` are for any thread and move on within
/// a frame, unless the clock is stepped; the rest is for the main thread and stands still during a frame.
class Time {
public:
    /// Game time, which follows the time scale.
    static float Now();
    static double PreciseNow();
    static float Delta();
    static float Unscaled();
    static float UnscaledDelta();
    static int64_t FrameCount();

    static float Scale();
    /// A negative scale counts as 0.
    static void SetScale(float scale);

    static double Real();
    static int64_t UtcMilliseconds();
    /// The machine's own steady clock, which nothing steps: for how long to wait for another thread or a peer, and for
    /// how long a frame lasts on screen. Any thread.
    static double Machine();

    /// Starts the next frame. Without a fixed delta it lasts the real time since the last one, but no long stall.
    static void BeginFrame(std::optional<float> fixedDelta = std::nullopt);

    /// Cuts real time and UTC loose from the machine: from here on they move only with the frames' deltas, and UTC
    /// shows `utcMilliseconds` now.
    static void UseSteppedClock(int64_t utcMilliseconds);
};

/// A reading of a wall clock, UTC or local.
struct DateTime {
    int64_t milliseconds = 0;  ///< Since that clock showed the start of 1970.

    static DateTime Utc();
    static DateTime Local();
    static DateTime LocalAt(int64_t utcMilliseconds);
    /// A moment in UTC as "2026-01-01T00:00:00Z", with an optional fraction of a second, and "Z" or an offset such as
    /// "+08:00". Empty for any other text, or a date that does not exist.
    static std::optional<DateTime> ParseUtc(std::string_view text);

    /// In units of 100 ns since that clock showed the start of the year 1.
    int64_t Ticks() const { return (milliseconds + 62'135'596'800'000) * 10'000; }

    /// The pattern's letters are yyyy yy, M to MMMM, d to dddd, H HH, h hh, m mm, s ss, f to fffffff and tt. Other
    /// characters, and those in quotes or after a backslash, stand for themselves.
    std::string ToString(std::string_view pattern = {}) const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace kiln
