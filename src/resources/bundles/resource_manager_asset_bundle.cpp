/*
 * Caches bundles by name and counts who uses them. A request goes through GetAssetBundleInternal,
 * which finds or opens the bundle and its dependencies and gives each a reference; the wrapper
 * then answers from its records or queues the caller. Bundles open at once where possible,
 * otherwise in a coroutine that ends with FinishLoading. A release drops the same references and
 * unloads what has become idle. Coroutines also try to unload when they end, since owners may have
 * left while a load was running.
 */
#include "resources/bundles/resource_manager_asset_bundle.h"

#include "core/config/game_util.h"
#include "core/log/debugger.h"
#include "platform/base/log.h"
#include "platform/base/scope.h"
#include "resources/bundles/bundle_names.h"

namespace zib {
namespace {

using kiln::Error;
using kiln::Log;
using kiln::Object;
using kiln::Ref;
using BundlePromise = AssetBundleWrapper::BundlePromise;

Error NotInitialized(std::string_view wanted) {
    return Error("cannot load \"{0}\": the resource manager has no manifest", wanted);
}

}  // namespace

const std::vector<std::string>& AssetBundleManifestCache::GetAllDependencies(const std::string& bundleName) {
    const auto [entry, isNew] = _depDict.try_emplace(bundleName);
    // Without a manifest an empty list is stored for the name. Initialize assigns a whole new
    // cache, so such lists do not outlive it.
    if (isNew && _manifest) entry->second = _manifest->GetAllDependencies(bundleName);
    return entry->second;
}

void ResourceManagerAssetBundle::Initialize(Ref<kiln::AssetBundleManifest> manifest,
                                            std::unique_ptr<AssetBundleRoute> route) {
    _manifest = AssetBundleManifestCache(std::move(manifest));
    _route = std::move(route);
}

std::string ResourceManagerAssetBundle::BundleNameOf(const std::string& assetPath) {
    return _route ? _route->LookupAssetBundleName(assetPath) : bundle_names::OwnBundleOf(assetPath);
}

BundlePromise ResourceManagerAssetBundle::GetAssetBundle(const std::string& bundleName, const Owner& owner) {
    if (!_route) return BundlePromise::Rejected(NotInitialized(bundleName));
    const int32_t id = GetNextId();
    // The reference is added before the wait begins, under the same id, because the wrapper
    // rejects a waiter whose reference it does not hold.
    return GetAssetBundleInternal(bundleName, owner, id, Loading::WithDependencies)->AwaitBundle(owner, id);
}

// Takes a reference on each call, also when the answer comes from the cache, so each call needs
// its own release. There are three ways to an answer: a settled promise, a direct read from an
// open bundle, or a wait for the bundle and then for the asset.
AssetPromise ResourceManagerAssetBundle::GetAssetBundleAsset(const std::string& assetPath, std::string_view assetName,
                                                             const kiln::TypeInfo& type, const Owner& owner,
                                                             int32_t id) {
    if (!_route) return AssetPromise::Rejected(NotInitialized(assetPath));
    const Wrapper wrapper =
        GetAssetBundleInternal(_route->LookupAssetBundleName(assetPath), owner, id, Loading::WithDependencies);
    if (std::optional<AssetPromise> cached = wrapper->AnswerFromCache(assetName, type)) return *cached;

    const AssetOrder request{assetName, &type, owner, id};
    // An open bundle on local storage is read at once, so that the asset comes in the frame it is asked for.
    if (wrapper->Bundle() && !wrapper->IsLoadingAsset(assetName)) {
        const AssetPromise asset;
        // The caller is queued and answered at once, so the direct read passes through the same
        // record and the same reference check as an asynchronous one.
        wrapper->AwaitAsset(request, asset);
        wrapper->ResolvePendingAssetPromise(assetName, wrapper->Bundle()->LoadAsset(assetName, type));
        return asset;
    }
    return wrapper->AwaitBundle(owner, id).Then(
        Bind(wrapper, [request](AssetBundleWrapper& loaded, const Ref<kiln::AssetBundle>&) {
            auto& cache = Instance();
            // The first waiter to get here starts the read, and AwaitAsset then marks the asset as
            // loading. Those that follow join the queue instead of reading it again.
            if (!loaded.IsLoadingAsset(request.assetName)) cache.StartLoad(cache.LoadAssetFromBundle(loaded, request));
            const AssetPromise asset;
            loaded.AwaitAsset(request, asset);
            return asset;
        }));
}

// Throws when the answer would depend on a load still under way, because it cannot wait for one.
// The checks come before any reference is taken, so a throw leaves nothing to release. A bundle
// that does not open gives null, but the reference has been taken.
Ref<Object> ResourceManagerAssetBundle::GetAssetBundleAssetSync(const std::string& assetPath,
                                                                const AssetOrder& request) {
    if (!_route) {
        Debugger::LogException(NotInitialized(assetPath));
        return nullptr;
    }
    const std::string& name = _route->LookupAssetBundleName(assetPath);
    const AssetBundleWrapper* const known = Find(name);
    if (known && (!known->IsLoaded() || known->IsLoadingAsset(request.assetName))) {
        throw Error("Try Sync load AssetBundle assetBundleName: {0} but got async loading pending", name);
    }
    const bool isCached = known && known->HasAsset(request.assetName);
    // An asset that is already recorded needs no opening, so loading dependencies do not matter
    // for it.
    if (!isCached && IsAnyDependencyLoading(name)) {
        throw Error("Fail to LoaAssetSync assetBundle: {0}, owner: {1}", name, request.owner);
    }

    const Wrapper wrapper = GetAssetBundleInternal(name, request.owner, request.id, Loading::AtOnce);
    if (!isCached && wrapper->Bundle()) {
        // Nobody can be queued for this asset, since the check above threw in that case; the call
        // just records the result for later requests.
        wrapper->ResolvePendingAssetPromise(request.assetName,
                                            wrapper->Bundle()->LoadAsset(request.assetName, *request.type));
    }
    return wrapper->FindAsset(request.assetName, *request.type);
}

void ResourceManagerAssetBundle::DestroyAssetBundle(const std::string& assetPath, const Owner& owner, int32_t request) {
    if (_route) DestroyAssetBundleInternal(_route->LookupAssetBundleName(assetPath), owner, request);
}

void ResourceManagerAssetBundle::DestroyAssetBundleInternal(const std::string& name, const Owner& owner,
                                                            int32_t request) {
    AssetBundleWrapper* const wrapper = Find(name);
    if (!wrapper) return Log::Error("Destroy Not Loaded AssetBundle assetBundleName: {0} owner: {1}", name, owner);
    if (!wrapper->_referenceList.DestroyReference(owner, name, request)) {
        // A bundle may be idle though this owner has no reference to drop, so it still gets its
        // chance to be unloaded.
        TryDestroyWrapperInternal(name);
        return Log::Error("Destroy self AssetBundle Failed, assetBundleName: {0} owner: {1}", name, owner);
    }
    // Mirrors the references added in GetAssetBundleInternal. A dependency that is gone or not
    // held is logged and the loop goes on, so the others are still released.
    for (const std::string& depName : _manifest.GetAllDependencies(name)) {
        if (AssetBundleWrapper* const dependency = Find(depName); !dependency) {
            Log::Error("Destroy Not Loaded Dependencies AssetBundle assetBundleName: {0} depName: {1} owner: {2}", name,
                       depName, owner);
        } else if (!dependency->_referenceList.DestroyReference(owner, depName, request)) {
            Log::Error("Destroy dep AssetBundle Failed, assetBundleName: {0} depName: {1} owner: {2}", name, depName,
                       owner);
        }
    }
    // Only now, because any of these may be waiting for one that comes later in the list.
    TryDestroyWrapper(name);
}

ReferenceDict ResourceManagerAssetBundle::GetReferenceDict() const {
    ReferenceDict references;
    for (const auto& [name, wrapper] : _assetBundleWrappers) references[name] = wrapper->_referenceList.Snapshot();
    return references;
}

AssetBundleWrapper* ResourceManagerAssetBundle::Find(std::string_view bundleName) const {
    const Wrapper* const wrapper = FindIn(_assetBundleWrappers, bundleName);
    return wrapper ? wrapper->Get() : nullptr;
}

Ref<AssetBundleWrapper> ResourceManagerAssetBundle::FindOrLoad(const std::string& bundleName, Loading loading) {
    if (AssetBundleWrapper* const known = Find(bundleName)) return known;
    return BrandNewLoadAssetBundle(bundleName, loading);
}

Ref<AssetBundleWrapper> ResourceManagerAssetBundle::BrandNewLoadAssetBundle(const std::string& bundleName,
                                                                            Loading loading) {
    const auto wrapper = kiln::Make<AssetBundleWrapper>(bundleName);
    // Registered before the load starts, so a request that comes meanwhile finds this wrapper and
    // waits on it instead of opening the file again.
    _assetBundleWrappers.emplace(bundleName, wrapper);
    // Opening a local file costs less than the frames that waiting for it would.
    if (loading == Loading::AtOnce || AreDependenciesLoaded(bundleName)) {
        const auto [path, offset] = LocateAndRecord(bundleName);
        // The wrapper is new and has no waiters, so a failure here is kept by it and told to the
        // first who awaits the bundle.
        wrapper->FinishLoading(kiln::AssetBundle::LoadFromFile(path, offset), path);
    } else {
        StartLoad(LoadAssetBundle(wrapper, loading));
    }
    return wrapper;
}

Ref<AssetBundleWrapper> ResourceManagerAssetBundle::GetAssetBundleInternal(const std::string& bundleName,
                                                                           const Owner& owner, int32_t id,
                                                                           Loading loading) {
    // The dependencies first, so that a bundle whose dependencies open at once does too. The cache's lists stay where
    // they are while others are added.
    const std::vector<std::string>& dependencies = _manifest.GetAllDependencies(bundleName);
    // Dependencies do not wait for their own, which would never end if two bundles depended on
    // each other. Order matters too: if A needs B and C, and B needs C, the list C, B lets all
    // three open at once, while B, C sends B, and so A, through the coroutine.
    for (const std::string& depName : dependencies) {
        FindOrLoad(depName, loading == Loading::AtOnce ? loading : Loading::Alone);
    }
    const Wrapper wrapper = FindOrLoad(bundleName, loading);
    wrapper->_referenceList.Add(owner, id, id);
    for (const std::string& depName : dependencies) {
        const Wrapper dependency = Find(depName);
        // The dependency gets a fresh id, but the last argument is the request's own. Request 7 on
        // A adds A with 7, 7 and its dependency B with, say, 9, 7, so releasing request 7 finds
        // both.
        dependency->_referenceList.Add(owner, GetNextId(), id);
        // Lets CanDestroy of the dependency see this bundle. TryDestroyWrapperInternal removes the
        // link again.
        dependency->_childrenList.insert(wrapper);
    }
    return wrapper;
}

// A dependency missing from the cache counts as not loaded, while one that failed to open counts
// as loaded, since its load has ended.
bool ResourceManagerAssetBundle::AreDependenciesLoaded(const std::string& bundleName) {
    return std::ranges::all_of(_manifest.GetAllDependencies(bundleName), [this](const std::string& depName) {
        const AssetBundleWrapper* const dependency = Find(depName);
        return dependency && dependency->IsLoaded();
    });
}

// Not the opposite of AreDependenciesLoaded: for a dependency missing from the cache both return
// false.
bool ResourceManagerAssetBundle::IsAnyDependencyLoading(const std::string& bundleName) {
    return std::ranges::any_of(_manifest.GetAllDependencies(bundleName), [this](const std::string& depName) {
        const AssetBundleWrapper* const dependency = Find(depName);
        return dependency && !dependency->IsLoaded();
    });
}

// Needs a route; the public requests return early without one.
kiln::AssetLocation ResourceManagerAssetBundle::LocateAndRecord(const std::string& bundleName) {
    GameUtil::RecordResourceUsage(bundleName);
    return _route->LookupAssetBundlePath(bundleName);
}

void ResourceManagerAssetBundle::StartLoad(const kiln::Routine& load) {
    // Raised before the start, because the coroutine lowers the count when it ends and may do so
    // during Start. Both load coroutines lower it, so they have to be started here.
    ++m_LoadsUnderWay;
    kiln::StepRunner::Start(load);
}

// The wrapper is taken by value, so the coroutine's frame keeps it, and the name it owns, alive
// across the waits and through its removal from the cache.
kiln::Routine ResourceManagerAssetBundle::LoadAssetBundle(Wrapper wrapper, Loading loading) {
    const kiln::ScopeExit ended([this] { --m_LoadsUnderWay; });
    const kiln::AssetLocation location = LocateAndRecord(wrapper->Name());
    const auto opening = kiln::AssetBundle::LoadFromFileAsync(location.path, location.offset);
    co_await opening;
    while (loading == Loading::WithDependencies && IsAnyDependencyLoading(wrapper->Name())) co_await kiln::NextFrame();
    // Owners who left before this point could not cause an unload, because a bundle still loading
    // is not idle. Hence the attempt right after it.
    wrapper->FinishLoading(opening->Bundle(), location.path);
    TryDestroyWrapper(wrapper->Name());
}

kiln::Routine ResourceManagerAssetBundle::LoadAssetFromBundle(Wrapper wrapper, AssetOrder request) {
    const kiln::ScopeExit ended([this] { --m_LoadsUnderWay; });
    const auto reading = wrapper->Bundle()->LoadAssetAsync(request.assetName, *request.type);
    co_await reading;
    // The queued waiters kept the bundle from being unloaded during the read. Once they are
    // answered, nobody may need it any more.
    wrapper->ResolvePendingAssetPromise(request.assetName, reading->Result());
    TryDestroyWrapper(wrapper->Name());
}

// The bundle goes first and then its dependencies, each judged on its own: one that another bundle
// in use still needs stays.
void ResourceManagerAssetBundle::TryDestroyWrapper(const std::string& bundleName) {
    TryDestroyWrapperInternal(bundleName);
    for (const std::string& depName : _manifest.GetAllDependencies(bundleName)) TryDestroyWrapperInternal(depName);
}

void ResourceManagerAssetBundle::TryDestroyWrapperInternal(const std::string& bundleName) {
    const Wrapper wrapper = Find(bundleName);
    if (!wrapper || !wrapper->CanDestroy()) return;
    // Unlinks the bundle, so that its dependencies no longer count it among their dependents. The
    // local reference keeps the wrapper alive while the cache entry is erased.
    for (const std::string& depName : _manifest.GetAllDependencies(bundleName)) {
        if (AssetBundleWrapper* const dependency = Find(depName)) dependency->_childrenList.erase(wrapper);
    }
    DestroyWrapper(wrapper);
}

void ResourceManagerAssetBundle::DestroyWrapper(const Wrapper& wrapper) {
    // Removing the entry first means that a later request builds a new wrapper. This also gives a
    // bundle that failed to open, and so has nothing to unload, another try.
    _assetBundleWrappers.erase(wrapper->Name());
    if (wrapper->Bundle()) wrapper->Bundle()->Unload();
}

}  // namespace zib
