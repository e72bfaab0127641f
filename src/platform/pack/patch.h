#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pack/zip_reader.h"
#include "platform/pack/zip_writer.h"

// A patch is a zip archive that adds, replaces and removes whole entries of the script pack and whole loose files:
//
//   pack/NAME     the new content of the pack's entry NAME
//   files/PATH    the new content of the loose file PATH
//   removed.txt   a line "pack/NAME" or "files/PATH" for each one to remove; always there
//
// It never refers to old content, so applying it twice is the same as applying it once.

namespace kiln {

class PatchWriter {
public:
    /// Takes the entry `name` from `pack`, which must last until `Write` has returned.
    void PutEntry(const std::string& name, const ZipReader& pack);
    void PutFile(const std::string& path, std::string sourcePath);
    void RemoveEntry(const std::string& name);
    void RemoveFile(const std::string& path);

    void Write(const std::string& path);

private:
    ZipWriter m_Archive;
    std::string m_Removed;
};

/// An open patch whose names have been checked. What fails throws `IoError`.
class Patch {
public:
    using Progress = std::function<void(float)>;

    explicit Patch(std::string path);

    const std::vector<std::string>& Entries() const { return m_Entries; }
    const std::vector<std::string>& RemovedEntries() const { return m_RemovedEntries; }
    const std::vector<std::string>& Files() const { return m_Files; }
    const std::vector<std::string>& RemovedFiles() const { return m_RemovedFiles; }
    bool ChangesPack() const { return !m_Entries.empty() || !m_RemovedEntries.empty(); }

    std::string ReadEntry(std::string_view name) const;
    std::string ReadFile(std::string_view path) const;

    /// Unpacks the loose files below a directory.
    void ExtractFiles(const std::string& directory, const Progress& onProgress) const;
    /// Writes the pack that results from patching the one at `oldPath`.
    void WritePack(const std::string& oldPath, const std::string& newPath, const Progress& onProgress) const;
    /// The loose files' part of the patch's bytes, from 0 to 1.
    float ShareOfFiles() const;
    /// The most of the disk that unpacking takes: what its entries declare, which reading them never exceeds, and each
    /// loose file in whole blocks of the file system, of which even an empty one takes one.
    uint64_t DiskBytes() const;

private:
    void ReadRemovals();

    ZipReader m_Archive;
    std::vector<std::string> m_Entries;
    std::vector<std::string> m_Files;
    std::vector<std::string> m_RemovedEntries;
    std::vector<std::string> m_RemovedFiles;
    uint64_t m_EntryBytes = 0;
    uint64_t m_FileBytes = 0;
    uint64_t m_FileBlockBytes = 0;
};

}  // namespace kiln
