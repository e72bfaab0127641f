#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "platform/assets/asset_bundle.h"
#include "platform/base/async/promise.h"
#include "platform/base/async/routine.h"
#include "platform/reflect/type.h"
#include "resources/loading_progress.h"
#include "resources/owner.h"
#include "resources/timed_owners.h"

namespace zib {

enum class ResourcesResType { Material = 1, Texture, Sprite, Font, TimelineScriptObject, SceneObject, AudioClip };

/// Names one request, so that it alone can be given back. The request fills it in before any callback can run.
struct AssetTicket {
    Owner owner;
    int32_t request = 0;
};

/// The one way to assets and scenes. Main thread only.
///
/// Every request names an owner, and is balanced by a release, whether it succeeded or not. An asset is destroyed once
/// nobody holds its bundle. One that is loaded already arrives inside the request; a request that is given back before
/// it has ended never settles. A path that does not begin with "assets/", in any case, lies below "assets/res/".
class ResourceManager final : public Singleton<ResourceManager> {
public:
    template <class T>
    using Arrival = kiln::Callback<void(const kiln::Ref<T>&)>;

    static void Describe(kiln::Class<ResourceManager>& type);

    /// For `Catch`: logs every error but a cancellation.
    static void LogException(const std::exception_ptr& error);
    static std::string UniformPath(std::string_view path);

    /// `path` as it was asked for, in a copy that lasts as long as the process: a callback of a request holds it in
    /// place of a copy of its own.
    const std::string& KeptPath(std::string_view path) { return Known(path).first; }

    /// Reads the manifest and the route table, before any request. When that fails, every request is rejected.
    void Initialize(bool useBundle = true);
    bool IsUseBundle() const { return _useBundle; }

    template <class T>
    kiln::Promise<kiln::Ref<T>> GetAsset(std::string_view path, const Owner& owner, AssetTicket* ticket = nullptr) {
        return GetAsset(path, owner, kiln::TypeOf<T>(), ticket).Then([](const kiln::Ref<kiln::Object>& asset) {
            return asset.As<T>();
        });
    }

    /// A failure, also one inside `onComplete`, is logged and then reported with null.
    template <class T>
    void GetAsset(std::string_view path, const Owner& owner, Arrival<T> onComplete, AssetTicket* ticket = nullptr) {
        const auto typed = [onComplete](const kiln::Ref<kiln::Object>& asset) {
            if (onComplete) onComplete(asset.As<T>());
        };
        GetAsset(path, owner, kiln::TypeOf<T>(), typed, ticket);
    }

    /// Null when there is no such asset. Throws while it, or a bundle that it needs, is loading in the background.
    template <class T>
    kiln::Ref<T> GetAssetSync(std::string_view path, const Owner& owner) {
        return GetAssetSync(path, owner, kiln::TypeOf<T>()).template As<T>();
    }

    // The same by description.
    kiln::Promise<kiln::Ref<kiln::Object>> GetAsset(std::string_view path, const Owner& owner,
                                                    const kiln::TypeInfo& type, AssetTicket* ticket = nullptr);
    void GetAsset(std::string_view path, const Owner& owner, const kiln::TypeInfo& type,
                  Arrival<kiln::Object> onComplete, AssetTicket* ticket = nullptr);
    kiln::Ref<kiln::Object> GetAssetSync(std::string_view path, const Owner& owner, const kiln::TypeInfo& type);

    /// `completeCb` hears only of success.
    void PreLoadAsset(std::string_view path, const Owner& owner, ResourcesResType type, kiln::Action completeCb = {});

    /// Gives one request of the path back. What goes is the owner's oldest reference on that bundle, so of several
    /// loads under way there the first is the one cancelled.
    void DestroyOrCancelAsset(std::string_view path, const Owner& owner);
    /// Gives back that very request, and no other. Nothing happens when it is not held any more.
    void DestroyOrCancelAsset(const AssetTicket& ticket);
    void DestroyOrCancelAllAsset(const Owner& owner);
    /// All that the owner holds is given back after `seconds`.
    void AddTimeOutOwner(const Owner& owner, int32_t seconds);

    /// Adds the scene and makes it the active one. `progress` goes from 0.4 to 0.6; when the scene cannot be had, an
    /// error is logged and it stays short of that.
    kiln::Routine LoadScene(std::string sceneName, kiln::Ref<LoadingProgress> progress);
    /// Also cancels a load that is under way, which then fails.
    kiln::Routine UnLoadScene(std::string sceneName);
    void SetActiveScene(std::string_view sceneName);

    void PreLoadWWWTexture(const std::string& url, const std::string& guid);
    void ClearPreLoadWWWTextureRes(const std::string& guid);

    /// Who holds which bundle.
    ReferenceDict GetReferenceDict() const;
    /// In a development build, warns of what destroyed owners still hold.
    void CheckUnValidOwner() const;

private:
    /// A path as it was asked for, in the two spellings that the bundles need. Kept for the run, so that requests
    /// and their records lend them.
    struct Spellings {
        std::string uniform;
        std::string lowerCase;
    };
    using KnownPaths = kiln::TextMap<Spellings>;
    struct Request {
        const Spellings* path;
        int32_t id;
        bool holdsBundle;  ///< False for one that was refused.
    };
    using Requests = std::vector<Request, kiln::PoolAllocator<Request>>;

    static Requests::iterator NextToRelease(Requests& requests, const std::string& path);

    void InitializeAssetBundleManager();
    void Record(const Spellings& path, const Owner& owner, int32_t id, bool holdsBundle);
    void Forget(const Owner& owner, Requests& requests, Requests::iterator request);
    /// The path as it was asked for, and its spellings.
    const KnownPaths::value_type& Known(std::string_view path);
    const Spellings& SpellingsOf(std::string_view path) { return Known(path).second; }
    void ReleaseScene(const std::string& sceneName);

    static constexpr bool _useBundle = true;

    kiln::Ref<kiln::AssetBundle> _manifestBundle;
    kiln::Ref<kiln::AssetBundle> _routeAssetBundle;
    KnownPaths _assetPathLowerDict;  ///< By the path as asked for.
    OwnerMap<Requests> _ownerAssetPathDict;
    std::multiset<std::string> m_Scenes;  ///< Once for each reference on the bundle of a scene.
    TimedOwners _timeOutOwners{kiln::Bind(this, &ResourceManager::DestroyOrCancelAllAsset)};
};

}  // namespace zib
