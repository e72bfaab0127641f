#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kiln::test {

struct HttpRequest {
    /// Empty when it was not sent. The name is in lower case.
    std::string Header(const std::string& name) const;

    std::string method;
    std::string path;
    /// The path with its query, as it was sent.
    std::string target;
    std::map<std::string, std::string> headers;
    std::string body;
};

struct HttpReply {
    std::string body;
    /// With 200, a "Range" header gives 206 or 416, unless `ignoresRange`.
    int status = 200;
    std::map<std::string, std::string> headers;
    bool ignoresRange = false;
    /// Not even the headers are sent until `Resume`.
    bool hangs = false;
    /// After that many bytes of the body the rest waits for `Resume` or `Trickle`.
    std::optional<uint64_t> stallsAfter;
    /// After that many bytes of the body the connection is closed.
    std::optional<uint64_t> breaksAfter;
    /// The body is sent that many times over, for a large one that takes no memory.
    uint64_t repeats = 1;
    /// The body is sent over and over in chunks, with no length, until the client goes.
    bool isEndless = false;
};

/// A real web server on a free loopback port. What is not served answers 404. Any thread may use it.
///
///     HttpServer server;
///     server.Serve("/a.txt", {.body = "hello", .stallsAfter = 2});
///     WebRequest::Get(server.Url("/a.txt"));
class HttpServer {
public:
    enum class Security { Plain, SelfSigned };
    /// Runs on one of the server's threads.
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    explicit HttpServer(Security security = Security::Plain);
    ~HttpServer();

    std::string Url(std::string_view path = {}) const;
    /// A loopback URL that refuses connections.
    static std::string DeadUrl(std::string_view path = {});

    // Each replaces what the path gave before.
    void Serve(const std::string& path, HttpReply reply);
    /// One reply for each request in turn, and the last from then on.
    void ServeInTurn(const std::string& path, std::vector<HttpReply> replies);
    void Route(const std::string& path, Handler handler);
    /// The files below `directory`, for the paths that have no reply of their own.
    void ServeDirectory(std::string directory);

    /// Lets the replies that hang or stall, now and later, go on.
    void Resume();
    /// Lets the replies that stall send that many more bytes.
    void Trickle(uint64_t bytes);

    /// In the order of their arrival: all, or those for one path.
    std::vector<HttpRequest> Requests(std::string_view path = {}) const;

private:
    class Backend;

    std::unique_ptr<Backend> m_Backend;
};

}  // namespace kiln::test
