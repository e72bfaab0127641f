#include "platform/pack/patch.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/pack/extract.h"

namespace kiln {
namespace {

constexpr std::string_view kPackPrefix = "pack/";
constexpr std::string_view kFilesPrefix = "files/";
constexpr const char* kRemovals = "removed.txt";
/// The block of the file systems that phones keep data on.
constexpr uint64_t kDiskBlockBytes = 4096;

std::string Prefixed(std::string_view prefix, std::string_view name) {
    return std::string(prefix).append(name);
}

/// Adds the name to the list, without the prefix, if it has that prefix.
bool Collect(std::string_view name, std::string_view prefix, std::vector<std::string>& list) {
    if (!name.starts_with(prefix)) return false;
    list.emplace_back(name.substr(prefix.size()));
    return true;
}

/// Declared sizes come from outside, so a sum of them stops at the largest number instead of wrapping round.
void AddCapped(uint64_t& total, uint64_t more) {
    total = more > UINT64_MAX - total ? UINT64_MAX : total + more;
}

uint64_t InWholeBlocks(uint64_t size) {
    const uint64_t blocks = std::max<uint64_t>(1, size / kDiskBlockBytes + (size % kDiskBlockBytes != 0));
    return blocks > UINT64_MAX / kDiskBlockBytes ? UINT64_MAX : blocks * kDiskBlockBytes;
}

float Fraction(uint64_t part, uint64_t whole) {
    return whole == 0 ? 0 : std::min(1.0f, static_cast<float>(part) / static_cast<float>(whole));
}

}  // namespace

void PatchWriter::PutEntry(const std::string& name, const ZipReader& pack) {
    m_Archive.AddFrom(Prefixed(kPackPrefix, name), pack, name);
}

void PatchWriter::PutFile(const std::string& path, std::string sourcePath) {
    m_Archive.AddFile(Prefixed(kFilesPrefix, path), std::move(sourcePath));
}

void PatchWriter::RemoveEntry(const std::string& name) {
    m_Removed += Prefixed(kPackPrefix, name) + '\n';
}

void PatchWriter::RemoveFile(const std::string& path) {
    m_Removed += Prefixed(kFilesPrefix, path) + '\n';
}

void PatchWriter::Write(const std::string& path) {
    m_Archive.Add(kRemovals, m_Removed);
    m_Archive.Write(path);
}

Patch::Patch(std::string path) : m_Archive(std::move(path)) {
    RequireConfinedEntries(m_Archive);
    for (const ZipEntry& entry : m_Archive.Entries()) {
        if (entry.IsDirectory() || entry.name == kRemovals) continue;
        if (Collect(entry.name, kPackPrefix, m_Entries)) {
            AddCapped(m_EntryBytes, entry.size);
        } else if (Collect(entry.name, kFilesPrefix, m_Files)) {
            AddCapped(m_FileBytes, entry.size);
            AddCapped(m_FileBlockBytes, InWholeBlocks(entry.size));
        } else {
            throw IoError("the patch \"{0}\" holds the stray entry \"{1}\"", m_Archive.Path(), entry.name);
        }
    }
    ReadRemovals();
}

void Patch::ReadRemovals() {
    const std::string removals = m_Archive.Read(kRemovals);
    for (const std::string_view line : Split(removals, "\n")) {
        // What is both removed and put is simply replaced.
        if (line.empty() || m_Archive.Contains(line)) continue;
        const bool isKnown =
            Collect(line, kPackPrefix, m_RemovedEntries) || Collect(line, kFilesPrefix, m_RemovedFiles);
        if (!isKnown || !IsConfinedPath(line)) {
            throw IoError("the patch \"{0}\" may not remove \"{1}\"", m_Archive.Path(), line);
        }
    }
}

std::string Patch::ReadEntry(std::string_view name) const {
    return m_Archive.Read(Prefixed(kPackPrefix, name));
}

std::string Patch::ReadFile(std::string_view path) const {
    return m_Archive.Read(Prefixed(kFilesPrefix, path));
}

void Patch::ExtractFiles(const std::string& directory, const Progress& onProgress) const {
    const auto report = [&](const ExtractProgress& done) { onProgress(Fraction(done.bytes, m_FileBytes)); };
    Extract(m_Archive, directory, report, kFilesPrefix);
}

void Patch::WritePack(const std::string& oldPath, const std::string& newPath, const Progress& onProgress) const {
    constexpr float kShareOfVerifying = 0.5f;
    const ZipReader oldPack(oldPath);
    ZipWriter newPack;
    for (const ZipEntry& entry : oldPack.Entries()) newPack.AddFrom(entry.name, oldPack, entry.name);
    for (const std::string& name : m_RemovedEntries) newPack.Remove(name);

    uint64_t verified = 0;
    for (const std::string& name : m_Entries) {
        const std::string entry = Prefixed(kPackPrefix, name);
        // Entries go into the pack still compressed, so only reading them through shows damage.
        m_Archive.Stream(entry, [&](std::string_view block) {
            verified += block.size();
            onProgress(kShareOfVerifying * Fraction(verified, m_EntryBytes));
        });
        newPack.AddFrom(name, m_Archive, entry);
    }
    newPack.Write(newPath, [&](float written) { onProgress(std::lerp(kShareOfVerifying, 1.0f, written)); });
}

uint64_t Patch::DiskBytes() const {
    uint64_t total = m_EntryBytes;
    AddCapped(total, m_FileBlockBytes);
    return total;
}

float Patch::ShareOfFiles() const {
    return Fraction(m_FileBytes, m_FileBytes + m_EntryBytes);
}

}  // namespace kiln
