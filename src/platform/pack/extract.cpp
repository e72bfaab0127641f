#include "platform/pack/extract.h"

#include <fstream>
#include <set>

#include "platform/base/error.h"
#include "platform/base/files.h"

namespace kiln {
namespace {

void ExtractFile(const ZipReader& archive, const ZipEntry& entry, const std::string& path,
                 const std::function<void(size_t)>& onBlock) {
    CreateDirectories(DirectoryOf(path));
    // Removed first, so that a link in its place is replaced rather than followed.
    RemoveFile(path);
    std::ofstream file(path, std::ios::binary);
    archive.Stream(entry.name, [&](std::string_view block) {
        file.write(block.data(), std::ssize(block));
        onBlock(block.size());
    });
    file.close();
    if (!file) throw IoError("cannot write \"{0}\"", path);
}

}  // namespace

void RequireConfinedEntries(const ZipReader& archive) {
    for (const ZipEntry& entry : archive.Entries()) {
        std::string_view name = entry.name;
        if (entry.IsDirectory()) name.remove_suffix(1);
        if (entry.isLink || !IsConfinedPath(name)) {
            throw IoError("\"{0}\" holds the unsafe entry \"{1}\"", archive.Path(), entry.name);
        }
    }
}

void Extract(const ZipReader& archive, const std::string& directory,
             const std::function<void(const ExtractProgress&)>& onProgress, std::string_view prefix) {
    RequireConfinedEntries(archive);
    ExtractProgress progress;
    const auto advance = [&](size_t bytes) {
        progress.bytes += bytes;
        if (onProgress) onProgress(progress);
    };

    std::set<std::string> touched;
    for (const ZipEntry& entry : archive.Entries()) {
        if (!entry.name.starts_with(prefix)) continue;
        const std::string path = directory + '/' + entry.name.substr(prefix.size());
        if (entry.IsDirectory()) {
            CreateDirectories(path);
        } else {
            ExtractFile(archive, entry, path, advance);
        }
        for (std::string up = path; up.size() > directory.size(); up = DirectoryOf(up)) touched.insert(up);
        touched.insert(directory);
        ++progress.entries;
        advance(0);
    }
    // Left to the end, when the disk has already taken most of it.
    for (const std::string& path : touched) SyncToDisk(path);
}

}  // namespace kiln
