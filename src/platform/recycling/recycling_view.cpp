/*
 * Scrolls over any number of items with only as many views as the viewport needs. `m_Items` holds
 * the item sizes, and a slot, which in a loop counts on past the last item, turns them into
 * positions. A change of count or size goes through `LayOutContent`; `ComputeVisibility` then
 * hands leaving views to entering items. `OnLateUpdate` runs the frame's steps in order: glide,
 * scroll, layout, visibility, measuring, snapping. Hooks may call back into the view, so
 * `m_Generation` and `m_Pass` tell a running pass that its state is out of date.
 */
#include "platform/recycling/recycling_view.h"

#include <cmath>

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "platform/toolkit/layout/layout.h"

namespace kiln {
namespace {

/// Smaller differences of size are rounding, and no reason to lay out again.
constexpr float kSizeTolerance = 0.01f;
/// How often a sizing pass may measure the views that the previous one brought into view.
constexpr int kTwinPassRounds = 4;

// Rounds towards minus infinity, where `/` rounds towards zero, so slots before the first lap get
// a lap of their own: with 5 items, slot -1 gives lap -1 and slot -5 also -1, but slot -6 gives
// -2. The divisor must be positive.
int64_t FloorDivide(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

}  // namespace

// The descriptor exists from the start, so counts and sizes can be recorded before `Init` has
// succeeded.
RecyclingView::RecyclingView() : m_Items(Make<ItemsDescriptor>()) {}

// Settings

void RecyclingView::Init() {
    // Without a content the flag stays false, so a later call tries again; `BeginCountChange`
    // makes such a call before each change of count.
    if (m_Initialized) return;
    if (!content) {
        Log::Error("[{0}] a recycling view needs a content", GetGameObject().Path());
        return;
    }
    // The viewport's size counts from here on.
    Layout::RebuildPending();
    // The content is pinned to the start edge of the viewport and stretched across it. With its
    // pivot on that edge, a new length extends the content at its end, and the anchored position
    // is the scroll offset up to its sign.
    const RecyclingParams& params = Parameters();
    horizontal = IsHorizontal();
    vertical = !horizontal;
    RectTransform& panel = *content;
    panel.SetAnchorMin(horizontal ? Vector2(0, 0) : Vector2(0, 1));
    panel.SetAnchorMax(horizontal ? Vector2(0, 1) : Vector2(1, 1));
    panel.SetPivot(horizontal ? Vector2(0, 0.5f) : Vector2(0.5f, 1));
    panel.SetSizeDelta({});
    panel.SetAnchoredPosition({});
    // The setting comes first, then the template's size, then 1, so that the default size is
    // positive whatever the template says.
    const float defaultSize = params.defaultItemSize > 0 ? params.defaultItemSize : DefaultItemSizeFromTemplate();
    m_Items->SetLayout(defaultSize > 0 ? defaultSize : 1, params.contentSpacing);
    // Set before the checks below: a viewport of no size or an absent template is logged, and
    // `ComputeVisibility` shows no items while that lasts.
    m_Initialized = true;
    if (ViewportSize() <= 0) Log::Error("[{0}] a recycling view has a viewport of no size", GetGameObject().Path());
    if (!HasItemTemplate()) Log::Error("[{0}] a recycling view has no item template", GetGameObject().Path());
    ApplyParameters();
    LayOutContent(0);
    // Recorded so that the first late update does not take the present size for a resize and call
    // the hook a second time.
    m_LastViewportSize = ViewportSize();
    PostRebuildLayoutDueToScrollViewSizeChange();
}

// Takes over the settings that may change while the view runs. Looping wins over
// `elasticMovement`, because a loop has no end to stop or spring back at. The layout is set again
// only when the spacing differs, and keeps its default size.
void RecyclingView::ApplyParameters() {
    const RecyclingParams& params = Parameters();
    movementType = IsLooping()              ? MovementType::Unrestricted
                   : params.elasticMovement ? MovementType::Elastic
                                            : MovementType::Clamped;
    if (m_Items->Spacing() != params.contentSpacing) m_Items->SetLayout(m_Items->DefaultSize(), params.contentSpacing);
}

void RecyclingView::SetElasticMovement(bool elastic) {
    Parameters().elasticMovement = elastic;
    ApplyParameters();
}

// Geometry

float RecyclingView::ViewportSize() const {
    return ViewRect().GetRect().Size()[IsHorizontal() ? 0 : 1];
}

float RecyclingView::PaddingBefore() const {
    return Parameters().contentPadding.Before(IsHorizontal() ? LayoutAxis::Horizontal : LayoutAxis::Vertical);
}

// Padding at both ends plus the items. It is computed from `m_Items` and not read from the
// content's rectangle, so it is right as soon as a size changes, before `LayOutContent` has run.
double RecyclingView::ContentLength() const {
    const LayoutAxis axis = IsHorizontal() ? LayoutAxis::Horizontal : LayoutAxis::Vertical;
    return Parameters().contentPadding.Along(axis) + m_Items->Total();
}

// The distance from an item to its copy one lap on: where an item after the last one would start.
// The padding is left out, as `SlotStart` adds it once and not for each lap.
double RecyclingView::LapLength() const {
    return m_Items->StartOf(GetItemsCount());
}

double RecyclingView::GetNormalizedPosition() const {
    return NormalizedPositionOn(IsHorizontal() ? LayoutAxis::Horizontal : LayoutAxis::Vertical);
}

// Grows as the view scrolls towards the end on either axis. The content moves left for that, which
// makes x negative, or up, which makes y positive, hence the one change of sign. `SetScrollOffset`
// is its inverse.
double RecyclingView::ScrollOffset() const {
    if (!content) return 0;
    return IsHorizontal() ? -content->AnchoredPosition().x : content->AnchoredPosition().y;
}

void RecyclingView::SetScrollOffset(double offset) {
    const Vector2 present = content->AnchoredPosition();
    const auto value = static_cast<float>(offset);
    content->SetAnchoredPosition(IsHorizontal() ? Vector2(-value, present.y) : Vector2(present.x, value));
}

// Content shorter than the viewport gives 0 and not a negative number, which keeps the bounds of
// `std::clamp` in `ClampOffset` in order.
double RecyclingView::MaxOffset() const {
    return std::max(ContentLength() - ViewportSize(), 0.0);
}

double RecyclingView::ClampOffset(double offset) const {
    return IsLooping() ? offset : std::clamp(offset, 0.0, MaxOffset());
}

// Maps a slot to the item it shows. Looping over 5 items, slot 7 is in lap 1 and gives 2, and slot
// -1 is in lap -1 and gives -1 + 5 = 4. Without looping, slot and item are the same number.
int32_t RecyclingView::ItemOfSlot(int64_t slot) const {
    const int64_t count = GetItemsCount();
    return static_cast<int32_t>(IsLooping() ? slot - FloorDivide(slot, count) * count : slot);
}

// The inverse of `SlotAt` for the start of an item. With a lap of 500 and no padding, slot 7 of 5
// items starts at 500 plus the start of item 2.
double RecyclingView::SlotStart(int64_t slot) const {
    if (!IsLooping()) return PaddingBefore() + m_Items->StartOf(static_cast<int32_t>(slot));
    const int64_t lap = FloorDivide(slot, GetItemsCount());
    return PaddingBefore() + static_cast<double>(lap) * LapLength() + m_Items->StartOf(ItemOfSlot(slot));
}

// Finds the slot at a distance from the content's start. In a loop the whole laps are taken off
// first, so that the lookup gets a distance within one lap: with a lap of 500, -30 is in lap -1,
// looks up 470 and subtracts one item count. The lap length must not be 0.
int64_t RecyclingView::SlotAt(double offset) const {
    const double along = offset - PaddingBefore();
    if (!IsLooping()) return m_Items->IndexAt(along);
    const auto lap = static_cast<int64_t>(std::floor(along / LapLength()));
    return lap * GetItemsCount() + m_Items->IndexAt(along - static_cast<double>(lap) * LapLength());
}

// The offset at which the item's pivot point meets the viewport's. For an item of 100 that starts
// at 1000, a viewport of 400 and both pivots 0.5, `within` is 50 - 200 = -150; the offset 850 puts
// the middle of both at 1050. Without looping, the result stays within the content's ends.
double RecyclingView::TargetOffset(int32_t itemIndex, float viewportPivot, float itemPivot) const {
    const double within = static_cast<double>(itemPivot) * m_Items->SizeOf(itemIndex) -
                          static_cast<double>(viewportPivot) * ViewportSize();
    if (!IsLooping()) return ClampOffset(SlotStart(itemIndex) + within);
    // The nearest lap's copy of the item.
    const double here = ScrollOffset();
    // The nearest copy may lie in the lap before or after the one in view, so all three are
    // compared.
    const int64_t lap = FloorDivide(SlotAt(here), GetItemsCount());
    double best = 0;
    for (int64_t near = lap - 1; near <= lap + 1; ++near) {
        const double offset = SlotStart(near * GetItemsCount() + itemIndex) + within;
        // The first candidate is taken unconditionally, since the starting value of `best` is no
        // real offset. Of two equally near copies the earlier one wins.
        if (near == lap - 1 || std::abs(offset - here) < std::abs(best - here)) best = offset;
    }
    return best;
}

// Callers clamp the offset themselves, after changing `m_Items`, as the limit depends on the new
// length. Views are not moved here: `m_PlaceAll` makes the next `ComputeVisibility` place even
// those that stay on show.
void RecyclingView::LayOutContent(double offset) {
    const LayoutAxis axis = IsHorizontal() ? LayoutAxis::Horizontal : LayoutAxis::Vertical;
    content->SetSizeWithCurrentAnchors(axis, static_cast<float>(ContentLength()));
    SetScrollOffset(offset);
    m_PlaceAll = true;
}

// Uses the slot for the position and the item for the size, so that copies of one item in
// different laps lie apart. The view is anchored to the content's start edge and stretched across
// it.
void RecyclingView::PlaceView(ItemViewsHolder& view) const {
    if (!view.root) return;
    RectTransform& rect = *view.root;
    const RectOffset& padding = Parameters().contentPadding;
    const auto start = static_cast<float>(SlotStart(view.m_Slot));
    const float size = m_Items->SizeOf(view.ItemIndex);
    const Vector2 pivot = rect.Pivot();
    if (IsHorizontal()) {
        // A negative size delta shrinks the stretched side by the padding. With 10 at the top, 20
        // at the bottom and the pivot at 0.5, the height is 30 less and the position is 20 - 15 =
        // 5, the middle of the space that is left.
        const auto across = static_cast<float>(-padding.top - padding.bottom);
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 1});
        rect.SetSizeDelta({size, across});
        rect.SetAnchoredPosition({start + size * pivot.x, static_cast<float>(padding.bottom) + across * pivot.y});
    } else {
        const auto across = static_cast<float>(-padding.left - padding.right);
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({across, size});
        // Positions run downwards from the top edge, so they are negative. A start of 200, a size
        // of 100 and a pivot of 0.5 give -250, which puts the view's top at -200.
        rect.SetAnchoredPosition({static_cast<float>(padding.left) + across * pivot.x, -start - size * (1 - pivot.y)});
    }
}

// Items

void RecyclingView::CheckItemIndex(int32_t itemIndex) const {
    if (itemIndex < 0 || itemIndex >= GetItemsCount()) {
        throw RangeError("{0} has no item {1} among its {2}", GetGameObject().Path(), itemIndex, GetItemsCount());
    }
}

Ref<ItemViewsHolder> RecyclingView::GetItemViewsHolder(int32_t visibleIndex) const {
    return visibleIndex >= 0 && visibleIndex < VisibleItemsCount() ? m_Visible[static_cast<size_t>(visibleIndex)]
                                                                   : Ref<ItemViewsHolder>();
}

// A stale view is passed over, as its index may belong to an item that is gone or that it no
// longer shows. When a loop shows several copies of the item, the first in slot order is returned.
Ref<ItemViewsHolder> RecyclingView::GetItemViewsHolderIfVisible(int32_t itemIndex) const {
    for (const Ref<ItemViewsHolder>& view : m_Visible) {
        if (view->ItemIndex == itemIndex && !view->m_Stale) return view;
    }
    return {};
}

// The common start of each change of count. Raising the generation makes passes that are under way
// stop at their next check. The result is false when `Init` did not succeed; the caller then
// records the change in `m_Items` and lays out nothing.
bool RecyclingView::BeginCountChange(bool keepVelocity) {
    if (!m_Initialized) Init();
    CancelGlide();
    if (!keepVelocity) StopMovement();
    ++m_Generation;
    return m_Initialized;
}

void RecyclingView::ResetItems(int32_t count, bool contentPanelEndEdgeStationary, bool keepVelocity) {
    // Length and offset are read before anything changes, as they are needed to hold the end edge
    // in place.
    const double before = ContentLength();
    const double offset = ScrollOffset();
    const bool ready = BeginCountChange(keepVelocity);
    const uint64_t generation = m_Generation;
    m_Items->Reset(count);
    CollectItemsSizes(ItemCountChangeMode::RESET, count, -1, *m_Items);
    // A hook that changed the count again has already laid out the newer state, and going on would
    // overwrite it with an older offset.
    if (!ready || generation != m_Generation) return;
    // Stale views fail the test for staying in `ComputeVisibility`, so they are filled again even
    // if they get the same item.
    for (const Ref<ItemViewsHolder>& view : m_Visible) view->m_Stale = true;
    ApplyParameters();
    // Moving by the growth keeps the distance to the end: if the content grows from 1000 to 1300,
    // the offset 600 becomes 900 and the end stays 400 away.
    LayOutContent(ClampOffset(contentPanelEndEdgeStationary ? offset + ContentLength() - before : offset));
    ComputeVisibility();
}

void RecyclingView::InsertItems(int32_t index, int32_t count, bool contentPanelEndEdgeStationary, bool keepVelocity) {
    // An index equal to the count is allowed and appends. The index is checked before the count,
    // so a wrong index raises an error even when there is nothing to insert.
    if (index < 0 || index > GetItemsCount()) {
        throw RangeError("{0} cannot insert items at {1} among its {2}", GetGameObject().Path(), index,
                         GetItemsCount());
    }
    if (count <= 0) return;
    ShiftItems(ItemCountChangeMode::INSERT, index, count, contentPanelEndEdgeStationary, keepVelocity);
}

void RecyclingView::RemoveItems(int32_t index, int32_t count, bool contentPanelEndEdgeStationary, bool keepVelocity) {
    // The sum is taken in 64 bits, so a large `index` and `count` cannot overflow and slip past
    // the check. Unlike `InsertItems`, a negative count raises an error; 0 does nothing.
    if (index < 0 || count < 0 || int64_t{index} + count > GetItemsCount()) {
        throw RangeError("{0} has no items {1} to {2} to remove among its {3}", GetGameObject().Path(), index,
                         int64_t{index} + count - 1, GetItemsCount());
    }
    if (count == 0) return;
    ShiftItems(ItemCountChangeMode::REMOVE, index, count, contentPanelEndEdgeStationary, keepVelocity);
}

// Inserts or removes with the arguments already checked by its callers. Views of surviving items
// are renumbered and keep what they show, without `UpdateViewsHolder`; views of removed items
// become stale and are free for reuse.
void RecyclingView::ShiftItems(ItemCountChangeMode mode, int32_t index, int32_t count, bool endEdgeStationary,
                               bool keepVelocity) {
    const bool inserting = mode == ItemCountChangeMode::INSERT;
    const double before = ContentLength();
    const double offset = ScrollOffset();
    // The slots of the visible views still count in laps of the old length, so the old count is
    // needed to split them after `m_Items` has changed.
    const int64_t oldCount = GetItemsCount();
    const bool ready = BeginCountChange(keepVelocity);
    const uint64_t generation = m_Generation;
    inserting ? m_Items->Insert(index, count) : m_Items->Remove(index, count);
    CollectItemsSizes(mode, count, index, *m_Items);
    if (!ready || generation != m_Generation) return;

    // Every view is renumbered before any hook hears of it, so that each sees the others as they now are.
    std::vector<std::pair<Ref<ItemViewsHolder>, int32_t>> shifted;
    // Keeps each view in its lap while the laps change length. In a loop over 5 items, slot 7 is
    // item 2 of lap 1; after inserting 2 items at index 1 it is item 4 of a count of 7, so its
    // slot becomes 7 + 4 = 11.
    for (const Ref<ItemViewsHolder>& view : m_Visible) {
        const int32_t old = view->ItemIndex;
        const int64_t lap = oldCount ? FloorDivide(view->m_Slot, oldCount) : 0;
        if (!inserting && old >= index && old < index + count) {
            view->m_Stale = true;
            continue;
        }
        if (old < index || view->m_Stale) continue;
        view->ItemIndex = inserting ? old + count : old - count;
        view->m_Slot = IsLooping() ? lap * GetItemsCount() + view->ItemIndex : view->ItemIndex;
        shifted.emplace_back(view, old);
    }
    // Items before the change keep their index, but in a loop their slot moves with the length of
    // the lap: from 5 to 7 items, slot 5 becomes 7. Views shifted above have an index of at least
    // `index`, so none is converted twice.
    for (const Ref<ItemViewsHolder>& view : m_Visible) {
        if (view->ItemIndex < index && IsLooping()) {
            view->m_Slot =
                FloorDivide(view->m_Slot, std::max<int64_t>(oldCount, 1)) * GetItemsCount() + view->ItemIndex;
        }
    }
    const Handle<RecyclingView> self(this);
    // The list holds its own references, so a hook may change `m_Visible` meanwhile. After each
    // call the view may be gone or the count changed again, and the rest is then out of date.
    for (const auto& [view, old] : shifted) {
        OnItemIndexChangedDueInsertOrRemove(*view, old, inserting, index);
        if (!self || generation != m_Generation) return;
    }
    ApplyParameters();
    LayOutContent(ClampOffset(endEdgeStationary ? offset + ContentLength() - before : offset));
    ComputeVisibility();
}

void RecyclingView::ChangeItemsCount(ItemCountChangeMode changeMode, int32_t itemsCount,
                                     int32_t indexIfInsertingOrRemoving, bool contentPanelEndEdgeStationary,
                                     bool keepVelocity) {
    switch (changeMode) {
        case ItemCountChangeMode::RESET: return ResetItems(itemsCount, contentPanelEndEdgeStationary, keepVelocity);
        case ItemCountChangeMode::INSERT:
            return InsertItems(indexIfInsertingOrRemoving, itemsCount, contentPanelEndEdgeStationary, keepVelocity);
        case ItemCountChangeMode::REMOVE:
            return RemoveItems(indexIfInsertingOrRemoving, itemsCount, contentPanelEndEdgeStationary, keepVelocity);
    }
    // Reached by a number that is none of the enumerators, which a script can pass.
    throw ArgumentError("{0} is no way to change the count of items", static_cast<int>(changeMode));
}

void RecyclingView::RequestChangeItemSizeAndUpdateLayout(int32_t itemIndex, float requestedSize,
                                                         bool itemEndEdgeStationary, bool computeVisibility,
                                                         bool /*correctItemPosition*/, bool keepVelocity) {
    CheckItemIndex(itemIndex);
    if (!keepVelocity) StopMovement();
    // Taken before the new size is stored, as the old one is lost after that. With the end edge
    // held, growing from 100 to 160 moves the offset on by 60, so the items after it stay put.
    const double change = static_cast<double>(requestedSize) - m_Items->SizeOf(itemIndex);
    m_Items->SetSize(itemIndex, requestedSize);
    if (!m_Initialized) return;
    LayOutContent(ClampOffset(ScrollOffset() + (itemEndEdgeStationary ? change : 0)));
    // When this is left out, the views are placed by the next late update, because `LayOutContent`
    // has set `m_PlaceAll`.
    if (computeVisibility) ComputeVisibility();
}

// By default each view fits any item, which suits views made from one template. `TakeRecyclable`
// asks for the views one by one and takes the first accepted.
bool RecyclingView::IsRecyclable(ItemViewsHolder& /*potentiallyRecyclable*/,
                                 int32_t /*indexOfItemThatWillBecomeVisible*/,
                                 double /*sizeOfItemThatWillBecomeVisible*/) {
    return true;
}

float RecyclingView::MeasureViewsHolder(ItemViewsHolder& viewsHolder) {
    // The rectangle still has the size from `PlaceView` until the layout has run, so it is rebuilt
    // before it is read. The view must have a root; `RunTwinPass` skips those without.
    Layout::RebuildImmediately(*viewsHolder.root);
    return viewsHolder.root->GetRect().Size()[IsHorizontal() ? 0 : 1];
}

void RecyclingView::Dispose() {
    m_Visible.clear();
    m_Bin.clear();
    m_Leaving.clear();
}

// Showing the views

void RecyclingView::PutAside(const Ref<ItemViewsHolder>& view) {
    // Hides a view and keeps it in the bin for a later item.
    if (view->root) view->root->GetGameObject().SetActive(false);
    m_Bin.push_back(view);
}

Ref<ItemViewsHolder> RecyclingView::TakeRecyclable(int32_t itemIndex) {
    const double size = m_Items->SizeOf(itemIndex);
    // Views that are just leaving come first: they are still active, so reusing them spares hiding
    // one object and showing another. An empty result means that none fits and the caller has to
    // create one.
    for (auto* list : {&m_Leaving, &m_Bin}) {
        for (auto view = list->begin(); view != list->end(); ++view) {
            if (!IsRecyclable(**view, itemIndex, size)) continue;
            Ref<ItemViewsHolder> taken = std::move(*view);
            list->erase(view);
            return taken;
        }
    }
    return {};
}

// Brings the views in line with the scroll offset. True means the pass ran to its end or had
// nothing to work on; false means a hook destroyed the view, changed the count or ran a pass of
// its own. Callers must then stop, as what they know is out of date.
bool RecyclingView::ComputeVisibility() {
    if (!m_Initialized || !content) return true;
    const Handle<RecyclingView> self(this);
    const uint64_t pass = ++m_Pass;
    const uint64_t generation = m_Generation;
    // Checked after each hook. The handle is tested first, as the other two conditions read
    // members of the view.
    const auto current = [&] { return self && pass == m_Pass && generation == m_Generation; };

    const double offset = ScrollOffset();
    const float viewport = ViewportSize();
    int64_t first = 0;
    // The range starts out empty, so without items, viewport or template all views leave.
    int64_t last = -1;
    if (GetItemsCount() > 0 && viewport > 0 && HasItemTemplate()) {
        first = SlotAt(offset);
        last = SlotAt(offset + viewport);
        // An edge that falls in the spacing shows no item there.
        if (first < last && SlotStart(first) + m_Items->SizeOf(ItemOfSlot(first)) <= offset) ++first;
        // An item that starts exactly at the viewport's end is not in view yet.
        if (last > first && SlotStart(last) >= offset + viewport) --last;
    }

    // Those that stay keep their order; the others may go to the items that come.
    size_t kept = 0;
    // Closes the gaps in place. The check of addresses avoids moving a reference onto itself.
    // `m_Leaving` may still hold views from a pass that was cut short; they are reused or put
    // aside along with the new ones.
    for (Ref<ItemViewsHolder>& view : m_Visible) {
        if (!view->m_Stale && view->m_Slot >= first && view->m_Slot <= last) {
            if (m_PlaceAll) PlaceView(*view);
            if (&m_Visible[kept] != &view) m_Visible[kept] = std::move(view);
            ++kept;
        } else {
            m_Leaving.push_back(std::move(view));
        }
    }
    m_Visible.resize(kept);
    m_PlaceAll = false;

    // Walks the range and the kept views side by side, both in slot order. For the range 3 to 6
    // with 4 and 5 kept, slot 3 is inserted in front, 4 and 5 are passed over and 6 goes at the
    // end. `m_Visible` therefore stays sorted by slot, which the next pass relies on.
    size_t cursor = 0;
    for (int64_t slot = first; slot <= last; ++slot) {
        if (cursor < m_Visible.size() && m_Visible[cursor]->m_Slot == slot) {
            ++cursor;
            continue;
        }
        const int32_t item = ItemOfSlot(slot);
        Ref<ItemViewsHolder> view = TakeRecyclable(item);
        if (view) {
            // Listed before the hook runs, so that a nested pass finds it; stale until it is filled.
            view->m_Stale = true;
            view->m_Slot = slot;
            m_Visible.insert(m_Visible.begin() + static_cast<ptrdiff_t>(cursor++), view);
            // The view still has its old `ItemIndex` here, so the hook can release what belonged
            // to that item; the new index is the second argument.
            OnBeforeRecycleOrDisableViewsHolder(*view, item);
            if (!current()) return false;
        } else {
            view = CreateViewsHolder(item);
            if (!view) throw NullReferenceError("{0} made no view for item {1}", GetGameObject().Path(), item);
            if (!current()) {
                PutAside(view);
                return false;
            }
            view->m_Slot = slot;
            m_Visible.insert(m_Visible.begin() + static_cast<ptrdiff_t>(cursor++), view);
        }
        // The view gets its index, place and active state and loses its stale mark before
        // `UpdateViewsHolder`, so that the hook sees it as shown and `GetItemViewsHolderIfVisible`
        // finds it.
        view->ItemIndex = item;
        PlaceView(*view);
        if (view->root) view->root->GetGameObject().SetActive(true);
        view->m_Stale = false;
        UpdateViewsHolder(*view);
        if (!current()) return false;
    }

    // Put aside in order, taking each from the back.
    std::reverse(m_Leaving.begin(), m_Leaving.end());
    while (!m_Leaving.empty()) {
        Ref<ItemViewsHolder> view = std::move(m_Leaving.back());
        m_Leaving.pop_back();
        // In the bin before the hook runs, so that a nested pass can take it. The -1 tells the
        // hook that no item follows.
        m_Bin.push_back(view);
        OnBeforeRecycleOrDisableViewsHolder(*view, -1);
        // Hidden even when the hook cut the pass short, unless a nested pass has shown it again.
        if (self && view->root && std::ranges::find(m_Bin, view) != m_Bin.end()) {
            view->root->GetGameObject().SetActive(false);
        }
        if (!current()) return false;
    }
    return true;
}

void RecyclingView::ScheduleComputeVisibilityTwinPass(bool preferContentEndEdgeInsteadOfStart) {
    // Several requests in a frame share one pass, and one that asks for the end edge decides for
    // all of them.
    m_TwinPassScheduled = true;
    m_TwinPassKeepsEnd = m_TwinPassKeepsEnd || preferContentEndEdgeInsteadOfStart;
}

void RecyclingView::RunTwinPass() {
    // Measures the views on show and stores sizes that differ. Filling the views that then come
    // into view may schedule another pass, which the next round carries out. After the last round
    // a request stays set and waits for the next frame.
    const Handle<RecyclingView> self(this);
    for (int round = 0; round < kTwinPassRounds && m_TwinPassScheduled; ++round) {
        // Both flags are cleared before any hook runs, so that a request made during the round
        // counts for the next one.
        m_TwinPassScheduled = false;
        const bool keepEnd = std::exchange(m_TwinPassKeepsEnd, false);
        const uint64_t generation = m_Generation;
        const double before = ContentLength();
        bool changed = false;
        // A copy: the hooks may change what is shown.
        const std::vector<Ref<ItemViewsHolder>> views = m_Visible;
        for (const Ref<ItemViewsHolder>& view : views) {
            if (view->m_Stale || !view->root) continue;
            const float size = MeasureViewsHolder(*view);
            if (std::abs(size - m_Items->SizeOf(view->ItemIndex)) > kSizeTolerance) {
                m_Items->SetSize(view->ItemIndex, size);
                changed = true;
                OnItemSizeChangedPreTwinPass(*view);
                // After a change of count the indices in the copied list no longer match
                // `m_Items`.
                if (!self || generation != m_Generation) return;
            }
        }
        // The marks are cleared after measuring even when no size changed, as the layout is up to
        // date then too.
        for (const Ref<ItemViewsHolder>& view : views) view->UnmarkForRebuild();
        if (!changed) continue;
        // The start of the content stays when it is in view, whatever was asked: growing items then push down.
        const double offset = ScrollOffset();
        const bool startInView = offset <= 0;
        // With the end held, a length that grows from 1000 to 1080 moves an offset of 300 to 380.
        LayOutContent(ClampOffset(keepEnd && !startInView ? offset + ContentLength() - before : offset));
        if (!ComputeVisibility()) return;
    }
}

// Scrolling

void RecyclingView::ScrollTo(int32_t itemIndex, float normalizedOffsetFromViewportStart,
                             float normalizedPositionOfItemPivotToUse) {
    // The index is checked first, so a wrong one leaves a running glide alone. Stopping the
    // movement keeps leftover speed from carrying the view past its target.
    CheckItemIndex(itemIndex);
    CancelGlide();
    StopMovement();
    if (!m_Initialized) return;
    SetScrollOffset(TargetOffset(itemIndex, normalizedOffsetFromViewportStart, normalizedPositionOfItemPivotToUse));
    ComputeVisibility();
}

bool RecyclingView::SmoothScrollTo(int32_t itemIndex, float duration, float normalizedOffsetFromViewportStart,
                                   float normalizedPositionOfItemPivotToUse, Callback<void(float)> onProgress,
                                   Action onDone, bool overrideCurrentScrollingAnimation) {
    CheckItemIndex(itemIndex);
    if (m_Glide && !overrideCurrentScrollingAnimation) return false;
    // The replaced glide ends without its `onDone`. The new one makes its first step in
    // `AdvanceGlide`, so even a duration of 0 takes effect there and not in this call.
    CancelGlide();
    StopMovement();
    if (!m_Initialized) return false;
    m_Glide = Glide{itemIndex,
                    std::max(duration, 0.0f),
                    normalizedOffsetFromViewportStart,
                    normalizedPositionOfItemPivotToUse,
                    ScrollOffset(),
                    0,
                    std::move(onProgress),
                    std::move(onDone)};
    return true;
}

// Moves a running glide on by one frame; `m_Glide` must be set.
void RecyclingView::AdvanceGlide(float delta) {
    if (GetItemsCount() == 0) return CancelGlide();
    Glide& glide = *m_Glide;
    glide.elapsed += delta;
    const float progress = glide.duration > 0 ? std::min(glide.elapsed / glide.duration, 1.0f) : 1;
    // Eases out; the target is measured again each frame, as sizes may change on the way.
    const double eased = 1 - std::pow(1 - static_cast<double>(progress), 3);
    const double target =
        TargetOffset(std::min(glide.itemIndex, GetItemsCount() - 1), glide.viewportPivot, glide.itemPivot);
    SetScrollOffset(glide.from + (target - glide.from) * eased);
    // The scroll rect updates right after this in `OnLateUpdate` and would add its own speed to
    // the glide.
    StopMovement();
    // A copy, as the callback may cancel or replace the glide and with it the stored callback that
    // is running.
    const Callback<void(float)> onProgress = glide.onProgress;
    if (progress < 1) {
        if (onProgress) onProgress(progress);
        return;
    }
    const Action onDone = glide.onDone;
    // Cleared before the callbacks, so that `onDone` can start another glide without overriding
    // this one. The reference `glide` must not be used from here on.
    m_Glide.reset();
    if (onProgress) onProgress(1);
    if (onDone) onDone();
    FinishSnap();
}

void RecyclingView::CancelGlide() {
    m_Glide.reset();
    FinishSnap();
}

// Reports the end of a snap, whether it arrived or was cut short. Glides started by others leave
// `m_Snapping` empty and report nothing.
void RecyclingView::FinishSnap() {
    if (!m_Snapping) return;
    // Emptied before the listener is called, so that a listener which scrolls, and so cancels
    // again, does not cause a second report.
    const int32_t item = *std::exchange(m_Snapping, std::nullopt);
    const Handle<Snapper> snapper = Parameters().snapper;
    if (snapper && snapper->SnappingEndedOrCancelled) snapper->SnappingEndedOrCancelled(item);
}

// Once a drag has ended and the speed has dropped below the snapper's limit, starts a glide to the
// nearest item. Until then it returns with `m_SnapArmed` still set and is tried again in the next
// frame.
void RecyclingView::SnapStep() {
    const Handle<Snapper> snapper = Parameters().snapper;
    if (!snapper || !snapper->IsActiveAndEnabled() || !m_SnapArmed || IsDragging() || m_Glide) return;
    if (GetItemsCount() == 0) return;
    const int axis = IsHorizontal() ? 0 : 1;
    if (std::abs(Velocity()[axis]) >= snapper->snapWhenSpeedFallsBelow) return;
    const double offset = ScrollOffset();
    // Past an end the content springs back first.
    if (!IsLooping() && (offset < 0 || offset > MaxOffset())) return;
    // One snap for each drag; `OnEndDrag` arms the next.
    m_SnapArmed = false;
    const double point = offset + static_cast<double>(snapper->viewportSnapPivot) * ViewportSize();
    const int64_t at = SlotAt(point);
    int64_t nearest = at;
    double distance = std::numeric_limits<double>::infinity();
    // The nearest pivot may belong to a neighbour of the item at the point. With item pivots at 0
    // and items that start at 1000 and 1100, the point 1090 lies in the first but is nearer to the
    // second. Without looping, slots outside the items are skipped.
    for (int64_t slot = at - 1; slot <= at + 1; ++slot) {
        if (!IsLooping() && (slot < 0 || slot >= GetItemsCount())) continue;
        const double pivot = SlotStart(slot) + snapper->itemSnapPivot * m_Items->SizeOf(ItemOfSlot(slot));
        if (std::abs(pivot - point) < distance) {
            distance = std::abs(pivot - point);
            nearest = slot;
        }
    }
    const int32_t item = ItemOfSlot(nearest);
    SmoothScrollTo(item, snapper->snapDuration, snapper->viewportSnapPivot, snapper->itemSnapPivot, {}, {}, true);
    // Set after the call, since `SmoothScrollTo` cancels the previous glide and its `FinishSnap`
    // would empty this at once.
    m_Snapping = item;
}

// Brings a loop's offset back into the first lap by whole laps, so that offsets do not grow
// without end and lose precision as floats. With 5 items, a lap of 500 and no padding, offset 1230
// becomes 230 and slot 12 becomes 2, which shows the same item at the same spot.
void RecyclingView::Recentre() {
    const double lap = LapLength();
    // Without any length there is no lap to divide by.
    if (lap <= 0) return;
    const double along = ScrollOffset() - PaddingBefore();
    const auto laps = static_cast<int64_t>(std::floor(along / lap));
    if (laps == 0) return;
    const auto shift = static_cast<float>(static_cast<double>(laps) * lap);
    ShiftContent(IsHorizontal() ? Vector2(shift, 0) : Vector2(0, -shift));
    for (const Ref<ItemViewsHolder>& view : m_Visible) view->m_Slot -= laps * GetItemsCount();
    // The start of a running glide moves along, or the next step would jump by the laps taken off.
    if (m_Glide) m_Glide->from -= shift;
    // The new slots have other positions within the content, so the views that stay must be placed
    // again.
    m_PlaceAll = true;
}

// The pointer

void RecyclingView::OnBeginDrag(PointerEventData& event) {
    // A drag that is not allowed leaves a running glide alone; one that is allowed takes over from
    // it.
    if (!Parameters().dragEnabled) return;
    CancelGlide();
    ScrollRect::OnBeginDrag(event);
}

void RecyclingView::OnDrag(PointerEventData& event) {
    if (Parameters().dragEnabled) ScrollRect::OnDrag(event);
}

void RecyclingView::OnEndDrag(PointerEventData& event) {
    if (!Parameters().dragEnabled) return;
    ScrollRect::OnEndDrag(event);
    // Snapping waits for this, so it follows a drag and not a `ScrollTo`.
    m_SnapArmed = true;
}

// Each frame

void RecyclingView::OnStart() {
    Init();
}

void RecyclingView::OnDestroy() {
    Dispose();
}

void RecyclingView::OnLateUpdate() {
    // Until `Init` succeeds this is a plain scroll rect.
    if (!m_Initialized) return ScrollRect::OnLateUpdate();
    const Handle<RecyclingView> self(this);
    if (m_Glide) AdvanceGlide(Time::UnscaledDelta());
    // The glide's callbacks and the hooks below can destroy the view, so the handle is checked
    // after such calls before a member is touched.
    if (!self) return;
    ScrollRect::OnLateUpdate();
    if (!self || !content) return;
    // A resize moves the furthest offset and a scheduled rebuild may have changed settings, so
    // both take the settings again, lay out and clamp. The new size is stored before the hook,
    // which is called for a resize alone.
    if (ViewportSize() != m_LastViewportSize || m_RebuildScheduled) {
        const bool resized = ViewportSize() != m_LastViewportSize;
        m_LastViewportSize = ViewportSize();
        m_RebuildScheduled = false;
        ApplyParameters();
        LayOutContent(ClampOffset(ScrollOffset()));
        if (resized) PostRebuildLayoutDueToScrollViewSizeChange();
        if (!self) return;
        // What the hook scheduled is carried out now.
        if (std::exchange(m_RebuildScheduled, false)) {
            ApplyParameters();
            LayOutContent(ClampOffset(ScrollOffset()));
        }
    }
    // Before the visibility pass, so that it works with the small slots and places the views in
    // the same frame.
    if (IsLooping()) Recentre();
    // When a hook cut the pass short, reporting, measuring and snapping wait for the next frame.
    if (!ComputeVisibility() || !self) return;
    // Measured here rather than heard from the scroll rect, whose event copies its listeners at each call.
    if (const double position = GetNormalizedPosition(); position != m_LastReportedPosition) {
        // Stored before the hook is called, so that one position is not reported twice.
        m_LastReportedPosition = position;
        OnScrollPositionChanged(position);
        if (!self) return;
    }
    if (m_TwinPassScheduled) RunTwinPass();
    // Last, so that it sees the sizes from the measuring pass. A glide that it starts moves from
    // the next frame on.
    if (self) SnapStep();
}

// Lists what scripts can reach. The values in braces after a method are defaults for its last
// parameters, so both they and the parameter names must follow the order of the C++ signature. The
// default index of -1 for `ChangeItemsCount` suits a reset, which ignores it; an insertion or
// removal without an index raises a range error.
void RecyclingView::Describe(Class<RecyclingView>& type) {
    type.Summary(
            "A scroll view over any number of items that keeps only the views it shows. Its content is as long as all "
            "items together; a view is placed at its item's position, and when it leaves the viewport it is handed to "
            "an item that enters it. The adapter derived from it makes and fills the views; the hooks below are its "
            "part, and the public operations the callers'.")
        .Method("Init", &RecyclingView::Init)
        .Doc(
            "Takes the settings and lays out nothing yet. Logs and stays uninitialised without a content or a "
            "viewport.")
        .Property("IsInitialized", &RecyclingView::IsInitialized)
        .Doc("Whether `Init` has found a content and a viewport and taken the settings.")
        .Method("GetItemsCount", &RecyclingView::GetItemsCount)
        .Doc("The number of items, shown or not.")
        .Property("VisibleItemsCount", &RecyclingView::VisibleItemsCount)
        .Doc("The items now on show, in order.")
        .Method("GetItemViewsHolder", &RecyclingView::GetItemViewsHolder)
        .Doc("The view at that place among those on show, counting from 0 at the start.", {"visibleIndex"})
        .Method("GetItemViewsHolderIfVisible", &RecyclingView::GetItemViewsHolderIfVisible)
        .Doc("The view that shows the item, or nil while the item is off screen.", {"itemIndex"})
        .Method("ResetItems", &RecyclingView::ResetItems, {false, false})
        .Doc("Every visible view is filled again at once, for the new count.",
             {"count", "contentPanelEndEdgeStationary", "keepVelocity"})
        .Method("InsertItems", &RecyclingView::InsertItems, {false, false})
        .Doc(
            "Adds `count` items before `index`; the visible views are filled again. The end edge keeps its place when "
            "asked, else the start.",
            {"index", "count", "contentPanelEndEdgeStationary", "keepVelocity"})
        .Method("RemoveItems", &RecyclingView::RemoveItems, {false, false})
        .Doc("Removes `count` items from `index`; the visible views are filled again.",
             {"index", "count", "contentPanelEndEdgeStationary", "keepVelocity"})
        .Method("ChangeItemsCount", &RecyclingView::ChangeItemsCount, {-1, false, false})
        .Doc("One of the three above, by `changeMode`.", {"changeMode", "itemsCount", "indexIfInsertingOrRemoving",
                                                          "contentPanelEndEdgeStationary", "keepVelocity"})
        .Method("ScrollTo", &RecyclingView::ScrollTo, {0.0f, 0.0f})
        .Doc(
            "Puts the point `normalizedPositionOfItemPivotToUse` of the item (0 its start, 1 its end) at "
            "`normalizedOffsetFromViewportStart` of the viewport, within the content's ends.",
            {"itemIndex", "normalizedOffsetFromViewportStart", "normalizedPositionOfItemPivotToUse"})
        .Method("SmoothScrollTo", &RecyclingView::SmoothScrollTo, {0.0f, 0.0f, Value(), Value(), false})
        .Doc(
            "The same over `duration` seconds of unscaled time. False, and nothing done, while another such scroll "
            "runs and may not be overridden. A drag cuts it short without `onDone`.",
            {"itemIndex", "duration", "normalizedOffsetFromViewportStart", "normalizedPositionOfItemPivotToUse",
             "onProgress", "onDone", "overrideCurrentScrollingAnimation"})
        .Property("IsSmoothScrolling", &RecyclingView::IsSmoothScrolling)
        .Doc("Whether a `SmoothScrollTo` is running.")
        .Method("RequestChangeItemSizeAndUpdateLayout", &RecyclingView::RequestChangeItemSizeAndUpdateLayout,
                {false, true, false, false})
        .Doc("Gives one item a new size and lays out the others around it.",
             {"itemIndex", "requestedSize", "itemEndEdgeStationary", "computeVisibility", "correctItemPosition",
              "keepVelocity"})
        .Method("ScheduleComputeVisibilityTwinPass", &RecyclingView::ScheduleComputeVisibilityTwinPass, {false})
        .Doc(
            "In this frame's late update, measures the visible views marked for a rebuild by their layout, takes their "
            "sizes and shows what then comes into view. The content's end edge keeps its place when asked, else its "
            "start.",
            {"preferContentEndEdgeInsteadOfStart"})
        .Method("SetElasticMovement", &RecyclingView::SetElasticMovement)
        .Doc("Lets the content give past its ends and spring back, or stop there.", {"elastic"})
        .Method("SetDragEnabled", &RecyclingView::SetDragEnabled)
        .Doc("Lets a drag scroll the view, or not.", {"enabled"})
        .Property("ScrollOffset", &RecyclingView::ScrollOffset)
        .Doc("The distance from the content's start to the viewport's, along the scroll axis.")
        .Property("Items", &RecyclingView::GetItemsDescriptor)
        .Doc("The `ItemsDescriptor` that holds every item's size.");
}

KILN_CLASS(RecyclingView, ScrollRect);
// As scripts pass the numbers, giving an enumerator another value would change what their calls
// do.
KILN_ENUM(ItemCountChangeMode, REMOVE, RESET, INSERT);
KILN_ENUM_SUMMARY(ItemCountChangeMode, "How the number of items changes. Scripts pass the numbers.",
                  "REMOVE: Removes `itemsCount` items from `indexIfInsertingOrRemoving` on, and the later items close "
                  "the gap; a range outside the items raises an error.",
                  "RESET: Makes the count `itemsCount` and shows every visible item anew; the index is not read.",
                  "INSERT: Inserts `itemsCount` items at `indexIfInsertingOrRemoving`, from 0 up to the count, and the "
                  "later items make room.");

}  // namespace kiln
