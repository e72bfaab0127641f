#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Paths are UTF-8 texts with forward slashes. What fails throws `IoError`.

namespace kiln {

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
void CreateDirectories(const std::string& path);
/// False when there was no such file.
bool RemoveFile(const std::string& path);
/// Moves a file or a directory in one step, over a file that is there. Missing directories are made.
void RenamePath(const std::string& from, const std::string& to);
/// The files at any depth below a directory, relative to it and sorted. None when there is no such directory.
std::vector<std::string> ListFiles(const std::string& directory);
/// The path without its last segment; "." when it has only one.
std::string DirectoryOf(const std::string& path);
/// `path` below `directory`, or on its own when it is absolute.
std::string JoinPath(const std::string& directory, const std::string& path);

uint64_t FileSize(const std::string& path);

std::string ReadFile(const std::string& path);
/// Hands the content over piece by piece.
void ReadBlocks(const std::string& path, const std::function<void(std::string_view)>& take);
/// Fewer than `length` bytes when the file ends before.
std::string ReadFilePart(const std::string& path, uint64_t offset, size_t length);
/// Nothing when the file is missing or cannot be read.
std::optional<std::string> TryReadFile(const std::string& path);

/// A file that grows in place, unbuffered: for what is of use even when cut short. Missing directories are made.
class FileWriter {
public:
    enum class Mode { Replace, Append };

    FileWriter(std::string path, Mode mode);
    FileWriter(const FileWriter&) = delete;
    ~FileWriter();

    void Write(std::string_view bytes);

private:
    std::string m_Path;
    int m_Descriptor;
};

/// A file that is either whole or not there, even after a kill: it is written under another name, synced and renamed.
/// Without `Commit` nothing changes. Missing directories are made.
class AtomicFile {
public:
    explicit AtomicFile(std::string path);
    AtomicFile(const AtomicFile&) = delete;
    ~AtomicFile();

    void Write(std::string_view bytes);
    /// The next write goes to that many bytes from the start.
    void Seek(uint64_t offset);
    void Commit();

private:
    std::string m_Path;
    std::string m_DraftPath;
    int m_Descriptor;
};

/// Writes through an `AtomicFile`.
void WriteFile(const std::string& path, std::string_view bytes);
/// Copies piece by piece, through an `AtomicFile`.
void CopyFile(const std::string& from, const std::string& to);
/// Makes a file's content, or a directory's list of names, survive a power cut.
void SyncToDisk(const std::string& path);

/// True for one path segment that names an entry of its directory: not empty, "." or "..", and without separators.
bool IsPlainName(std::string_view name);
/// True for plain names joined by slashes: a path that cannot lead out of the directory it is appended to.
bool IsConfinedPath(std::string_view path);

/// Declares a directory to be the application's own, so that `RemoveTree` may work in it.
void AddOwnDirectory(const std::string& path);
/// The one recursive delete. It refuses a path that, with links resolved, lies outside the application's directories.
void RemoveTree(const std::string& path);

}  // namespace kiln
