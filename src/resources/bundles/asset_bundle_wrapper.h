#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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
///
/// The names of assets are lent by the resource manager, which keeps them for the run. A bundle that nobody holds is
/// unloaded, and may soon be loaded again, so its records of its assets take their memory from the pool.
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
    template <class T>
    using Pooled = kiln::PoolAllocator<T>;
    template <class T>
    using ByName = std::unordered_map<std::string_view, T, std::hash<std::string_view>, std::equal_to<>,
                                      Pooled<std::pair<const std::string_view, T>>>;
    using ByClass = std::map<const kiln::TypeInfo*, AssetPromise, std::less<>,
                             Pooled<std::pair<const kiln::TypeInfo* const, AssetPromise>>>;

    void ResolvePendingAssetBundlePromise(std::string_view path);
    kiln::Error LoadFailure(std::string_view path) const;
    bool IsIdle() const;

    const std::string assetBundleName;
    kiln::Ref<kiln::AssetBundle> assetBundle;
    bool loadDone = false;
    bool m_IsAnswering = false;
    std::optional<BundlePromise> _cachedPromise;
    /// Where a bundle that failed to open lies, until the first who asks for it hears so.
    std::optional<std::string> _unheardFailure;
    std::vector<BundleWaiter, Pooled<BundleWaiter>> _assetBundlePendingPromiseDict;
    ByName<kiln::Ref<kiln::Object>> _assetDict;
    ByName<ByClass> _cachedAssetPromiseDict;
    ByName<std::vector<AssetData, Pooled<AssetData>>> _assetPendingPromiseDict;
};

}  // namespace zib
