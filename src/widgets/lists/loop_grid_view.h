#pragma once

#include "platform/recycling/grid_view.h"
#include "widgets/lists/scroll_view_refresh.h"

namespace zib {

/// A recycling grid that scripts fill through a `UGUILoopListViewHelper`: `UpdateGridItem` fills each cell, with its
/// views holder, and the recycling, drag and pull functions hear what they do in a list. Cell indices count from 0.
class LoopGridView final : public kiln::GridAdapter<kiln::GridParams, LoopGridItemViewsHolder> {
public:
    static void Describe(kiln::Class<LoopGridView>& type);

    void Fill(int32_t count) { ResetCells(count); }
    /// A reset to `totalCount`, and a jump that puts the cell's row in the middle of the view.
    void InitialJump(int32_t itemIndex, int32_t totalCount);
    void GridScrollTo(int32_t itemIndex, float normalizedOffsetFromViewportStart,
                      float normalizedPositionOfItemPivotToUse);
    /// Animates for twice `duration`.
    bool GridSmoothScrollTo(int32_t itemIndex, float duration, float normalizedOffsetFromViewportStart,
                            float normalizedPositionOfItemPivotToUse, kiln::Callback<void(float)> onProgress,
                            kiln::Action onDone, bool overrideCurrentScrollingAnimation);
    void Refresh(int32_t itemIndex);
    /// The root of the visible cell that shows the item, else null.
    kiln::Handle<kiln::GameObject> GetCellViewGo(int32_t idx) const;
    kiln::Ref<LoopGridItemViewsHolder> GetHolder(int32_t idx) const;

    void OnBeginDrag(kiln::PointerEventData& event) override;
    void OnDrag(kiln::PointerEventData& event) override;
    void OnEndDrag(kiln::PointerEventData& event) override;

    kiln::Ref<UGUILoopListViewHelper> notifyCallback = kiln::Make<UGUILoopListViewHelper>();
    kiln::Handle<LoopScrollViewRefreshComponent> pullToRefreshComponent;

private:
    void Notify(LoopGridItemViewsHolder& holder);

    void UpdateCellViewsHolder(kiln::ItemViewsHolder& viewsHolder) override;
    void OnBeforeRecycleOrDisableCellViewsHolder(kiln::ItemViewsHolder& viewsHolder, int32_t newItemIndex) override;
    void OnWake() override;
    void OnStart() override {}
};

}  // namespace zib
