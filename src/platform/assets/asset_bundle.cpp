/*
 * Opens zip archives and hands out the assets in them, at once or through requests. Both ways of
 * opening end in Adopt, which makes a bundled file of each entry of a known kind, publishes it and
 * enters the bundle in the shared set of open ones, where it stays until TearDown. In the
 * background only the archive is opened; the bundle itself is made when the request is asked for
 * it. An asset request first prepares its file and whatever that refers to, and loads when its
 * result is asked for.
 */
#include "platform/assets/asset_bundle.h"

#include <filesystem>

#include "platform/assets/bundled_file.h"
#include "platform/base/files.h"
#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/base/ordered_map.h"
#include "platform/pack/zip_layout.h"
#include "platform/reflect/class.h"
#include "platform/scene/frame.h"

namespace kiln {
namespace {

/// Most bundles hold one small file. Kept in memory, thousands of them use up no file descriptors.
constexpr uint64_t kLargestInMemory = 256 * 1024;

// The open set holds references to its bundles, while the opening list holds mere handles, whose
// requests may vanish before they finish.
struct State {
    std::unordered_set<Ref<AssetBundle>> open;
    std::vector<Handle<BundleRequest>> opening;
};

std::shared_ptr<const ZipReader> OpenArchive(const std::string& path, uint64_t offset) {
    // At offset 0 the archive is taken to fill the file. Further in, other data may follow it, so
    // its length has to be scanned for.
    const uint64_t length = offset == 0 ? FileSize(path) : ZipLayout::Scan(path, offset).length;
    if (length > kLargestInMemory) return std::make_shared<ZipReader>(path, offset, length);
    // Up to and including 262144 bytes. The part read begins with the archive itself, so the
    // reader needs no offset.
    return std::make_shared<ZipReader>(path, ZipReader::InMemory{ReadFilePart(path, offset, length)});
}

// If A alone uses B and B alone uses C, each pass may free only the next of them. The first pass
// that unloads nothing ends the routine.
Routine UnloadUnused() {
    // What has been destroyed lets go of other assets only when its frame ends.
    while (BundledFile::UnloadUnused()) co_await NextFrame();
}

const FrameTask kUnloadAll(Stage::Shutdown, [] {
    // The set is emptied first, because TearDown erases from it, which would upset a loop over the
    // set itself.
    for (const Ref<AssetBundle>& bundle : std::exchange(Immortal<State>().open, {})) bundle->Unload();
});

}  // namespace

AssetBundle::AssetBundle() = default;
AssetBundle::~AssetBundle() = default;

Ref<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, uint64_t offset) {
    return Adopt([&] { return OpenArchive(path, offset); });
}

Ref<BundleRequest> AssetBundle::LoadFromFileAsync(const std::string& path, uint64_t offset) {
    // The job captures the path by value, as it may run after the caller's string is gone.
    auto request = Make<BundleRequest>(
        Job<std::shared_ptr<const ZipReader>>([=] { return OpenArchive(path, offset); }, "the bundle " + path));
    auto& opening = Immortal<State>().opening;
    std::erase_if(opening, [](const Handle<BundleRequest>& earlier) { return !earlier; });
    opening.emplace_back(request);
    return request;
}

size_t AssetBundle::OpenCount() {
    return Immortal<State>().open.size();
}

RoutineHandle AssetBundle::UnloadUnusedAssets() {
    return StepRunner::Start(UnloadUnused());
}

// Takes a function rather than an open archive, so that a failure of either way of opening is
// caught here and becomes a warning and a null bundle.
Ref<AssetBundle> AssetBundle::Adopt(const std::function<std::shared_ptr<const ZipReader>()>& open) {
    std::shared_ptr<const ZipReader> archive;
    try {
        archive = open();
    } catch (const std::exception& error) {
        Log::Warning("{0}", error);
        return nullptr;
    }
    const auto bundle = Make<AssetBundle>();
    bundle->SetName(std::filesystem::path(archive->Path()).filename());
    Immortal<State>().open.insert(bundle);

    std::vector<Ref<BundledFile>> eager;
    for (const ZipEntry& entry : archive->Entries()) {
        const AssetKind* const kind = AssetKind::OfFile(entry.name);
        if (!kind) continue;
        const auto file = Make<BundledFile>(archive, entry.name, *kind);
        // Names are kept in lower case, so "A.png" and "a.png" clash. The first entry stays and
        // the later one is never published.
        if (!bundle->m_Files.emplace(ToLower(entry.name), file).second) continue;
        file->Publish();
        if (kind->loadsWithBundle) eager.push_back(file);
    }
    // Waits until all files are published, so that one can find another it refers to whatever
    // their order in the archive.
    for (const Ref<BundledFile>& file : eager) file->Load(TypeOf<Object>());
    return bundle;
}

Ref<Object> AssetBundle::LoadAsset(std::string_view name, const TypeInfo& type) {
    const Ref<BundledFile> file = FindFile(name);
    return file ? file->Load(type) : nullptr;
}

Ref<AssetRequest> AssetBundle::LoadAssetAsync(std::string_view name, const TypeInfo& type) {
    return Make<AssetRequest>(FindFile(name), type);
}

// Tries the full path first, ignoring case, and then the bare file name without folder or
// extension. "Hero" finds "art/hero.png", but "hero.png" does not.
Ref<BundledFile> AssetBundle::FindFile(std::string_view name) const {
    const std::string wanted = ToLower(name);
    if (const auto* file = FindIn(m_Files, wanted)) return *file;
    for (const auto& [path, file] : m_Files) {
        if (std::filesystem::path(path).stem() == wanted) return file;
    }
    return nullptr;
}

void AssetBundle::TearDown() {
    for (const auto& [path, file] : std::exchange(m_Files, {})) DestroyImmediate(file);
    Immortal<State>().open.erase(this);
}

// Takes the list away before walking it, because finishing a bundle loads assets, which may start
// new requests. Those wait in the fresh list.
void BundleRequest::FinishAll() {
    for (const Ref<BundleRequest> request : std::exchange(Immortal<State>().opening, {})) {
        if (request) request->Bundle();
    }
}

const Ref<AssetBundle>& BundleRequest::Bundle() {
    // Take is called inside the function given to Adopt, so an error from the job is handled like
    // one from a direct open.
    if (m_Opening) m_Bundle = AssetBundle::Adopt([this] { return m_Opening.Take(); });
    return m_Bundle;
}

// Without a file nothing is wanted, so the request is done at once, with progress 1 and a null
// result.
AssetRequest::AssetRequest(const Ref<BundledFile>& file, const TypeInfo& type) : m_File(file), m_Type(type) {
    Want(file);
}

AssetRequest::~AssetRequest() = default;

// Asking is what moves the request on: each call prods every file still unprepared. Progress only
// reports what the last call found.
bool AssetRequest::IsDone() const {
    // The list grows as prepared files tell what they refer to.
    for (size_t i = 0; i < m_Unprepared.size();) {
        const Ref<BundledFile> file = m_Unprepared[i];
        if (file && !file->Prepare()) {
            ++i;
            continue;
        }
        // The index stays put, as the next file slides into this place. New references join at the
        // end, so this same loop still reaches them.
        m_Unprepared.erase(m_Unprepared.begin() + static_cast<ptrdiff_t>(i));
        if (!file) continue;
        for (const std::string& path : file->References()) Want(BundledFile::Find(path));
    }
    return m_Unprepared.empty();
}

float AssetRequest::Progress() const {
    // Can fall as references turn up. With 1 of 2 files left it is 0.5; if that one brings in 4
    // more, 4 of 6 are left and it drops to about 0.33.
    return m_Wanted.empty() ? 1 : 1 - static_cast<float>(m_Unprepared.size()) / static_cast<float>(m_Wanted.size());
}

Ref<Object> AssetRequest::Result() const {
    return m_File ? m_File->Load(m_Type) : nullptr;
}

void AssetRequest::Want(const Ref<BundledFile>& file) const {
    // Ids stay in m_Wanted after a file is prepared, so files that refer to each other in a circle
    // are queued only once.
    if (file && m_Wanted.insert(file.InstanceId()).second) m_Unprepared.emplace_back(file);
}

KILN_CLASS(AssetBundle, Asset);
KILN_SUMMARY(AssetBundle, "An open zip archive of content files. It stays open until `Unload`. Main thread only.");

}  // namespace kiln
