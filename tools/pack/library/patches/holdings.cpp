/*
 * Tracks installed content as maps from name to MD5 and turns the difference between two such
 * states into a patch. States are filled from a package or by applying patches in order; both ways
 * use the same keys and digests, so the results can be compared directly.
 */
#include "pack/library/patches/holdings.h"

#include "platform/base/bytes/digest.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "resources/bundles/bundle_names.h"

namespace zib::pack {
namespace {

// From {a:1, b:2} to {b:3, c:4} this puts b and c and removes a. A name with the same digest on
// both sides causes no call.
template <class Digests, class Put, class Remove>
void Compare(const Digests& before, const Digests& after, Put put, Remove remove) {
    for (const auto& [name, digest] : after) {
        const auto old = before.find(name);
        if (old == before.end() || old->second != digest) put(name);
    }
    for (const auto& [name, digest] : before) {
        if (!after.contains(name)) remove(name);
    }
}

}  // namespace

void Holdings::AddEntries(const kiln::ZipReader& scriptPack) {
    for (const kiln::ZipEntry& entry : scriptPack.Entries()) {
        m_Entries[entry.name] = kiln::Md5Hex(scriptPack.Read(entry.name));
    }
}

void Holdings::AddBundles(const std::string& root, std::string_view prefix) {
    for (const std::string& name : kiln::ListFiles(root)) {
        if (!name.starts_with(prefix)) continue;
        m_Files[kiln::Format("{0}/{1}", bundle_names::kDirectory, name)] = kiln::FileMd5Hex(root + '/' + name);
    }
}

void Holdings::Apply(const kiln::Patch& patch) {
    // Removals go first, so a name that the patch both removes and brings ends up present.
    for (const std::string& name : patch.RemovedEntries()) m_Entries.erase(name);
    for (const std::string& path : patch.RemovedFiles()) m_Files.erase(path);
    for (const std::string& name : patch.Entries()) m_Entries[name] = kiln::Md5Hex(patch.ReadEntry(name));
    for (const std::string& path : patch.Files()) m_Files[path] = kiln::Md5Hex(patch.ReadFile(path));
}

void Holdings::WritePatch(const Holdings& before, const std::string& root, const kiln::ZipReader* scriptPack,
                          const std::string& path) const {
    kiln::PatchWriter patch;
    Compare(
        before.m_Entries, m_Entries, [&](const std::string& name) { patch.PutEntry(name, *scriptPack); },
        [&](const std::string& name) { patch.RemoveEntry(name); });
    // Undoes the key made in AddBundles: cutting off the directory's length leaves "/name", which
    // follows `root` directly.
    const auto sourceOf = [&](const std::string& file) { return root + file.substr(bundle_names::kDirectory.size()); };
    Compare(
        before.m_Files, m_Files, [&](const std::string& file) { patch.PutFile(file, sourceOf(file)); },
        [&](const std::string& file) { patch.RemoveFile(file); });
    patch.Write(path);
}

void Holdings::ExpectAnythingOf(const kiln::Patch& patch) {
    // An empty digest equals no MD5, so Compare puts the file again if the target has it and
    // removes it otherwise.
    for (const std::string& path : patch.Files()) m_Files[path].clear();
}

}  // namespace zib::pack
