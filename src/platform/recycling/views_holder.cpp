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
    type.Summary(
            "One item view of a recycling view: a copy of the item template, and the item it shows now. The view makes "
            "these through its adapter, hands them from item to item as they scroll, and keeps them until it is "
            "destroyed. Derive to hold the parts of the view that filling it needs, found once in `CollectViews`.")
        .Field("root", &ItemViewsHolder::root)
        .Doc("The `RectTransform` of the view's copy of the template.")
        .Field("ItemIndex", &ItemViewsHolder::ItemIndex)
        .Doc("The item shown; while recycled, the last one.")
        .Property("Root", &ItemViewsHolder::Root)
        .Doc("The view's `GameObject`, or nil before it is made.")
        .Method("GetItemIndex", &ItemViewsHolder::GetItemIndex)
        .Doc("The index of the item shown; while recycled, the last one.")
        .Method("CanPresentModelType", &ItemViewsHolder::CanPresentModelType)
        .Doc("Whether the view can show an item of that kind, for views that tell their items apart by kind.",
             {"modelType"})
        .Method("MarkForRebuild", &ItemViewsHolder::MarkForRebuild)
        .Doc("Its layout is measured in the next sizing pass, until it is unmarked.")
        .Method("UnmarkForRebuild", &ItemViewsHolder::UnmarkForRebuild)
        .Doc("Takes the view out of the next sizing pass.");
}

KILN_CLASS(ItemViewsHolder);

}  // namespace kiln
