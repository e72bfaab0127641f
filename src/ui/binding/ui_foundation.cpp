/*
 * Turns the authored list of metas into a map by key and answers lookups from it. `IndexMetas`
 * does this on waking or at the first `AddMeta`, whichever comes first, and also gives the metas
 * their link back to this foundation. `GetOneMeta` and `SetOwnerId` work on the map, so they reach
 * no meta before that.
 */
#include "ui/binding/ui_foundation.h"

#include "platform/reflect/class.h"
#include "ui/binding/ui_meta.h"

namespace zib {

using namespace kiln;

Handle<UIMeta> UIFoundation::AddMeta(int32_t metaKey) {
    // Does nothing once the metas are indexed, because the list is then empty. Despite the name,
    // no meta is made here.
    IndexMetas();
    const Handle<UIMeta>* const meta = FindIn(m_MetaDict, metaKey);
    if (!meta) throw RangeError("{0} has no meta with the key {1}", Name(), metaKey);
    return *meta;
}

Handle<UIMeta> UIFoundation::GetOneMeta() const {
    return m_MetaDict.empty() ? nullptr : m_MetaDict.begin()->second;
}

void UIFoundation::SetOwnerId(std::string ownerId) {
    // Stored before the metas are told, so a widget that asks for the id while being told finds
    // the new one.
    OwnerId = std::move(ownerId);
    for (const auto& [key, meta] : m_MetaDict) {
        if (meta) meta->SetOwnerId(OwnerId);
    }
}

void UIFoundation::IndexMetas() {
    for (const Handle<UIMeta>& meta : MetaArray) {
        meta->uiFoundation = this;
        meta->CheckKeys();
        // A duplicate throws before the list is cleared, so the list keeps its entries.
        if (!m_MetaDict.try_emplace(meta->MetaKey, meta).second) {
            throw ContentError("{0} has two metas with the key {1}", Name(), meta->MetaKey);
        }
    }
    // Without this a second call would meet its own keys in the map and report them as duplicates.
    MetaArray.clear();
}

void UIFoundation::Describe(Class<UIFoundation>& type) {
    type.Summary(
            "The binding root on a template's top object: it knows the template's metas, and whose assets its widgets "
            "load.")
        .StoredField("aloneUse", &UIFoundation::aloneUse)
        .Doc("Kept with the template; the client does not read it.")
        .StoredField("PrefabPanelAnim", &UIFoundation::PrefabPanelAnim)
        .Doc("Kept with the template; the client does not read it.")
        .StoredField("DynamicPrefab", &UIFoundation::DynamicPrefab)
        .Doc("The template's widgets are meant to be merged into another meta.")
        .StoredField("UseClonePrefab", &UIFoundation::UseClonePrefab)
        .Doc("Kept with the template; the client does not read it.")
        .StoredField("OwnerId", &UIFoundation::OwnerId)
        .Doc("The resource owner under which the window's widgets load their assets.")
        .StoredField("MetaArray", &UIFoundation::MetaArray)
        .Doc("As authored; empty once indexed.")
        .Method("AddMeta", &UIFoundation::AddMeta)
        .Doc("The meta with that key, also before the object has woken. Throws `RangeError` when there is none.",
             {"metaKey"})
        .Method("GetOneMeta", &UIFoundation::GetOneMeta)
        .Doc("The first meta; nil until the metas have been indexed, by waking or by `AddMeta`.")
        .Method("SetOwnerId", &UIFoundation::SetOwnerId)
        .Doc("Also tells every bound widget.", {"ownerId"});
}

KILN_CLASS(UIFoundation, Behaviour);

}  // namespace zib
