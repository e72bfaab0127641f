#include <chrono>
#include <thread>

#include "core/tasks/routine_starter.h"
#include "core/web/down_load_helper.h"
#include "core/web/download_file_util.h"
#include "platform/base/files.h"
#include "support/core/core.h"
#include "support/http/http_server.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class DownloadTest : public CoreTest {
protected:
    DownloadTest() {
        SetGlobal("url", server.Url("/file"));
        Lua(R"(function report(body, ok, code, error)
                   outcome = (outcome or '') .. string.format('%s %s %d %s', body, ok, code, error)
               end)");
    }

    Value Outcome() {
        EXPECT_TRUE(StepUntil([&] { return Lua("return outcome").IsText(); }));
        return Lua("local taken = outcome outcome = nil return taken");
    }

    void AwaitBytes(uint64_t count) {
        ASSERT_TRUE(StepUntil([&] { return DownloadFileUtil::DebugDownloadByteSize == count; }));
    }

    void DownLoad(const std::string& path) {
        const RoutineHandle routine =
            RoutineStarter::Instance()->StartRoutine(DownLoadHelper::DownLoad(server.Url("/file"), path));
        ASSERT_TRUE(StepUntil([&] { return !routine.IsRunning(); }));
    }

    kiln::test::HttpServer server;
};

TEST_F(DownloadTest, OnlyStatus200SucceedsAndAFailureGoesToAnalytics) {
    server.ServeInTurn("/file", {{"\xEF\xBB\xBFhi"}, {"\xFF"}, {.body = "part", .status = 206}});
    Lua("DownloadFileUtil.DownloadTextFromURL(url, report)");
    EXPECT_EQ(Outcome(), "hi true 200 ");
    Lua("DownloadFileUtil.DownloadBytesFromURL(url, report)");
    EXPECT_EQ(Outcome(), "\xFF true 200 ");
    EXPECT_THAT(Sent("downloadfile"), IsEmpty());

    Lua("DownloadFileUtil.DownloadTextFromURL(url, report)");
    EXPECT_EQ(Outcome(), "nil false 206 ");
    const Value event = Sent("downloadfile").at(0);
    EXPECT_EQ(event["res_code"], 206);
    EXPECT_EQ(event["url"], server.Url(server.Requests().back().target));
    EXPECT_THAT(server.Requests().back().target, StartsWith("/file?timestamp="));
}

// The time-out keeps to the machine's clock, as the network does, however far the frames step.
TEST_F(DownloadTest, TheTimeOutBoundsTheWholeDownloadHoweverItsBytesTrickle) {
    server.Serve("/file", {.body = std::string(100, 'x'), .stallsAfter = 2});
    constexpr double kTimeout = 0.5;
    const double sent = kiln::Time::Machine();
    Lua(kiln::Format("DownloadFileUtil.DownloadBytesFromURL(url, report, nil, {0})", kTimeout));
    AwaitBytes(2);
    Step(1, 1000);
    // Two bytes every 20 ms, more than a stalled download gains.
    std::jthread trickle([&](const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(20))) server.Trickle(2);
    });
    EXPECT_EQ(Outcome(), "nil false 0 Custom time out");
    EXPECT_GE(kiln::Time::Machine() - sent, kTimeout);
    EXPECT_GT(DownloadFileUtil::DebugDownloadByteSize, 2u) << "bytes kept coming until the time-out";
    EXPECT_THAT(Sent("downloadfile"), IsEmpty());
}

TEST_F(DownloadTest, AStallGoesToItsOwnCallbackAndNeedsATimeOut) {
    server.Serve("/file", {.body = "late", .hangs = true});
    Lua(R"(DownloadFileUtil.DownloadTextFromURL(url, report, nil, 8, function() outcome = 'stalled' end)
           DownloadFileUtil.DownloadTextFromURL(url, report))");
    Step(2, 1000);
    EXPECT_EQ(Outcome(), "stalled");
    server.Resume();
    EXPECT_EQ(Outcome(), "late true 200 ");
}

TEST_F(DownloadTest, TheHelperFetchesAFileUntilItHasAGoodOne) {
    const std::string path = Directory() / "replays/1";
    server.ServeInTurn("/file", {{.body = "busy", .status = 503}, {"replay"}});
    DownLoad(path);
    EXPECT_THAT(TakeErrors(), ElementsAre("HTTP/1.1 503 Service Unavailable/t" + server.Url("/file")));
    DownLoad(path);
    DownLoad(path);
    EXPECT_EQ(ReadFile(path), "replay");
    EXPECT_EQ(server.Requests().size(), 2u);

    DownLoadHelper::Verify("rePlay", path);
    EXPECT_FALSE(FileExists(path));
    EXPECT_THAT(TakeErrors(), ElementsAre("Error writing data."));
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("and verified.")).Times(1));
}

}  // namespace
}  // namespace zib::test
