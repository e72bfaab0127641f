/*
 * Sends requests through the Lua-facing HTTPHelper to a local server and checks the form of each
 * request, the answer that the script's callback gets and what is logged about failures. A request
 * is started from Lua and ends in a callback during a later frame, so the tests step frames until
 * `outcome` is set. The last test holds the frame of that callback steady while the server's delay
 * varies.
 */
#include <atomic>
#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "core/log/log_handler.h"
#include "core/slots.h"
#include "platform/base/files.h"
#include "platform/base/pending_work.h"
#include "platform/device/application.h"
#include "platform/device/settings.h"
#include "support/core/core.h"
#include "support/http/http_server.h"

namespace zib::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class HTTPHelperTest : public CoreTest {
protected:
    HTTPHelperTest() {
        SetGlobal("url", url);
        // Appends instead of assigning, so a callback that ran twice before the check would show
        // as "true:finetrue:fine".
        Lua("function report(ok, text) outcome = (outcome or '') .. tostring(ok) .. ':' .. text end");
    }

    // Runs one call that reports through `report`, and gives its result as "true:" or "false:"
    // followed by the text. Clearing `outcome` first keeps an earlier call's answer from ending
    // the wait.
    kiln::Value Outcome(std::string_view call) {
        Lua(kiln::Format("outcome = nil HTTPHelper.{0}", call));
        EXPECT_TRUE(StepUntil([&] { return Lua("return outcome").IsText(); }));
        return Lua("return outcome");
    }

    kiln::test::HttpServer server;
    // Must stay below `server`, from which it is initialized. The query is there so that the tests
    // can see what becomes of it.
    const std::string url = server.Url("/api?a=1");
};

TEST_F(HTTPHelperTest, EachKindSendsItsOwnForm) {
    server.Serve("/api", {"fine"});
    for (const char* call : {"SimpleHttpGet(url, report, 0)", "SimpleHttpPostLua(url, {['a b'] = 'c&d'}, report)",
                             "SimpleHttpPost(url, {}, report)", "HttpPostJsonLua(url, '{\"a\":1}', report)"}) {
        EXPECT_EQ(Outcome(call), "true:fine") << call;
    }
    std::vector<std::string> seen;
    for (const auto& request : server.Requests()) {
        seen.push_back(request.method + request.target + " " + request.Header("content-type") + " " + request.body);
    }
    // The GET alone gets a timestamp, joined with & because the address already has a query. Its
    // two blanks at the end stand around an empty content type and body, and an empty form is
    // still sent with the form's content type.
    EXPECT_THAT(seen, ElementsAre(testing::MatchesRegex(R"(GET/api\?a=1&timestamp=[0-9]+  )"),
                                  "POST/api?a=1 application/x-www-form-urlencoded a%20b=c%26d",
                                  "POST/api?a=1 application/x-www-form-urlencoded ",
                                  "POST/api?a=1 application/json {\"a\":1}"));

    // A nil callback is allowed, so the only sign of this request is the fifth entry at the
    // server.
    Lua("HTTPHelper.SimpleHttpGet(url, nil, 0)");
    EXPECT_TRUE(StepUntil([&] { return server.Requests().size() == 5; }));
}

TEST_F(HTTPHelperTest, AnythingBut200FailsWithTheTextThatArrived) {
    server.ServeInTurn("/api", {{.body = "gone", .status = 404}, {.body = "made", .status = 201}, {.hangs = true}});
    EXPECT_EQ(Outcome("SimpleHttpPostLua(url, {}, report)"), "false:gone");
    EXPECT_EQ(Outcome("HttpPostJsonLua(url, '{}', report)"), "false:made");
    // In whole seconds of the machine's clock, however far the frames step.
    const double sent = kiln::Time::Machine();
    Lua("outcome = nil HTTPHelper.SimpleHttpGet(url, report, 1)");
    // Moves the game's clock well past the one-second limit in hardly any real time. The request
    // must still be pending, because the limit counts on the machine's clock.
    Step(1, 6);
    EXPECT_EQ(Lua("return outcome"), kiln::Value());
    EXPECT_TRUE(StepUntil([&] { return Lua("return outcome").IsText(); }));
    EXPECT_EQ(Lua("return outcome"), "false:");
    EXPECT_GE(kiln::Time::Machine() - sent, 1);
    // The query may carry a token, so the log shows none.
    const std::string logged = server.Url("/api");
    EXPECT_THAT(TakeErrors(), ElementsAre("SimpleHttpPostImpl error, code: 404, url: " + logged,
                                          "HttpPostJsonImpl error, code: 201, url: " + logged,
                                          "SimpleHttpGet error, code: 0, url: " + logged));
}

TEST_F(HTTPHelperTest, NoLogHoldsThePasswordOrThePathTokenOfAUrl) {
    Slots::IsEntryObjectAwake = true;
    Spawn(R"({"components": [{"type": "CrashSdkReporter"}, {"type": "LogHandler"}]})");
    // The scheme is cut off so that a user and password can be put before the host.
    const std::string address = server.Url().substr(std::string_view("http://").size());
    SetGlobal("secretUrl", "http://admin:hunter2@" + address + "/api;token=t0ken?a=1");
    EXPECT_EQ(Outcome("SimpleHttpGet(secretUrl, report, 0)"), "false:not found");
    // The files read below may still be in the making in the background until this returns.
    FinishBackgroundWork();

    EXPECT_THAT(TakeErrors(), ElementsAre("SimpleHttpGet error, code: 404, url: " + server.Url("/api")));
    std::vector<std::string> logs = Logged();
    logs.push_back(kiln::ReadFile(LogHandler::logFilePath()));
    logs.push_back(kiln::ReadFile(kiln::Application::InternalPath() + "/crash_reports.jsonl"));
    for (const std::string& log : logs) EXPECT_THAT(log, AllOf(Not(HasSubstr("hunter2")), Not(HasSubstr("t0ken"))));
    // The crash report must name the shortened address. Without this, an empty file would pass the
    // checks above.
    EXPECT_THAT(logs.back(), HasSubstr(server.Url("/api")));
}

TEST_F(HTTPHelperTest, ABodyThatNeverEndsFailsAtTheLimit) {
    kiln::Settings::Set("web.bodyLimitMegabytes", 1);
    server.Serve("/api", {.body = std::string(64 << 10, 'x'), .isEndless = true});
    // The status was 200, yet the call fails, and with no text: what arrived before the limit of 1
    // MB, 16 pieces of 64 KB, is not handed over.
    EXPECT_EQ(Outcome("SimpleHttpGet(url, report, 0)"), "false:");
    EXPECT_THAT(TakeErrors(), ElementsAre("SimpleHttpGet error, code: 200, url: " + server.Url("/api")));
}

// A scripted run waits at each frame's end for the requests under way, so that a server that takes its time on this run
// and not on the next gives the script its answer at the same frame in both.
TEST_F(HTTPHelperTest, InAScriptedRunAnAnswerReachesTheScriptAtTheSameFrameHoweverLongItTakes) {
    // Atomic because the route's handler reads it while serving, apart from the test's own thread.
    std::atomic<int> delay = 0;
    server.Route("/api", [&](const kiln::test::HttpRequest&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(delay.load()));
        return kiln::test::HttpReply{"late"};
    });
    kiln::PendingWork::AwaitFrom(10);
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> milliseconds(0, 300);
    std::set<int64_t> frames;
    for (int run = 0; run < 10; ++run) {
        delay = milliseconds(random);
        // Started from a timer, inside a frame, as a script starts it.
        Lua(R"(outcome = nil
            TickMgr.RegisterTick(function()
                local sent = Time.frameCount
                HTTPHelper.SimpleHttpGet(url, function(ok, text) outcome = (Time.frameCount - sent) .. " " .. text end, 0)
            end, 1, EnumTickType.Once))");
        // Leaves frames to spare: the answer is due two frames after the timer's.
        Step(5);
        const kiln::Value outcome = Lua("return outcome");
        ASSERT_TRUE(outcome.IsText()) << delay << " ms";
        // The outcome reads like "2 late", and stoll stops at the blank. Equal frames fall
        // together in the set, so ten runs must leave one element.
        frames.insert(std::stoll(std::string(outcome.Text())));
    }
    // The routine sends in the frame after the timer's, and the answer is there for the next.
    EXPECT_THAT(frames, ElementsAre(2));
}

}  // namespace
}  // namespace zib::test
