/*
 * Clears and looks up effect records, and describes a record to scripts. The map files a record
 * under a copy of its Id, and the unload of a whole map goes by those ids through FXEffectManager,
 * not through the records themselves.
 */
#include "effects/fx/fx_instance.h"

#include "effects/fx/fx_effect_manager.h"
#include "platform/base/small_list.h"
#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

// Returns all fields to their defaults, so that nothing of the last effect shows in the next. The
// map is not touched: a record reset while it is still filed stays under its old key, though its
// Id is now 0.
void FXInstance::Reset() {
    Id = 0;
    LoadStatus = FXLoadStatus::None;
    ResPath.clear();
    Owner = nullptr;
    FXObject = nullptr;
    PosOffset = Rotation = Scale = {};
    Layer = 0;
    ResetAnchorPos = false;
    Ticket = {};
}

// One lookup gives both the test and the value. The pointer leads into the map, so it is followed
// at once and the caller gets a Ref of its own.
Ref<FXInstance> FXInstanceMap::GetFX(int id) const {
    const Ref<FXInstance>* const record = FindIn(_dataMap, id);
    return record ? *record : nullptr;
}

void FXInstanceMap::UnloadAllFX() {
    SmallList<int, CACHE_SIZE> ids;
    // The ids are copied out before the first unload, because an unload that removed its record
    // from this map would break a loop running over it.
    for (const auto& [id, record] : _dataMap) ids.Add(id);
    for (int id : ids) FXEffectManager::Instance().UnloadFX(id);
}

// Id and Owner have getters only, so a script cannot part a record from its key in the map. Ticket
// is not described at all.
void FXInstance::Describe(Class<FXInstance>& type) {
    // What the manager finds and releases an effect by is only read.
    type.Summary("The record of one effect. Records are pooled: ask for one by its id each time, and do not keep it.")
        .Property("Id", [](FXInstance& self) { return self.Id; })
        .Doc("The effect's id, by which the manager knows it.")
        .Property("Owner", [](FXInstance& self) { return self.Owner; })
        .Doc("What the effect belongs to, an `OwnerReference`; unloading by owner unloads it.")
        .Field("LoadStatus", &FXInstance::LoadStatus)
        .Doc("Whether it is not loaded, loading or loaded, an `FXLoadStatus`.")
        .Field("ResPath", &FXInstance::ResPath)
        .Doc("The path of the effect's template.")
        .Field("FXObject", &FXInstance::FXObject)
        .Doc("The effect's `GameObject`; nil until the load arrives.")
        .Field("PosOffset", &FXInstance::PosOffset)
        .Doc("Its local position under the owner.")
        .Field("Rotation", &FXInstance::Rotation)
        .Doc("Its local angles under the owner, in degrees.")
        .Field("Scale", &FXInstance::Scale)
        .Doc("Its local scale under the owner.")
        .Field("Layer", &FXInstance::Layer)
        .Doc("The layer given to the whole effect; 0 or less keeps the template's.")
        .Field("ResetAnchorPos", &FXInstance::ResetAnchorPos)
        .Doc("Whether the effect's rectangle is stretched to fill its anchors.");
}

KILN_ENUM(FXLoadStatus, None, Loading, Loaded);
KILN_ENUM_SUMMARY(FXLoadStatus, "Where an effect's load stands.", "None: A spare record, not yet asked for an effect.",
                  "Loading: `LoadFX` has asked for the effect and its asset is on the way; there is no object yet.",
                  "Loaded: The effect's object has been made and placed; `FXObject` holds it.");
KILN_CLASS(FXInstance);

}  // namespace zib
