#pragma once

#include <exception>
#include <optional>
#include <string>

#include "platform/base/signal.h"
#include "platform/web/download_handler.h"

namespace zib {

/// Makes a download go on where a file ends: asks for the rest only, and appends each block as it arrives. It does not
/// notice a server that sends the whole body instead; the caller's digest does.
class DownloadHandlerFileRange final : public kiln::DownloadHandler {
public:
    /// Opens or makes the file, and sets the request's "Range" header. Throws `IoError`.
    DownloadHandlerFileRange(const std::string& path, kiln::WebRequest& request);
    ~DownloadHandlerFileRange() override;

    /// The length that the file will have; 0 until the headers are in.
    uint64_t FileSize() const { return m_TotalFileSize; }
    uint64_t GetCurFileSize() const { return m_CurFileSize; }
    float DownloadProgress() const;
    /// Kibibytes a second, cut to two decimals.
    float Speed() const;
    /// Closes the file.
    void ManualDispose();

    void ReceiveContentLength(uint64_t contentLength) override;
    bool ReceiveData(std::string_view bytes) override;
    void CompleteContent() override;
    void Cancel() override;
    std::optional<float> GetProgress() const override { return DownloadProgress(); }
    /// Empty: the body is only on disk.
    const std::string& GetData() const override;

    kiln::Signal<> StartDownloadEvent;
    /// After each block, with the file's length.
    kiln::Signal<uint64_t> DownloadedSizeUpdateEvent;
    kiln::Signal<const std::exception&> FileStreamWriteErrorEvent;

    /// Why writing the file failed, which ended the download; null while it has not.
    const std::exception_ptr& WriteError() const { return m_WriteError; }

private:
    void SampleSpeed();
    void Clean();

    std::optional<kiln::FileWriter> m_FileStream;
    std::exception_ptr m_WriteError;
    uint64_t m_LocalFileSize = 0;
    uint64_t m_TotalFileSize = 0;
    uint64_t m_CurFileSize = 0;
    float m_LastTime = 0;
    uint64_t m_LastDataSize = 0;
    /// Bytes a second.
    float m_DownloadSpeed = 0;
};

}  // namespace zib
