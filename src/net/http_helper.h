#pragma once

#include <cstdint>
#include <string>

#include "platform/base/callback.h"
#include "platform/base/ordered_map.h"
#include "platform/scene/component.h"

namespace zib::Corvane::Engine::Network {

/// One-shot HTTP requests for the scripts. Only status 200 succeeds. The callback, which may be empty, is called once,
/// with whatever text has arrived. The `...Impl` forms are the routines, for the caller to start.
class HTTPHelper final : public kiln::Behaviour {
public:
    using Completion = kiln::Callback<void(bool success, const std::string& text)>;
    using Form = kiln::OrderedMap<std::string, std::string>;

    static void Describe(kiln::Class<HTTPHelper>& type);

    /// Under a time-stamped URL. The time-out is in seconds; 0 for none.
    static void SimpleHttpGet(const std::string& url, const Completion& f, int32_t timeout);
    static void SimpleHttpPost(const std::string& url, const Form& postData, const Completion& cb);
    static void HttpPostJsonLua(const std::string& url, const std::string& jsonData, const Completion& f);

    static kiln::Routine SimpleHttpGetImpl(std::string url, int32_t timeout, Completion onDownloadFinishCallback);
    static kiln::Routine SimpleHttpPostImpl(std::string url, Form formData, Completion onDownloadFinishCallback);
    static kiln::Routine HttpPostJsonImpl(std::string url, std::string postBytes, Completion onDownloadFinishCallback);
};

}  // namespace zib::Corvane::Engine::Network
