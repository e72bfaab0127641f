#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/callback.h"
#include "platform/scene/component.h"
#include "platform/web/web_request.h"

namespace zib {

/// Downloads into memory, under a time-stamped URL. Only status 200 succeeds; a failure also goes to analytics.
///
/// With a `timeOut` above 0, a download that has not ended that many seconds after it began is aborted, however its
/// bytes trickle in: `onTimeout` is called or, when there is none, `action` with the code 0. Exactly one of the two
/// runs, unless the host is stopped first.
class DownloadFileUtil {
public:
    /// The first argument is null after a failure.
    template <class Result>
    using Completion = kiln::Callback<void(const Result& result, bool ok, int64_t code, const std::string& error)>;
    using RequestCallback = Completion<kiln::Ref<kiln::WebRequest>>;
    using BodyCallback = Completion<std::optional<std::string>>;

    static constexpr float kNoTimeOut = -1;
    /// The limit of `kiln::DownloadHandlerBuffer`, past which a download fails.
    static constexpr uint64_t kDefaultBodyLimit = 0;

    static void Describe(kiln::Class<DownloadFileUtil>& type);

    /// A body longer than `bodyLimit` bytes fails the download.
    static kiln::Routine DownloadFileFromURLImpl(std::string url, RequestCallback action, float timeOut = kNoTimeOut,
                                                 kiln::Action onTimeout = {}, uint64_t bodyLimit = kDefaultBodyLimit);

    /// What `DownloadTextFromURL` runs, for a routine that waits for the text itself and goes on in the frame it comes.
    static kiln::Routine DownloadTextImpl(const std::string& url, const BodyCallback& action,
                                          float timeOut = kNoTimeOut, const kiln::Action& onTimeout = {},
                                          uint64_t bodyLimit = kDefaultBodyLimit);
    // Without a host, these last as long as the client.
    static void DownloadTextFromURL(const std::string& url, const BodyCallback& action,
                                    const kiln::Handle<kiln::Behaviour>& host = {}, float timeOut = kNoTimeOut,
                                    const kiln::Action& onTimeout = {}, uint64_t bodyLimit = kDefaultBodyLimit);
    static void DownloadBytesFromURL(const std::string& url, const BodyCallback& action,
                                     const kiln::Handle<kiln::Behaviour>& host = {}, float timeOut = kNoTimeOut,
                                     const kiln::Action& onTimeout = {});

    // The launcher shows these as its own.
    /// The byte count of the download that was last looked at.
    static inline uint64_t DebugDownloadByteSize = 0;
    /// A download to a file that gains no more than this in a `StallWatch` window has stalled.
    static inline uint64_t MinTimeoutDownloadBytes = 5;
};

}  // namespace zib
