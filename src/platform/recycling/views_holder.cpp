#include "platform/recycling/views_holder.h"

#include "platform/reflect/class.h"
#include "platform/toolkit/layout/layout.h"

namespace kiln {

void ItemViewsHolder::Init(GameObject& itemTemplate, Transform& parent, int32_t itemIndex, bool activate,
                           bool collectViews) {
    const Handle<GameObject> copy = Instantiate(itemTemplate, parent);
    root = copy->FindRectTransform();
    if (!root) throw ArgumentError("the item template {0} is no UI element", itemTemplate.Name());
    ItemIndex = itemIndex;
    m_Slot = itemIndex;
    if (activate) copy->SetActive(true);
    if (collectViews) CollectViews();
}

Handle<GameObject> ItemViewsHolder::Root() const {
    return root ? Handle<GameObject>(root->GetGameObject()) : Handle<GameObject>();
}

void ItemViewsHolder::MarkForRebuild() {
    if (root) Layout::MarkForRebuild(root->GetGameObject());
}

void ItemViewsHolder::Describe(Class<ItemViewsHolder>& type) {
    type.Field("root", &ItemViewsHolder::root)
        .Field("ItemIndex", &ItemViewsHolder::ItemIndex)
        .Property("Root", &ItemViewsHolder::Root)
        .Method("GetItemIndex", &ItemViewsHolder::GetItemIndex)
        .Method("CanPresentModelType", &ItemViewsHolder::CanPresentModelType)
        .Method("MarkForRebuild", &ItemViewsHolder::MarkForRebuild)
        .Method("UnmarkForRebuild", &ItemViewsHolder::UnmarkForRebuild);
}

KILN_CLASS(ItemViewsHolder);

}  // namespace kiln
