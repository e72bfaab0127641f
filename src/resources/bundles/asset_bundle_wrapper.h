#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "platform/assets/asset_bundle.h"
#include "platform/base/async/promise.h"
#include "resources/owner.h"

namespace zib {

struct AssetBundleNoRefException : ResourceCancelException {
    AssetBundleNoRefException(std::string_view bundleName, const Owner& owner, int32_t id);
};

/// One owner's request for one asset.
struct AssetData {
    std::string assetName;
    const kiln::TypeInfo* type;
    Owner owner;
    int32_t id;
};

/// A bundle in the cache: who holds it, who waits for it, and what has been loaded from it. Those who wait are answered
/// in order, and may request and release anything meanwhile.
class AssetBundleWrapper final : public kiln::Object {
public:
    using BundlePromise = kiln::Promise<kiln::Ref<kiln::AssetBundle>>;
    using AssetPromise = kiln::Promise<kiln::Ref<kiln::Object>>;

    explicit AssetBundleWrapper(std::string name) : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }
    /// Null while loading, and when the file did not open.
    const kiln::Ref<kiln::AssetBundle>& Bundle() const { return m_Bundle; }
    bool IsLoaded() const { return m_LoadDone; }

    BundlePromise AwaitBundle(const Owner& owner, int32_t id);
    void FinishLoading(kiln::Ref<kiln::AssetBundle> bundle, std::string_view path);

    /// Also for an asset whose load failed.
    bool HasAsset(std::string_view assetName) const { return m_Assets.contains(assetName); }
    bool IsLoadingAsset(std::string_view assetName) const { return m_AssetWaiters.contains(assetName); }
    /// Null when it has not been loaded, or is of another class.
    kiln::Ref<kiln::Object> FindAsset(const AssetData& request) const;
    /// A settled promise, or nothing when the request has to go to the bundle.
    std::optional<AssetPromise> AnswerFromCache(const AssetData& request);
    void AwaitAsset(AssetData request, AssetPromise promise);
    /// `asset` is null when the load failed.
    void FinishLoadingAsset(const std::string& assetName, const kiln::Ref<kiln::Object>& asset);

    /// True when nobody needs this bundle, or any that depends on it.
    bool CanDestroy() const;

    OwnerReferences references;
    std::unordered_set<kiln::Handle<AssetBundleWrapper>> dependents;

private:
    struct BundleWaiter {
        Owner owner;
        int32_t id;
        BundlePromise promise;
    };
    struct AssetWaiter {
        AssetData request;
        AssetPromise promise;
    };
    struct CachedAsset {
        kiln::Ref<kiln::Object> object;
        const kiln::TypeInfo* firstAskedAs = nullptr;
    };

    bool IsIdle() const;

    const std::string m_Name;
    kiln::Ref<kiln::AssetBundle> m_Bundle;
    bool m_LoadDone = false;
    bool m_IsAnswering = false;
    std::vector<BundleWaiter> m_BundleWaiters;
    kiln::TextMap<CachedAsset> m_Assets;
    kiln::TextMap<std::vector<AssetWaiter>> m_AssetWaiters;
};

}  // namespace zib
