#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/assets/asset_bundle.h"
#include "resources/asset_promise.h"
#include "resources/owner.h"

namespace zib {

struct AssetBundleNoRefException : ResourceCancelException {
    AssetBundleNoRefException(std::string_view bundleName, const Owner& owner, int32_t id);
};

/// One owner's request for one asset. The name is lent by the resource manager, which keeps it for the run.
struct AssetOrder {
    std::string_view assetName;
    const kiln::TypeInfo* type;
    Owner owner;
    int32_t id;
};

/// A bundle in the cache: who holds it, who waits for it, and what has been loaded from it. Those who wait are answered
/// in order, and may request and release anything meanwhile.
class AssetBundleWrapper final : public kiln::Object {
public:
    using BundlePromise = kiln::Promise<kiln::Ref<kiln::AssetBundle>>;

    explicit AssetBundleWrapper(std::string name) : assetBundleName(std::move(name)) {}

    const std::string& Name() const { return assetBundleName; }
    /// Null while loading, and when the file did not open.
    const kiln::Ref<kiln::AssetBundle>& Bundle() const { return assetBundle; }
    bool IsLoaded() const { return loadDone; }

    BundlePromise AwaitBundle(const Owner& owner, int32_t id);
    void FinishLoading(kiln::Ref<kiln::AssetBundle> bundle, std::string_view path);

    /// Also for an asset whose load failed.
    bool HasAsset(std::string_view assetName) const { return _assetDict.contains(assetName); }
    bool IsLoadingAsset(std::string_view assetName) const { return _assetPendingPromiseDict.contains(assetName); }
    /// Null before the asset's load has ended, and when it cannot be had as that class. One picture can be had as a
    /// texture and as a sprite, whichever was loaded.
    kiln::Ref<kiln::Object> FindAsset(std::string_view assetName, const kiln::TypeInfo& type) const;
    /// A settled promise, or nothing before the asset's load has ended.
    std::optional<AssetPromise> AnswerFromCache(std::string_view assetName, const kiln::TypeInfo& type);
    void AwaitAsset(AssetOrder request, AssetPromise promise);
    /// `asset` is null when the load failed.
    void ResolvePendingAssetPromise(std::string_view assetName, const kiln::Ref<kiln::Object>& asset);

    /// True when nobody needs this bundle, or any that depends on it.
    bool CanDestroy() const;

    OwnerReferences _referenceList;
    /// The bundles that depend on this one.
    std::unordered_set<kiln::Handle<AssetBundleWrapper>> _childrenList;

private:
    struct BundleWaiter {
        Owner owner;
        int32_t id;
        BundlePromise promise;
    };
    struct AssetData {
        AssetOrder request;
        AssetPromise promise;
    };

    void ResolvePendingAssetBundlePromise(const kiln::Error& failure);
    bool IsIdle() const;

    const std::string assetBundleName;
    kiln::Ref<kiln::AssetBundle> assetBundle;
    bool loadDone = false;
    bool m_IsAnswering = false;
    std::optional<BundlePromise> _cachedPromise;
    std::vector<BundleWaiter> _assetBundlePendingPromiseDict;
    kiln::TextMap<kiln::Ref<kiln::Object>> _assetDict;
    kiln::TextMap<std::map<const kiln::TypeInfo*, AssetPromise>> _cachedAssetPromiseDict;
    kiln::TextMap<std::vector<AssetData>> _assetPendingPromiseDict;
};

}  // namespace zib
