/*
 * Runs web requests as routines and hands the outcome to callbacks. `DownloadFileFromURLImpl` does
 * the transfer; the text and bytes variants wrap the caller's callback in one that takes the body
 * out of the request, and then go through it. The `FromURL` functions also start the routine, on
 * the given host or on the shared starter. All downloads write their progress to the same static
 * counter.
 */
#include "core/web/download_file_util.h"

#include "core/analytics/bi_log_helper.h"
#include "core/tasks/routine_starter.h"
#include "core/util/extensions.h"
#include "platform/base/log.h"
#include "platform/reflect/async.h"
#include "platform/reflect/class.h"
#include "platform/web/transfer.h"

namespace zib {
namespace {

using namespace kiln;

// The host decides how long the download lives: when its routines are stopped, no callback comes.
void StartOn(const Handle<Behaviour>& host, const Routine& routine) {
    (host ? *host : *RoutineStarter::Instance()).StartRoutine(routine);
}

}  // namespace

// Takes its arguments by value: the routine goes on over many frames, after the caller's own
// variables may be gone.
Routine DownloadFileUtil::DownloadFileFromURLImpl(std::string url, RequestCallback action, float timeOut,
                                                  Action onTimeout, uint64_t bodyLimit) {
    const auto item = Make<BILoadingItem>(BITypeDefine::DOWNLOAD_FILE);
    const Ref<WebRequest> request = WebRequest::Get(Extensions::MakeTimestampURL(url));
    // The default 0 does not mean an empty body: it leaves the request's own handler in place.
    // Another handler has to be set before `Send`.
    if (bodyLimit != kDefaultBodyLimit) request->SetDownloadHandler(Make<DownloadHandlerBuffer>(bodyLimit));
    // For the whole transfer: a server that sends a byte now and then must not hold its caller for ever.
    request->SetTimeout(timeOut);
    request->Send();
    // The condition doubles as the progress report, so the counter moves each time it is checked.
    // Capturing by reference works because `request` lives in the routine, which is suspended here
    // meanwhile.
    co_await Until([&] {
        DebugDownloadByteSize = request->DownloadedBytes();
        return request->IsDone();
    });

    // Tested before the general outcome, because a timeout has its own callback. It also returns
    // before the analytics commit below.
    if (request->HasTimedOut()) {
        if (onTimeout) {
            onTimeout();
        } else if (action) {
            // Code 0 and a null request mark the timeout for callers that gave no `onTimeout`.
            action(nullptr, false, 0, "Custom time out");
        }
        co_return;
    }

    const std::string& error = request->ErrorText();
    const int64_t code = request->ResponseCode();
    Log::Info("\nDownload bytes: {0} error: {1} code: {2}\n", request->DownloadedBytes(),
              error.empty() ? "NoError" : error, code);
    const bool ok = request->IsOk();
    // Reports the address as requested, time stamp included, rather than `url`.
    if (!ok) item->Commit(Table::NewMap({{"url", request->Url()}, {"res_code", code}, {"error", error}}));
    // The request is withheld on failure even if the server sent a body; the code and the error
    // text still tell what happened.
    if (action) action(ok ? request : nullptr, ok, code, error);
}

Routine DownloadFileUtil::DownloadTextImpl(const std::string& url, const BodyCallback& action, float timeOut,
                                           const Action& onTimeout, uint64_t bodyLimit) {
    Log::Info("Start Download Text from url:{0}", UrlForLog(url));
    // Copies `url` and `action`, since the references are gone by the time the download ends. When
    // `onTimeout` handles a timeout, this does not run and its log line is absent.
    const auto onEnd = [url, action](const Ref<WebRequest>& request, bool ok, int64_t code, const std::string& error) {
        Log::Info("Downloaded Text from url:{0} isSuccessful:{1}", UrlForLog(url), ok);
        // An empty body arrives as an empty text, a failure as no text at all, so the two stay
        // distinct.
        if (action) action(ok ? std::optional(request->Text()) : std::nullopt, ok, code, error);
    };
    // This function is no routine itself but returns the inner one, so its references are needed
    // only until here, where they are copied.
    return DownloadFileFromURLImpl(url, onEnd, timeOut, onTimeout, bodyLimit);
}

void DownloadFileUtil::DownloadTextFromURL(const std::string& url, const BodyCallback& action,
                                           const Handle<Behaviour>& host, float timeOut, const Action& onTimeout,
                                           uint64_t bodyLimit) {
    StartOn(host, DownloadTextImpl(url, action, timeOut, onTimeout, bodyLimit));
}

void DownloadFileUtil::DownloadBytesFromURL(const std::string& url, const BodyCallback& action,
                                            const Handle<Behaviour>& host, float timeOut, const Action& onTimeout) {
    const auto onEnd = [action](const Ref<WebRequest>& request, bool ok, int64_t code, const std::string& error) {
        if (action) action(ok ? std::optional(request->Data()) : std::nullopt, ok, code, error);
    };
    // Passes no body limit, so the default holds for bytes.
    StartOn(host, DownloadFileFromURLImpl(url, onEnd, timeOut, onTimeout));
}

// The lambdas leave out `bodyLimit`, so downloads that scripts start use the default one. The
// braced values after them stand for the last arguments when a script omits these.
void DownloadFileUtil::Describe(Class<DownloadFileUtil>& type) {
    type.Summary(
            "Downloads into memory, under a time-stamped URL. Only status 200 succeeds; a failure also goes to "
            "analytics.")
        .Static("DownloadFileFromURLImpl",
                [](std::string url, RequestCallback action, float timeOut, Action onTimeout) {
                    return DownloadFileFromURLImpl(std::move(url), std::move(action), timeOut, std::move(onTimeout));
                },
                {kNoTimeOut, nullptr})
        .Doc(
            "Calls `action(request, ok, code, error)`, the request nil on failure; a timeout calls `onTimeout`, if "
            "given, instead.",
            {"url", "action", "timeOut", "onTimeout"})
        .Static("DownloadTextFromURL",
                [](const std::string& url, const BodyCallback& action, const Handle<Behaviour>& host, float timeOut,
                   const Action& onTimeout) { DownloadTextFromURL(url, action, host, timeOut, onTimeout); },
                {nullptr, kNoTimeOut, nullptr})
        .Doc("Calls `action(text, ok, code, error)`, the text nil on failure; the download runs on `host`, when given.",
             {"url", "action", "host", "timeOut", "onTimeout"})
        .Static("DownloadBytesFromURL", &DownloadBytesFromURL, {nullptr, kNoTimeOut, nullptr})
        .Doc(
            "Calls `action(bytes, ok, code, error)`, the bytes nil on failure; the download runs on `host`, when "
            "given.",
            {"url", "action", "host", "timeOut", "onTimeout"});
}
KILN_CLASS(DownloadFileUtil);

}  // namespace zib
