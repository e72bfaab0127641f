#pragma once

#include "platform/scene/game_object.h"

namespace kiln {

/// One item view of a recycling view: a copy of the item template, and the item it shows now. The view makes these
/// through its adapter, hands them from item to item as they scroll, and keeps them until it is destroyed. Derive to
/// hold the parts of the view that filling it needs, found once in `CollectViews`.
class ItemViewsHolder : public Object {
public:
    static void Describe(Class<ItemViewsHolder>& type);

    /// Copies the template under `parent`, for the item at `itemIndex`.
    void Init(GameObject& itemTemplate, Transform& parent, int32_t itemIndex, bool activate = true,
              bool collectViews = true);

    int32_t GetItemIndex() const { return ItemIndex; }
    Handle<GameObject> Root() const;

    /// Finds the parts of the view. It runs once, after the copy.
    virtual void CollectViews() {}
    /// Whether the view can show an item of that kind, for views that tell their items apart by kind.
    virtual bool CanPresentModelType(int32_t /*modelType*/) const { return true; }
    /// Its layout is measured in the next sizing pass, until it is unmarked.
    virtual void MarkForRebuild();
    virtual void UnmarkForRebuild() {}

    Handle<RectTransform> root;
    /// The item shown; while recycled, the last one.
    int32_t ItemIndex = -1;

private:
    friend class RecyclingView;

    /// Where it stands in a looping view: the item's index plus the loops before it, times the count.
    int64_t m_Slot = 0;
    /// Shows nothing that counts any more, and is filled again or put aside in the next pass.
    bool m_Stale = false;
};

}  // namespace kiln
