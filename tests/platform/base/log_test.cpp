#include "platform/base/log.h"

#include <mutex>
#include <thread>

#include "support/engine/engine.h"

namespace kiln {
namespace {

// A line is put together on the stack while it fits, and on the heap past that: both must come out whole.
TEST(LogTest, PrintedLinesStayWholeAtEveryLength) {
    for (const size_t length : {size_t{0}, size_t{1000}, size_t{1018}, size_t{1019}, size_t{1020}, size_t{5000}}) {
        const std::string message(length, 'm');
        testing::internal::CaptureStderr();
        Log::Print(LogType::Warning, message);
        Log::Print(LogType::Log, message, "Notice");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Warning] " + message + "\n[Notice] " + message + "\n")
            << length;
    }
}

/// Hears the lines that reach the log's listeners while it lives.
class Heard {
public:
    Heard() { Log::AddListener(m_Listener); }
    Heard(const Heard&) = delete;
    ~Heard() { Log::RemoveListener(m_Listener); }

    std::vector<std::string> Lines() const {
        const std::scoped_lock lock(m_State->mutex);
        return m_State->lines;
    }

private:
    struct State {
        mutable std::mutex mutex;
        std::vector<std::string> lines;
    };

    std::shared_ptr<State> m_State = std::make_shared<State>();
    Log::Listener m_Listener = [state = m_State](std::string_view message, std::string_view, LogType) {
        const std::scoped_lock lock(state->mutex);
        state->lines.emplace_back(message);
    };
};

/// An argument whose text is made by logging a line of its own.
struct Loud {
    std::string ToString() const {
        Log::Info("loud {0}", std::string(3000, 'l'));
        return "[Loud]";
    }
};

// A thread formats its lines into a string that it keeps: a line that an argument or a listener logs meanwhile must
// neither spoil the line being logged nor what is printed.
TEST(LogTest, LinesLoggedWhileALineIsLoggedLeaveItWhole) {
    const Log::Listener answering = [](std::string_view message, std::string_view, LogType) {
        if (message.starts_with("outer")) Log::Info("inner {0}", std::string(5000, 'i'));
    };
    Log::AddListener(answering);
    const Heard heard;
    testing::internal::CaptureStderr();
    for (int round = 0; round < 2; ++round) Log::Info("outer {0} {1} {2}", Loud(), std::string("tail"), round);
    const std::string printed = testing::internal::GetCapturedStderr();
    Log::RemoveListener(answering);

    const std::string loud = "loud " + std::string(3000, 'l');
    const std::string inner = "inner " + std::string(5000, 'i');
    // What a listener logs is printed and heard by no listener.
    EXPECT_THAT(heard.Lines(), testing::ElementsAre(loud, "outer [Loud] tail 0", loud, "outer [Loud] tail 1"));
    EXPECT_EQ(printed, Format("[Log] {0}\n[Log] outer [Loud] tail 0\n[Log] {1}\n[Log] {0}\n[Log] outer [Loud] tail 1\n"
                              "[Log] {1}\n",
                              loud, inner));
}

// What a thread's end destroys may log after the string that the thread formats its lines into is gone.
TEST(LogTest, AThreadLogsWholeLinesToItsEnd) {
    struct Farewell {
        ~Farewell() { Log::Info("farewell {0}", std::string(100, 'f')); }
    };
    const Heard heard;
    std::thread([] {
        // Made before the thread's first line, so destroyed after what that line made.
        thread_local const Farewell farewell;
        Log::Info("hello {0}", std::string(100, 'h'));
    }).join();
    EXPECT_THAT(heard.Lines(),
                testing::ElementsAre("hello " + std::string(100, 'h'), "farewell " + std::string(100, 'f')));
}

TEST(LogTest, ThreadsLoggingAtOnceKeepTheirLinesApart) {
    constexpr int kThreads = 4;
    constexpr int kLines = 300;
    const auto padding = [](int index) { return std::string(index % 40, '.'); };
    Log::SetPrinting(false);
    const Heard heard;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            for (int i = 0; i < kLines; ++i) Log::Info("thread {0} line {1} {2}", thread, i, padding(i));
        });
    }
    for (std::thread& thread : threads) thread.join();
    Log::SetPrinting(true);

    std::vector<std::string> expected;
    for (int thread = 0; thread < kThreads; ++thread) {
        for (int i = 0; i < kLines; ++i) expected.push_back(Format("thread {0} line {1} {2}", thread, i, padding(i)));
    }
    EXPECT_THAT(heard.Lines(), testing::UnorderedElementsAreArray(expected));
}

}  // namespace
}  // namespace kiln
