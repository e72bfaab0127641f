#pragma once

#include "platform/recycling/recycling_view.h"

namespace kiln {

/// A row of a grid that scrolls down, or a column of one that scrolls sideways: the unit that a grid recycles.
class CellGroupViewsHolder final : public ItemViewsHolder {
public:
    static void Describe(Class<CellGroupViewsHolder>& type);

    std::vector<Ref<ItemViewsHolder>> cells;
};

/// A recycling view of cells in rows of equal height (or columns of equal width). It recycles whole rows: each cell
/// then goes to the cell below or above it. The cells are copies of `cellPrefab`, at its size; a row's last cells are
/// hidden when the count ends in it. Cell indices count from 0.
class GridView : public RecyclingView {
public:
    static void Describe(Class<GridView>& type);

    virtual GridParams& Params() = 0;
    RecyclingParams& Parameters() final { return Params(); }

    int32_t GetCellsCount() const { return m_CellCount; }
    int32_t CellsPerGroup() const { return m_CellsPerGroup; }
    /// Every visible cell is filled again at once.
    void ResetCells(int32_t cellCount, bool keepVelocity = false);
    /// The cells after `index` move on; the visible ones are filled again.
    void InsertCells(int32_t index, int32_t count);
    void RemoveCells(int32_t index, int32_t count);
    void ScrollToCell(int32_t cellIndex, float normalizedOffsetFromViewportStart = 0,
                      float normalizedPositionOfItemPivotToUse = 0);
    bool SmoothScrollToCell(int32_t cellIndex, float duration, float normalizedOffsetFromViewportStart = 0,
                            float normalizedPositionOfItemPivotToUse = 0, Callback<void(float)> onProgress = {},
                            Action onDone = {}, bool overrideCurrentScrollingAnimation = false);
    Ref<ItemViewsHolder> GetCellViewsHolderIfVisible(int32_t cellIndex) const;

protected:
    /// An empty views holder for a cell, which the grid fills from the template.
    virtual Ref<ItemViewsHolder> CreateCellViewsHolder() = 0;
    virtual void UpdateCellViewsHolder(ItemViewsHolder& viewsHolder) = 0;
    /// Before a shown cell goes to another cell index, or is hidden (-1).
    virtual void OnBeforeRecycleOrDisableCellViewsHolder(ItemViewsHolder& /*viewsHolder*/, int32_t /*newItemIndex*/) {}

    void CheckCellIndex(int32_t cellIndex) const;

private:
    Ref<ItemViewsHolder> CreateViewsHolder(int32_t itemIndex) final;
    void UpdateViewsHolder(ItemViewsHolder& newOrRecycled) final;
    void OnBeforeRecycleOrDisableViewsHolder(ItemViewsHolder& inRecycleBinOrVisible, int32_t newItemIndex) final;
    float DefaultItemSizeFromTemplate() const final;
    bool HasItemTemplate() const final { return static_cast<bool>(const_cast<GridView*>(this)->Params().cellPrefab); }
    void PostRebuildLayoutDueToScrollViewSizeChange() override;

    int32_t GroupsFor(int32_t cellCount) const;
    Vector2 CellSize() const;

    int32_t m_CellCount = 0;
    int32_t m_CellsPerGroup = 1;
};

/// A grid with its own kind of cell views.
template <class TParams, class TCellViewsHolder>
class GridAdapter : public GridView {
public:
    GridParams& Params() final { return m_Params; }

protected:
    Ref<ItemViewsHolder> CreateCellViewsHolder() override { return Make<TCellViewsHolder>(); }
    static TCellViewsHolder& Views(ItemViewsHolder& views) { return static_cast<TCellViewsHolder&>(views); }

    TParams m_Params;
};

}  // namespace kiln
