/*
 * Checks a clock that moves by frames alone, the parsing of UTC times, and the wait at the end of
 * a frame for work done on other threads. That wait is off until a patience in seconds is set;
 * from then on it blocks until all pending work has finished or the patience runs out.
 */
#include "platform/base/clock.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/base/pending_work.h"
#include "support/engine/engine.h"

namespace kiln {
namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

std::optional<int64_t> MillisecondsOf(std::string_view text) {
    const std::optional<DateTime> parsed = DateTime::ParseUtc(text);
    return parsed ? std::optional(parsed->milliseconds) : std::nullopt;
}

TEST(ClockTest, ASteppedClockMovesRealTimeAndUtcByTheFramesAlone) {
    Time::UseSteppedClock(*MillisecondsOf("2026-01-01T00:00:00Z"));
    const double machine = Time::Machine();
    // 100 frames of 0.016 s make 1.6 s, which the date shows as .600 after the full second.
    for (int frame = 0; frame < 100; ++frame) Time::BeginFrame(0.016f);
    EXPECT_NEAR(Time::Real(), 1.6, 1e-6);
    EXPECT_EQ(DateTime::Utc().ToString("yyyy-MM-dd HH:mm:ss.fff"), "2026-01-01 00:00:01.600");
    EXPECT_GE(Time::Machine(), machine) << "the machine's clock is nobody's to step";
}

TEST(ClockTest, AMomentInUtcIsReadWithItsOffsetAndARealDateOnly) {
    // The offset is taken off: 08:00:00.25 at +08:00 is 250 ms after the epoch, and 23:30 at
    // -00:30 is midnight of the next day. Days that do not exist, hour 24, a missing offset and a
    // trailing blank are all refused.
    const struct {
        const char* text;
        std::optional<int64_t> milliseconds;
    } cases[] = {
        {"1970-01-01T00:00:00Z", 0},
        {"2026-01-01T00:00:00Z", 1'767'225'600'000},
        {"1970-01-01T08:00:00.25+08:00", 250},
        {"2025-12-31T23:30:00-00:30", 1'767'225'600'000},
        {"2024-02-29T12:00:00Z", 1'709'208'000'000},
        {"2026-02-29T12:00:00Z", std::nullopt},
        {"2026-04-31T00:00:00Z", std::nullopt},
        {"2026-01-01T24:00:00Z", std::nullopt},
        {"2026-01-01T00:00:00", std::nullopt},
        {"2026-01-01", std::nullopt},
        {"2026-01-01T00:00:00Z ", std::nullopt},
        {"tomorrow", std::nullopt},
    };
    for (const auto& [text, milliseconds] : cases) EXPECT_EQ(MillisecondsOf(text), milliseconds) << text;
}

// The report's frame number and patience stand in the text, so each case knows what it waits with.
TEST(PendingWorkTest, OnlyAScriptedRunWaits) {
    // Never finished, so a wait would show up as a delay or a notice.
    PendingWork stuck("a load that never ends");
    EXPECT_FALSE(PendingWork::IsAwaited());
    CaptureStderr();
    PendingWork::AwaitAll();
    EXPECT_EQ(GetCapturedStderr(), "");
}

TEST(PendingWorkTest, TheEndOfAFrameWaitsUntilTheResultIsThereAndAgainAfterAResume) {
    // Far longer than the 20 ms the worker takes, so the test ends early unless the result is
    // never reported.
    PendingWork::AwaitFrom(60);
    auto pending = std::make_shared<PendingWork>("an answer");
    std::atomic<int> delivered = 0;
    const auto deliverLater = [&] {
        return std::jthread([&, pending] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // Counted before the work is reported finished, so the count is already there when the
            // wait returns.
            ++delivered;
            pending->Finish();
        });
    };
    std::jthread worker = deliverLater();
    PendingWork::AwaitAll();
    EXPECT_EQ(delivered, 1);
    // The first worker must be through with the work before it is resumed, or its finish could end
    // the second wait.
    worker.join();

    pending->Resume();
    worker = deliverLater();
    PendingWork::AwaitAll();
    EXPECT_EQ(delivered, 2);
}

TEST(PendingWorkTest, WorkThatOutlivesThePatienceIsNamedOnceAndAwaitedNoMore) {
    PendingWork::AwaitFrom(0.05);
    PendingWork stuck("the request for http://127.0.0.1/slow");
    // Work created as not pending and work already destroyed must both stay out of the notice.
    const PendingWork done("a load", false);
    std::optional<PendingWork> gone(std::in_place, "a connect");
    gone.reset();
    CaptureStderr();
    PendingWork::AwaitAll();
    PendingWork::AwaitAll();
    // Resuming does not win back a wait: work that was given up once is neither awaited nor named
    // again.
    stuck.Resume();
    PendingWork::AwaitAll();
    EXPECT_EQ(GetCapturedStderr(),
              "[Notice] Frame 0 goes on without waiting any longer for the request for http://127.0.0.1/slow: it took "
              "more than 0.05 s\n");
}

}  // namespace
}  // namespace kiln
