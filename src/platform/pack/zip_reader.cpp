#include "platform/pack/zip_reader.h"

#include <array>

#include <sys/stat.h>
#include <zip.h>

#include "platform/base/error.h"
#include "platform/base/scope.h"

namespace kiln {
namespace {

constexpr size_t kBlockSize = 64 * 1024;
/// The size that an archive claims for an entry is trusted only this far before its bytes have been seen.
constexpr uint64_t kMostReserved = 64 * 1024 * 1024;

zip_t* OpenArchive(const std::string& path, const std::function<zip_source_t*(zip_error_t*)>& openSource) {
    zip_error_t error;
    zip_error_init(&error);
    const ScopeExit release([&] { zip_error_fini(&error); });
    zip_source_t* source = openSource(&error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        zip_source_free(source);
        throw IoError("cannot open the archive \"{0}\": {1}", path, zip_error_strerror(&error));
    }
    return archive;
}

bool IsLink(zip_t* archive, size_t index) {
    uint8_t system = 0;
    uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

}  // namespace

ZipReader::ZipReader(std::string path, uint64_t offset, uint64_t length)
    : m_Path(std::move(path)), m_Archive(nullptr, zip_discard) {
    m_Archive.reset(OpenArchive(m_Path, [&](zip_error_t* error) {
        return zip_source_file_create(m_Path.c_str(), offset, static_cast<int64_t>(length), error);
    }));
    ListEntries();
}

ZipReader::ZipReader(std::string path, InMemory archive)
    : m_Path(std::move(path)), m_Bytes(std::move(archive.bytes)), m_Archive(nullptr, zip_discard) {
    // libzip would take no bytes at all for a new archive.
    if (m_Bytes.empty()) throw IoError("cannot open the archive \"{0}\": it is empty", m_Path);
    m_Archive.reset(OpenArchive(m_Path, [&](zip_error_t* error) {
        return zip_source_buffer_create(m_Bytes.data(), m_Bytes.size(), 0, error);
    }));
    ListEntries();
}

void ZipReader::ListEntries() {
    zip_t* archive = m_Archive.get();
    const auto count = static_cast<size_t>(zip_get_num_entries(archive, 0));
    m_Entries.reserve(count);
    for (size_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive, index, ZIP_FL_ENC_RAW, &stat) != 0) {
            throw IoError("cannot list the archive \"{0}\": {1}", m_Path, zip_strerror(archive));
        }
        m_Entries.push_back({stat.name, stat.size, IsLink(archive, index)});
        m_Indices.emplace(stat.name, index);
    }
}

std::string ZipReader::Read(std::string_view name) const {
    std::string bytes;
    bytes.reserve(std::min(m_Entries[IndexOf(name)].size, kMostReserved));
    Stream(name, [&](std::string_view block) { bytes += block; });
    return bytes;
}

void ZipReader::Stream(std::string_view name, const std::function<void(std::string_view)>& sink) const {
    const auto failure = [&](const char* reason) {
        return IoError("cannot read \"{0}\" in \"{1}\": {2}", name, m_Path, reason);
    };
    const std::scoped_lock lock(m_Mutex);
    zip_file_t* file = zip_fopen_index(m_Archive.get(), IndexOf(name), 0);
    if (!file) throw failure(zip_strerror(m_Archive.get()));
    const ScopeExit closer([file] { zip_fclose(file); });

    // A stream that yields more than its entry declares is a bomb, or damaged.
    const uint64_t declared = m_Entries[IndexOf(name)].size;
    uint64_t streamed = 0;
    std::array<char, kBlockSize> block;
    while (const int64_t count = zip_fread(file, block.data(), block.size())) {
        if (count < 0) throw failure(zip_file_strerror(file));
        streamed += static_cast<uint64_t>(count);
        if (streamed > declared) throw failure("it expands past its declared size");
        sink({block.data(), static_cast<size_t>(count)});
    }
}

size_t ZipReader::IndexOf(std::string_view name) const {
    const auto found = m_Indices.find(name);
    if (found == m_Indices.end()) throw IoError("there is no \"{0}\" in \"{1}\"", name, m_Path);
    return found->second;
}

}  // namespace kiln
