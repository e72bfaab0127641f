/*
 * Hands out assets and scenes from bundles and keeps account, for each owner, of what it asked
 * for, so that a release can be matched with its request. A request normalises its path, takes an
 * id, is recorded in `_ownerAssetPathDict` and passed to the bundle manager under that same id; a
 * release finds the record, removes it and then gives the bundle reference back. Scenes are
 * counted apart, in `m_Scenes`, under one shared owner. Initialization has to come first, since a
 * request made before it is recorded as holding no bundle. The end describes the calls to scripts.
 */
#include "resources/resource_manager.h"

#include "core/config/game_util.h"
#include "core/events/event_manager.h"
#include "core/log/debugger.h"
#include "platform/assets/scenes.h"
#include "platform/base/files.h"
#include "platform/reflect/async.h"
#include "platform/reflect/class.h"
#include "platform/scene/world.h"
#include "platform/script/lua_env.h"
#include "resources/bundles/bundle_names.h"
#include "resources/bundles/resource_manager_asset_bundle.h"
#include "resources/web/web_texture_manager.h"

namespace zib {
namespace {

using kiln::Object;
using kiln::Promise;
using kiln::Ref;
using kiln::TypeInfo;

constexpr std::string_view kAssetsPrefix = "assets/";
// One text owner for all scenes. Texts compare by value, so LoadScene and ReleaseScene name the
// same holder without sharing an object.
constexpr std::string_view kSceneOwner = "KilnScene";
// The load's own progress from 0 to 1 is mapped onto the span between these two, so a scene that
// is half loaded is reported as 0.5.
constexpr float kSceneStartProgress = 0.4f;
constexpr float kSceneEndProgress = 0.6f;
constexpr size_t kFewRequests = 4;

/// By name, because some of these classes lie in higher folders.
constexpr std::pair<ResourcesResType, std::string_view> kPreloadedClasses[] = {
    {ResourcesResType::Material, "Material"},
    {ResourcesResType::Texture, "Texture"},
    {ResourcesResType::Sprite, "Sprite"},
    {ResourcesResType::Font, "Font"},
    {ResourcesResType::TimelineScriptObject, "TimelineScriptObject"},
    {ResourcesResType::SceneObject, "GameObject"},
    {ResourcesResType::AudioClip, "AudioClip"},
};

ResourceManagerAssetBundle& Bundles() {
    return ResourceManagerAssetBundle::Instance();
}

// Throws before anything is recorded or asked for, so a call without an owner leaves nothing
// behind to release.
void RequireOwner(const Owner& owner) {
    if (owner.IsNil()) throw kiln::ArgumentError("an asset needs an owner");
}

// Null for a kind that is not in the table; PreLoadAsset then logs it and requests nothing.
const TypeInfo* PreloadedClass(ResourcesResType type) {
    for (const auto& [listed, name] : kPreloadedClasses) {
        if (listed == type) return TypeInfo::Find(name);
    }
    return nullptr;
}

/// The patched copy when there is one.
Ref<kiln::AssetBundle> OpenBootstrapBundle(std::string_view bundleName) {
    std::string path = AssetBundleRoute::PatchedPath(bundleName);
    // The choice rests on the patched file being there, not on its loading: one that exists but
    // cannot be opened gives null, without a second try at the packaged copy.
    if (!kiln::FileExists(path)) path = AssetBundleRoute::PackagedPath(bundleName);
    Ref<kiln::AssetBundle> bundle = kiln::AssetBundle::LoadFromFile(path);
    if (!bundle) Debugger::LogError("Bootstrap Fatal Error not found assetBundle: " + path);
    return bundle;
}

// The whole path is lowered, so "Main_01" gives "assets/res/levels/main_01.kiln". Loading and
// releasing both derive the path here and so agree on the bundle.
std::string ScenePath(std::string_view sceneName) {
    return kiln::ToLower(kiln::Format("assets/res/levels/{0}.kiln", sceneName));
}

// The holder may be null; the event goes out either way.
void ReportSceneProgress(const Ref<LoadingProgress>& holder, float progress) {
    if (holder) holder->SetProgress(progress);
    EventManager::Broadcast(EnumEventType::OnLoadingSceneProces, progress);
}

}  // namespace

void ResourceManager::LogException(const std::exception_ptr& error) {
    if (!kiln::IsErrorOf<ResourceCancelException>(error)) Debugger::LogException(error);
}

// "UI/Icon.png" becomes "assets/res/ui/icon.png", while "Assets/UI/Icon.png" has the prefix
// already and keeps its capitals. A path shorter than the prefix is fine, because `substr` cuts at
// the end of the text.
std::string ResourceManager::UniformPath(std::string_view path) {
    if (kiln::EqualsIgnoringCase(path.substr(0, kAssetsPrefix.size()), kAssetsPrefix)) return std::string(path);
    return "assets/res/" + kiln::ToLower(path);
}

void ResourceManager::Initialize(bool /*useBundle*/) {
    InitializeAssetBundleManager();
}

Promise<Ref<Object>> ResourceManager::GetAsset(std::string_view path, const Owner& owner, const TypeInfo& type,
                                               AssetTicket* ticket) {
    RequireOwner(owner);
    const Spellings& names = SpellingsOf(path);
    const int32_t id = Bundles().GetNextId();
    // Recorded before the outcome is known, because a request that fails has to be released as
    // well. Without an initialized bundle manager no reference is taken, and the record says so,
    // which keeps the later release away from the bundles.
    Record(names, owner, id, Bundles().IsInitialized());
    // Filled in before the bundles are asked, as an asset that is held already is answered within
    // this call.
    if (ticket) *ticket = {owner, id};

    const AssetPromise answer = Bundles().GetAssetBundleAsset(names.lowerCase, names.uniform, type, owner, id);
    // Taken now, while the script is still in the call; by the time a load fails, the script has
    // moved on.
    const std::string place = kiln::LuaEnv::CallerPlace();
    if (!place.empty()) {
        // The failure itself follows, from whoever hears it.
        answer.Catch([place, path = std::string(path)](const std::exception_ptr& error) {
            // Giving a request back is no failure of the script, so it is not logged as one.
            if (kiln::IsErrorOf<ResourceCancelException>(error)) return;
            Debugger::LogException(AssetRequestError("{0}: \"{1}\" could not be loaded", place, path));
        });
    }
    // An asset that is held already, or has failed to load, is answered by the cache's own settled promise.
    if (!answer.IsPending()) return answer;
    // A promise of the request's own stands between the cache and the caller, so that a
    // cancellation can be held back from the caller.
    const Promise<Ref<Object>> result;
    answer.Then([result](const Ref<Object>& asset) { result.Resolve(asset); })
        .Catch([result](const std::exception_ptr& error) {
            // After a cancellation `result` stays pending for good: neither the caller's `Then`
            // nor its `Catch` runs for a request that was given back.
            if (!kiln::IsErrorOf<ResourceCancelException>(error)) result.Reject(error);
        });
    return result;
}

void ResourceManager::GetAsset(std::string_view path, const Owner& owner, const TypeInfo& type,
                               Arrival<Object> onComplete, AssetTicket* ticket) {
    // Shared by success and failure, and it allows for an empty callback.
    const auto report = [onComplete](const Ref<Object>& asset) {
        if (onComplete) onComplete(asset);
    };
    // The `Catch` hangs behind the `Then`, so it also hears an error thrown by `onComplete`
    // itself. In that case `onComplete` runs twice: first with the asset, then with null.
    GetAsset(path, owner, type, ticket).Then(report).Catch([report](const std::exception_ptr& error) {
        Debugger::LogException(error);
        kiln::Guarded([&] { report(nullptr); });
    });
}

Ref<Object> ResourceManager::GetAssetSync(std::string_view path, const Owner& owner, const TypeInfo& type) {
    RequireOwner(owner);
    const Spellings& names = SpellingsOf(path);
    const int32_t id = Bundles().GetNextId();
    // Unlike the asynchronous request, this one is recorded after the attempt, since only the
    // outcome tells whether the owner got a reference.
    try {
        Ref<Object> asset = Bundles().GetAssetBundleAssetSync(names.lowerCase, {names.uniform, &type, owner, id});
        Record(names, owner, id, Bundles().IsInitialized());
        return asset;
    } catch (const kiln::Error&) {
        // A refused request is still recorded, because the caller owes a release for it. Say an
        // owner is loading an asset in the background and asks for it here too: it then has two
        // records, and only the first stands for a reference on the bundle.
        Record(names, owner, id, false);
        throw;
    }
}

void ResourceManager::PreLoadAsset(std::string_view path, const Owner& owner, ResourcesResType type,
                                   kiln::Action completeCb) {
    // The kind is checked before the request, so an unknown one leaves no record and needs no
    // release.
    const TypeInfo* const kind = PreloadedClass(type);
    if (!kind) return Debugger::LogError(kiln::Format("PreLoadAsset Unknown type: {0}", static_cast<int>(type)));
    GetAsset(path, owner, *kind).Then([completeCb](const Ref<Object>& asset) {
        if (asset && completeCb) kiln::Guarded(completeCb);
    });
}

void ResourceManager::DestroyOrCancelAsset(std::string_view path, const Owner& owner) {
    RequireOwner(owner);
    const Spellings& names = SpellingsOf(path);
    const std::string& uniform = names.uniform;
    // Stays true when no record is found: the error is logged, and the bundle manager is still
    // asked to release the owner's reference.
    bool holdsBundle = true;
    if (Requests* const requests = FindIn(_ownerAssetPathDict, owner); !requests) {
        Debugger::LogErrorFormat("RemoveReference unloaded asset, please check path: {0}, owner: {1}", uniform, owner);
    } else if (const auto request = NextToRelease(*requests, uniform); request == requests->end()) {
        Debugger::LogErrorFormat("RemoveReference can NOT find load path, please check path: {0}, owner: {1}", uniform,
                                 owner);
    } else {
        // Read before Forget, which erases the record that the iterator points to.
        holdsBundle = request->holdsBundle;
        Forget(owner, *requests, request);
    }
    // No id is passed, so the bundle manager picks the reference. The overload for a ticket passes
    // one.
    if (holdsBundle) Bundles().DestroyAssetBundle(names.lowerCase, owner);
}

void ResourceManager::DestroyOrCancelAsset(const AssetTicket& ticket) {
    Requests* const requests = FindIn(_ownerAssetPathDict, ticket.owner);
    // A ticket may be given back after its request has gone, for instance through
    // DestroyOrCancelAllAsset, so a missing record is no error here.
    if (!requests) return;
    const auto found = std::ranges::find(*requests, ticket.request, &Request::id);
    if (found == requests->end()) return;
    // Copied, because Forget erases the record and may erase the whole list. The spellings behind
    // `path` outlive both.
    const Request request = *found;
    Forget(ticket.owner, *requests, found);
    if (request.holdsBundle) Bundles().DestroyAssetBundle(request.path->lowerCase, ticket.owner, request.id);
}

void ResourceManager::DestroyOrCancelAllAsset(const Owner& owner) {
    RequireOwner(owner);
    Requests* const held = FindIn(_ownerAssetPathDict, owner);
    if (!held) return;
    // The list is moved out and its entry erased before the first release. Should a release lead
    // to a new request for this owner, that one goes into a fresh list and is not caught up in
    // this loop.
    const Requests requests = std::move(*held);
    _ownerAssetPathDict.erase(owner);
    _timeOutOwners.Remove(owner);
    for (const Request& request : requests) {
        // Refused requests are passed over: of three records with one refused, two references are
        // given back.
        if (request.holdsBundle) Bundles().DestroyAssetBundle(request.path->lowerCase, owner);
    }
}

void ResourceManager::AddTimeOutOwner(const Owner& owner, int32_t seconds) {
    RequireOwner(owner);
    // When the time is up, `_timeOutOwners` calls DestroyOrCancelAllAsset, to which it was bound
    // on construction. This covers what the owner holds then, including requests made after this
    // call.
    _timeOutOwners.Add(owner, seconds);
}

kiln::Routine ResourceManager::LoadScene(std::string sceneName, Ref<LoadingProgress> progress) {
    const std::string path = ScenePath(sceneName);
    // Noted at once: the caller may stop this routine, and the scene arrives all the same.
    m_Scenes.insert(sceneName);
    // The error is handled here, so the promise that is waited for settles after a failure too and
    // the routine goes on to the check of the scene below.
    const Promise<> bundle = Bundles().GetAssetBundle(Bundles().BundleNameOf(path), kSceneOwner).Catch([](auto error) {
        Debugger::LogException(error);
    });
    co_await kiln::Until([&] { return !bundle.IsPending(); });

    if (const Ref<kiln::Operation> loading = kiln::LoadSceneAsync(sceneName, path)) {
        while (!loading->IsDone()) {
            // Only running steps are reported here. The loop ends as soon as the operation is
            // done, which is why the end value is sent separately.
            ReportSceneProgress(progress, std::lerp(kSceneStartProgress, kSceneEndProgress, loading->Progress()));
            co_await kiln::NextFrame();
        }
    }
    // The world is asked, and not the operation: there may have been no operation at all, or
    // UnLoadScene may have removed the scene during the waits.
    if (!kiln::World::IsSceneLoaded(sceneName)) {
        Debugger::LogErrorFormat("LoadScene failed: {0}", sceneName);
        // Gives back the reference noted at the start. If UnLoadScene has done so already, the
        // name is no longer in `m_Scenes` and nothing more is released.
        co_return ReleaseScene(sceneName);
    }
    ReportSceneProgress(progress, kSceneEndProgress);
    SetActiveScene(sceneName);
}

kiln::Routine ResourceManager::UnLoadScene(std::string sceneName) {
    // Without an operation to wait for, the bundle reference is given back all the same; otherwise
    // only after the scene has gone, as it may use the bundle until then.
    if (const Ref<kiln::Operation> unloading = kiln::UnloadSceneAsync(sceneName)) co_await unloading;
    ReleaseScene(sceneName);
}

void ResourceManager::SetActiveScene(std::string_view sceneName) {
    if (!kiln::World::SetActiveScene(sceneName)) {
        Debugger::LogError(kiln::Format("SetActiveScene failed !!! {0}", sceneName));
    }
}

void ResourceManager::PreLoadWWWTexture(const std::string& url, const std::string& guid) {
    WebTextureManager::Instance().PreLoadWWWTexture(url, guid);
}

void ResourceManager::ClearPreLoadWWWTextureRes(const std::string& guid) {
    WebTextureManager::Instance().ClearPreLoadWWWTextureRes(guid);
}

ReferenceDict ResourceManager::GetReferenceDict() const {
    return Bundles().GetReferenceDict();
}

void ResourceManager::CheckUnValidOwner() const {
    if (!GameUtil::IsDevelopMode()) return;
    for (const auto& [owner, requests] : _ownerAssetPathDict) {
        // Nil owners are turned away before anything is recorded, so this looks for objects
        // destroyed after they asked. Their entries stay, because an owner is compared by identity
        // even then.
        if (owner.ToString() != "null") continue;
        for (const Request& request : requests) {
            Debugger::LogWarning(request.path->uniform +
                                 " owner为null, 该资源未被正确释放，可能存在泄露，联系程序检查");
        }
    }
}

// Records lie in the order of the requests, so each search finds the oldest match. With a held and
// then a refused record of one path, the first release takes the refused one and the second the
// held one. Gives `end()` when the path is not there.
ResourceManager::Requests::iterator ResourceManager::NextToRelease(Requests& requests, const std::string& path) {
    // A refused request goes first: its release must not take the reference of the load that it ran into.
    const auto refused = std::ranges::find_if(
        requests, [&](const Request& request) { return !request.holdsBundle && request.path->uniform == path; });
    return refused != requests.end()
               ? refused
               : std::ranges::find_if(requests, [&](const Request& request) { return request.path->uniform == path; });
}

void ResourceManager::InitializeAssetBundleManager() {
    using namespace bundle_names;
    // A failure leaves no manifest and no route, not those of an earlier start.
    Bundles().Initialize(nullptr, nullptr);
    // These two bundles are opened directly, since the bundle manager cannot find any bundle
    // before it has the manifest and the route table that they contain. The members keep them
    // referenced afterwards.
    _manifestBundle = OpenBootstrapBundle(kManifestBundle);
    if (!_manifestBundle) return;
    const auto manifest = _manifestBundle->LoadAsset<kiln::AssetBundleManifest>(kManifestAsset);
    if (!manifest) return Debugger::LogErrorFormat("Bootstrap Fatal Error not Load manifest: {0}", kManifestAsset);

    _routeAssetBundle = OpenBootstrapBundle(OwnBundleOf(kRouteAsset));
    if (!_routeAssetBundle) return;
    const auto table = _routeAssetBundle->LoadAsset<AssetBundleRouteData>(kRouteAsset);
    if (!table) return Debugger::LogErrorFormat("Bootstrap Fatal Error not Load routeData: {0}", kRouteAsset);

    // Reached only with both tables at hand; each earlier return leaves the manager with the nulls
    // set above.
    Bundles().Initialize(manifest, std::make_unique<AssetBundleRoute>(*table));
}

// The record borrows `path` by address, so entries must not be removed from `_assetPathLowerDict`
// while records exist. The owner's list is created here on its first request.
void ResourceManager::Record(const Spellings& path, const Owner& owner, int32_t id, bool holdsBundle) {
    Requests& requests = _ownerAssetPathDict[owner];
    // An owner mostly holds a few, such as the faces of one card: room for them at once.
    if (requests.empty()) requests.reserve(kFewRequests);
    requests.push_back({&path, id, holdsBundle});
}

// Keeps the rule that an owner has an entry only while it has a request. After the last one the
// entry is erased, and `requests` and `request` must not be used any more. The owner's time limit
// goes too, so requests made later need a new AddTimeOutOwner.
void ResourceManager::Forget(const Owner& owner, Requests& requests, Requests::iterator request) {
    requests.erase(request);
    if (!requests.empty()) return;
    _timeOutOwners.Remove(owner);
    _ownerAssetPathDict.erase(owner);
}

const ResourceManager::KnownPaths::value_type& ResourceManager::Known(std::string_view path) {
    // Looked up by the exact text asked for: "A.png" and "a.png" get an entry each, with equal
    // spellings. The conversion runs once for each text.
    if (const auto known = _assetPathLowerDict.find(path); known != _assetPathLowerDict.end()) return *known;
    std::string uniform = UniformPath(path);
    // Lowered separately, because UniformPath leaves the capitals of a path that already begins
    // with the prefix.
    std::string lowerCase = kiln::ToLower(uniform);
    return *_assetPathLowerDict.try_emplace(std::string(path), std::move(uniform), std::move(lowerCase)).first;
}

void ResourceManager::ReleaseScene(const std::string& sceneName) {
    // Takes out one occurrence of the name and releases one reference, so a scene loaded twice
    // needs two releases. An unknown name does nothing. The name is compared with case, although
    // the bundle path is lowered.
    if (m_Scenes.extract(sceneName)) Bundles().DestroyAssetBundle(ScenePath(sceneName), kSceneOwner);
}

namespace {

/// A script may leave the class out, and may not leave the path out.
using ScriptPath = std::optional<std::string>;

// Returns a reference into the optional, valid only as long as the caller's argument.
const std::string& Given(const ScriptPath& path) {
    if (!path) throw kiln::ArgumentError("an asset needs a path");
    return *path;
}

// A class left out means `Object`, so an asset of any kind will do.
const TypeInfo& OrAnyClass(const TypeInfo* type) {
    return type ? *type : kiln::TypeOf<Object>();
}

void DescribeRequests(kiln::Class<ResourceManager>& type) {
    using Self = ResourceManager&;
    using Arrival = ResourceManager::Arrival<Object>;
    // Wrapped in lambdas, so that a missing path is refused and a missing class filled in before
    // the call, and because GetAsset and others are overloaded. Only the release by path is
    // described here, not the one by ticket.
    type.Method("GetAsset", [](Self self, const ScriptPath& path, const Owner& owner,
                               const TypeInfo* kind) { return self.GetAsset(Given(path), owner, OrAnyClass(kind)); })
        .Doc("Loads an asset by its path, for an owner that keeps it loaded, and calls back with it once it is there.",
             {"path", "owner", "kind"})
        .Method("GetAsset",
                [](Self self, const ScriptPath& path, const Owner& owner, Arrival onComplete) {
                    self.GetAsset(Given(path), owner, OrAnyClass(nullptr), std::move(onComplete));
                })
        .Doc(
            "Loads an asset of any kind for the owner, and calls `onComplete` with it once it is there; a failure is "
            "logged and reported with nil.",
            {"path", "owner", "onComplete"})
        .Method("GetAsset",
                [](Self self, const ScriptPath& path, const Owner& owner, const TypeInfo* kind, Arrival onComplete) {
                    self.GetAsset(Given(path), owner, OrAnyClass(kind), std::move(onComplete));
                })
        .Doc("The same for an asset of that class.", {"path", "owner", "kind", "onComplete"})
        .Method("GetAssetSync",
                [](Self self, const ScriptPath& path, const Owner& owner, const TypeInfo* kind) {
                    return self.GetAssetSync(Given(path), owner, OrAnyClass(kind));
                })
        .Doc(
            "Loads an asset at once. Nil when there is no such asset; raises an error while it, or a bundle that it "
            "needs, is loading in the background.",
            {"path", "owner", "kind"})
        .Method("PreLoadAsset", [](Self self, const ScriptPath& path, const Owner& owner, ResourcesResType kind,
                                   kiln::Action done) { self.PreLoadAsset(Given(path), owner, kind, std::move(done)); })
        .Doc("Starts loading an asset for an owner; `done` hears of a success only.", {"path", "owner", "kind", "done"})
        .Method("DestroyOrCancelAsset", [](Self self, const ScriptPath& path,
                                           const Owner& owner) { self.DestroyOrCancelAsset(Given(path), owner); })
        .Doc(
            "Gives one request of the path back: the owner's oldest on that bundle, so of several loads under way the "
            "first is cancelled.",
            {"path", "owner"});
}

}  // namespace

void ResourceManager::Describe(kiln::Class<ResourceManager>& type) {
    Singleton::Describe(type);
    // The requests need the adapters above; the methods that follow take their arguments as they
    // are and are bound directly.
    DescribeRequests(type);
    type.Summary("The one way to assets and scenes. Main thread only.")
        .Method("Initialize", &ResourceManager::Initialize)
        .Doc("Reads the manifest and the route table, before any request. When that fails, every request is rejected.",
             {"useBundle"})
        .Method("IsUseBundle", &ResourceManager::IsUseBundle)
        .Doc("True when assets come from bundles rather than from loose files.")
        .Property("LogException",
                  [](ResourceManager&) { return kiln::Callback<void(std::exception_ptr)>(&LogException); })
        .Doc("A function that logs an error it is given, unless it is a cancellation: for a promise's `Catch`.")
        .Method("DestroyOrCancelAllAsset", &ResourceManager::DestroyOrCancelAllAsset)
        .Doc("Gives back everything that an owner holds or is loading.", {"owner"})
        .Method("AddTimeOutOwner", &ResourceManager::AddTimeOutOwner)
        .Doc("All that the owner holds is given back after `seconds`.", {"owner", "seconds"})
        .Method("LoadScene", &ResourceManager::LoadScene)
        .Doc(
            "Adds the scene and makes it the active one. `progress` goes from 0.4 to 0.6; when the scene cannot be "
            "had, an error is logged and it stays short of that.",
            {"sceneName", "progress"})
        .Method("UnLoadScene", &ResourceManager::UnLoadScene)
        .Doc("Also cancels a load that is under way, which then fails.", {"sceneName"})
        .Method("SetActiveScene", &ResourceManager::SetActiveScene)
        .Doc("Makes a loaded scene the active one.", {"sceneName"})
        .Method("PreLoadWWWTexture", &ResourceManager::PreLoadWWWTexture)
        .Doc("Starts downloading a picture from a URL, to be had later without waiting.", {"url", "guid"})
        .Method("ClearPreLoadWWWTextureRes", &ResourceManager::ClearPreLoadWWWTextureRes)
        .Doc("Forgets the pictures downloaded ahead.", {"guid"})
        .Method("GetReferenceDict", &ResourceManager::GetReferenceDict)
        .Doc("Who holds which bundle.")
        .Method("CheckUnValidOwner", &ResourceManager::CheckUnValidOwner)
        .Doc("In a development build, warns of what destroyed owners still hold.");
}

KILN_CLASS(ResourceManager);
// The kinds count from 1, so a 0 matches nothing in `kPreloadedClasses`, and PreLoadAsset logs it
// as unknown.
KILN_ENUM(ResourcesResType, Material, Texture, Sprite, Font, TimelineScriptObject, SceneObject, AudioClip);
KILN_ENUM_SUMMARY(ResourcesResType, "The kinds of asset that the resource manager loads.",
                  "Material: A `Material`: a shader and its properties.", "Texture: A `Texture`: a picture.",
                  "Sprite: A `Sprite`: a part of a texture, with its borders.", "Font: A `Font`.",
                  "TimelineScriptObject: A timeline, a `TimelineScriptObject`, for a director to play.",
                  "SceneObject: A template of objects, a `GameObject`, to instantiate.",
                  "AudioClip: An `AudioClip`: a sound to play.");

}  // namespace zib
