/*
 * Loads each path once for many owners and frees the asset when the last of them lets go. A
 * request starts a load, joins the waiters of a running one, or takes the settled promise of a
 * finished one. Both the load's callback and a release end by trying to destroy the wrapper.
 */
#include "resources/resource_manager_asset.h"

#include "platform/base/log.h"

namespace zib {

EditorAssetNoRefException::EditorAssetNoRefException(std::string_view path, const Owner& owner, int32_t id)
    : ResourceCancelException("Load Assets done but ALL refs destroyed path: {0}, owner: {1}, id: {2}", path, owner,
                              id) {}

void ResourceManagerAsset::DestroyAsset(const std::string& path, const Owner& owner) {
    AssetWrapper* const wrapper = kiln::FindIn(_assetWrappers, path);
    if (!wrapper) return kiln::Log::Error("DestroyAsset path: {0} owner: {1}", path, owner);
    wrapper->_referenceList.DestroyReference(owner, path);
    // Does nothing while the load still runs: the wrapper has to stay for `OnBrandNewLoadAsset` to
    // find, and that destroys it instead.
    TryDestroyWrapper(path);
}

AssetPromise ResourceManagerAsset::Request(IResourceLoader& loader, const std::string& path, const Owner& owner,
                                           const kiln::Value& param) {
    if (!_assetWrappers.contains(path)) {
        // The wrapper is made just after this call, which is early enough because the loader never
        // calls back inside it.
        loader.BrandNewLoadAsset(path, param, Bind(this, &ResourceManagerAsset::OnBrandNewLoadAsset));
        _assetWrappers[path].loader = &loader;
    }
    AssetWrapper& wrapper = _assetWrappers[path];
    const int32_t id = GetNextId();
    wrapper._referenceList.Add(owner, id, id);
    if (!wrapper.loadDone) return wrapper._promiseDict.emplace_back(Waiter{owner, id, {}}).promise;
    if (!wrapper._promise) wrapper._promise = SettledWith(wrapper._asset);
    return *wrapper._promise;
}

void ResourceManagerAsset::OnBrandNewLoadAsset(const std::string& path, const kiln::Ref<kiln::Object>& asset,
                                               const std::exception_ptr& error) {
    AssetWrapper* const loaded = kiln::FindIn(_assetWrappers, path);
    if (!loaded) return kiln::Log::Error("OnBrandNewLoadAsset not found: {0}", path);
    loaded->_asset = asset;
    // Set before the waiters are answered, so that a request made from one of their callbacks gets
    // a settled promise instead of joining a list already taken.
    loaded->loadDone = true;
    ResolvePendingPromise(path, error);
    TryDestroyWrapper(path);
}

void ResourceManagerAsset::ResolvePendingPromise(const std::string& path, const std::exception_ptr& error) {
    // The list is moved out first, since a callback may change the map or erase the wrapper while
    // the loop runs.
    for (const auto& [owner, id, promise] : std::exchange(_assetWrappers.at(path)._promiseDict, {})) {
        // Looked up each time, because an earlier callback may have let go of the last reference.
        const AssetWrapper* const wrapper = kiln::FindIn(_assetWrappers, path);
        if (!wrapper || !wrapper->_referenceList.Holds(owner, id)) {
            promise.Reject(EditorAssetNoRefException(path, owner, id));
        } else if (wrapper->_asset) {
            promise.Resolve(wrapper->_asset);
        } else {
            promise.Reject(error);
        }
    }
}

void ResourceManagerAsset::TryDestroyWrapper(const std::string& path) {
    const auto entry = _assetWrappers.find(path);
    if (entry == _assetWrappers.end() || !entry->second.loadDone || !entry->second._referenceList.IsEmpty()) return;
    // Taken out of the map first, so that a request made while the loader frees the asset starts a
    // new load.
    const auto removed = _assetWrappers.extract(entry);
    removed.mapped().loader->DestroyAsset(removed.mapped()._asset);
}

}  // namespace zib
