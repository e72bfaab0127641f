/*
 * Finds the manifest and then the route table at fixed names, because no route exists yet to look
 * them up. Both must load before the cache is initialized; if either is missing, the function
 * returns early and Initialize is not called.
 */
#include "resources/bundles/bootstrap.h"

#include "core/log/debugger.h"
#include "platform/base/files.h"
#include "resources/bundles/bundle_names.h"
#include "resources/bundles/resource_manager_asset_bundle.h"

namespace zib {
namespace {

/// Its bundle stays open for the run.
template <class T>
kiln::Ref<T> LoadTable(std::string_view bundleName, std::string_view assetName, std::string_view role) {
    // Patched and packaged files share the same relative name, so a patch replaces a table just by
    // being there. The packaged path is not checked, and a missing file shows up as a null bundle.
    std::string path = AssetBundleRoute::PatchedPath(bundleName);
    if (!kiln::FileExists(path)) path = AssetBundleRoute::PackagedPath(bundleName);
    const auto bundle = kiln::AssetBundle::LoadFromFile(path);
    if (!bundle) {
        Debugger::LogError("Bootstrap Fatal Error not found assetBundle: " + path);
        return nullptr;
    }
    auto table = bundle->LoadAsset<T>(assetName);
    if (!table) Debugger::LogError(kiln::Format("Bootstrap Fatal Error not Load {0}: {1}", role, assetName));
    return table;
}

}  // namespace

void InitializeAssetBundleManager() {
    using namespace bundle_names;
    const auto manifest = LoadTable<kiln::AssetBundleManifest>(kManifestBundle, kManifestAsset, "manifest");
    if (!manifest) return;
    const auto table = LoadTable<AssetBundleRouteData>(OwnBundleOf(kRouteAsset), kRouteAsset, "routeData");
    if (!table) return;
    ResourceManagerAssetBundle::Instance().Initialize(manifest, std::make_unique<AssetBundleRoute>(*table));
}

}  // namespace zib
