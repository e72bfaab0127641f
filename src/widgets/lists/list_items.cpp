/*
 * Keeps a plain list's objects under one transform and in a vector, where an object's position is
 * its index. Removing one therefore shifts the later indices down, while names stay as given.
 */
#include "widgets/lists/list_items.h"

namespace zib {

int32_t AddListItem(ListItems& items, kiln::Transform& list, const kiln::Handle<kiln::GameObject>& item) {
    if (!item || !item->FindRectTransform()) return -1;
    kiln::Transform& transform = item->GetTransform();
    // Parented first, since the scale and position set next are relative to the new parent.
    transform.SetParent(list, false);
    transform.SetLocalScale(kiln::Vector3(1));
    transform.SetLocalPosition({});
    item->SetActive(true);
    items.push_back(item);
    return static_cast<int32_t>(items.size()) - 1;
}

kiln::Handle<kiln::GameObject> AddListItemFromTemplate(ListItems& items, kiln::Transform& list,
                                                       const kiln::Handle<kiln::GameObject>& itemTemplate,
                                                       int32_t& idx) {
    idx = -1;
    if (!itemTemplate) return {};
    const kiln::Handle<kiln::GameObject> item = kiln::Instantiate(*itemTemplate);
    idx = AddListItem(items, list, item);
    // With Cell0 to Cell2 present and Cell0 removed, the next copy gets index 2 and is a second
    // Cell2.
    item->SetName(std::string(itemTemplate->Name()) + std::to_string(idx));
    return item;
}

void RemoveListItem(ListItems& items, const kiln::Handle<kiln::GameObject>& item) {
    if (item && item->FindRectTransform()) kiln::Destroy(item);
    std::erase(items, item);
}

void ClearListItems(ListItems& items) {
    // Walks what was there: deactivating runs the items' scripts, which may touch the list.
    for (const auto& item : std::exchange(items, {})) {
        // Entries destroyed elsewhere are null by now.
        if (!item) continue;
        item->SetActive(false);
        kiln::Destroy(item);
    }
}

kiln::Handle<kiln::GameObject> ListItemAt(const ListItems& items, int32_t idx) {
    // Checked while still signed, before the cast would turn -1 into a huge index.
    if (idx < 0 || idx >= static_cast<int32_t>(items.size())) return {};
    return items[static_cast<size_t>(idx)];
}

}  // namespace zib
