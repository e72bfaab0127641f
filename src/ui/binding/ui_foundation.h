#pragma once

#include <string>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/scene/component.h"

namespace zib {

class UIMeta;

/// The binding root on a template's top object: it knows the template's metas, and whose assets its widgets load.
class UIFoundation final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<UIFoundation>& type);

    /// The meta with that key, also before the object has woken. Throws `RangeError` when there is none.
    kiln::Handle<UIMeta> AddMeta(int32_t metaKey);
    /// The first meta; null until the metas have been indexed, by waking or by `AddMeta`.
    kiln::Handle<UIMeta> GetOneMeta() const;
    /// Also tells every bound widget.
    void SetOwnerId(std::string ownerId);

    bool aloneUse = false;
    bool PrefabPanelAnim = false;
    bool UseClonePrefab = false;
    /// The template's widgets are meant to be merged into another meta.
    bool DynamicPrefab = false;
    std::string OwnerId;
    /// As authored; empty once indexed.
    std::vector<kiln::Handle<UIMeta>> MetaArray;

private:
    void OnWake() override { IndexMetas(); }
    void IndexMetas();

    kiln::OrderedMap<int32_t, kiln::Handle<UIMeta>> m_MetaDict;
};

}  // namespace zib
