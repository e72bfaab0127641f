/*
 * Keeps a record for each effect from the request to the unload, in one map by id and in another
 * by owner. `LoadFX` registers the record and requests the template, `OnFXLoaded` spawns and
 * places the object, and `Remove` takes the record out of both maps and gives back its asset.
 * Callbacks can unload or reload effects at many points, so an arriving load first proves that the
 * record is still its own. Records and owner maps are pooled, so a reference to one does not show
 * that it still serves the same effect.
 */
#include "effects/fx/fx_effect_manager.h"

#include "core/log/debugger.h"
#include "core/util/extensions.h"

namespace zib {

using namespace kiln;

namespace {

// An owner of another kind, such as a plain value, never counts as destroyed.
bool IsDestroyedObject(const Owner& owner) {
    return owner.GetKind() == Value::Kind::Object && !owner.GetObject();
}

void Place(GameObject& effect, const FXInstance& record) {
    Transform& transform = effect.GetTransform();
    // Taken first: a new parent sends callbacks, which may unload the effect and so reset its record.
    const auto [position, rotation, scale, layer, fillsAnchors] =
        std::tuple(record.PosOffset, record.Rotation, record.Scale, record.Layer, record.ResetAnchorPos);
    // An owner that is no scene object gives no parent, and the effect stays at the top of the
    // scene. The parent comes first because the values below are local to it.
    if (GameObject* const parent = GameObjectOf(Handle<Object>(record.Owner.GetObject()))) {
        transform.SetParent(parent->GetTransform());
    }
    transform.SetLocalPosition(position);
    transform.SetLocalEulerAngles(rotation);
    transform.SetLocalScale(scale);
    if (layer > 0) Extensions::SetLayerRecursively(effect, layer);
    if (RectTransform* const rect = effect.FindRectTransform(); rect && fillsAnchors) {
        // Zero offsets lay the edges of the rectangle on its anchors. This follows the position,
        // so that the position cannot shift them again.
        rect->SetOffsetMin({});
        rect->SetOffsetMax({});
    }
    // Comes last, so that a template stored inactive wakes in its final place.
    effect.SetActive(true);
}

}  // namespace

void FXEffectManager::SetGetInstanceIdFunc(GetInstanceIdHandler func) {
    if (func) _getInstanceIdFunc.push_back(std::move(func));
}

// Searches from the back, so of a function set twice the later entry goes: from A, B, A the last A
// is erased. `std::next(found).base()` is the forward iterator to the element that `found` refers
// to.
void FXEffectManager::UnsetGetInstanceIdFunc(const GetInstanceIdHandler& func) {
    const auto found = std::find(_getInstanceIdFunc.rbegin(), _getInstanceIdFunc.rend(), func);
    if (found != _getInstanceIdFunc.rend()) _getInstanceIdFunc.erase(std::next(found).base());
}

int FXEffectManager::GetNewInstanceId() const {
    int id = 0;
    // Walks a copy, since a function may set or unset id functions while it runs.
    for (const GetInstanceIdHandler& func : std::vector(_getInstanceIdFunc)) id = func();
    return id;
}

int FXEffectManager::LoadFX(int instanceId, const std::string& fxPath, const Owner& owner, Vector3 posOffset,
                            Vector3 rotation, Vector3 scale, int layer, CSFxLoadedCallback exOnLoaded,
                            bool ResetAnchorPos) {
    if (_fxInstanceMap->ContainFX(instanceId)) {
        Debugger::LogErrorFormat("FXEffectManager.LoadFX Error: fxId [{0}] already load!", instanceId);
        return 0;
    }
    // Checked before a record is taken from the pool, so the exception leaves nothing registered.
    if (owner.IsNil()) throw ArgumentError("an effect needs an owner");

    const Ref<FXInstance> record = _fxInstancePool.Get();
    record->Id = instanceId;
    record->LoadStatus = FXLoadStatus::Loading;
    record->ResPath = fxPath;
    record->Owner = owner;
    record->PosOffset = posOffset;
    record->Rotation = rotation;
    record->Scale = scale;
    record->Layer = layer;
    record->ResetAnchorPos = ResetAnchorPos;

    // Both maps must know the record before the request, because a template that is loaded already
    // arrives inside this call.
    _fxInstanceMap->AddFX(record);
    Ref<FXInstanceMap>& owned = _fxInstanceByOwnerMap[owner];
    if (!owned) owned = _fxInstanceMapPool.Get();
    owned->AddFX(record);

    const auto request = ResourceManager::Instance().GetAsset<GameObject>(fxPath, owner, &record->Ticket);
    // Built once the ticket is filled in and before the handlers are attached, so that even an
    // immediate arrival can be matched by its request number.
    const Load load{instanceId, record->Ticket.request, fxPath, std::move(exOnLoaded)};
    request
        .Then(Bind(this,
                   [load](FXEffectManager& self, const Ref<GameObject>& original) {
                       // Guarded, so that a load that has arrived is never reported a second time, as a failure.
                       Guarded([&] { self.OnFXLoaded(load, original); });
                   }))
        .Catch(Bind(this, [load](FXEffectManager& self, const std::exception_ptr& error) {
            // `Remove` cancels only after the record has left the maps, so there is nothing to
            // clean up or report.
            if (IsErrorOf<ResourceCancelException>(error)) return;
            ResourceManager::LogException(error);
            // A null template takes the failure path: the record is removed and the callbacks hear
            // of it.
            self.OnFXLoaded(load, nullptr);
        }));
    // Also returned when the load has failed within this call; only the callbacks tell the
    // outcome.
    return instanceId;
}

void FXEffectManager::OnFXLoaded(const Load& load, const Ref<GameObject>& original) {
    const Ref<FXInstance> record = _fxInstanceMap->GetFX(load.id);
    // The id alone proves nothing: if effect 7 is unloaded and loaded again while its first
    // request runs, the pool may even hand out the same record. Only the request number tells the
    // two loads apart.
    const auto isWanted = [&] {
        return record == _fxInstanceMap->GetFX(load.id) && record && record->Ticket.request == load.request;
    };
    // Without the owner that it was meant for, an effect would be left standing at the top of the scene.
    const bool succeeded = original && isWanted() && !IsDestroyedObject(record->Owner);
    const Handle<GameObject> effect = succeeded ? Instantiate(*original) : nullptr;
    // Asked again, because spawning runs the code of the new object's components, which may have
    // unloaded the effect.
    if (!isWanted()) {
        Debugger::LogErrorFormat("FXEffectManager.OnFXLoaded Error: fx[{0}] task not record! fxPath={1}", load.id,
                                 load.path);
        return Destroy(effect);
    }

    if (succeeded) {
        // Stored before the placing, so that an unload from one of its callbacks finds the object
        // to destroy.
        record->FXObject = effect;
        record->LoadStatus = FXLoadStatus::Loaded;
        Guarded([&] { Place(*effect, *record); });
    } else {
        Debugger::LogWarningFormat("FXEffectManager.OnFXLoaded Error: load resource fail, fxId={0}, path={1}", load.id,
                                   load.path);
        Remove(record);
    }
    // Uses the load's own id, since the record may be back in the pool by now. The two calls are
    // guarded separately, so a handler that throws does not silence `exOnLoaded`.
    Guarded([&] { _fxLoadedCallback.Invoke(load.id, succeeded); });
    if (load.exOnLoaded) Guarded([&] { load.exOnLoaded(load.id, effect); });
}

// Do not keep the record beyond the unload: it returns to the pool and may come to describe
// another effect.
Ref<FXInstance> FXEffectManager::GetFXInstance(int fxId) const {
    const Ref<FXInstance> record = _fxInstanceMap->GetFX(fxId);
    if (!record)
        Debugger::LogErrorFormat("FXEffectManager.GetFXInstance Error: fx[{0}] is not record in manager!", fxId);
    return record;
}

void FXEffectManager::UnloadFX(int fxId) {
    const Ref<FXInstance> record = _fxInstanceMap->GetFX(fxId);
    if (!record)
        return Debugger::LogWarningFormat("FXEffectManager.UnloadFX Error: fx[{0}] is not record in manager!", fxId);
    // Must precede `Remove`, which hands the record to the pool, where it is reset and loses its
    // object.
    Destroy(record->FXObject);
    Remove(record);
}

void FXEffectManager::UnloadFXOf(int fxId, const GameObject& part) {
    const Ref<FXInstance> record = _fxInstanceMap->GetFX(fxId);
    // A record that is still loading has no object, so `part` cannot belong to it and the new load
    // is left alone. An id without a record goes on to `UnloadFX`, which logs the warning.
    if (record && !(record->FXObject && part.GetTransform().IsChildOf(record->FXObject->GetTransform()))) return;
    UnloadFX(fxId);
}

// Does nothing for an owner without effects. The copied `Ref` keeps the map alive while its entry
// is erased.
void FXEffectManager::UnloadFXByOwner(const Owner& owner) {
    // The last unload takes the owner's entry with it.
    if (const auto* owned = FindIn(_fxInstanceByOwnerMap, owner)) Ref<FXInstanceMap>(*owned)->UnloadAllFX();
}

// Expects a record that is in both maps; the owner's entry is used without a check.
void FXEffectManager::Remove(const Ref<FXInstance>& record) {
    _fxInstanceMap->RemoveFX(record->Id);
    const auto owned = _fxInstanceByOwnerMap.find(record->Owner);
    owned->second->RemoveFX(record->Id);
    // An empty map goes back to the pool, so that owners without effects do not pile up.
    if (owned->second->IsEmpty()) {
        _fxInstanceMapPool.Release(owned->second);
        _fxInstanceByOwnerMap.erase(owned);
    }
    // Taken out before the release resets the record. The cancelling comes last, when the maps no
    // longer hold the effect.
    const AssetTicket ticket = std::move(record->Ticket);
    _fxInstancePool.Release(record);
    ResourceManager::Instance().DestroyOrCancelAsset(ticket);
}

// `UnloadFXOf` is not registered, so it serves C++ callers such as `EffectAutoDestroy`. The
// defaults of `LoadFX` here repeat those in the header and must change with them.
void FXEffectManager::Describe(Class<FXEffectManager>& type) {
    Singleton::Describe(type);
    type.Summary(
            "Loads visual effects, places them under their owners and unloads them again. An effect is known by an id "
            "that the caller chooses, as a rule with `GetNewInstanceId`, and by its owner. Main thread only.")
        .Method("SetGetInstanceIdFunc", &FXEffectManager::SetGetInstanceIdFunc)
        .Doc(
            "Has effect ids come from the scripts' function, which answers a new id at each call. Until one is set "
            "there are none, and the effects that the table loads by itself, such as a seat's turn marker, log that "
            "and do not show.",
            {"func"})
        .Method("UnsetGetInstanceIdFunc", &FXEffectManager::UnsetGetInstanceIdFunc)
        .Doc("Stops asking that function; the one set before it answers again, and with none left there are no ids.",
             {"func"})
        .Method("RegFXLoadedCallback", &FXEffectManager::RegFXLoadedCallback)
        .Doc("Calls the function whenever an effect has been spawned.", {"handler"})
        .Method("UnregFXLoadedCallback", &FXEffectManager::UnregFXLoadedCallback)
        .Doc("Stops calling a function that `RegFXLoadedCallback` gave.", {"handler"})
        .Method("GetNewInstanceId", &FXEffectManager::GetNewInstanceId)
        .Doc("Runs all id functions and returns the last one's answer; 0 when there is none.")
        .Method("LoadFX", &FXEffectManager::LoadFX, {0, nullptr, false})
        .Doc(
            "Returns the id, or 0 when it is taken. An owner that is a scene object or a component becomes the "
            "effect's parent, and a `layer` above 0 is given to the whole effect.",
            {"instanceId", "fxPath", "owner", "posOffset", "rotation", "scale", "layer", "exOnLoaded",
             "ResetAnchorPos"})
        .Method("GetFXInstance", &FXEffectManager::GetFXInstance)
        .Doc("Nil, with an error, for an id that is not registered.", {"fxId"})
        .Method("UnloadFX", &FXEffectManager::UnloadFX)
        .Doc("The object goes at the end of the frame. A load that is under way is cancelled.", {"fxId"})
        .Method("UnloadFXByOwner", &FXEffectManager::UnloadFXByOwner)
        .Doc("Unloads every effect of an owner.", {"owner"});
}

KILN_CLASS(FXEffectManager);

}  // namespace zib
