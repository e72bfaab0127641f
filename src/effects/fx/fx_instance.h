#pragma once

#include <string>

#include "platform/base/ordered_map.h"
#include "platform/scene/game_object.h"
#include "resources/resource_manager.h"

namespace zib {

enum class FXLoadStatus { None, Loading, Loaded };

/// The record of one effect. Records are pooled: ask for one by its id each time, and do not keep it.
class FXInstance final : public kiln::Object {
public:
    static void Describe(kiln::Class<FXInstance>& type);

    void Reset();

    int Id = 0;
    FXLoadStatus LoadStatus = FXLoadStatus::None;
    std::string ResPath;
    zib::Owner Owner;
    kiln::Handle<kiln::GameObject> FXObject;  ///< Null until the load arrives.
    kiln::Vector3 PosOffset;
    kiln::Vector3 Rotation;
    kiln::Vector3 Scale;
    int Layer = 0;
    bool ResetAnchorPos = false;
    AssetTicket Ticket;
};

/// Effect records by their ids, in the order in which they were added.
class FXInstanceMap final : public kiln::Object {
public:
    void Reset() { _dataMap.clear(); }
    void AddFX(const kiln::Ref<FXInstance>& record) { _dataMap[record->Id] = record; }
    /// Null for an id that is not here.
    kiln::Ref<FXInstance> GetFX(int id) const;
    bool ContainFX(int id) const { return _dataMap.contains(id); }
    void RemoveFX(int id) { _dataMap.erase(id); }
    bool IsEmpty() const { return _dataMap.empty(); }
    /// Has the manager unload each of them.
    void UnloadAllFX();

private:
    /// So many are unloaded without allocating.
    static constexpr size_t CACHE_SIZE = 100;

    kiln::OrderedMap<int, kiln::Ref<FXInstance>> _dataMap;
};

}  // namespace zib
