// Name lookups, handshakes and decryption take longer than a frame can spare, so libcurl runs on a thread of its own.

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "platform/base/immortal.h"
#include "platform/base/pending_work.h"
#include "platform/base/strings.h"
#include "platform/base/thread.h"
#include "platform/web/transfer.h"

namespace kiln {
namespace {

// Runs HTTP requests through one libcurl multi handle on a background thread and passes the
// results to the main thread. `StartHttpTransfer` makes an `Exchange` that both sides share; the
// libcurl callbacks fill its `m_News` under a mutex, and `Collect` swaps that out. A body that
// outgrows the mailbox pauses its transfer until the main thread has collected. After `Add` the
// handles belong to the transfer thread, so the main thread only marks an exchange as dropped and
// wakes the loop.
constexpr long kMaxRedirects = 32;
constexpr int kIdleWaitMilliseconds = 1000;
constexpr const char* kProtocols = "http,https";

/// libcurl refuses a blank, and sends a query's non-ASCII bytes as they are, which strict servers refuse.
std::string WithUnsendableBytesEscaped(std::string_view url) {
    std::string escaped;
    for (const char byte : url) {
        // A "%" passes through, so an escape that is already in the URL is not escaped twice: "/a
        // b%2F" becomes "/a%20b%2F".
        const bool isSendable = byte != ' ' && static_cast<uint8_t>(byte) < 0x80;
        escaped += isSendable ? std::string(1, byte) : EscapeUrlText({&byte, 1});
    }
    return escaped;
}

/// Loopback, and those that the environment lists: giving libcurl a list stops it from looking there itself.
std::string HostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    if (listed && std::string_view(listed) == "*") return listed;
    return std::string("localhost,127.0.0.0/8,::1,") + (listed ? listed : "");
}

/// The TLS library writes with plain `write`, which raises the signal when the peer has gone.
void BlockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

/// One libcurl handle, and the mailbox between the transfer thread and the main thread.
class Exchange {
public:
    explicit Exchange(const RequestMessage& message) : m_Pending("the request for " + UrlForLog(message.url)) {
        Set(CURLOPT_URL, WithUnsendableBytesEscaped(message.url).c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        // An abort does not wait for a name lookup that is under way.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &Forward<&Exchange::OnHeaderLine>);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Forward<&Exchange::OnBody>);
        Set(CURLOPT_NOSIGNAL, 1L);

        for (const auto& [name, value] : message.headers) {
            m_Headers = curl_slist_append(m_Headers, (name + ": " + value).c_str());
        }
        // libcurl keeps the pointer and does not copy the list, so the list has to outlive the
        // handle.
        Set(CURLOPT_HTTPHEADER, m_Headers);
        if (!message.postBody) return;
        // The size comes first, since libcurl copies that many bytes in the next call; without it
        // the body would end at its first zero byte.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(message.postBody->size()));
        Set(CURLOPT_COPYPOSTFIELDS, message.postBody->data());
    }

    Exchange(const Exchange&) = delete;

    ~Exchange() {
        curl_easy_cleanup(m_Easy);
        curl_slist_free_all(m_Headers);
    }

    CURL* Easy() const { return m_Easy; }

    /// True when the transfer had been paused for want of room.
    bool Collect(TransferNews& news) {
        news.head.reset();
        news.bytes.clear();
        const std::scoped_lock lock(m_Mutex);
        // `hasEnded` and `failure` are not cleared before the swap, so a caller stops collecting
        // once it has seen the end, as `WebRequest` does. The swap also hands the caller's emptied
        // buffer back for the next bytes.
        std::swap(news, m_News);
        // It goes on once the transfer thread sees the room.
        if (m_IsPaused) m_Pending.Resume();
        return m_IsPaused;
    }

    /// Nobody waits for it any more.
    void Drop() {
        isDropped = true;
        m_Pending.Finish();
    }

    void ResumeIfEmptied() {
        {
            const std::scoped_lock lock(m_Mutex);
            if (!m_IsPaused || !m_News.bytes.empty()) return;
            // Cleared, and the lock released, before libcurl goes on: `curl_easy_pause` may call
            // `OnBody` at once, which takes the same mutex and may set the flag again.
            m_IsPaused = false;
        }
        curl_easy_pause(m_Easy, CURLPAUSE_CONT);
    }

    void End(CURLcode result) {
        const std::scoped_lock lock(m_Mutex);
        m_News.hasEnded = true;
        if (result != CURLE_OK) m_News.failure = curl_easy_strerror(result);
        m_Pending.Finish();
    }

    std::atomic<bool> isDropped = false;

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(m_Easy, option, value);
    }

    // Adapts a member function to libcurl's C callback. The second argument is always 1, so the
    // third is the byte count. `noexcept` ends the program rather than let an exception unwind
    // through libcurl.
    template <size_t (Exchange::*kReceive)(std::string_view)>
    static size_t Forward(char* bytes, size_t, size_t size, void* self) noexcept {
        return (static_cast<Exchange*>(self)->*kReceive)({bytes, size});
    }

    // Gets one line per call, for every response in a chain of redirects. It returns the full
    // size, since libcurl takes another count for a failure. Once the final head is out, trailers
    // after the body are ignored.
    size_t OnHeaderLine(std::string_view raw) {
        const std::string_view line = Trim(raw);
        if (m_HasFinalHead) return raw.size();
        if (line.empty()) {
            EndHead();
        } else if (line.starts_with("HTTP/")) {
            // A status line starts afresh, so the fields of a redirect do not mix with those of
            // the response after it.
            m_Head = {.statusLine = std::string(line)};
        } else if (const size_t colon = line.find(':'); colon != line.npos) {
            m_Head.headers.push_back({std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1)))});
        }
        return raw.size();
    }

    void EndHead() {
        long status = 0;
        curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
        // Status 100 is interim and a 302 with a `Location` is followed, so neither is reported; a
        // 304 without one is final.
        const bool isRedirect = status / 100 == 3 && !m_Head.Find("Location").value_or("").empty();
        if (status < kStatusOk || isRedirect) return;
        m_HasFinalHead = true;
        m_Head.status = status;
        const std::scoped_lock lock(m_Mutex);
        m_News.head = std::move(m_Head);
    }

    size_t OnBody(std::string_view bytes) {
        const std::scoped_lock lock(m_Mutex);
        // A paused block is refused whole and libcurl delivers it again later, so nothing may be
        // appended here. With 1,040,000 bytes waiting, 16,384 more make 1,056,384, above the
        // 1,048,576 of a block.
        m_IsPaused = m_News.bytes.size() + bytes.size() > Transfer::kBlockSize;
        // Until the main thread takes what has come, the transfer waits for it.
        if (m_IsPaused) {
            m_Pending.Finish();
            return CURL_WRITEFUNC_PAUSE;
        }
        m_News.bytes += bytes;
        return bytes.size();
    }

    CURL* const m_Easy = curl_easy_init();
    curl_slist* m_Headers = nullptr;
    ResponseHead m_Head;
    bool m_HasFinalHead = false;

    std::mutex m_Mutex;
    TransferNews m_News;
    bool m_IsPaused = false;
    PendingWork m_Pending;
};

/// Started by the first transfer. Its public side is for the main thread.
class TransferThread {
public:
    TransferThread() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_Multi = curl_multi_init();
    }

    void Add(std::shared_ptr<Exchange> exchange) {
        if (!m_Thread.joinable()) m_Thread = std::jthread([this](std::stop_token stop) { Run(stop); });
        const std::scoped_lock lock(m_Mutex);
        m_Added.push_back(std::move(exchange));
        Wake();
    }

    void Wake() { curl_multi_wakeup(m_Multi); }

    void Stop() {
        // Stop is requested before the wake, or the loop could go back to waiting. Assigning an
        // empty thread joins the old one.
        m_Thread.request_stop();
        Wake();
        m_Thread = {};
    }

private:
    void Run(const std::stop_token& stop) {
        SetThreadName("web");
        BlockBrokenPipeSignal();
        while (!stop.stop_requested()) {
            UpdateMembers();
            int running = 0;
            curl_multi_perform(m_Multi, &running);
            ReportEnds();
            curl_multi_poll(m_Multi, nullptr, 0, kIdleWaitMilliseconds, nullptr);
        }
        // Takes out the handles that were dropped after the loop's last pass.
        UpdateMembers();
    }

    void UpdateMembers() {
        std::unique_lock lock(m_Mutex);
        // Moved out under the lock, so `Add` does not wait while libcurl works.
        const auto added = std::exchange(m_Added, {});
        lock.unlock();
        for (const auto& exchange : added) {
            m_Members.push_back(exchange);
            if (curl_multi_add_handle(m_Multi, exchange->Easy()) != CURLM_OK) exchange->End(CURLE_FAILED_INIT);
        }
        std::erase_if(m_Members, [this](const std::shared_ptr<Exchange>& exchange) {
            if (!exchange->isDropped) return false;
            // A handle has to leave the multi handle before `~Exchange` can clean it up.
            curl_multi_remove_handle(m_Multi, exchange->Easy());
            return true;
        });
        for (const auto& exchange : m_Members) exchange->ResumeIfEmptied();
    }

    void ReportEnds() {
        int queued = 0;
        while (const CURLMsg* const message = curl_multi_info_read(m_Multi, &queued)) {
            void* exchange = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
            // The raw pointer is still good: an ended exchange stays in `m_Members` until its
            // `HttpTransfer` is destroyed.
            static_cast<Exchange*>(exchange)->End(message->data.result);
        }
    }

    CURLM* m_Multi;
    std::jthread m_Thread;
    std::vector<std::shared_ptr<Exchange>> m_Members;
    std::mutex m_Mutex;
    std::vector<std::shared_ptr<Exchange>> m_Added;
};

bool hasStarted = false;

class HttpTransfer final : public Transfer {
public:
    explicit HttpTransfer(const RequestMessage& message) : m_Exchange(std::make_shared<Exchange>(message)) {
        m_Thread.Add(m_Exchange);
    }

    ~HttpTransfer() override {
        m_Exchange->Drop();
        m_Thread.Wake();
    }

    void Collect(TransferNews& news) override {
        if (m_Exchange->Collect(news)) m_Thread.Wake();
    }

private:
    // Declared before `m_Exchange`, so `curl_global_init` has run when the exchange makes its
    // handle.
    TransferThread& m_Thread = Immortal<TransferThread>();
    std::shared_ptr<Exchange> m_Exchange;
};

}  // namespace

std::unique_ptr<Transfer> StartHttpTransfer(const RequestMessage& message) {
    hasStarted = true;
    return std::make_unique<HttpTransfer>(message);
}

void StopHttpTransfers() {
    if (hasStarted) Immortal<TransferThread>().Stop();
}

}  // namespace kiln
