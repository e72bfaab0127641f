#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/assets/bundle_manifest.h"
#include "resources/bundles/asset_bundle_route.h"
#include "resources/bundles/asset_bundle_wrapper.h"

namespace zib {

/// Remembers the manifest's answers.
class AssetBundleManifestCache {
public:
    explicit AssetBundleManifestCache(kiln::Ref<kiln::AssetBundleManifest> manifest = {})
        : _manifest(std::move(manifest)) {}

    const std::vector<std::string>& GetAllDependencies(const std::string& bundleName);

private:
    kiln::Ref<kiln::AssetBundleManifest> _manifest;
    kiln::TextMap<std::vector<std::string>> _depDict;
};

/// The bundles that are loading or loaded. A request puts one reference of its owner on a bundle and on each of its
/// dependencies, and a release takes one off each; a bundle is unloaded, with its assets, as soon as nothing needs it.
/// Paths and bundle names are in lower case. Before `Initialize` requests fail and hold nothing. Main thread only.
class ResourceManagerAssetBundle final : public Singleton<ResourceManagerAssetBundle> {
public:
    void Initialize(kiln::Ref<kiln::AssetBundleManifest> manifest, std::unique_ptr<AssetBundleRoute> route);
    bool IsInitialized() const { return _route != nullptr; }
    /// Null before `Initialize`.
    AssetBundleRoute* RouteData() const { return _route.get(); }
    std::string BundleNameOf(const std::string& assetPath);
    int32_t GetNextId() { return ++AssetBundleId; }

    AssetBundleWrapper::BundlePromise GetAssetBundle(const std::string& bundleName, const Owner& owner);
    /// The request's id is a fresh one from `GetNextId`. `assetName` must last as long as the process, as the resource
    /// manager's spellings do: the bundle's records and the requests that wait hold it. So must that of a sync request.
    AssetPromise GetAssetBundleAsset(const std::string& assetPath, std::string_view assetName,
                                     const kiln::TypeInfo& type, const Owner& owner, int32_t id);
    /// Throws, and holds nothing, when it would have to wait for a load that is under way.
    kiln::Ref<kiln::Object> GetAssetBundleAssetSync(const std::string& assetPath, const AssetOrder& request);
    /// Takes off the references of `request`, or else the owner's oldest.
    void DestroyAssetBundle(const std::string& assetPath, const Owner& owner, int32_t request = 0);

    ReferenceDict GetReferenceDict() const;
    /// True while a bundle or an asset is on its way.
    bool IsBusy() const { return m_LoadsUnderWay > 0; }

private:
    using Wrapper = kiln::Ref<AssetBundleWrapper>;
    enum class Loading { AtOnce, Alone, WithDependencies };

    AssetBundleWrapper* Find(std::string_view bundleName) const;
    Wrapper FindOrLoad(const std::string& bundleName, Loading loading);
    Wrapper BrandNewLoadAssetBundle(const std::string& bundleName, Loading loading);
    /// Puts the references on the bundle and its dependencies, and starts to load those that are new.
    Wrapper GetAssetBundleInternal(const std::string& bundleName, const Owner& owner, int32_t id, Loading loading);
    bool IsAnyDependencyLoading(const std::string& bundleName);
    /// Each of them is there, and has been opened or has failed.
    bool AreDependenciesLoaded(const std::string& bundleName);
    kiln::AssetLocation LocateAndRecord(const std::string& bundleName);
    void StartLoad(const kiln::Routine& load);
    kiln::Routine LoadAssetBundle(Wrapper wrapper, Loading loading);
    kiln::Routine LoadAssetFromBundle(Wrapper wrapper, AssetOrder request);
    void DestroyAssetBundleInternal(const std::string& name, const Owner& owner, int32_t request);
    /// The bundle and each of its dependencies.
    void TryDestroyWrapper(const std::string& bundleName);
    void TryDestroyWrapperInternal(const std::string& bundleName);
    void DestroyWrapper(const Wrapper& wrapper);

    AssetBundleManifestCache _manifest;
    std::unique_ptr<AssetBundleRoute> _route;
    kiln::TextMap<Wrapper> _assetBundleWrappers;
    int32_t AssetBundleId = 0;
    int m_LoadsUnderWay = 0;
};

}  // namespace zib
