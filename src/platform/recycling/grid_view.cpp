/*
 * Lays cells out in rows and lets the base view scroll and recycle those rows as its items. A
 * reset makes sure the first layout has fixed the cells per row, stores the cell count and hands
 * the base a row count. The base then asks for rows through the overrides here, which build the
 * cells and fill or hide each one by its index. Cell indices and row indices are converted by
 * dividing by the cells per row, so that number must not change while rows exist.
 */
#include "platform/recycling/grid_view.h"

#include "platform/reflect/class.h"

namespace kiln {

// Zero in both directions while no template is set. The cast is needed because `Params` is not
// const.
Vector2 GridView::CellSize() const {
    const Handle<RectTransform> prefab = const_cast<GridView*>(this)->Params().cellPrefab;
    return prefab ? prefab->GetRect().Size() : Vector2();
}

// Along the scroll axis: the template's width when the grid scrolls sideways, its height when it
// scrolls down.
float GridView::DefaultItemSizeFromTemplate() const {
    return CellSize()[IsHorizontal() ? 0 : 1];
}

// Rounds up, so a partly filled row counts: 10 cells at 4 a row give (10 + 3) / 4 = 3 rows, and
// none give 0. The divisor is at least 1, as both places that set it ensure.
int32_t GridView::GroupsFor(int32_t cellCount) const {
    return (std::max(cellCount, 0) + m_CellsPerGroup - 1) / m_CellsPerGroup;
}

void GridView::PostRebuildLayoutDueToScrollViewSizeChange() {
    // Fixed from the first layout on: the rows that exist hold that many cells.
    if (!VisibleViews().empty() || ViewsHolderCount() > 0) return;
    const GridParams& params = Params();
    if (params.numCellsPerGroup > 0) {
        m_CellsPerGroup = params.numCellsPerGroup;
        return;
    }
    // The axis across the scroll, along which the cells of one row lie.
    const int across = IsHorizontal() ? 1 : 0;
    const RectOffset& padding = params.contentPadding;
    const float room = ViewRect().GetRect().Size()[across] -
                       padding.Along(IsHorizontal() ? LayoutAxis::Vertical : LayoutAxis::Horizontal);
    const float pitch = CellSize()[across] + params.cellSpacing;
    // A row of n cells has n - 1 gaps, so one more spacing is added to the room before dividing.
    // With room 320, cells of 100 and spacing 10, 330 / 110 gives 3 cells. A row too narrow for
    // one cell still gets one, and a pitch of zero or less is not divided by.
    m_CellsPerGroup = pitch > 0 ? std::max(1, static_cast<int32_t>((room + params.cellSpacing) / pitch)) : 1;
}

void GridView::CheckCellIndex(int32_t cellIndex) const {
    if (cellIndex < 0 || cellIndex >= m_CellCount) {
        throw RangeError("{0} has no cell {1} among its {2}", GetGameObject().Path(), cellIndex, m_CellCount);
    }
}

void GridView::ResetCells(int32_t cellCount, bool keepVelocity) {
    // The first layout tells how many cells a row holds.
    if (!IsInitialized()) Init();
    // Checked before the count is stored, so a refused count leaves the old one in place.
    if (cellCount > ItemsDescriptor::kMaxCount) throw RangeError("{0} cells are more than a grid holds", cellCount);
    // Must be stored before the rows are reset, because `UpdateViewsHolder` reads it to decide
    // which cells to hide.
    m_CellCount = std::max(cellCount, 0);
    ResetItems(GroupsFor(m_CellCount), false, keepVelocity);
}

void GridView::InsertCells(int32_t index, int32_t count) {
    if (index < 0 || index > m_CellCount) {
        throw RangeError("{0} cannot insert cells at {1} among its {2}", GetGameObject().Path(), index, m_CellCount);
    }
    // Summed in 64 bits, so a huge `count` is refused by the next check instead of overflowing. A
    // negative one counts as 0.
    const int64_t total = int64_t{m_CellCount} + std::max(count, 0);
    if (total > ItemsDescriptor::kMaxCount) throw RangeError("{0} cells are more than a grid holds", total);
    // The grid keeps nothing per cell, so `index` serves only for the check above. The visible
    // cells are refilled by index, and the deriving class's own data must already hold the
    // inserted cells by then.
    ResetCells(static_cast<int32_t>(total), true);
}

void GridView::RemoveCells(int32_t index, int32_t count) {
    if (index < 0 || count < 0 || int64_t{index} + count > m_CellCount) {
        throw RangeError("{0} has no cells {1} to {2} to remove among its {3}", GetGameObject().Path(), index,
                         int64_t{index} + count - 1, m_CellCount);
    }
    // As with an insertion, only the count changes here, so the data behind the cells must have
    // been shortened before the call.
    ResetCells(m_CellCount - count, true);
}

void GridView::ScrollToCell(int32_t cellIndex, float normalizedOffsetFromViewportStart,
                            float normalizedPositionOfItemPivotToUse) {
    CheckCellIndex(cellIndex);
    // Whole rows are scrolled to: with 3 cells a row, cell 7 leads to row 2, as does cell 6.
    ScrollTo(cellIndex / m_CellsPerGroup, normalizedOffsetFromViewportStart, normalizedPositionOfItemPivotToUse);
}

bool GridView::SmoothScrollToCell(int32_t cellIndex, float duration, float normalizedOffsetFromViewportStart,
                                  float normalizedPositionOfItemPivotToUse, Callback<void(float)> onProgress,
                                  Action onDone, bool overrideCurrentScrollingAnimation) {
    CheckCellIndex(cellIndex);
    return SmoothScrollTo(cellIndex / m_CellsPerGroup, duration, normalizedOffsetFromViewportStart,
                          normalizedPositionOfItemPivotToUse, std::move(onProgress), std::move(onDone),
                          overrideCurrentScrollingAnimation);
}

Ref<ItemViewsHolder> GridView::GetCellViewsHolderIfVisible(int32_t cellIndex) const {
    // An index outside the cells gives an empty reference here, where the scroll methods throw.
    if (cellIndex < 0 || cellIndex >= m_CellCount) return {};
    const Ref<ItemViewsHolder> group = GetItemViewsHolderIfVisible(cellIndex / m_CellsPerGroup);
    if (!group) return {};
    const Ref<ItemViewsHolder>& cell =
        static_cast<CellGroupViewsHolder&>(*group).cells[static_cast<size_t>(cellIndex % m_CellsPerGroup)];
    // A hidden cell keeps the index of its last fill, so a matching index alone does not prove
    // that it is shown. Its object must be active too.
    return cell->ItemIndex == cellIndex && cell->root && cell->root->GetGameObject().ActiveSelf()
               ? cell
               : Ref<ItemViewsHolder>();
}

// Rows

Ref<ItemViewsHolder> GridView::CreateViewsHolder(int32_t itemIndex) {
    const Handle<RectTransform> prefab = Params().cellPrefab;
    // Thrown before the row object is created, so a failed call leaves no empty row under the
    // content.
    if (!prefab) throw ArgumentError("{0} has no cell template", GetGameObject().Path());
    const Handle<GameObject> row = GameObject::Create("CellGroup", content);
    const Handle<RectTransform> rect = row->AddComponent<RectTransform>();
    const Ref<CellGroupViewsHolder> group = Make<CellGroupViewsHolder>();
    group->root = rect;
    group->ItemIndex = itemIndex;
    const Vector2 size = CellSize();
    const float spacing = Params().cellSpacing;
    for (int32_t i = 0; i < m_CellsPerGroup; ++i) {
        const Ref<ItemViewsHolder> cell = CreateCellViewsHolder();
        cell->Init(prefab->GetGameObject(), *rect, -1, false);
        RectTransform& cellRect = *cell->root;
        const Vector2 pivot = cellRect.Pivot();
        const float step = static_cast<float>(i);
        // Anchored to the row's top left corner. The position is that of the pivot, hence the
        // pivot terms: for a 100 by 80 cell with a centred pivot and spacing 10, cell 2 of a row
        // lies at (2 * 110 + 50, -40) = (270, -40). In a column it lies at (50, -2 * 90 - 40) =
        // (50, -220).
        cellRect.SetAnchorMin({0, 1});
        cellRect.SetAnchorMax({0, 1});
        cellRect.SetAnchoredPosition(
            IsHorizontal() ? Vector2(size.x * pivot.x, -step * (size.y + spacing) - size.y * (1 - pivot.y))
                           : Vector2(step * (size.x + spacing) + size.x * pivot.x, -size.y * (1 - pivot.y)));
        // Cells start hidden, so the first fill does not announce a recycling for a cell that has
        // shown nothing yet.
        cell->root->GetGameObject().SetActive(false);
        group->cells.push_back(cell);
    }
    return group;
}

void GridView::UpdateViewsHolder(ItemViewsHolder& newOrRecycled) {
    auto& group = static_cast<CellGroupViewsHolder&>(newOrRecycled);
    // The cell hooks are overridable and may destroy this grid or start a new generation. Both are
    // checked after each hook, and the loop stops before it touches members or cells that may be
    // gone.
    const Handle<GridView> self(this);
    const uint64_t generation = Generation();
    // By index, without a copy: the cells of a row never change.
    for (size_t i = 0; i < group.cells.size(); ++i) {
        // Holds its own reference, so that the cell outlives a hook that drops the row.
        const Ref<ItemViewsHolder> cell = group.cells[i];
        if (!cell->root) continue;
        GameObject& object = cell->root->GetGameObject();
        const int32_t index = group.ItemIndex * m_CellsPerGroup + static_cast<int32_t>(i);
        // With 3 cells a row and 8 cells in all, row 2 covers indices 6, 7 and 8. The last is past
        // the end and becomes -1, which hides that cell.
        const int32_t shown = index < m_CellCount ? index : -1;
        if (object.ActiveSelf()) {
            // Told while the cell still shows its old content and carries its old index.
            OnBeforeRecycleOrDisableCellViewsHolder(*cell, shown);
            if (!self || generation != Generation()) return;
        }
        object.SetActive(shown >= 0);
        // Goes on rather than stopping, since later cells of a recycled row may still be active
        // and need hiding too.
        if (shown < 0) continue;
        cell->ItemIndex = shown;
        UpdateCellViewsHolder(*cell);
        if (!self || generation != Generation()) return;
    }
}

void GridView::OnBeforeRecycleOrDisableViewsHolder(ItemViewsHolder& inRecycleBinOrVisible, int32_t newItemIndex) {
    // A row that moves to another index is left to `UpdateViewsHolder`, which tells each active
    // cell its new index. Handling it here as well would announce the change twice.
    if (newItemIndex >= 0) return;
    auto& group = static_cast<CellGroupViewsHolder&>(inRecycleBinOrVisible);
    const Handle<GridView> self(this);
    const uint64_t generation = Generation();
    for (size_t i = 0; i < group.cells.size(); ++i) {
        const Ref<ItemViewsHolder> cell = group.cells[i];
        if (!cell->root || !cell->root->GetGameObject().ActiveSelf()) continue;
        OnBeforeRecycleOrDisableCellViewsHolder(*cell, -1);
        if (!self || generation != Generation()) return;
        // Hidden only after the hook, which thus sees the cell active. Once inactive, the cell is
        // not announced again at the next fill.
        cell->root->GetGameObject().SetActive(false);
    }
}

void CellGroupViewsHolder::Describe(Class<CellGroupViewsHolder>& type) {
    type.Summary(
            "A row of a grid that scrolls down, or a column of one that scrolls sideways: the unit that a grid "
            "recycles.")
        .Field("cells", &CellGroupViewsHolder::cells)
        .Doc(
            "The `ItemViewsHolder` of each cell of the row, in order; the last ones are hidden when the count ends in "
            "the row.");
}

void GridView::Describe(Class<GridView>& type) {
    // The values in braces are defaults for the last parameters and repeat those of the header, so
    // the two must be changed together.
    type.Summary(
            "A recycling view of cells in rows of equal height (or columns of equal width). It recycles whole rows: "
            "each cell then goes to the cell below or above it. The cells are copies of `cellPrefab`, at its size; a "
            "row's last cells are hidden when the count ends in it. Cell indices count from 0.")
        .Method("GetCellsCount", &GridView::GetCellsCount)
        .Doc("The number of cells, shown or not.")
        .Property("CellsPerGroup", &GridView::CellsPerGroup)
        .Doc("The cells in a row (or a column), from the settings or from what fits.")
        .Method("ResetCells", &GridView::ResetCells, {false})
        .Doc("Every visible cell is filled again at once.", {"cellCount", "keepVelocity"})
        .Method("InsertCells", &GridView::InsertCells)
        .Doc("The cells after `index` move on; the visible ones are filled again.", {"index", "count"})
        .Method("RemoveCells", &GridView::RemoveCells)
        .Doc("Removes `count` cells from `index`; the cells after them move back.", {"index", "count"})
        .Method("ScrollToCell", &GridView::ScrollToCell, {0.0f, 0.0f})
        .Doc("Scrolls the cell's row to that place of the viewport, as `ScrollTo` does for an item.",
             {"cellIndex", "normalizedOffsetFromViewportStart", "normalizedPositionOfItemPivotToUse"})
        .Method("SmoothScrollToCell", &GridView::SmoothScrollToCell, {0.0f, 0.0f, Value(), Value(), false})
        .Doc(
            "The same over `duration` seconds, as `SmoothScrollTo`; false, and nothing done, while another such scroll "
            "may not be overridden.",
            {"cellIndex", "duration", "normalizedOffsetFromViewportStart", "normalizedPositionOfItemPivotToUse",
             "onProgress", "onDone", "overrideCurrentScrollingAnimation"})
        .Method("GetCellViewsHolderIfVisible", &GridView::GetCellViewsHolderIfVisible)
        .Doc("The cell's view, or nil while the cell is off screen.", {"cellIndex"});
}

KILN_CLASS(CellGroupViewsHolder, ItemViewsHolder);
KILN_CLASS(GridView, RecyclingView);

}  // namespace kiln
