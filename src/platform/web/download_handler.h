#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/files.h"
#include "platform/base/object.h"

namespace kiln {

class WebRequest;

/// Where the body of one web request goes. It is called on the main thread: `ReceiveContentLength`, `ReceiveData` for
/// each block, and then `CompleteContent`, or at any point `Cancel`. An exception fails the request with its message.
class DownloadHandler : public Object {
public:
    /// The headers are in. The length is 0 when they give none.
    virtual void ReceiveContentLength(uint64_t /*length*/) {}
    /// A block of at most 1 MiB. False ends the request.
    virtual bool ReceiveData(std::string_view bytes) = 0;
    /// The whole body has arrived, whatever the status.
    virtual void CompleteContent() {}
    /// The request has ended short of that. It may be gone already.
    virtual void Cancel() {}

    /// Replaces the request's own reckoning.
    virtual std::optional<float> GetProgress() const { return std::nullopt; }
    /// The body, when it is held in memory.
    virtual const std::string& GetData() const;

protected:
    /// From the sending on.
    WebRequest& Request() const;
    /// The body is an error page, not what was asked for.
    bool IsErrorResponse() const;

private:
    friend class WebRequest;

    Handle<WebRequest> m_Request;
};

/// Keeps the body in memory, up to a limit: a longer body fails the request, and what it had is given back.
class DownloadHandlerBuffer : public DownloadHandler {
public:
    /// The setting "web.bodyLimitMegabytes", 32 unless it is set.
    static uint64_t DefaultLimit();

    explicit DownloadHandlerBuffer(uint64_t limit = DefaultLimit()) : m_Limit(limit) {}

    void ReceiveContentLength(uint64_t length) override;
    bool ReceiveData(std::string_view bytes) override;
    const std::string& GetData() const override { return m_Data; }

private:
    [[noreturn]] void Refuse();

    uint64_t m_Limit;
    std::string m_Data;
};

/// Decodes the body with `T::Decode(bytes, name)`, as in `DownloadHandlerAsset<Texture2D>`. A body that does not decode
/// fails the request.
template <class T>
class DownloadHandlerAsset final : public DownloadHandlerBuffer {
public:
    /// Null unless the request has succeeded.
    const Ref<T>& Content() const { return m_Content; }

    void CompleteContent() override {
        if (!IsErrorResponse()) m_Content = T::Decode(GetData(), "download");
    }

private:
    Ref<T> m_Content;
};

/// Writes the body to a file, making its directory. An error page is not written, and leaves the file alone.
class DownloadHandlerFile final : public DownloadHandler {
public:
    /// With `Replace`, an unfinished file is removed; with `Append`, it stays for the next attempt.
    explicit DownloadHandlerFile(std::string path, FileWriter::Mode mode = FileWriter::Mode::Replace)
        : m_Path(std::move(path)), m_Mode(mode) {}

    void ReceiveContentLength(uint64_t length) override;
    bool ReceiveData(std::string_view bytes) override;
    void CompleteContent() override { m_File.reset(); }
    void Cancel() override;

private:
    std::string m_Path;
    FileWriter::Mode m_Mode;
    std::optional<FileWriter> m_File;
};

}  // namespace kiln
