#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The back ends of `WebRequest`.

namespace kiln {

inline constexpr int64_t kStatusOk = 200;
inline constexpr int64_t kFirstErrorStatus = 400;

struct HttpHeader {
    std::string name;
    std::string value;
};

struct RequestMessage {
    std::string url;
    std::vector<HttpHeader> headers;
    /// Makes it a POST.
    std::optional<std::string> postBody;
};

struct ResponseHead {
    std::optional<std::string> Find(std::string_view name) const;
    /// 0 when it is not given.
    uint64_t ContentLength() const;

    int64_t status = 0;
    std::string statusLine;
    std::vector<HttpHeader> headers;
};

/// What has happened to a transfer since it was last asked.
struct TransferNews {
    std::optional<ResponseHead> head;
    std::string bytes;
    bool hasEnded = false;
    std::string failure;
};

/// A response on its way in. It stays at most one block ahead of its reader, and stops when it is destroyed.
class Transfer {
public:
    static constexpr size_t kBlockSize = 1 << 20;

    virtual ~Transfer() = default;
    /// Overwrites `news`, whose buffer it reuses. Never waits for the network.
    virtual void Collect(TransferNews& news) = 0;
};

/// A "file://" URL or an absolute path.
bool IsLocalUrl(std::string_view url);
std::unique_ptr<Transfer> StartFileTransfer(std::string_view url);

std::unique_ptr<Transfer> StartHttpTransfer(const RequestMessage& message);
/// Joins the thread that the HTTP transfers run on.
void StopHttpTransfers();

/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUrlText(std::string_view text);
std::string UnescapeUrlText(std::string_view text);
/// What a log shows of a URL: its scheme, host, port and path. The user part, the path's parameters, the query and the
/// fragment may carry passwords and tokens.
std::string UrlForLog(std::string_view url);

}  // namespace kiln
