#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/pack/patch.h"

namespace kiln {

/// An installed script pack and the loose files around it, which patches change together.
///
/// A patch lands whole or not at all, whenever the process dies. `Apply` builds the changed files in a staging
/// directory; `Save` renames that directory, which is the moment of commitment, and then moves the files into place.
/// Opening finishes a committed patch and drops a staged one.
///
/// Any thread may call anything, and reads do not wait for a patch. What fails throws `IoError`.
class ScriptPack {
public:
    /// `root` holds the loose files, and must lie in one of the application's own directories. `packPath` is relative
    /// to it.
    ScriptPack(std::string root, std::string packPath);

    bool Contains(std::string_view name) const;
    /// The bytes as they are stored; nothing when there is no such entry.
    std::optional<std::string> Read(std::string_view name) const;

    /// Stages a patch; when it throws, nothing of that patch is left. One that is still staged is saved first. A patch
    /// that takes more than `room` bytes of the disk unpacked is refused. Returns the bytes that it takes, so that a
    /// caller who applies several can leave the next one only what is left.
    uint64_t Apply(const std::string& patchFile, const Patch::Progress& onProgress = {}, uint64_t room = UINT64_MAX);
    /// Makes the staged patch, if there is one, take effect.
    void Save();

private:
    std::string Below(std::string_view relative) const;
    std::shared_ptr<const ZipReader> Current() const;
    void RequireInstallable(const Patch& patch) const;
    void Stage(const Patch& patch, const Patch::Progress& onProgress) const;
    void Commit();
    void InstallCommitted() const;

    const std::string m_Root;
    const std::string m_PackPath;

    std::mutex m_PatchMutex;
    bool m_IsStaged = false;

    mutable std::mutex m_CurrentMutex;
    std::shared_ptr<const ZipReader> m_Current;
};

}  // namespace kiln
