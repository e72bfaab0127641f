#include "ui/binding/ui_foundation.h"

#include "platform/reflect/class.h"
#include "ui/binding/ui_meta.h"

namespace zib {

using namespace kiln;

Handle<UIMeta> UIFoundation::AddMeta(int32_t metaKey) {
    IndexMetas();
    const Handle<UIMeta>* const meta = FindIn(m_MetaDict, metaKey);
    if (!meta) throw RangeError("{0} has no meta with the key {1}", Name(), metaKey);
    return *meta;
}

Handle<UIMeta> UIFoundation::GetOneMeta() const {
    return m_MetaDict.empty() ? nullptr : m_MetaDict.begin()->second;
}

void UIFoundation::SetOwnerId(std::string ownerId) {
    OwnerId = std::move(ownerId);
    for (const auto& [key, meta] : m_MetaDict) {
        if (meta) meta->SetOwnerId(OwnerId);
    }
}

void UIFoundation::IndexMetas() {
    for (const Handle<UIMeta>& meta : MetaArray) {
        meta->uiFoundation = this;
        meta->CheckKeys();
        if (!m_MetaDict.try_emplace(meta->MetaKey, meta).second) {
            throw ContentError("{0} has two metas with the key {1}", Name(), meta->MetaKey);
        }
    }
    MetaArray.clear();
}

void UIFoundation::Describe(Class<UIFoundation>& type) {
    type.StoredField("aloneUse", &UIFoundation::aloneUse)
        .StoredField("PrefabPanelAnim", &UIFoundation::PrefabPanelAnim)
        .StoredField("DynamicPrefab", &UIFoundation::DynamicPrefab)
        .StoredField("UseClonePrefab", &UIFoundation::UseClonePrefab)
        .StoredField("OwnerId", &UIFoundation::OwnerId)
        .StoredField("MetaArray", &UIFoundation::MetaArray)
        .Method("AddMeta", &UIFoundation::AddMeta)
        .Method("GetOneMeta", &UIFoundation::GetOneMeta)
        .Method("SetOwnerId", &UIFoundation::SetOwnerId);
}

KILN_CLASS(UIFoundation, Behaviour);

}  // namespace zib
