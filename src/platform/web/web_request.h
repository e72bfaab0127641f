#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/async/routine.h"
#include "platform/reflect/fwd.h"
#include "platform/web/download_handler.h"
#include "platform/web/transfer.h"

namespace kiln {

/// Names and values, in the order in which they are sent.
using WebForm = std::vector<std::pair<std::string, std::string>>;

/// One request for an "http" or "https" URL, a "file://" URL or an absolute path. A file answers 200, or 404.
///
///     const Ref<WebRequest> request = WebRequest::Get(url);
///     co_await request->Send();
///     if (request->ErrorText().empty()) Use(request->Text());
///
/// Main thread only. What it reports changes, and its handler is called, early in a frame and never inside `Send`.
/// Dropping the last `Ref` aborts it, and so does stopping the routine that awaits it.
class WebRequest final : public Operation {
public:
    static void Describe(Class<WebRequest>& type);

    static Ref<WebRequest> Get(std::string url);
    static Ref<WebRequest> Post(std::string url, std::string bytes, std::string_view contentType);
    /// URL-encoded.
    static Ref<WebRequest> Post(std::string url, const WebForm& form);

    explicit WebRequest(RequestMessage message) : m_Message(std::move(message)) {}
    ~WebRequest() override;

    // Before sending.
    /// Replaces an earlier value. Throws `ArgumentError` for a line break.
    void SetRequestHeader(std::string_view name, std::string_view value);
    /// For the whole request, in seconds of the machine's clock, which no run steps; 0 or less for none.
    void SetTimeout(float seconds) { m_Timeout = seconds; }
    /// Without one the body is kept in memory.
    void SetDownloadHandler(Ref<DownloadHandler> handler);

    /// Returns this request, to be awaited. Throws when it has been sent or aborted before.
    Ref<WebRequest> Send();
    /// Ends an unfinished request at once, as a network error. The handler may call it.
    void Abort();
    /// Blocks until the request is done; for a small packaged file that is needed before the next frame.
    void WaitUntilDone();

    const std::string& Url() const { return m_Message.url; }
    bool IsDone() const override { return m_IsDone; }
    float Progress() const override;
    uint64_t DownloadedBytes() const { return m_DownloadedBytes; }
    /// 0 until the headers are in.
    int64_t ResponseCode() const { return m_Head.status; }
    /// The name's case does not matter.
    std::optional<std::string> ResponseHeader(std::string_view name) const;

    /// Empty unless the request has failed in one of the two ways below.
    const std::string& ErrorText() const { return m_Error; }
    /// Done with a code of 400 or more, however the body fared.
    bool IsHttpError() const { return m_IsDone && m_Head.status >= kFirstErrorStatus; }
    /// Any other failure: no connection, a broken one, a time-out, an abort, a body that the handler did not take.
    bool IsNetworkError() const { return !m_Error.empty() && !IsHttpError(); }
    /// Ended by its time-out, however much had arrived.
    bool HasTimedOut() const { return m_HasTimedOut; }
    /// Done, without an error and with the code 200 exactly.
    bool IsOk() const { return m_IsDone && m_Error.empty() && m_Head.status == kStatusOk; }

    /// What has arrived in memory, also after a failure.
    const std::string& Data() const { return m_Handler->GetData(); }
    /// The same without a byte-order mark, as well-formed UTF-8.
    std::string Text() const;

    /// Advances the requests that are under way. Every frame does.
    static void PumpAll();
    static bool IsAnyUnderway();

private:
    void Abandon() override { Abort(); }
    void TearDown() override { Abort(); }
    void RequireUnsent() const;
    void Pump();
    void Deliver();
    void Finish(std::string failure);

    RequestMessage m_Message;
    float m_Timeout = 0;
    double m_SentAt = 0;
    Ref<DownloadHandler> m_Handler = Make<DownloadHandlerBuffer>();
    std::unique_ptr<Transfer> m_Transfer;
    TransferNews m_News;
    ResponseHead m_Head;
    uint64_t m_DownloadedBytes = 0;
    std::string m_Error;
    bool m_IsDone = false;
    bool m_HasTimedOut = false;
    bool m_IsPumping = false;
};

}  // namespace kiln
