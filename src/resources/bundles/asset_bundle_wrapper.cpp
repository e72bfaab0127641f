#include "resources/bundles/asset_bundle_wrapper.h"

#include "core/log/debugger.h"
#include "platform/base/scope.h"

namespace zib {

using kiln::Error;
using kiln::Object;
using kiln::Ref;

AssetBundleNoRefException::AssetBundleNoRefException(std::string_view bundleName, const Owner& owner, int32_t id)
    : ResourceCancelException("Load AssetBundle done but all refs destroyed assetBundleName: {0}, owner: {1}, id: {2}",
                              bundleName, owner, id) {}

AssetBundleWrapper::BundlePromise AssetBundleWrapper::AwaitBundle(const Owner& owner, int32_t id) {
    if (!m_LoadDone) return m_BundleWaiters.emplace_back(BundleWaiter{owner, id, {}}).promise;
    if (!m_Bundle) return BundlePromise::Rejected(Error("assetBundle == null, assetBundleName: " + m_Name));
    return BundlePromise::Resolved(m_Bundle);
}

void AssetBundleWrapper::FinishLoading(Ref<kiln::AssetBundle> bundle, std::string_view path) {
    m_Bundle = std::move(bundle);
    m_LoadDone = true;
    for (const auto& [owner, id, promise] : std::exchange(m_BundleWaiters, {})) {
        if (!references.Holds(owner, id)) {
            promise.Reject(AssetBundleNoRefException(m_Name, owner, id));
        } else if (m_Bundle) {
            promise.Resolve(m_Bundle);
        } else {
            promise.Reject(Error("Failed to load AssetBundle, assetBundleName: {0}, path: {1}", m_Name, path));
        }
    }
}

Ref<Object> AssetBundleWrapper::FindAsset(const AssetData& request) const {
    const CachedAsset* const cached = kiln::FindIn(m_Assets, request.assetName);
    return cached && cached->object && request.type->IsInstance(*cached->object) ? cached->object : nullptr;
}

std::optional<AssetBundleWrapper::AssetPromise> AssetBundleWrapper::AnswerFromCache(const AssetData& request) {
    CachedAsset* const cached = kiln::FindIn(m_Assets, request.assetName);
    if (!cached) return std::nullopt;
    if (!cached->firstAskedAs) cached->firstAskedAs = request.type;
    if (Ref<Object> asset = FindAsset(request)) return AssetPromise::Resolved(std::move(asset));
    if (cached->firstAskedAs != request.type) return std::nullopt;
    return AssetPromise::Rejected(Error("asset == null"));
}

void AssetBundleWrapper::AwaitAsset(AssetData request, AssetPromise promise) {
    auto& waiters = m_AssetWaiters[request.assetName];
    waiters.push_back({std::move(request), std::move(promise)});
}

void AssetBundleWrapper::FinishLoadingAsset(const std::string& assetName, const Ref<Object>& asset) {
    if (!m_Assets.try_emplace(assetName, CachedAsset{asset}).second) {
        Debugger::LogError("Load AssetBundle Repeat! " + assetName);
    }
    const auto waiters = m_AssetWaiters.extract(assetName);
    if (!waiters) return;

    // The asset must outlast the callback that gives it back.
    const kiln::ScopedValue answering(m_IsAnswering, true);
    for (const auto& [request, promise] : waiters.mapped()) {
        if (!references.Holds(request.owner, request.id)) {
            promise.Reject(AssetBundleNoRefException(m_Name, request.owner, request.id));
            continue;
        }
        // One picture may be awaited as a texture and as a sprite together.
        const bool fits = asset && request.type->IsInstance(*asset);
        if (const Ref<Object> own = fits ? asset : m_Bundle->LoadAsset(assetName, *request.type)) {
            promise.Resolve(own);
        } else {
            promise.Reject(Error("Fail to LoadBundleAsset asestBundle: {0}, assetName: {1}", m_Bundle, assetName));
        }
    }
}

bool AssetBundleWrapper::CanDestroy() const {
    if (!IsIdle()) return false;
    // Bundles may depend on each other.
    std::unordered_set<const AssetBundleWrapper*> seen{this};
    for (std::vector<const AssetBundleWrapper*> open{this}; !open.empty();) {
        const AssetBundleWrapper& wrapper = *open.back();
        open.pop_back();
        for (const auto& dependent : wrapper.dependents) {
            if (!dependent->IsIdle()) return false;
            if (seen.insert(dependent.Get()).second) open.push_back(dependent.Get());
        }
    }
    return true;
}

bool AssetBundleWrapper::IsIdle() const {
    return m_LoadDone && references.IsEmpty() && m_AssetWaiters.empty() && !m_IsAnswering;
}

}  // namespace zib
