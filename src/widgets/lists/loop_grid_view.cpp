/*
 * Connects a recycling grid to script functions. The grid asks for a cell to be filled or given
 * up, and the overrides pass this on to the functions in `notifyCallback`; `Refresh` takes the
 * same filling path for a single visible cell. Drags go to the grid first and then to the pull
 * detector, which `OnWake` creates and attaches before it initialises the grid.
 */
#include "widgets/lists/loop_grid_view.h"

#include "platform/reflect/class.h"

namespace zib {

void LoopGridView::InitialJump(int32_t itemIndex, int32_t totalCount) {
    // The reset comes first, so that the jump is worked out against the new count. The two halves
    // below put the middle of the cell at the middle of the view.
    ResetCells(totalCount);
    GridScrollTo(itemIndex, 0.5f, 0.5f);
}

void LoopGridView::GridScrollTo(int32_t itemIndex, float normalizedOffsetFromViewportStart,
                                float normalizedPositionOfItemPivotToUse) {
    ScrollToCell(itemIndex, normalizedOffsetFromViewportStart, normalizedPositionOfItemPivotToUse);
}

bool LoopGridView::GridSmoothScrollTo(int32_t itemIndex, float duration, float normalizedOffsetFromViewportStart,
                                      float normalizedPositionOfItemPivotToUse, kiln::Callback<void(float)> onProgress,
                                      kiln::Action onDone, bool overrideCurrentScrollingAnimation) {
    // A `duration` of 0.3 therefore runs as 0.6, which matters to callers that time something
    // alongside it.
    return SmoothScrollToCell(itemIndex, duration * 2, normalizedOffsetFromViewportStart,
                              normalizedPositionOfItemPivotToUse, std::move(onProgress), std::move(onDone),
                              overrideCurrentScrollingAnimation);
}

void LoopGridView::Refresh(int32_t itemIndex) {
    // A cell that is not on show has no holder, and the call then does nothing; it gets its
    // content when it is next filled.
    if (const kiln::Ref<LoopGridItemViewsHolder> holder = GetHolder(itemIndex)) Notify(*holder);
}

kiln::Handle<kiln::GameObject> LoopGridView::GetCellViewGo(int32_t idx) const {
    const kiln::Ref<LoopGridItemViewsHolder> holder = GetHolder(idx);
    return holder ? holder->Root() : nullptr;
}

// The cast holds because the class is a `GridAdapter` over `LoopGridItemViewsHolder`, so its cells
// have holders of that type. A null pointer stays null through it, and callers must test for that.
kiln::Ref<LoopGridItemViewsHolder> LoopGridView::GetHolder(int32_t idx) const {
    return kiln::Ref<LoopGridItemViewsHolder>(
        static_cast<LoopGridItemViewsHolder*>(GetCellViewsHolderIfVisible(idx).Get()));
}

void LoopGridView::Notify(LoopGridItemViewsHolder& holder) {
    // Copied before the call, so a script that replaces the function while it runs does not
    // disturb it.
    const auto update = notifyCallback->UpdateGridItem;
    if (update) update(kiln::Ref<LoopGridItemViewsHolder>(&holder));
    // Set even when there is no update function, so it tells that the cell has been through a
    // fill, not that a script has filled it.
    holder.HasInit = true;
}

void LoopGridView::UpdateCellViewsHolder(kiln::ItemViewsHolder& viewsHolder) {
    Notify(Views(viewsHolder));
}

// The holder still carries its old index here. A cell that passes from item 4 to item 16 calls the
// recycle function with 4 and then the show function with 16. With a new index of -1 no item takes
// the cell over, and only the recycle function runs.
void LoopGridView::OnBeforeRecycleOrDisableCellViewsHolder(kiln::ItemViewsHolder& viewsHolder, int32_t newItemIndex) {
    // Keeps the helper in use across both calls, should the first one give the grid another
    // helper.
    const kiln::Ref<UGUILoopListViewHelper> callbacks = notifyCallback;
    const auto recycle = callbacks->OnRecycleCallback;
    if (recycle) recycle(viewsHolder.Root(), viewsHolder.ItemIndex);
    const auto show = callbacks->OnNewItemShowCallback;
    if (show && newItemIndex != -1) show(newItemIndex);
}

void LoopGridView::OnBeginDrag(kiln::PointerEventData& event) {
    GridView::OnBeginDrag(event);
    // Runs after the grid's own handling, so the detector acts on what the grid has already done
    // with the event. The test covers a grid without a detector; the two handlers below keep the
    // same order.
    if (pullToRefreshComponent) pullToRefreshComponent->OnBeginDrag(event);
}

void LoopGridView::OnDrag(kiln::PointerEventData& event) {
    GridView::OnDrag(event);
    if (pullToRefreshComponent) pullToRefreshComponent->OnDrag(event);
}

void LoopGridView::OnEndDrag(kiln::PointerEventData& event) {
    GridView::OnEndDrag(event);
    if (pullToRefreshComponent) pullToRefreshComponent->OnEndDrag(event);
}

void LoopGridView::OnWake() {
    // Attached before `Init`, so the detector is in place by the time the grid starts to work.
    pullToRefreshComponent = GetGameObject().AddComponent<LoopScrollViewRefreshComponent>();
    pullToRefreshComponent->Attach(GetRectTransform(), notifyCallback);
    Init();
}

void LoopGridView::Describe(kiln::Class<LoopGridView>& type) {
    // The default arguments make short script calls possible: `GridScrollTo` with an index alone
    // puts the start of the cell at the start of the view, and `GridSmoothScrollTo` needs just an
    // index and a duration.
    type.Summary(
            "A recycling grid that scripts fill through a `UGUILoopListViewHelper`: `UpdateGridItem` fills each cell, "
            "with its views holder, and the recycling, drag and pull functions hear what they do in a list. Cell "
            "indices count from 0.")
        .StoredField("m_Params", &LoopGridView::m_Params)
        .Doc("The grid's settings: its cell template, columns, spacing and padding.")
        .Field("notifyCallback", &LoopGridView::notifyCallback)
        .Doc("The script functions that fill the cells and hear of recycling, drags and pulls.")
        .Field("pullToRefreshComponent", &LoopGridView::pullToRefreshComponent)
        .Doc("The pull detector beside the grid, found when it wakes; nil for none.")
        .Method("Fill", &LoopGridView::Fill)
        .Doc("Makes the grid show that many cells, all new.", {"count"})
        .Method("InitialJump", &LoopGridView::InitialJump)
        .Doc("A reset to `totalCount`, and a jump that puts the cell's row in the middle of the view.",
             {"itemIndex", "totalCount"})
        .Method("GridScrollTo", &LoopGridView::GridScrollTo, {0.0f, 0.0f})
        .Doc("Jumps so that the cell's pivot, at its share across the cell, lies at that share down the view.",
             {"itemIndex", "normalizedOffsetFromViewportStart", "normalizedPositionOfItemPivotToUse"})
        .Method("GridSmoothScrollTo", &LoopGridView::GridSmoothScrollTo,
                {0.0f, 0.0f, kiln::Value(), kiln::Value(), false})
        .Doc("Animates for twice `duration`.",
             {"itemIndex", "duration", "normalizedOffsetFromViewportStart", "normalizedPositionOfItemPivotToUse",
              "onProgress", "onDone", "overrideCurrentScrollingAnimation"})
        .Method("Refresh", &LoopGridView::Refresh)
        .Doc("Fills the cell's view again, when it is on show.", {"itemIndex"})
        .Method("GetCellViewGo", &LoopGridView::GetCellViewGo)
        .Doc("The root of the visible cell that shows the item, else nil.", {"idx"})
        .Method("GetHolder", &LoopGridView::GetHolder)
        .Doc("The views holder of the cell on show at the index, from 0; nil when it is not on show.", {"idx"});
}

KILN_CLASS(LoopGridView, kiln::GridView);

}  // namespace zib
