/*
 * Carries out requests on the main thread, a step per frame. `Send` starts a transfer and lists
 * the request; `PumpAll` then has each `Pump` collect the news and `Deliver` pass it to the
 * download handler. Success, failure, abort and time-out all end in `Finish`, whose first call
 * settles the outcome. At shutdown the listed requests are aborted before the transfer thread is
 * joined.
 */
#include "platform/web/web_request.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/base/scope.h"
#include "platform/base/strings.h"
#include "platform/reflect/class.h"
#include "platform/scene/frame.h"
#include "platform/web/transfer.h"

namespace kiln {
namespace {

/// Keeps a fast source from holding up the frame.
constexpr int kMaxBlocksPerFrame = 8;

// Handles do not keep a request alive, so dropping the last `Ref` still aborts one that is listed.
struct Underway {
    std::vector<Handle<WebRequest>> requests;
};

void AbortAll() {
    for (const Handle<WebRequest>& request : std::exchange(Immortal<Underway>().requests, {})) {
        if (const Ref<WebRequest> held = request) held->Abort();
    }
    StopHttpTransfers();
}

const FrameTask kPump(Stage::Transfers, &WebRequest::PumpAll);
const FrameTask kAbortAll(Stage::Shutdown, &AbortAll);

}  // namespace

Ref<WebRequest> WebRequest::Get(std::string url) {
    return Make<WebRequest>(RequestMessage{.url = std::move(url)});
}

Ref<WebRequest> WebRequest::Post(std::string url, std::string bytes, std::string_view contentType) {
    const auto request = Make<WebRequest>(RequestMessage{.url = std::move(url), .postBody = std::move(bytes)});
    request->SetRequestHeader("Content-Type", contentType);
    return request;
}

Ref<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    std::vector<std::string> fields;
    // Escaping both sides keeps the separators unambiguous: a field "a b" with "1&2" becomes
    // "a%20b=1%262".
    for (const auto& [name, value] : form) fields.push_back(EscapeUrlText(name) + "=" + EscapeUrlText(value));
    return Post(std::move(url), Join(fields, "&"), "application/x-www-form-urlencoded");
}

WebRequest::~WebRequest() {
    Abort();
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    RequireUnsent();
    for (const std::string_view text : {name, value}) {
        // A line break would start another header line. Both texts are checked before the old
        // value is erased, so this throw changes nothing.
        if (text.find_first_of("\r\n") != text.npos) throw ArgumentError("a header cannot hold a line break");
    }
    std::erase_if(m_Message.headers,
                  [name](const HttpHeader& header) { return EqualsIgnoringCase(header.name, name); });
    m_Message.headers.push_back({std::string(name), std::string(value)});
}

void WebRequest::SetDownloadHandler(Ref<DownloadHandler> handler) {
    RequireUnsent();
    // `Pump`, `Progress` and `Data` use `m_Handler` without a check, so it may never be null.
    if (!handler) throw ArgumentError("a web request needs a download handler");
    m_Handler = std::move(handler);
}

void WebRequest::RequireUnsent() const {
    // `m_Transfer` is set while the request is under way and `m_IsDone` stays set after it, so a
    // request aborted before `Send` is refused too.
    if (m_Transfer || m_IsDone) throw Error("the request for {0} has already been sent", UrlForLog(Url()));
}

Ref<WebRequest> WebRequest::Send() {
    RequireUnsent();
    m_Handler->m_Request = this;
    m_Transfer = IsLocalUrl(Url()) ? StartFileTransfer(Url()) : StartHttpTransfer(m_Message);
    m_SentAt = Time::Machine();
    Immortal<Underway>().requests.push_back(this);
    return this;
}

void WebRequest::Abort() {
    Finish("Request aborted");
}

void WebRequest::WaitUntilDone() {
    // Waiting from inside a handler would pump the request recursively, and one that was never
    // sent would not end.
    if (m_IsPumping || (!m_Transfer && !m_IsDone))
        throw Error("the request for {0} cannot be waited for now", UrlForLog(Url()));
    for (Pump(); !m_IsDone; Pump()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

float WebRequest::Progress() const {
    if (m_IsDone) return 1;
    if (const std::optional<float> own = m_Handler->GetProgress()) return *own;
    const uint64_t length = m_Head.ContentLength();
    // 250 of 1000 bytes give 0.25. The cap holds when more arrives than the header announced.
    return length == 0 ? 0 : std::min(1.0f, static_cast<float>(m_DownloadedBytes) / static_cast<float>(length));
}

std::optional<std::string> WebRequest::ResponseHeader(std::string_view name) const {
    return m_Head.Find(name);
}

std::string WebRequest::Text() const {
    return DecodeText(Data());
}

bool WebRequest::IsAnyUnderway() {
    const auto isUnderway = [](const Handle<WebRequest>& request) { return request && !request->IsDone(); };
    return std::ranges::any_of(Immortal<Underway>().requests, isUnderway);
}

void WebRequest::PumpAll() {
    auto& requests = Immortal<Underway>().requests;
    // Walks a copy, since a handler may send another request and so grow the list; that one is
    // first pumped in a later pass.
    for (const Handle<WebRequest>& request : std::vector(requests)) {
        if (request) request->Pump();
    }
    std::erase_if(requests, [](const Handle<WebRequest>& request) { return !request || request->IsDone(); });
}

void WebRequest::Pump() {
    // The handler may drop the last reference.
    const Ref<WebRequest> held = this;
    // Declared after `held`, so the flag is restored while the request still exists.
    const ScopedValue pumping(m_IsPumping, true);
    try {
        for (int block = 0; block < kMaxBlocksPerFrame && !m_IsDone; ++block) {
            m_Transfer->Collect(m_News);
            Deliver();
            if (m_News.bytes.empty()) break;
        }
    } catch (const std::exception& failure) {
        Finish(failure.what());
    }
    // Checked after the delivery, so a response that completes in this pass succeeds even if it is
    // late.
    if (!m_IsDone && m_Timeout > 0 && Time::Machine() - m_SentAt >= m_Timeout) {
        m_HasTimedOut = true;
        Finish("Request timeout");
    }
    if (m_IsDone) std::string().swap(m_News.bytes);
}

// One piece of news may hold a head, bytes and the end at once, and the handler may abort in any
// call, so `m_IsDone` is asked again before the later steps.
void WebRequest::Deliver() {
    if (m_News.head) {
        m_Head = std::move(*m_News.head);
        m_Handler->ReceiveContentLength(m_Head.ContentLength());
    }
    if (!m_IsDone && !m_News.bytes.empty()) {
        m_DownloadedBytes += m_News.bytes.size();
        if (!m_Handler->ReceiveData(m_News.bytes)) Finish("Failed to receive data");
    }
    if (m_IsDone || !m_News.hasEnded) return;
    // Runs while `m_IsDone` is still false, so an exception from it becomes the request's failure
    // in `Pump`.
    if (m_News.failure.empty()) m_Handler->CompleteContent();
    Finish(m_News.failure);
}

void WebRequest::Finish(std::string failure) {
    // Set first: `Cancel` may call `Abort`, which then returns here, and `IsHttpError` below is
    // true only for a request that is done.
    if (std::exchange(m_IsDone, true)) return;
    const bool isCutShort = m_Transfer && !failure.empty();
    m_Transfer.reset();
    // An HTTP error outranks how the body fared: a 404 whose connection breaks reports its status
    // line.
    m_Error = IsHttpError() ? m_Head.statusLine : std::move(failure);
    if (isCutShort) Guarded([this] { m_Handler->Cancel(); });
}

// Lists only what can be read; setting up, sending and aborting are not registered here.
void WebRequest::Describe(Class<WebRequest>& type) {
    type.Summary(
            "One request for an \"http\" or \"https\" URL, a \"file://\" URL or an absolute path. A file answers 200, "
            "or 404.")
        .Property("url", &WebRequest::Url)
        .Doc("The URL or the path that was asked for.")
        .Property("isDone", &WebRequest::IsDone)
        .Doc("Whether the request has ended, well or not.")
        .Property("downloadProgress", &WebRequest::Progress)
        .Doc("How much of the body has arrived, 0..1; 0 while the length is unknown, and 1 once it is done.")
        .Property("downloadedBytes", &WebRequest::DownloadedBytes)
        .Doc("The bytes of the body that have arrived.")
        .Property("responseCode", &WebRequest::ResponseCode)
        .Doc("The HTTP status code; 0 until the headers are in.")
        .Property("error", &WebRequest::ErrorText)
        .Doc("Why the request failed, as text; empty unless it failed by an HTTP error or a network error.")
        .Property("isHttpError", &WebRequest::IsHttpError)
        .Doc("Done with a code of 400 or more, however the body fared.")
        .Property("isNetworkError", &WebRequest::IsNetworkError)
        .Doc(
            "Any other failure: no connection, a broken one, a time-out, an abort, a body that the handler did not "
            "take.")
        .Property("data", &WebRequest::Data)
        .Doc("What has arrived in memory, also after a failure.")
        .Property("text", &WebRequest::Text)
        .Doc("The same without a byte-order mark, as well-formed UTF-8.")
        .Method("GetResponseHeader", &WebRequest::ResponseHeader)
        .Doc("The name's case does not matter.", {"name"});
}
KILN_CLASS(WebRequest);

}  // namespace kiln
