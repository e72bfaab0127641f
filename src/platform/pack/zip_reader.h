#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/strings.h"

struct zip;

namespace kiln {

struct ZipEntry {
    std::string name;
    /// Unpacked.
    uint64_t size = 0;
    bool isLink = false;

    bool IsDirectory() const { return name.ends_with('/'); }
};

/// An open zip archive. Any thread may read from it; reads take turns. What fails throws `IoError`.
class ZipReader {
public:
    struct InMemory {
        std::string bytes;
    };

    /// Opens the archive that starts `offset` bytes into the file and is `length` bytes long (0: to the file's end).
    explicit ZipReader(std::string path, uint64_t offset = 0, uint64_t length = 0);
    /// `path` only names the archive in messages.
    ZipReader(std::string path, InMemory archive);

    const std::string& Path() const { return m_Path; }
    /// In the archive's order.
    const std::vector<ZipEntry>& Entries() const { return m_Entries; }
    /// Names are compared exactly.
    bool Contains(std::string_view name) const { return m_Indices.contains(name); }

    /// An entry's bytes, with its checksum verified.
    std::string Read(std::string_view name) const;
    /// The same in small blocks. A wrong checksum throws after the last block, and more bytes than the entry declares
    /// throw at once.
    void Stream(std::string_view name, const std::function<void(std::string_view block)>& sink) const;

private:
    friend class ZipWriter;

    void ListEntries();
    size_t IndexOf(std::string_view name) const;

    std::string m_Path;
    std::string m_Bytes;
    std::unique_ptr<zip, void (*)(zip*)> m_Archive;
    std::vector<ZipEntry> m_Entries;
    TextMap<size_t> m_Indices;
    mutable std::mutex m_Mutex;
};

}  // namespace kiln
