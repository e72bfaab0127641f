#include "core/log/log_handler.h"
#include "core/slots.h"
#include "platform/base/files.h"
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
        Lua("function report(ok, text) outcome = (outcome or '') .. tostring(ok) .. ':' .. text end");
    }

    kiln::Value Outcome(std::string_view call) {
        Lua(kiln::Format("outcome = nil HTTPHelper.{0}", call));
        EXPECT_TRUE(StepUntil([&] { return Lua("return outcome").IsText(); }));
        return Lua("return outcome");
    }

    kiln::test::HttpServer server;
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
    EXPECT_THAT(seen, ElementsAre(testing::MatchesRegex(R"(GET/api\?a=1&timestamp=[0-9]+  )"),
                                  "POST/api?a=1 application/x-www-form-urlencoded a%20b=c%26d",
                                  "POST/api?a=1 application/x-www-form-urlencoded ",
                                  "POST/api?a=1 application/json {\"a\":1}"));

    Lua("HTTPHelper.SimpleHttpGet(url, nil, 0)");
    EXPECT_TRUE(StepUntil([&] { return server.Requests().size() == 5; }));
}

TEST_F(HTTPHelperTest, AnythingBut200FailsWithTheTextThatArrived) {
    server.ServeInTurn("/api", {{.body = "gone", .status = 404}, {.body = "made", .status = 201}, {.hangs = true}});
    EXPECT_EQ(Outcome("SimpleHttpPostLua(url, {}, report)"), "false:gone");
    EXPECT_EQ(Outcome("HttpPostJsonLua(url, '{}', report)"), "false:made");
    Lua("outcome = nil HTTPHelper.SimpleHttpGet(url, report, 5)");
    Step(1, 6);
    EXPECT_EQ(Lua("return outcome"), kiln::Value());
    Step();
    EXPECT_EQ(Lua("return outcome"), "false:");
    // The query may carry a token, so the log shows none.
    const std::string logged = server.Url("/api");
    EXPECT_THAT(TakeErrors(), ElementsAre("SimpleHttpPostImpl error, code: 404, url: " + logged,
                                          "HttpPostJsonImpl error, code: 201, url: " + logged,
                                          "SimpleHttpGet error, code: 0, url: " + logged));
}

TEST_F(HTTPHelperTest, NoLogHoldsThePasswordOrThePathTokenOfAUrl) {
    Slots::IsEntryObjectAwake = true;
    Spawn(R"({"components": [{"type": "CrashSdkReporter"}, {"type": "LogHandler"}]})");
    const std::string address = server.Url().substr(std::string_view("http://").size());
    SetGlobal("secretUrl", "http://admin:hunter2@" + address + "/api;token=t0ken?a=1");
    EXPECT_EQ(Outcome("SimpleHttpGet(secretUrl, report, 0)"), "false:not found");
    FinishBackgroundWork();

    EXPECT_THAT(TakeErrors(), ElementsAre("SimpleHttpGet error, code: 404, url: " + server.Url("/api")));
    std::vector<std::string> logs = Logged();
    logs.push_back(kiln::ReadFile(LogHandler::logFilePath()));
    logs.push_back(kiln::ReadFile(kiln::Application::InternalPath() + "/crash_reports.jsonl"));
    for (const std::string& log : logs) EXPECT_THAT(log, AllOf(Not(HasSubstr("hunter2")), Not(HasSubstr("t0ken"))));
    EXPECT_THAT(logs.back(), HasSubstr(server.Url("/api")));
}

TEST_F(HTTPHelperTest, ABodyThatNeverEndsFailsAtTheLimit) {
    kiln::Settings::Set("web.bodyLimitMegabytes", 1);
    server.Serve("/api", {.body = std::string(64 << 10, 'x'), .isEndless = true});
    EXPECT_EQ(Outcome("SimpleHttpGet(url, report, 0)"), "false:");
    EXPECT_THAT(TakeErrors(), ElementsAre("SimpleHttpGet error, code: 200, url: " + server.Url("/api")));
}

}  // namespace
}  // namespace zib::test
