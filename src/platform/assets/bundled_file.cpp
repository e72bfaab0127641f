/*
 * Takes one file of an archive from stored bytes to a finished asset and back. `Prepare` decodes
 * on a loading thread, and `Load` does whatever is left on the spot: decode, make, and derive the
 * variant if that is what the caller wants. While an asset is made, `Resolve` loads what it refers
 * to through the index of published files, which all bundles share. Owner counts then tell which
 * assets only their files still hold.
 */
#include "platform/assets/bundled_file.h"

#include <map>

#include "platform/assets/asset_bundle.h"
#include "platform/base/asset.h"
#include "platform/base/census.h"
#include "platform/base/immortal.h"
#include "platform/base/log.h"

namespace kiln {
namespace {

struct Index {
    /// By lower-case path. One path may be in several bundles, as when a bundle is open twice.
    std::multimap<std::string, Handle<BundledFile>, std::less<>> files;
};

auto& Published() {
    return Immortal<Index>().files;
}

// Zero for a null reference, so a file without a variant passes the test in `IsUnused`.
uint32_t OwnersOf(const Reference& object) {
    return object ? object.Identity()->owners.load() : 0;
}

}  // namespace

BundledFile::BundledFile(std::shared_ptr<const ZipReader> archive, std::string path, const AssetKind& kind)
    : m_Archive(std::move(archive)), m_Kind(kind) {
    m_File.path = std::move(path);
    m_File.assets = Bind(this, &BundledFile::Resolve);
}

Ref<BundledFile> BundledFile::Find(std::string_view path) {
    const auto found = Published().find(ToLower(path));
    return found == Published().end() ? nullptr : found->second;
}

// One pass may not be enough: unloading a file releases what it used, which can make files visited
// earlier unused. The result tells whether another pass is worthwhile.
bool BundledFile::UnloadUnused() {
    bool unloadedAny = false;
    for (const auto& [path, file] : Published()) {
        if (!file->IsUnused()) continue;
        file->Unload();
        unloadedAny = true;
    }
    return unloadedAny;
}

void BundledFile::Publish() {
    Published().emplace(ToLower(Path()), this);
}

bool BundledFile::Prepare() {
    if (m_State != State::Stored) return true;
    if (!m_Decoding) {
        // The job shares the archive and copies the path, so it does not depend on this file
        // staying alive.
        m_Decoding = Job<Decoded>(
            [archive = m_Archive, path = Path(), &kind = m_Kind] { return Decode(*archive, path, kind); }, Path());
    }
    if (!m_Decoding.IsReady()) return false;
    FinishDecoding();
    return true;
}

Ref<Object> BundledFile::Load(const TypeInfo& type) {
    // Takes over a decoding that `Prepare` began, waiting if need be, so the file is not decoded
    // twice.
    if (m_State == State::Stored) FinishDecoding();
    if (m_State == State::Decoded) MakeAsset();
    if (!m_Asset) return nullptr;
    if (type.IsInstance(*m_Asset)) return m_Asset;

    const AssetKind::Variant& variant = m_Kind.variant;
    if (!variant.type || !variant.type().DerivesFrom(type)) return nullptr;
    try {
        // Made once and kept. A failure leaves it null, so the next such request tries again,
        // unlike a failure of the asset itself.
        if (!m_Variant) m_Variant = variant.make(m_Asset, m_File.settings);
    } catch (const Error& error) {
        Log::Exception(ContentError("{0}: {1}", Path(), error));
    }
    return m_Variant;
}

BundledFile::Decoded BundledFile::Decode(const ZipReader& archive, const std::string& path, const AssetKind& kind) {
    Decoded decoded;
    std::string bytes = archive.Read(path);
    decoded.content = kind.decode ? kind.decode(std::move(bytes), path) : Value(std::move(bytes));
    // Only content that is a table can hold references; a picture's, for example, is not searched.
    if (decoded.content.IsTable()) decoded.references = ReferencesIn(decoded.content);
    if (const std::string settings = path + std::string(AssetFile::kSettingsSuffix); archive.Contains(settings)) {
        decoded.settings = AssetKind::DecodeJson(archive.Read(settings), settings);
    }
    return decoded;
}

void BundledFile::FinishDecoding() {
    const bool succeeded = Guarded([&] {
        Decoded decoded = m_Decoding ? m_Decoding.Take() : Decode(*m_Archive, Path(), m_Kind);
        m_File.content = std::move(decoded.content);
        m_File.settings = std::move(decoded.settings);
        m_References = std::move(decoded.references);
    });
    // A failure goes straight to `Made` with no asset, so later loads return null without reading
    // the file again.
    m_State = succeeded ? State::Decoded : State::Made;
}

void BundledFile::MakeAsset() {
    // Set before making, because references can lead back here. If A refers to B and B to A, the
    // inner `Load` of A finds neither `Stored` nor `Decoded`, and returns null instead of
    // recursing forever.
    m_State = State::Making;
    Guarded([&] { m_Asset = m_Kind.make ? m_Kind.make(m_File) : m_File.content.As<Ref<Object>>(); });
    if (const auto asset = m_Asset.As<Asset>(); asset && asset->Name().empty()) asset->SetName(m_File.Name());
    Census::Enrol(m_Asset);
    m_File.content = nullptr;
    m_References = {};
    m_State = State::Made;
}

Ref<Object> BundledFile::Resolve(std::string_view path, const TypeInfo& type) {
    // The file may be in a bundle whose opening is not finished, so those are completed before the
    // second search. This wait is skipped when the path is already published.
    if (!Find(path)) BundleRequest::FinishAll();
    const Ref<BundledFile> file = Find(path);
    const Ref<Object> asset = file ? file->Load(type) : nullptr;
    if (!asset) {
        Log::Warning("{0}: there is no {1} at \"{2}\"", Path(), type.Name(), path);
        return nullptr;
    }
    // Holding the asset adds an owner, so what this file refers to does not count as unused while
    // this file is loaded.
    return m_Used.emplace_back(asset);
}

bool BundledFile::IsUnused() const {
    // A variant is made of its asset, and owns it.
    const uint32_t ownHolds = m_Variant ? 2 : 1;
    // With a variant, the asset has two owners of its own, this file and the variant; a third
    // means that someone else uses it. A file that failed has no asset and is not unused.
    return m_Asset && !m_Kind.loadsWithBundle && OwnersOf(m_Variant) <= 1 && OwnersOf(m_Asset) <= ownHolds;
}

void BundledFile::Unload() {
    // The variant goes first, as it is made of the asset. Back in `Stored`, the file can be loaded
    // afresh.
    DestroyImmediate(std::exchange(m_Variant, nullptr));
    DestroyImmediate(std::exchange(m_Asset, nullptr));
    m_Used.clear();
    m_State = State::Stored;
}

void BundledFile::TearDown() {
    const auto [first, last] = Published().equal_range(ToLower(Path()));
    // Other open bundles may publish the same path, so erasing by key would remove their entries
    // too.
    const auto entry = std::find_if(first, last, [this](const auto& published) { return published.second == this; });
    if (entry != last) Published().erase(entry);
    Unload();
}

}  // namespace kiln
