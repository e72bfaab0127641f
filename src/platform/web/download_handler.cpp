#include "platform/web/download_handler.h"

#include <algorithm>

#include "platform/device/settings.h"
#include "platform/web/web_request.h"

namespace kiln {
namespace {

const Setting<int64_t> kBodyLimitMegabytes("web.bodyLimitMegabytes", 32,
                                           "the longest body that a download into memory takes, such as a script's GET "
                                           "or a texture from a URL; a longer one fails the request");

}  // namespace

const std::string& DownloadHandler::GetData() const {
    static const std::string kNone;
    return kNone;
}

WebRequest& DownloadHandler::Request() const {
    return *m_Request;
}

bool DownloadHandler::IsErrorResponse() const {
    return Request().ResponseCode() >= kFirstErrorStatus;
}

uint64_t DownloadHandlerBuffer::DefaultLimit() {
    return static_cast<uint64_t>(std::max<int64_t>(kBodyLimitMegabytes.Get(), 0)) << 20;
}

void DownloadHandlerBuffer::ReceiveContentLength(uint64_t length) {
    if (length > m_Limit) Refuse();
    m_Data.reserve(length);
}

bool DownloadHandlerBuffer::ReceiveData(std::string_view bytes) {
    // A long body gets at once all the room that it may take, which the system provides only as it is written: growing
    // step by step would hold the old copy and the new one together.
    constexpr size_t kGrownAtOnce = 1 << 20;
    if (bytes.size() > m_Limit - m_Data.size()) Refuse();
    if (m_Data.size() + bytes.size() > m_Data.capacity() && m_Data.size() >= kGrownAtOnce) m_Data.reserve(m_Limit);
    m_Data += bytes;
    return true;
}

void DownloadHandlerBuffer::Refuse() {
    std::string().swap(m_Data);
    throw IoError("the body is longer than the limit of {0} bytes", m_Limit);
}

void DownloadHandlerFile::ReceiveContentLength(uint64_t) {
    if (!IsErrorResponse()) m_File.emplace(m_Path, m_Mode);
}

bool DownloadHandlerFile::ReceiveData(std::string_view bytes) {
    if (m_File) m_File->Write(bytes);
    return true;
}

void DownloadHandlerFile::Cancel() {
    if (!m_File) return;
    m_File.reset();
    if (m_Mode == FileWriter::Mode::Replace) RemoveFile(m_Path);
}

}  // namespace kiln
