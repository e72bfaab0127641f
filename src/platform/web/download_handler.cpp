#include "platform/web/download_handler.h"

#include "platform/web/web_request.h"

namespace kiln {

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

bool DownloadHandlerBuffer::ReceiveData(std::string_view bytes) {
    m_Data += bytes;
    return true;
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
