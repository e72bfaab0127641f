#include "resources/resource_manager_asset.h"

#include "platform/base/log.h"

namespace zib {

EditorAssetNoRefException::EditorAssetNoRefException(std::string_view path, const Owner& owner, int32_t id)
    : ResourceCancelException("Load Assets done but ALL refs destroyed path: {0}, owner: {1}, id: {2}", path, owner,
                              id) {}

void ResourceManagerAsset::DestroyAsset(const std::string& path, const Owner& owner) {
    AssetWrapper* const wrapper = kiln::FindIn(m_Wrappers, path);
    if (!wrapper) return kiln::Log::Error("DestroyAsset path: {0} owner: {1}", path, owner);
    wrapper->references.Remove(owner, path);
    TryDestroyWrapper(path);
}

ResourceManagerAsset::AssetPromise ResourceManagerAsset::Request(IResourceLoader& loader, const std::string& path,
                                                                 const Owner& owner, const kiln::Value& param) {
    if (!m_Wrappers.contains(path)) {
        loader.BrandNewLoadAsset(path, param, Bind(this, &ResourceManagerAsset::OnBrandNewLoadAsset));
        m_Wrappers[path].loader = &loader;
    }
    AssetWrapper& wrapper = m_Wrappers[path];
    const int32_t id = ++m_LastId;
    wrapper.references.Add(owner, id, id);
    if (!wrapper.loadDone) return wrapper.waiters.emplace_back(Waiter{owner, id, {}}).promise;
    return wrapper.asset ? AssetPromise::Resolved(wrapper.asset) : AssetPromise::Rejected(kiln::Error("asset == null"));
}

void ResourceManagerAsset::OnBrandNewLoadAsset(const std::string& path, const kiln::Ref<kiln::Object>& asset,
                                               const std::exception_ptr& error) {
    AssetWrapper* const loaded = kiln::FindIn(m_Wrappers, path);
    if (!loaded) return kiln::Log::Error("OnBrandNewLoadAsset not found: {0}", path);
    loaded->asset = asset;
    loaded->loadDone = true;
    for (const auto& [owner, id, promise] : std::exchange(loaded->waiters, {})) {
        // Looked up each time, because an earlier callback may have let go of the last reference.
        const AssetWrapper* const wrapper = kiln::FindIn(m_Wrappers, path);
        if (!wrapper || !wrapper->references.Holds(owner, id)) {
            promise.Reject(EditorAssetNoRefException(path, owner, id));
        } else if (asset) {
            promise.Resolve(asset);
        } else {
            promise.Reject(error);
        }
    }
    TryDestroyWrapper(path);
}

void ResourceManagerAsset::TryDestroyWrapper(const std::string& path) {
    const auto entry = m_Wrappers.find(path);
    if (entry == m_Wrappers.end() || !entry->second.loadDone || !entry->second.references.IsEmpty()) return;
    const auto removed = m_Wrappers.extract(entry);
    removed.mapped().loader->DestroyAsset(removed.mapped().asset);
}

}  // namespace zib
