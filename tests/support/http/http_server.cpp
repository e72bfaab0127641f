/*
 * Serves canned replies on loopback from real sockets, with the faults that a client must cope
 * with: replies that hang, stall, break off or never end. The test's thread changes the shared
 * state through `Backend::Edit`, which wakes any worker that is holding a reply back. A worker
 * takes each request through `Answer`, which records it, finds its reply with `ReplyTo`, waits if
 * the reply hangs, applies a range, and leaves the body to a provider that the library calls piece
 * by piece.
 */
#include "support/http/http_server.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/ordered_map.h"
#include "platform/base/strings.h"

namespace kiln::test {
namespace {

constexpr const char* kHost = "127.0.0.1";
// A reply that hangs or stalls keeps its worker, so this is also how many can be held at once;
// further requests wait for a free one.
constexpr size_t kThreads = 16;
constexpr uint64_t kNever = UINT64_MAX;

// Makes a fresh key and a certificate for it that names itself as issuer, so a client that checks
// against the usual authorities refuses it. It holds from a day before to a day after the present,
// by the real clock and not the engine's stepped one. The server's TLS context takes its own
// references, so both may be freed on return.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    constexpr long kDay = 24 * 60 * 60;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    X509_NAME* const name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kDay);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

/// Cuts the reply down to the range that was asked for.
void ApplyRange(const httplib::Range& range, HttpReply& reply) {
    const ssize_t size = std::ssize(reply.body);
    const ssize_t first = range.first;
    // The library gives an open end as -1. Of 10 bytes, "2-" and "2-99" both become 2 to 9, which
    // is 8 bytes.
    const ssize_t last = range.second < 0 ? size - 1 : std::min(range.second, size - 1);
    // Also true for an empty body, where `last` is -1.
    if (first < 0 || first > last) {
        // Replaces the whole reply, so its own headers and any stall or break are dropped too.
        reply = {.body = "no such range", .status = 416, .headers = {{"Content-Range", Format("bytes */{0}", size)}}};
        return;
    }
    reply.status = 206;
    reply.headers["Content-Range"] = Format("bytes {0}-{1}/{2}", first, last, size);
    reply.body = reply.body.substr(first, last - first + 1);
}

}  // namespace

class HttpServer::Backend {
public:
    explicit Backend(Security security)
        : m_Server(security == Security::Plain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer()) {
        const auto answer = [this](const httplib::Request& in, httplib::Response& out) { Answer(in, out); };
        m_Server->Get(".*", answer).Post(".*", answer);
        m_Server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        // An idle connection would hold up the stop.
        m_Server->set_keep_alive_max_count(1).set_keep_alive_timeout(60).set_read_timeout(60).set_write_timeout(60);
        // In place of the default options, which let other processes share the port.
        int listener = -1;
        // Sets no option, but notes the socket for the `listen` below. The library calls it while
        // binding, when the local variable is still there.
        m_Server->set_socket_options([&listener](int socket) { listener = socket; });
        const int port = m_Server->bind_to_any_port(kHost);
        if (port < 0) throw IoError("cannot listen on loopback");
        // Asks for the longest queue that the system allows, so that many clients can connect at
        // the same moment.
        listen(listener, SOMAXCONN);
        origin = Format("{0}://{1}:{2}", security == Security::Plain ? "http" : "https", kHost, port);
        // The constructor then waits until the server runs, because the library's `stop` has no
        // effect before that, and a server destroyed early would never let its thread end.
        m_Thread = std::jthread([this] { m_Server->listen_after_bind(); });
        while (!m_Server->is_running()) std::this_thread::yield();
    }

    ~Backend() {
        // Before the stop: the server's thread ends only when its workers do, and those that hold
        // a reply back wait for this flag.
        Edit([this] { m_IsStopping = true; });
        m_Server->stop();
    }

    // Every change that a waiting worker looks for goes through here, as a change without the
    // notification could leave it asleep. `edit` must not take the mutex again.
    void Edit(const std::function<void()>& edit) {
        const std::scoped_lock lock(mutex);
        edit();
        m_Changed.notify_all();
    }

    std::string origin;
    // Guards the fields from `handlers` to `isResumed`, and `m_IsStopping`. `origin` is written
    // only in the constructor and needs no lock.
    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::string directory;
    std::vector<HttpRequest> requests;
    // The total granted by `Trickle`, which counts for each stalled reply in full and is not
    // divided among them.
    uint64_t trickled = 0;
    bool isResumed = false;

private:
    HttpReply ReplyTo(const HttpRequest& request) {
        std::unique_lock lock(mutex);
        // Recorded before there is a reply, so a test can see a request that is still hanging.
        requests.push_back(request);
        const Handler handler = handlers.contains(request.path) ? handlers.at(request.path) : nullptr;
        const std::string file = directory.empty() ? "" : directory + request.path;
        // The handler is a copy and runs without the lock, so it may take its time, or call the
        // server's own methods, without blocking other requests.
        lock.unlock();
        if (handler) return handler(request);
        if (FileExists(file)) return {.body = ReadFile(file)};
        return {.body = "not found", .status = 404};
    }

    void Answer(const httplib::Request& in, httplib::Response& out) {
        HttpRequest request{.method = in.method, .path = in.path, .target = in.target, .body = in.body};
        // Of a header that is sent several times, the last value stays.
        for (const auto& [name, value] : in.headers) request.headers[ToLower(name)] = value;
        HttpReply reply = ReplyTo(request);
        if (reply.hangs) {
            std::unique_lock lock(mutex);
            m_Changed.wait(lock, [this] { return isResumed || m_IsStopping; });
        }

        // Taken away, or the library would cut error pages too.
        const httplib::Ranges ranges = std::exchange(const_cast<httplib::Request&>(in).ranges, {});
        // Only a successful reply is cut, and only the first of several ranges counts.
        if (!ranges.empty() && reply.status == 200 && !reply.ignoresRange) ApplyRange(ranges.front(), reply);

        out.status = reply.status;
        for (const auto& [name, value] : reply.headers) out.set_header(name, value);
        if (reply.isEndless) {
            out.set_chunked_content_provider("application/octet-stream",
                                             [this, body = std::move(reply.body)](size_t, httplib::DataSink& sink) {
                                                 // Called again for as long as it returns true, so
                                                 // the body repeats until the client leaves or the
                                                 // server stops.
                                                 return !IsStopping() && sink.write(body.data(), body.size());
                                             });
            return;
        }
        // Announced to the client in full, even if the reply will break off sooner; that is how
        // the client can tell that bytes are missing.
        const uint64_t length = reply.body.size() * reply.repeats;
        // An empty body needs no provider, and `NextPiece` would divide by its size.
        if (length == 0) return;
        out.set_content_provider(length, "application/octet-stream",
                                 [this, reply = std::move(reply)](size_t offset, size_t, httplib::DataSink& sink) {
                                     const std::string_view piece = NextPiece(reply, offset);
                                     return !piece.empty() && sink.write(piece.data(), piece.size());
                                 });
    }

    bool IsStopping() {
        const std::scoped_lock lock(mutex);
        return m_IsStopping;
    }

    /// Empty to break the connection.
    std::string_view NextPiece(const HttpReply& reply, uint64_t offset) {
        // The offset at which this reply has to wait. It is worked out anew at each wake-up, since
        // `Trickle` and `Resume` move it.
        const auto limit = [&] { return reply.stallsAfter && !isResumed ? *reply.stallsAfter + trickled : kNever; };
        std::unique_lock lock(mutex);
        m_Changed.wait(lock, [&] { return offset < limit() || m_IsStopping; });
        if (m_IsStopping) return {};
        const uint64_t end = std::min(limit(), reply.breaksAfter.value_or(kNever));
        // At most the rest of one repetition. With a body of 100 bytes and a break after 250,
        // offset 200 gives the first 50 bytes again, and offset 250 gives none, which breaks the
        // connection. The view points into the provider's own reply, so it stays valid after the
        // lock is released.
        return std::string_view(reply.body).substr(offset % reply.body.size(), end - offset);
    }

    std::condition_variable m_Changed;
    bool m_IsStopping = false;
    std::unique_ptr<httplib::Server> m_Server;
    // Last, so that it is destroyed, and thereby joined, before the server and the state that its
    // workers use.
    std::jthread m_Thread;
};

// `Answer` stores names in lower case, so ask for "range", not "Range". A missing header and an
// empty one look the same.
std::string HttpRequest::Header(const std::string& name) const {
    const std::string* const value = FindIn(headers, name);
    return value ? *value : "";
}

HttpServer::HttpServer(Security security) : m_Backend(std::make_unique<Backend>(security)) {}

// Defined here because `Backend` is an incomplete type in the header.
HttpServer::~HttpServer() = default;

std::string HttpServer::Url(std::string_view path) const {
    return m_Backend->origin + std::string(path);
}

std::string HttpServer::DeadUrl(std::string_view path) {
    // Port 1, where normally nothing listens, so that connecting fails at once instead of timing
    // out.
    return Format("http://{0}:1{1}", kHost, path);
}

void HttpServer::Serve(const std::string& path, HttpReply reply) {
    ServeInTurn(path, {std::move(reply)});
}

void HttpServer::ServeInTurn(const std::string& path, std::vector<HttpReply> replies) {
    // The count is shared because `ReplyTo` copies the handler for each request, and a count
    // inside the copy would start over. It is atomic because those copies run at the same time,
    // without the lock.
    Route(path, [replies = std::move(replies), turn = std::make_shared<std::atomic<size_t>>()](const HttpRequest&) {
        // The last reply repeats: of two, the requests get the first, the second, the second and
        // so on. An empty list makes `at` throw.
        return replies.at(std::min((*turn)++, replies.size() - 1));
    });
}

void HttpServer::Route(const std::string& path, Handler handler) {
    m_Backend->Edit([&] { m_Backend->handlers[path] = std::move(handler); });
}

void HttpServer::ServeDirectory(std::string directory) {
    m_Backend->Edit([&] { m_Backend->directory = std::move(directory); });
}

void HttpServer::Resume() {
    m_Backend->Edit([&] { m_Backend->isResumed = true; });
}

void HttpServer::Trickle(uint64_t bytes) {
    m_Backend->Edit([&] { m_Backend->trickled += bytes; });
}

std::vector<HttpRequest> HttpServer::Requests(std::string_view path) const {
    const std::scoped_lock lock(m_Backend->mutex);
    std::vector<HttpRequest> found = m_Backend->requests;
    // An empty path keeps the requests for all paths, in the order they came.
    std::erase_if(found, [path](const HttpRequest& request) { return !path.empty() && request.path != path; });
    return found;
}

}  // namespace kiln::test
