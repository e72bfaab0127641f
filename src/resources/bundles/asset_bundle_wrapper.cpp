/*
 * Keeps the state of one cached bundle and settles the promises of those who wait for it or its
 * assets. Requests that come before a load has ended are queued; FinishLoading and
 * ResolvePendingAssetPromise record the result first and then answer the queue, so a callback that
 * asks again is served from the record. Each waiter's reference is checked at the moment of its
 * answer. The same references, with the queues and flags, decide in CanDestroy whether the bundle
 * may go.
 */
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
    if (!loadDone) return _assetBundlePendingPromiseDict.emplace_back(BundleWaiter{owner, id, {}}).promise;
    // A load that failed before anyone waited for it is told as it would have been to those waiting.
    if (_unheardFailure) {
        // Taking the failure out makes this detailed error a one-time answer; later callers get
        // the cached rejection below.
        return BundlePromise::Rejected(LoadFailure(*std::exchange(_unheardFailure, std::nullopt)));
    }
    if (_cachedPromise) return *_cachedPromise;
    return _cachedPromise.emplace(
        assetBundle ? BundlePromise::Resolved(assetBundle)
                    : BundlePromise::Rejected(Error("assetBundle == null, assetBundleName: {0}", assetBundleName)));
}

void AssetBundleWrapper::FinishLoading(Ref<kiln::AssetBundle> bundle, std::string_view path) {
    assetBundle = std::move(bundle);
    loadDone = true;
    // Must be tested before the queue is answered, because answering empties it and the failure
    // would then seem unheard.
    if (!assetBundle && _assetBundlePendingPromiseDict.empty()) _unheardFailure = path;
    ResolvePendingAssetBundlePromise(path);
}

Error AssetBundleWrapper::LoadFailure(std::string_view path) const {
    return Error("Failed to load AssetBundle, assetBundleName: {0}, path: {1}", assetBundleName, path);
}

Ref<Object> AssetBundleWrapper::FindAsset(std::string_view assetName, const kiln::TypeInfo& type) const {
    const Ref<Object>* const loaded = kiln::FindIn(_assetDict, assetName);
    // An entry exists only after a load from an open bundle, so assetBundle is not null below this
    // line.
    if (!loaded) return nullptr;
    if (*loaded && type.IsInstance(**loaded)) return *loaded;
    // The file has been decoded for the class that was asked for first, so this is quick.
    return assetBundle->LoadAsset(assetName, type);
}

std::optional<AssetPromise> AssetBundleWrapper::AnswerFromCache(std::string_view assetName,
                                                                const kiln::TypeInfo& type) {
    if (const auto* const byClass = kiln::FindIn(_cachedAssetPromiseDict, assetName)) {
        if (const AssetPromise* const cached = kiln::FindIn(*byClass, &type)) return *cached;
    }
    if (!HasAsset(assetName)) return std::nullopt;
    // Rejections are stored too: once an asset could not be had as a class, later requests for
    // that pair get the same rejected promise without another attempt.
    return _cachedAssetPromiseDict[assetName][&type] = SettledWith(FindAsset(assetName, type));
}

void AssetBundleWrapper::AwaitAsset(AssetOrder request, AssetPromise promise) {
    auto& waiters = _assetPendingPromiseDict[request.assetName];
    waiters.push_back({std::move(request), std::move(promise)});
}

void AssetBundleWrapper::ResolvePendingAssetPromise(std::string_view assetName, const Ref<Object>& asset) {
    if (!_assetDict.try_emplace(assetName, asset).second) {
        Debugger::LogErrorFormat("Load AssetBundle Repeat! {0}", assetName);
    }
    const auto pending = _assetPendingPromiseDict.find(assetName);
    if (pending == _assetPendingPromiseDict.end()) return;
    // Taking the list out keeps the loop valid whatever the callbacks do to the map. It also makes
    // the asset look as if nobody waited for it, so the flag set below is what keeps IsIdle false
    // if a callback releases the last reference.
    const auto waiters = _assetPendingPromiseDict.extract(pending);

    // The asset must outlast the callback that gives it back.
    const kiln::ScopedValue answering(m_IsAnswering, true);
    for (const auto& [request, promise] : waiters.mapped()) {
        // Tested for each waiter in turn, since the callback of an earlier one may have released a
        // later one.
        if (!_referenceList.Holds(request.owner, request.id)) {
            promise.Reject(AssetBundleNoRefException(assetBundleName, request.owner, request.id));
        } else if (const Ref<Object> own = FindAsset(request.assetName, *request.type)) {
            promise.Resolve(own);
        } else {
            promise.Reject(Error("Fail to LoadBundleAsset asestBundle: {0}, assetName: {1}", assetBundle, assetName));
        }
    }
}

bool AssetBundleWrapper::CanDestroy() const {
    if (!IsIdle()) return false;
    // Bundles may depend on each other.
    std::unordered_set<const AssetBundleWrapper*> seen{this};
    // Walks the dependents, direct and indirect. If A depends on B and A is still held, B is
    // refused although it is idle itself. The seen set ends the walk when bundles depend on each
    // other in a circle.
    for (std::vector<const AssetBundleWrapper*> open{this}; !open.empty();) {
        const AssetBundleWrapper& wrapper = *open.back();
        open.pop_back();
        for (const auto& dependent : wrapper._childrenList) {
            if (!dependent->IsIdle()) return false;
            if (seen.insert(dependent.Get()).second) open.push_back(dependent.Get());
        }
    }
    return true;
}

void AssetBundleWrapper::ResolvePendingAssetBundlePromise(std::string_view path) {
    // The queue is moved out first, so that callbacks cannot change the vector under the loop.
    for (const auto& [owner, id, promise] : std::exchange(_assetBundlePendingPromiseDict, {})) {
        if (!_referenceList.Holds(owner, id)) {
            promise.Reject(AssetBundleNoRefException(assetBundleName, owner, id));
        } else if (assetBundle) {
            promise.Resolve(assetBundle);
        } else {
            promise.Reject(LoadFailure(path));
        }
    }
}

bool AssetBundleWrapper::IsIdle() const {
    return loadDone && _referenceList.IsEmpty() && _assetPendingPromiseDict.empty() && !m_IsAnswering;
}

}  // namespace zib
