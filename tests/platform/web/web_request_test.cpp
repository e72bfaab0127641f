#include "platform/web/web_request.h"

#include "platform/base/files.h"
#include "platform/device/settings.h"
#include "platform/render/texture.h"
#include "support/engine/engine.h"
#include "support/http/http_server.h"

namespace kiln::test {
namespace {

using testing::HasSubstr;

/// Longer than the blocks that the transfers work in, and different in each.
std::string LargeBody() {
    std::string body;
    for (int i = 0; body.size() < 3 * Transfer::kBlockSize; ++i) body += std::to_string(i) + '\0';
    return body;
}

class WebRequestTest : public EngineTest {
protected:
    Ref<WebRequest> Start(const std::string& url, const Ref<DownloadHandler>& handler = {}, const char* range = {}) {
        const auto request = WebRequest::Get(url);
        if (handler) request->SetDownloadHandler(handler);
        if (range) request->SetRequestHeader("Range", range);
        return request->Send();
    }

    Ref<WebRequest> Await(const Ref<WebRequest>& request) {
        EXPECT_FALSE(request->IsDone());
        EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }));
        return request;
    }

    void AwaitBytes(const Ref<WebRequest>& request, uint64_t count) {
        ASSERT_TRUE(StepUntil([&] { return request->DownloadedBytes() == count; }));
    }

    HttpServer server;
    const std::string file = Directory() / "new/file.bin";
};

TEST_F(WebRequestTest, FollowsRedirectsAndReportsOnlyTheLastResponse) {
    server.Serve("/old", {.body = "moved", .status = 302, .headers = {{"Location", "/new"}, {"X-Old", "1"}}});
    server.Serve("/new", {.body = LargeBody(), .headers = {{"X-Tag", "a: b"}}});
    const auto request = Await(Start(server.Url("/old")));
    EXPECT_TRUE(request->IsOk());
    EXPECT_TRUE(request->Data() == LargeBody());
    EXPECT_EQ(request->ResponseHeader("x-tag"), "a: b");
    EXPECT_EQ(request->ResponseHeader("X-Old"), std::nullopt);
}

TEST_F(WebRequestTest, TellsNetworkErrorsFromHttpErrorsAndKeepsTheBody) {
    WriteFile(file, "secret");
    HttpServer untrusted(HttpServer::Security::SelfSigned);
    untrusted.Serve("/", {.body = "forged"});
    server.Serve("/broken", {.body = "0123456789", .breaksAfter = 4});
    server.Serve("/to-file", {.status = 302, .headers = {{"Location", "file://" + file}}});
    const struct {
        std::string url;
        int64_t code;
        std::string error;
        std::string body;
    } cases[] = {
        {server.Url("/no such"), 404, "404 Not Found", "not found"},
        {server.Url("/broken"), 200, "partial", "0123"},
        {server.Url("/to-file"), 0, "protocol", ""},
        {untrusted.Url("/"), 0, "certificate", ""},
        {HttpServer::DeadUrl(), 0, "connect", ""},
        {"", 0, "URL", ""},
        {file + ".missing", 404, "404", ""},
        {Directory().Path(), 404, "404", ""},
    };
    for (const auto& [url, code, error, body] : cases) {
        SCOPED_TRACE(url);
        const auto request = Await(Start(url));
        EXPECT_EQ(request->ResponseCode(), code);
        EXPECT_THAT(request->ErrorText(), HasSubstr(error));
        EXPECT_EQ(request->IsHttpError(), code == 404);
        EXPECT_EQ(request->IsNetworkError(), code != 404);
        EXPECT_EQ(request->Data(), body);
    }
}

TEST_F(WebRequestTest, PostsFormsAndRawBytes) {
    const std::string raw("a\0b", 3);
    Await(WebRequest::Post(server.Url("/"), WebForm{{"a b", "1&2=é"}, {"empty", ""}})->Send());
    Await(WebRequest::Post(server.Url("/?name=牌 %26&n=1"), raw, "application/json")->Send());
    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].body, "a%20b=1%262%3D%C3%A9&empty=");
    EXPECT_EQ(seen[0].Header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[1].target, "/?name=%E7%89%8C%20%26&n=1");
    EXPECT_EQ(seen[1].body, raw);
    EXPECT_EQ(seen[1].Header("content-type"), "application/json");
    EXPECT_THROW(WebRequest::Get("")->SetRequestHeader("A", "b\r\nC: d"), ArgumentError);
}

// A stepped clock runs far ahead of the network, so a time-out keeps to the machine's.
TEST_F(WebRequestTest, ShowsProgressAndTimesOutByTheMachinesClock) {
    server.Serve("/", {.body = "01234567", .stallsAfter = 2});
    const auto request = WebRequest::Get(server.Url("/"));
    constexpr float kTimeout = 1;
    request->SetTimeout(kTimeout);
    const double sent = Time::Machine();
    AwaitBytes(request->Send(), 2);
    EXPECT_EQ(request->Progress(), 0.25f);
    Step(1, 1000);
    EXPECT_FALSE(request->HasTimedOut()) << "the frames' clock is not the network's";
    server.Trickle(2);
    AwaitBytes(request, 4);
    Await(request);
    EXPECT_GE(Time::Machine() - sent, kTimeout);
    EXPECT_EQ(request->ErrorText(), "Request timeout");
    EXPECT_TRUE(request->HasTimedOut());
    EXPECT_EQ(request->Data(), "0123");
}

TEST_F(WebRequestTest, ReadsPathsAndFileUrlsOnALaterFrame) {
    WriteFile(Directory() / "a b%41", LargeBody());
    for (const std::string& url :
         {Directory() / "a b%41", "file://" + Directory() / "a b%41", "file://" + Directory() / "a%20b%2541"}) {
        const auto request = Await(Start(url));
        EXPECT_TRUE(request->IsOk() && request->Data() == LargeBody()) << url;
    }
    WriteFile(file, "\xEF\xBB\xBFok\xFF");
    const auto request = Start(file);
    request->WaitUntilDone();
    EXPECT_EQ(request->Text(), "ok\uFFFD");
}

TEST_F(WebRequestTest, AnUnfinishedFileIsRemovedWhenItsRoutineStops) {
    server.Serve("/", {.body = "01234567", .stallsAfter = 3});
    const auto request = Start(server.Url("/"), Make<DownloadHandlerFile>(file));
    const auto routine = StepRunner::Start([](Ref<WebRequest> awaited) -> Routine { co_await awaited; }(request));
    AwaitBytes(request, 3);
    EXPECT_EQ(ReadFile(file), "012");
    routine.Stop();
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_FALSE(FileExists(file));
}

TEST_F(WebRequestTest, AnAppendedFileSurvivesAbortsAndErrorPages) {
    const auto appender = [&] { return Make<DownloadHandlerFile>(file, FileWriter::Mode::Append); };
    server.ServeInTurn("/", {{.body = "01234567", .stallsAfter = 3}, {.body = "busy", .status = 503}, {"01234567"}});
    AwaitBytes(Start(server.Url("/"), appender()), 3);
    EXPECT_TRUE(Await(Start(server.Url("/"), appender(), "bytes=3-"))->IsHttpError());
    EXPECT_EQ(Await(Start(server.Url("/"), appender(), "bytes=3-"))->ResponseCode(), 206);
    EXPECT_EQ(ReadFile(file), "01234567");

    const auto full = Make<DownloadHandlerFile>("/dev/full", FileWriter::Mode::Append);
    EXPECT_THAT(Await(Start(server.Url("/"), full))->ErrorText(), HasSubstr("cannot write"));
}

TEST_F(WebRequestTest, AHandlerMayRefuseOrAbort) {
    struct Picky final : DownloadHandler {
        bool ReceiveData(std::string_view) override {
            calls += "data ";
            if (IsErrorResponse()) return false;
            Request().Abort();
            return true;
        }
        void CompleteContent() override { calls += "complete"; }
        void Cancel() override { calls += "cancel"; }
        std::string calls;
    };
    server.Serve("/", {.body = "abc"});
    for (const auto& [range, error] : {std::pair("bytes=3-", "416"), std::pair("bytes=0-", "Request aborted")}) {
        const auto handler = Make<Picky>();
        EXPECT_THAT(Await(Start(server.Url("/"), handler, range))->ErrorText(), HasSubstr(error));
        EXPECT_EQ(handler->calls, "data cancel");
    }
}

TEST_F(WebRequestTest, ABodyInMemoryStopsAtItsLimitAndIsGivenBack) {
    constexpr uint64_t kPiece = 64 << 10;
    Settings::Set("web.bodyLimitMegabytes", 1);
    server.Serve("/endless", {.body = std::string(kPiece, 'x'), .isEndless = true});
    server.Serve("/long", {.body = std::string((1 << 20) + 1, 'x')});
    server.Serve("/fits", {.body = std::string(1 << 20, 'x')});
    for (const char* const path : {"/endless", "/long"}) {
        const auto request = Await(Start(server.Url(path)));
        EXPECT_THAT(request->ErrorText(), HasSubstr("longer than the limit of 1048576 bytes")) << path;
        EXPECT_TRUE(request->Data().empty()) << path;
    }
    EXPECT_TRUE(Await(Start(server.Url("/fits")))->IsOk());
    EXPECT_FALSE(Await(Start(server.Url("/long"), Make<DownloadHandlerBuffer>(1 << 10)))->IsOk());
}

TEST(UrlForLog, KeepsSchemeHostPortAndPathAndNothingThatMayHoldASecret) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"http://admin:pw@127.0.0.1:8700/a/b.zip?t=1#top", "http://127.0.0.1:8700/a/b.zip"},
        {"https://host/dl;token=abc/file.zip;v=2", "https://host/dl/file.zip"},
        {"http://user:p?ss#w@host/path", "http://host/path"},
        {"admin:pw@host/file", "host/file"},
        {"/data/files/x@y;1.txt", "/data/files/x@y"},
        {"file:///data/a;b/c", "file:///data/a/c"},
        {"/path?next=http://u:p@host/", "/path"},
    };
    for (const auto& [url, shown] : cases) EXPECT_EQ(UrlForLog(url), shown) << url;
}

TEST_F(WebRequestTest, ATextureIsDecodedAndJunkFailsTheRequest) {
    const std::string png = Make<Texture2D>(3, 2)->EncodeToPng();
    server.ServeInTurn("/", {{png}, {"junk"}, {.body = png, .status = 500}});
    for (const bool isGood : {true, false, false}) {
        const auto handler = Make<DownloadHandlerAsset<Texture2D>>();
        EXPECT_EQ(Await(Start(server.Url("/"), handler))->ErrorText().empty(), isGood);
        EXPECT_EQ(handler->Content() ? handler->Content()->Width() : 0, isGood ? 3 : 0);
    }
}

}  // namespace
}  // namespace kiln::test
