#include "platform/base/files.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "platform/base/error.h"
#include "platform/base/immortal.h"
#include "platform/base/scope.h"
#include "platform/base/strings.h"

namespace kiln {
namespace {

namespace fs = std::filesystem;

struct OwnDirectories {
    std::mutex mutex;
    std::vector<fs::path> paths;
};

[[noreturn]] void Fail(std::string_view action, const std::string& path,
                       std::error_code error = {errno, std::generic_category()}) {
    throw IoError("cannot {0} \"{1}\": {2}", action, path, error.message());
}

int Open(const std::string& path, int flags) {
    const int descriptor = open(path.c_str(), flags | O_CLOEXEC, 0666);
    if (descriptor < 0) Fail("open", path);
    return descriptor;
}

void WriteAll(int descriptor, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
        if (count < 0) Fail("write", path);
        bytes.remove_prefix(count);
    }
}

/// Absolute, without links or a trailing separator; empty when that cannot be found out.
fs::path Resolve(const std::string& path) {
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    return resolved.has_filename() ? resolved : resolved.parent_path();
}

bool IsOwn(const fs::path& path) {
    auto& own = Immortal<OwnDirectories>();
    const std::scoped_lock lock(own.mutex);
    return std::ranges::any_of(own.paths, [&](const fs::path& root) {
        return std::mismatch(root.begin(), root.end(), path.begin(), path.end()).first == root.end();
    });
}

}  // namespace

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool DirectoryExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

void CreateDirectories(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) Fail("create", path, error);
}

bool RemoveFile(const std::string& path) {
    if (unlink(path.c_str()) == 0) return true;
    if (errno != ENOENT) Fail("remove", path);
    return false;
}

void RenamePath(const std::string& from, const std::string& to) {
    CreateDirectories(DirectoryOf(to));
    if (rename(from.c_str(), to.c_str()) != 0) Fail("move", from);
}

std::vector<std::string> ListFiles(const std::string& directory) {
    std::vector<std::string> files;
    if (!DirectoryExists(directory)) return files;
    std::error_code error;
    for (fs::recursive_directory_iterator at(directory, error), end; !error && at != end; at.increment(error)) {
        if (FileExists(at->path())) files.push_back(at->path().lexically_relative(directory));
    }
    if (error) Fail("list", directory, error);
    std::ranges::sort(files);
    return files;
}

std::string DirectoryOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

std::string JoinPath(const std::string& directory, const std::string& path) {
    return fs::path(directory) / path;
}

uint64_t FileSize(const std::string& path) {
    std::error_code error;
    const uint64_t size = fs::file_size(path, error);
    if (error) Fail("measure", path, error);
    return size;
}

void ReadBlocks(const std::string& path, const std::function<void(std::string_view)>& take) {
    const int descriptor = Open(path, O_RDONLY);
    const ScopeExit closer([descriptor] { close(descriptor); });
    std::array<char, 64 * 1024> block;
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor, block.data(), block.size()))) {
        if (count < 0) Fail("read", path);
        take(std::string_view(block.data(), count));
    }
}

std::string ReadFile(const std::string& path) {
    std::string bytes;
    ReadBlocks(path, [&](std::string_view block) { bytes += block; });
    return bytes;
}

std::string ReadFilePart(const std::string& path, uint64_t offset, size_t length) {
    const int descriptor = Open(path, O_RDONLY);
    const ScopeExit closer([descriptor] { close(descriptor); });
    std::string bytes(length, '\0');
    const ssize_t count = TEMP_FAILURE_RETRY(pread(descriptor, bytes.data(), length, static_cast<off_t>(offset)));
    if (count < 0) Fail("read", path);
    bytes.resize(count);
    return bytes;
}

std::optional<std::string> TryReadFile(const std::string& path) {
    if (!FileExists(path)) return std::nullopt;
    try {
        return ReadFile(path);
    } catch (const IoError&) {
        return std::nullopt;
    }
}

FileWriter::FileWriter(std::string path, Mode mode) : m_Path(std::move(path)) {
    CreateDirectories(DirectoryOf(m_Path));
    m_Descriptor = Open(m_Path, O_WRONLY | O_CREAT | (mode == Mode::Append ? O_APPEND : O_TRUNC));
}

FileWriter::~FileWriter() {
    close(m_Descriptor);
}

void FileWriter::Write(std::string_view bytes) {
    WriteAll(m_Descriptor, bytes, m_Path);
}

AtomicFile::AtomicFile(std::string path) : m_Path(std::move(path)), m_DraftPath(m_Path + ".writing") {
    CreateDirectories(DirectoryOf(m_Path));
    m_Descriptor = Open(m_DraftPath, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
}

AtomicFile::~AtomicFile() {
    close(m_Descriptor);
    if (!m_DraftPath.empty()) unlink(m_DraftPath.c_str());
}

void AtomicFile::Write(std::string_view bytes) {
    WriteAll(m_Descriptor, bytes, m_Path);
}

void AtomicFile::Seek(uint64_t offset) {
    if (lseek(m_Descriptor, static_cast<off_t>(offset), SEEK_SET) < 0) Fail("write", m_Path);
}

void AtomicFile::Commit() {
    if (fsync(m_Descriptor) != 0) Fail("sync", m_Path);
    if (rename(m_DraftPath.c_str(), m_Path.c_str()) != 0) Fail("replace", m_Path);
    m_DraftPath.clear();
    SyncToDisk(DirectoryOf(m_Path));
}

void WriteFile(const std::string& path, std::string_view bytes) {
    AtomicFile file(path);
    file.Write(bytes);
    file.Commit();
}

void CopyFile(const std::string& from, const std::string& to) {
    AtomicFile file(to);
    ReadBlocks(from, [&](std::string_view block) { file.Write(block); });
    file.Commit();
}

void SyncToDisk(const std::string& path) {
    const int descriptor = Open(path, O_RDONLY);
    const ScopeExit closer([descriptor] { close(descriptor); });
    if (fsync(descriptor) != 0) Fail("sync", path);
}

bool IsPlainName(std::string_view name) {
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == std::string_view::npos;
}

bool IsConfinedPath(std::string_view path) {
    return std::ranges::all_of(Split(path, "/"), IsPlainName);
}

void AddOwnDirectory(const std::string& path) {
    fs::path resolved = Resolve(path);
    if (!resolved.has_relative_path()) throw IoError("\"{0}\" cannot be an application directory", path);
    auto& own = Immortal<OwnDirectories>();
    const std::scoped_lock lock(own.mutex);
    own.paths.push_back(std::move(resolved));
}

void RemoveTree(const std::string& path) {
    if (!IsOwn(Resolve(path))) throw IoError("refusing to delete \"{0}\": not in an application directory", path);
    std::error_code error;
    fs::remove_all(path, error);
    if (error) Fail("remove", path, error);
}

}  // namespace kiln
