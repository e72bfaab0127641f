/*
 * Continues a download into a partly written file. The constructor opens the file and asks for
 * what lies past its end, ReceiveContentLength works out the full length, and ReceiveData appends
 * each block, samples the speed and signals the new size. Completion, cancelling and ManualDispose
 * meet in Clean, which closes the file; blocks that come later are refused.
 */
#include "launcher/download_handler_file_range.h"

#include "platform/base/log.h"
#include "platform/web/web_request.h"

namespace zib {
namespace {

using kiln::Log;

constexpr int64_t kFirstRefusedStatus = 401;
constexpr float kSecondsPerSample = 1;

}  // namespace

DownloadHandlerFileRange::DownloadHandlerFileRange(const std::string& path, kiln::WebRequest& request) {
    Log::Info("[Download] DownloadHandlerFileRange start");
    m_FileStream.emplace(path, kiln::FileWriter::Mode::Append);
    m_CurFileSize = m_LocalFileSize = kiln::FileSize(path);
    // Offsets start at 0, so a file of 1000 bytes asks for "bytes=1000-", its first missing byte.
    // A new file asks from 0.
    request.SetRequestHeader("Range", kiln::Format("bytes={0}-", m_LocalFileSize));
    Log::Info("[Download] DownloadHandlerFileRange end LocalFileSize {0}", m_LocalFileSize);
}

DownloadHandlerFileRange::~DownloadHandlerFileRange() {
    Log::Info("[Download] ~DownloadHandlerFileRange()");
}

float DownloadHandlerFileRange::DownloadProgress() const {
    return m_TotalFileSize == 0 ? 0 : static_cast<float>(m_CurFileSize) / static_cast<float>(m_TotalFileSize);
}

float DownloadHandlerFileRange::Speed() const {
    // For 1000000 bytes a second: 976.5625 becomes 97656 after scaling and cutting, then 976.56.
    return std::trunc(m_DownloadSpeed / 1024 * 100) / 100;
}

void DownloadHandlerFileRange::ReceiveContentLength(uint64_t contentLength) {
    Log::Info("[Download] ReceiveContentLength {0}", contentLength);
    // The reported length covers only the rest: 1000 bytes on disk and 500 to come make 1500.
    m_TotalFileSize = m_LocalFileSize + contentLength;
    m_LastTime = kiln::Time::Now();
    // Starts from the bytes already on disk, so they do not count towards the speed.
    m_LastDataSize = m_CurFileSize;
    StartDownloadEvent.Invoke();
}

bool DownloadHandlerFileRange::ReceiveData(std::string_view bytes) {
    const int64_t code = Request().ResponseCode();
    // Tested before writing, so the body of a 404, for instance, is not appended to the partial
    // file.
    if (bytes.empty() || code >= kFirstRefusedStatus || !m_FileStream) {
        Log::Info("[Download] ReceiveData return false: data: {0} length: {1} responseCode: {2}", !bytes.empty(),
                  bytes.size(), code);
        return false;
    }
    try {
        m_FileStream->Write(bytes);
    } catch (const std::exception& error) {
        // Stored before the signal, so a listener can already ask WriteError.
        m_WriteError = std::current_exception();
        FileStreamWriteErrorEvent.Invoke(error);
        return false;
    }
    m_CurFileSize += bytes.size();
    SampleSpeed();
    DownloadedSizeUpdateEvent.Invoke(m_CurFileSize);
    return true;
}

void DownloadHandlerFileRange::SampleSpeed() {
    const float elapsed = kiln::Time::Now() - m_LastTime;
    // Blocks within the same second keep the last speed. After 1.5 seconds and 3000 bytes it
    // becomes 2000.
    if (elapsed < kSecondsPerSample) return;
    m_DownloadSpeed = static_cast<float>(m_CurFileSize - m_LastDataSize) / elapsed;
    m_LastTime = kiln::Time::Now();
    m_LastDataSize = m_CurFileSize;
}

const std::string& DownloadHandlerFileRange::GetData() const {
    Log::Info("[Download] GetData()");
    return DownloadHandler::GetData();
}

void DownloadHandlerFileRange::CompleteContent() {
    Log::Info("[Download] CompleteContent()");
    Clean();
}

void DownloadHandlerFileRange::Cancel() {
    Log::Info("[Download] Dispose()");
    Clean();
}

void DownloadHandlerFileRange::ManualDispose() {
    Log::Info("[Download] ManualDispose()");
    Clean();
}

void DownloadHandlerFileRange::Clean() {
    Log::Info("[Download] Clean()");
    m_DownloadSpeed = 0;
    // Closes the file; calling this again does no harm.
    m_FileStream.reset();
}

}  // namespace zib
