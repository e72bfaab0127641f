#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/simple_object_pool.h"
#include "core/singleton.h"
#include "effects/fx/fx_instance.h"
#include "platform/base/signal.h"

namespace zib {

using FXLoadedHandler = kiln::Callback<void(int fxId, bool loadSucc)>;
using GetInstanceIdHandler = kiln::Callback<int()>;
/// `fxObj` is null after a failure.
using CSFxLoadedCallback = kiln::Callback<void(int id, const kiln::Handle<kiln::GameObject>& fxObj)>;

/// Loads visual effects, places them under their owners and unloads them again. An effect is known by an id that the
/// caller chooses, as a rule with `GetNewInstanceId`, and by its owner. Main thread only.
class FXEffectManager final : public Singleton<FXEffectManager> {
public:
    static void Describe(kiln::Class<FXEffectManager>& type);

    void SetGetInstanceIdFunc(GetInstanceIdHandler func);
    void UnsetGetInstanceIdFunc(const GetInstanceIdHandler& func);
    void RegFXLoadedCallback(FXLoadedHandler handler) { _fxLoadedCallback.AddListener(std::move(handler)); }
    void UnregFXLoadedCallback(const FXLoadedHandler& handler) { _fxLoadedCallback.RemoveListener(handler); }

    /// Runs all id functions and returns the last one's answer; 0 when there is none.
    int GetNewInstanceId() const;

    /// Returns the id, or 0 when it is taken. An owner that is a scene object or a component becomes the effect's
    /// parent, and a `layer` above 0 is given to the whole effect.
    ///
    /// The loaded handlers and then `exOnLoaded` hear how the load ended, unless the effect is unloaded first. When the
    /// template is loaded already, they do so inside this call.
    int LoadFX(int instanceId, const std::string& fxPath, const Owner& owner, kiln::Vector3 posOffset,
               kiln::Vector3 rotation, kiln::Vector3 scale, int layer = 0, CSFxLoadedCallback exOnLoaded = {},
               bool ResetAnchorPos = false);
    /// Null, with an error, for an id that is not registered.
    kiln::Ref<FXInstance> GetFXInstance(int fxId) const;
    /// The object goes at the end of the frame. A load that is under way is cancelled.
    void UnloadFX(int fxId);
    /// The same, unless the id has been freed and taken again by an effect that `part` is not in.
    void UnloadFXOf(int fxId, const kiln::GameObject& part);
    void UnloadFXByOwner(const Owner& owner);

private:
    static constexpr int kPooledRecords = 100;
    static constexpr int kPooledMaps = 50;

    /// What a load remembers of itself, since its id may have been freed, and even taken again, when it ends.
    struct Load {
        int id;
        int32_t request;
        std::string path;
        CSFxLoadedCallback exOnLoaded;
    };

    void OnFXLoaded(const Load& load, const kiln::Ref<kiln::GameObject>& original);
    /// Gives back the record's asset as well.
    void Remove(const kiln::Ref<FXInstance>& record);

    kiln::Signal<int, bool> _fxLoadedCallback;
    std::vector<GetInstanceIdHandler> _getInstanceIdFunc;
    SimpleObjectPool<kiln::Ref<FXInstance>> _fxInstancePool{kPooledRecords, {}, [](auto& record) { record->Reset(); }};
    kiln::Ref<FXInstanceMap> _fxInstanceMap = kiln::Make<FXInstanceMap>();
    SimpleObjectPool<kiln::Ref<FXInstanceMap>> _fxInstanceMapPool{kPooledMaps, {}, [](auto& map) { map->Reset(); }};
    std::unordered_map<Owner, kiln::Ref<FXInstanceMap>> _fxInstanceByOwnerMap;
};

}  // namespace zib
