/*
 * Connects a recycling list to script functions: the base class decides which views are needed,
 * and this class passes their filling, recycling, drags and late updates to the helper in
 * `notifyCallback`. All filling, whether from scrolling or from `Refresh`, goes through
 * `NotifyUpdateView`, which `_inInitialState` can silence. Script functions may change the helper
 * or the list while they run, so they are copied before a call.
 */
#include "widgets/lists/abstract_loop_list_view.h"

#include "platform/base/scope.h"
#include "platform/reflect/class.h"

namespace zib {

void AbstractLoopListView::Fill(int32_t count) {
    ResetItems(count);
}

void AbstractLoopListView::InitialJump(int32_t itemIndex, int32_t totalCount) {
    {
        // Cleared however the reset ends, or a reset that raised would silence the list for good.
        const kiln::ScopedValue initial(_inInitialState, true);
        // The views made by this reset stay unfilled, which saves filling items that the jump
        // below scrolls away from.
        ResetItems(totalCount);
    }
    // Stands outside the block on purpose: the flag is down again, so the views that the jump
    // brings in are filled.
    ScrollTo(itemIndex, 0.5f, 0.5f);
}

void AbstractLoopListView::Refresh(int32_t itemIndex) {
    const kiln::Ref<kiln::ItemViewsHolder> views = GetItemViewsHolderIfVisible(itemIndex);
    // An item out of view needs nothing, as it is filled when it scrolls in. The cast requires
    // every `CreateViewsHolder` of a derived list to return a `LoopListItemViewsHolder`.
    if (views) NotifyUpdateView(static_cast<LoopListItemViewsHolder&>(*views), UpdateReason::eRefresh);
}

void AbstractLoopListView::ResizeViewsHolderIfVisible(int32_t itemIndex, float newSize) {
    // The new size of an item out of view is dropped, not kept for later.
    if (GetItemViewsHolderIfVisible(itemIndex)) RequestChangeItemSizeAndUpdateLayout(itemIndex, newSize);
}

void AbstractLoopListView::NotifyUpdateView(LoopListItemViewsHolder& holder, UpdateReason /*reason*/) {
    // Returns before `HasInit` is set, so a view skipped here still gets its binding at its first
    // real fill.
    if (_inInitialState) return;
    const kiln::Ref<UGUILoopListViewHelper> callbacks = notifyCallback;
    // Copies: a script may replace the helper's functions from inside them.
    const auto bind = callbacks->BindListItem;
    // Index -1 tells the script that this call prepares the view and is not for an item. A new
    // view for item 7 gets bind with -1, then update with 7; reused for item 12 it gets only
    // update with 12.
    if (bind && !holder.HasInit) bind(holder.UIMeta, -1);
    // Read after the binding has run, so a function that the binding put in place is the one
    // called.
    const auto update = callbacks->UpdateListItem;
    if (update) update(holder.ItemIndex, holder.UIMeta);
    // Set last: if a script function raises, the view counts as new and is bound again next time.
    // It is also set when there is no `BindListItem`, so one added later reaches only views not
    // yet filled.
    holder.HasInit = true;
}

kiln::Ref<kiln::ItemViewsHolder> AbstractLoopListView::CreateViewsHolder(int32_t /*itemIndex*/) {
    throw kiln::Error("{0} makes no item views: CreateViewsHolder is not implemented", GetGameObject().Path());
}

void AbstractLoopListView::UpdateViewsHolder(kiln::ItemViewsHolder& newOrRecycled) {
    NotifyUpdateView(static_cast<LoopListItemViewsHolder&>(newOrRecycled), UpdateReason::eScroll);
}

void AbstractLoopListView::OnBeforeRecycleOrDisableViewsHolder(kiln::ItemViewsHolder& inRecycleBinOrVisible,
                                                               int32_t newItemIndex) {
    RecyclingView::OnBeforeRecycleOrDisableViewsHolder(inRecycleBinOrVisible, newItemIndex);
    const kiln::Ref<UGUILoopListViewHelper> callbacks = notifyCallback;
    const auto recycle = callbacks->OnRecycleCallback;
    if (recycle) recycle(inRecycleBinOrVisible.Root(), inRecycleBinOrVisible.ItemIndex);
    const auto show = callbacks->OnNewItemShowCallback;
    // -1 means that the view gets no new item. A view of item 3 going to item 12 reports 3 as
    // recycled and 12 as shown; with -1 only the recycling is reported.
    if (show && newItemIndex != -1) show(newItemIndex);
}

void AbstractLoopListView::OnBeginDrag(kiln::PointerEventData& event) {
    RecyclingView::OnBeginDrag(event);
    // In all three drag handlers the list itself goes first and the pull detector second.
    if (pullToRefreshComponent) pullToRefreshComponent->OnBeginDrag(event);
}

void AbstractLoopListView::OnDrag(kiln::PointerEventData& event) {
    RecyclingView::OnDrag(event);
    if (pullToRefreshComponent) pullToRefreshComponent->OnDrag(event);
}

void AbstractLoopListView::OnEndDrag(kiln::PointerEventData& event) {
    RecyclingView::OnEndDrag(event);
    if (pullToRefreshComponent) pullToRefreshComponent->OnEndDrag(event);
}

void AbstractLoopListView::OnWake() {
    // Made before `Init`, so the detector is in place by the time the list is set up.
    pullToRefreshComponent = GetGameObject().AddComponent<LoopScrollViewRefreshComponent>();
    pullToRefreshComponent->Attach(GetRectTransform(), notifyCallback);
    Init();
}

void AbstractLoopListView::OnLateUpdate() {
    const kiln::Handle<AbstractLoopListView> self(this);
    RecyclingView::OnLateUpdate();
    // The base update can run script functions, and one of them may destroy this list; the handle
    // shows that before a member is touched.
    if (!self) return;
    const auto late = notifyCallback->OnLateUpdateCallback;
    if (late) late();
}

void AbstractLoopListView::Describe(kiln::Class<AbstractLoopListView>& type) {
    type.Summary(
            "The base of the recycling lists that scripts fill through a `UGUILoopListViewHelper`: the list asks for "
            "views, and the helper's functions fill them (`BindListItem` at a view's first fill, `UpdateListItem` at "
            "every fill) and hear of their recycling, of drags and of pulls past the ends (a "
            "`LoopScrollViewRefreshComponent` beside the list). Each kind of list gives its own settings and makes its "
            "own views.")
        .Field("notifyCallback", &AbstractLoopListView::notifyCallback)
        .Doc("The script functions that fill the views and hear of recycling, drags and pulls.")
        .Field("_inInitialState", &AbstractLoopListView::_inInitialState)
        .Doc("Set only while `InitialJump` resets the list, when no view is filled.")
        .Field("pullToRefreshComponent", &AbstractLoopListView::pullToRefreshComponent)
        .Doc("The pull detector beside the list, found when it wakes; nil for none.")
        .Method("Fill", &AbstractLoopListView::Fill)
        .Doc("The items are all new; the visible views are filled at once.", {"count"})
        .Method("InitialJump", &AbstractLoopListView::InitialJump)
        .Doc(
            "A reset to `totalCount` that fills no view, and then a jump that puts the item in the middle of the view.",
            {"itemIndex", "totalCount"})
        .Method("Refresh", &AbstractLoopListView::Refresh)
        .Doc("Fills the item's view again, when it is on show.", {"itemIndex"})
        .Method("ResizeViewsHolderIfVisible", &AbstractLoopListView::ResizeViewsHolderIfVisible)
        .Doc("Gives the item's view a new size along the list and lays the list out again, when the view is on show.",
             {"itemIndex", "newSize"})
        .Method("ActiveSelf", &AbstractLoopListView::ActiveSelf)
        .Doc("Switches the list's component on or off.", {"active"});
}

// The error named in the summary is the one that `CreateViewsHolder` raises above.
void LoopListView::Describe(kiln::Class<LoopListView>& type) {
    type.Summary(
            "A recycling list of one template. It makes no views of its own: a list that needs one raises an error.")
        .StoredField("m_Params", &LoopListView::m_Params)
        .Doc("The list's settings: its item template, spacing and padding.");
}

KILN_CLASS(LoopListParams);
KILN_SUMMARY(LoopListParams, "The settings of a list of one item template.");
KILN_CLASS(AbstractLoopListView, kiln::RecyclingView);
KILN_CLASS(LoopListView, AbstractLoopListView);

}  // namespace zib
