/*
 * Sends single GET and POST requests as routines. The plain methods hand an `...Impl` routine to
 * the shared `RoutineStarter` and return at once, so the result comes only through the callback.
 * Each routine sends its request, waits for it and ends in `Report`, which logs a failure and
 * passes on the outcome.
 */
#include "net/http_helper.h"

#include "core/log/debugger.h"
#include "core/tasks/routine_starter.h"
#include "core/util/extensions.h"
#include "platform/reflect/async.h"
#include "platform/reflect/class.h"
#include "platform/web/transfer.h"
#include "platform/web/web_request.h"

namespace zib::Corvane::Engine::Network {
namespace {

using namespace kiln;

// A failure is logged and still reaches the callback, with false and the text received, so a
// caller waiting for its answer is not left hanging.
void Report(std::string_view operation, const std::string& url, const WebRequest& request,
            const HTTPHelper::Completion& completion) {
    if (!request.IsOk()) {
        Debugger::LogErrorFormat("{0} error, code: {1}, url: {2}", operation, request.ResponseCode(), UrlForLog(url));
    }
    if (completion) completion(request.IsOk(), request.Text());
}

}  // namespace

void HTTPHelper::SimpleHttpGet(const std::string& url, const Completion& f, int32_t timeout) {
    RoutineStarter::Instance()->StartRoutine(SimpleHttpGetImpl(url, timeout, f));
}

void HTTPHelper::SimpleHttpPost(const std::string& url, const Form& postData, const Completion& cb) {
    RoutineStarter::Instance()->StartRoutine(SimpleHttpPostImpl(url, postData, cb));
}

void HTTPHelper::HttpPostJsonLua(const std::string& url, const std::string& jsonData, const Completion& f) {
    RoutineStarter::Instance()->StartRoutine(HttpPostJsonImpl(url, jsonData, f));
}

// The routines take their arguments by value on purpose: a coroutine outlives the call that made
// it, and reference parameters could dangle after the first wait.
Routine HTTPHelper::SimpleHttpGetImpl(std::string url, int32_t timeout, Completion onDownloadFinishCallback) {
    // Only the request uses the time-stamped URL; `Report` is given the caller's own.
    const Ref<WebRequest> request = WebRequest::Get(Extensions::MakeTimestampURL(url));
    request->SetTimeout(static_cast<float>(timeout));
    co_await request->Send();
    // Puts the callback at least a frame after the answer.
    co_await NextFrame();
    Report("SimpleHttpGet", url, *request, onDownloadFinishCallback);
}

Routine HTTPHelper::SimpleHttpPostImpl(std::string url, Form formData, Completion onDownloadFinishCallback) {
    // Copies the pairs into the web layer's own form type.
    const Ref<WebRequest> request = WebRequest::Post(url, WebForm(formData.begin(), formData.end()));
    co_await request->Send();
    co_await NextFrame();
    Report("SimpleHttpPostImpl", url, *request, onDownloadFinishCallback);
}

// Unlike the other two, this one does not wait for a further frame, so the callback runs as soon
// as the routine resumes.
Routine HTTPHelper::HttpPostJsonImpl(std::string url, std::string postBytes, Completion onDownloadFinishCallback) {
    // The body is moved, since nothing needs it afterwards; the URL is kept for `Report`.
    const Ref<WebRequest> request = WebRequest::Post(url, std::move(postBytes), "application/json");
    co_await request->Send();
    Report("HttpPostJsonImpl", url, *request, onDownloadFinishCallback);
}

// `SimpleHttpPost` and `SimpleHttpPostLua` are two registered names for one function, so a change
// to it affects callers of both. The names in braces follow the order of each signature and need
// to change with it.
void HTTPHelper::Describe(Class<HTTPHelper>& type) {
    type.Summary(
            "One-shot HTTP requests for the scripts. Only status 200 succeeds. The callback, which may be empty, is "
            "called once, with whatever text has arrived. The `...Impl` forms are the routines, for the caller to "
            "start.")
        .Static("SimpleHttpGet", &SimpleHttpGet, {0})
        .Doc("Under a time-stamped URL. The time-out is in seconds; 0 for none.", {"url", "f", "timeout"})
        .Static("SimpleHttpPost", &SimpleHttpPost)
        .Doc("Posts the form's pairs; `cb(success, text)` has the answer.", {"url", "postData", "cb"})
        .Static("SimpleHttpPostLua", &SimpleHttpPost)
        .Doc("Posts the form's pairs; `cb(success, text)` has the answer.", {"url", "postData", "cb"})
        .Static("HttpPostJsonLua", &HttpPostJsonLua)
        .Doc("Posts the JSON text; `f(success, text)` has the answer.", {"url", "jsonData", "f"})
        .Static("SimpleHttpGetImpl", &SimpleHttpGetImpl)
        .Doc("The routine of `SimpleHttpGet`, for the caller to start.", {"url", "timeout", "onDownloadFinishCallback"})
        .Static("SimpleHttpPostImpl", &SimpleHttpPostImpl)
        .Doc("The routine of `SimpleHttpPost`, for the caller to start.",
             {"url", "formData", "onDownloadFinishCallback"})
        .Static("HttpPostJsonImpl", &HttpPostJsonImpl)
        .Doc("The routine of `HttpPostJsonLua`, for the caller to start.",
             {"url", "postBytes", "onDownloadFinishCallback"});
}
KILN_CLASS(HTTPHelper, Behaviour);

}  // namespace zib::Corvane::Engine::Network
