/*
 * Serves a local file through the same interface as a web transfer, with an HTTP-like head. The
 * URL is turned into a path, the first Collect opens the file and reports the head, and each call
 * hands over one block until the size measured at opening is used up.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "platform/web/transfer.h"

namespace kiln {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr int64_t kStatusNotFound = 404;

bool HasFileScheme(std::string_view url) {
    // substr shortens to fit, so a URL shorter than the scheme just compares unequal.
    return EqualsIgnoringCase(url.substr(0, kFileScheme.size()), kFileScheme);
}

std::string PathOf(std::string_view url) {
    if (!HasFileScheme(url)) return std::string(url);
    // Most callers put the scheme in front of a path without escaping it.
    const std::string path(url.substr(kFileScheme.size()));
    return FileExists(path) ? path : UnescapeUrlText(path);
}

class FileTransfer final : public Transfer {
public:
    explicit FileTransfer(std::string path) : m_Path(std::move(path)) {}

    void Collect(TransferNews& news) override {
        news.head.reset();
        if (!m_File.is_open()) news.head = Open();
        // A file of 2.5 blocks takes three calls; an empty one ends on the first.
        news.bytes.resize(std::min<uint64_t>(m_Left, kBlockSize));
        m_File.read(news.bytes.data(), std::ssize(news.bytes));
        news.bytes.resize(m_File.gcount());
        m_Left -= news.bytes.size();
        // A file that has shrunk since opening gives a short read and fails here. A missing one
        // was never open, so it ends as a plain 404.
        if (m_File.is_open() && !m_File) news.failure = "Cannot read " + m_Path;
        news.hasEnded = m_Left == 0 || !m_File;
    }

private:
    ResponseHead Open() {
        if (FileExists(m_Path)) m_File.open(m_Path, std::ios::binary);
        if (!m_File.is_open()) return {kStatusNotFound, "HTTP/1.1 404 Not Found"};
        m_Left = std::filesystem::file_size(m_Path);
        return {kStatusOk, "HTTP/1.1 200 OK", {{"Content-Length", std::to_string(m_Left)}}};
    }

    std::string m_Path;
    std::ifstream m_File;
    uint64_t m_Left = 0;
};

}  // namespace

bool IsLocalUrl(std::string_view url) {
    return url.starts_with('/') || HasFileScheme(url);
}

std::unique_ptr<Transfer> StartFileTransfer(std::string_view url) {
    return std::make_unique<FileTransfer>(PathOf(url));
}

}  // namespace kiln
