#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "resources/asset_promise.h"
#include "resources/owner.h"

namespace zib {

struct EditorAssetNoRefException : ResourceCancelException {
    EditorAssetNoRefException(std::string_view path, const Owner& owner, int32_t id);
};

/// Makes and frees assets that come from no bundle.
class IResourceLoader {
public:
    /// With either the asset or the error.
    using Completion = kiln::Callback<void(const std::string& path, const kiln::Ref<kiln::Object>& asset,
                                           const std::exception_ptr& error)>;

    /// Calls back exactly once, and never inside this call.
    virtual void BrandNewLoadAsset(const std::string& path, const kiln::Value& param, Completion callback) = 0;
    virtual kiln::Ref<kiln::Object> BrandNewLoadAssetSync(const std::string& path, const kiln::Value& param) = 0;
    /// The asset may be null.
    virtual void DestroyAsset(const kiln::Ref<kiln::Object>& asset) = 0;

protected:
    ~IResourceLoader() = default;
};

/// Shares what loaders make, one object for each path, until its last reference is given back. Main thread only.
class ResourceManagerAsset final : public Singleton<ResourceManagerAsset> {
public:
    /// The loader must outlast the asset. A failed load is not tried again before all its owners have let go.
    template <class T>
    kiln::Promise<kiln::Ref<T>> GetAsset(IResourceLoader& loader, const std::string& path, const Owner& owner,
                                         const kiln::Value& param = {}) {
        return Request(loader, path, owner, param).Then([](const kiln::Ref<kiln::Object>& asset) {
            return asset.As<T>();
        });
    }

    void DestroyAsset(const std::string& path, const Owner& owner);

private:
    struct Waiter {
        Owner owner;
        int32_t id;
        AssetPromise promise;
    };

    struct AssetWrapper {
        IResourceLoader* loader = nullptr;
        kiln::Ref<kiln::Object> _asset;
        bool loadDone = false;
        std::optional<AssetPromise> _promise;  ///< The answer to every request after the load.
        OwnerReferences _referenceList;
        std::vector<Waiter> _promiseDict;  ///< In the order of the requests.
    };

    int32_t GetNextId() { return ++AssetId; }
    AssetPromise Request(IResourceLoader& loader, const std::string& path, const Owner& owner,
                         const kiln::Value& param);
    void OnBrandNewLoadAsset(const std::string& path, const kiln::Ref<kiln::Object>& asset,
                             const std::exception_ptr& error);
    void ResolvePendingPromise(const std::string& path, const std::exception_ptr& error);
    void TryDestroyWrapper(const std::string& path);

    kiln::TextMap<AssetWrapper> _assetWrappers;
    int32_t AssetId = 0;
};

}  // namespace zib
