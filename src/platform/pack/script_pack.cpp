#include "platform/pack/script_pack.h"

#include <set>

#include "platform/base/error.h"
#include "platform/base/files.h"

namespace kiln {
namespace {

// Directories of the root. Each holds the new files below `kTree` and the paths to remove in `kRemovals`.
constexpr std::string_view kStaged = ".staged";
constexpr std::string_view kCommitted = ".committed";
constexpr const char* kTree = "/tree";
constexpr const char* kRemovals = "/removed.txt";

}  // namespace

ScriptPack::ScriptPack(std::string root, std::string packPath)
    : m_Root(std::move(root)), m_PackPath(std::move(packPath)) {
    RemoveTree(Below(kStaged));
    InstallCommitted();
    m_Current = std::make_shared<ZipReader>(Below(m_PackPath));
}

bool ScriptPack::Contains(std::string_view name) const {
    return Current()->Contains(name);
}

std::optional<std::string> ScriptPack::Read(std::string_view name) const {
    const auto pack = Current();
    if (!pack->Contains(name)) return std::nullopt;
    return pack->Read(name);
}

uint64_t ScriptPack::Apply(const std::string& patchFile, const Patch::Progress& onProgress, uint64_t room) {
    const std::scoped_lock lock(m_PatchMutex);
    Commit();
    const Patch patch(patchFile);
    if (patch.DiskBytes() > room) {
        throw IoError(
            "the patch \"{0}\" takes {1} bytes of the disk unpacked, more than the {2} that there is room for",
            patchFile, patch.DiskBytes(), room);
    }
    RequireInstallable(patch);
    RemoveTree(Below(kStaged));
    try {
        Stage(
            patch, onProgress ? onProgress : [](float) {});
    } catch (const std::exception&) {
        RemoveTree(Below(kStaged));
        throw;
    }
    m_IsStaged = true;
    return patch.DiskBytes();
}

void ScriptPack::Save() {
    const std::scoped_lock lock(m_PatchMutex);
    Commit();
}

std::string ScriptPack::Below(std::string_view relative) const {
    return Format("{0}/{1}", m_Root, relative);
}

std::shared_ptr<const ZipReader> ScriptPack::Current() const {
    const std::scoped_lock lock(m_CurrentMutex);
    return m_Current;
}

/// After the commitment there is no way back, so whatever could stop the installation is looked for here.
void ScriptPack::RequireInstallable(const Patch& patch) const {
    const std::set<std::string> removed(patch.RemovedFiles().begin(), patch.RemovedFiles().end());
    const auto requireUnreserved = [&](const std::string& path) {
        const std::string_view top = Split(path, "/").front();
        if (top == kStaged || top == kCommitted || top == Split(m_PackPath, "/").front()) {
            throw IoError("a patch may not touch \"{0}\"", path);
        }
    };
    std::ranges::for_each(removed, requireUnreserved);
    for (const std::string& path : patch.Files()) {
        requireUnreserved(path);
        for (std::string up = DirectoryOf(path); up != "."; up = DirectoryOf(up)) {
            if (FileExists(Below(up)) && !removed.contains(up)) throw IoError("\"{0}\" is in the way of a patch", up);
        }
    }
}

void ScriptPack::Stage(const Patch& patch, const Patch::Progress& onProgress) const {
    const std::string staged = Below(kStaged);
    const std::string tree = staged + kTree;
    const float share = patch.ShareOfFiles();
    CreateDirectories(tree);
    patch.ExtractFiles(tree, [&](float done) { onProgress(share * done); });
    if (patch.ChangesPack()) {
        const auto report = [&](float done) { onProgress(std::lerp(share, 1.0f, done)); };
        patch.WritePack(Below(m_PackPath), tree + '/' + m_PackPath, report);
        SyncToDisk(tree);
    }
    WriteFile(staged + kRemovals, Join(patch.RemovedFiles(), "\n"));
    onProgress(1);
}

void ScriptPack::Commit() {
    if (std::exchange(m_IsStaged, false)) {
        RenamePath(Below(kStaged), Below(kCommitted));
        SyncToDisk(m_Root);
    }
    if (!DirectoryExists(Below(kCommitted))) return;
    InstallCommitted();
    auto patched = std::make_shared<const ZipReader>(Below(m_PackPath));
    const std::scoped_lock lock(m_CurrentMutex);
    m_Current = std::move(patched);
}

/// Every step may be repeated, so this can be cut short anywhere and run again.
void ScriptPack::InstallCommitted() const {
    const std::string committed = Below(kCommitted);
    if (!DirectoryExists(committed)) return;
    std::set<std::string> changedDirectories;

    const std::string removals = TryReadFile(committed + kRemovals).value_or("");
    for (const std::string_view relative : Split(removals, "\n")) {
        const std::string path = Below(relative);
        if (FileExists(path) && RemoveFile(path)) changedDirectories.insert(DirectoryOf(path));
    }
    for (const std::string& relative : ListFiles(committed + kTree)) {
        const std::string path = Below(relative);
        if (DirectoryExists(path)) RemoveTree(path);
        RenamePath(Format("{0}{1}/{2}", committed, kTree, relative), path);
        changedDirectories.insert(DirectoryOf(path));
    }
    for (const std::string& directory : changedDirectories) {
        if (DirectoryExists(directory)) SyncToDisk(directory);
    }
    RemoveTree(committed);
}

}  // namespace kiln
