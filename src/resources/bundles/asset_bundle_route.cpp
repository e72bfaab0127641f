/*
 * Maps an asset path to the name of its bundle, and that name to a file on the device. The
 * constructor fills the first map from the route table, and lookups add the names they had to
 * derive. For files, the patch directory is checked on disk at each lookup, then come the patch
 * route map, the asset packs where they are supported, and last the streaming assets path, which
 * is returned without a check that the file exists.
 */
#include "resources/bundles/asset_bundle_route.h"

#include "core/config/data_paths.h"
#include "core/device/android_utility.h"
#include "core/device/native_utility.h"
#include "core/log/debugger.h"
#include "platform/base/files.h"
#include "platform/base/ordered_map.h"
#include "platform/device/application.h"
#include "resources/bundles/bundle_names.h"

namespace zib {
namespace {

using kiln::AssetLocation;
using kiln::AssetPacks;
using kiln::Format;
using kiln::Log;

const std::string kInstallTimePack(AssetBundleRoute::AAB_INSTALL_TIME_PACKET_NAME);

void TrySetupODR() {
    if (!AndroidUtility::IsGooglePlayAAB()) return Log::Info("TrySetupODR not AAB");
    if (!AssetPacks::IsDownloaded(kInstallTimePack)) Log::Error("TrySetupODR not download: {0}", kInstallTimePack);
}

std::optional<AssetLocation> FindExtracted(const std::string& bundleName) {
    const std::string path =
        Format("{0}/{1}{2}", kiln::Application::InternalPath(), AssetPacks::kEntryPrefix, bundleName);
    if (kiln::FileExists(path)) return AssetLocation{path};
    Debugger::LogError("GetFromAAB_GooglePlay not found newFilePath: " + path);
    return std::nullopt;
}

}  // namespace

// Asks for the manifest bundle but keeps just the path of the answer, since the archive is wanted
// and not the entry inside it.
std::string AssetBundleRoute::GetAABInstallTimeAssetBundleApkPath() {
    const auto pack = AssetPacks::Retrieve(kInstallTimePack);
    if (!pack) return {};
    const std::optional<AssetLocation> location = pack->GetAssetLocation(bundle_names::kManifestBundle);
    Log::Info("!!! GetAABInstallTimeAssetBundleApkPath location: {0}", location);
    return location ? location->path : std::string();
}

std::string AssetBundleRoute::PatchedPath(std::string_view bundleName) {
    return Format("{0}/{1}/{2}", DataPaths::ZidarePatchFullDir(), bundle_names::kDirectory, bundleName);
}

std::string AssetBundleRoute::PackagedPath(std::string_view bundleName) {
    return Format("{0}/{1}/{2}", kiln::Application::StreamingAssetsPath(), bundle_names::kDirectory, bundleName);
}

AssetBundleRoute::AssetBundleRoute(const AssetBundleRouteData& table) {
    for (const AssetBundleRef& bundle : table.list) {
        // A path listed twice keeps the first bundle that named it, because emplace does not
        // overwrite.
        for (const std::string& path : bundle.assetList) _assetBundleNameDict.emplace(path, bundle.assetBundlePath);
    }
    TrySetupODR();
}

const std::string& AssetBundleRoute::LookupAssetBundleName(const std::string& assetPath) {
    const auto [entry, isNew] = _assetBundleNameDict.try_emplace(assetPath);
    // An unlisted "assets/a.png" gets "assets/a.png.assetbundle", and the name is kept for the
    // next lookup.
    if (isNew) entry->second = bundle_names::OwnBundleOf(assetPath);
    return entry->second;
}

AssetLocation AssetBundleRoute::LookupAssetBundlePath(const std::string& bundleName) {
    // This check is not cached, so a file that appears in the patch directory during the run is
    // used from the next lookup on.
    if (std::string patched = PatchedPath(bundleName); kiln::FileExists(patched)) return {std::move(patched)};
    if (const std::string* routed = kiln::FindIn(_patchRouteDict, bundleName)) return {*routed};
    if (NativeUtility::IsSupportODR()) {
        if (const Answer& inPack = GetFromODR(bundleName)) return *inPack;
    }
    const auto [entry, isNew] = _pathDict.try_emplace(bundleName);
    if (isNew) entry->second = PackagedPath(bundleName);
    return {entry->second};
}

std::string AssetBundleRoute::GetAssetPackName(const std::string& bundleName) {
    if (bundleName.starts_with(bundle_names::kInstallTimePrefix)) return kInstallTimePack;
    // "packa/ui.assetbundle" gives "packa". A name without a slash is returned whole, because find
    // then yields npos.
    return bundleName.substr(0, bundleName.find('/'));
}

const AssetBundleRoute::Answer& AssetBundleRoute::GetFromODR(const std::string& bundleName) {
    const auto [entry, isNew] = _odrRouteDict.try_emplace(bundleName);
    // An entry holding nullopt means that the pack was asked and had no answer; no entry means
    // that it was not asked yet.
    if (isNew) entry->second = AskAssetPack(bundleName);
    return entry->second;
}

AssetBundleRoute::Answer AssetBundleRoute::AskAssetPack(const std::string& bundleName) {
    const std::string packName = GetAssetPackName(bundleName);
    kiln::Ref<kiln::AssetPackRequest>& pack = _assetPackDict[packName];
    // A pack that is not on the device has only just begun to arrive, however fast its thread may be.
    const bool hasHadTime = pack || AssetPacks::IsDownloaded(packName);
    // This fills the shared slot in the map, so other bundles of the pack reuse the request.
    // hasHadTime has to be computed before it, while an empty slot still shows that this is the
    // first request.
    if (!pack) pack = AssetPacks::Retrieve(packName);
    if (!pack || !hasHadTime || !pack->IsDone()) {
        Log::Error("GetFromAAB_GooglePlay not down {0}", packName);
        return std::nullopt;
    }
    if (packName == kInstallTimePack) return FindExtracted(bundleName);

    Answer location = pack->GetAssetLocation(bundleName);
    if (!location) {
        Debugger::LogError(Format("GetFromAAB_GooglePlay location not found: {0} {1}", packName, bundleName));
    }
    return location;
}

}  // namespace zib
