#pragma once

#include <optional>
#include <vector>

#include "platform/recycling/items_descriptor.h"
#include "platform/recycling/params.h"
#include "platform/recycling/scroll_rect_proxy.h"
#include "platform/recycling/snapper.h"
#include "platform/recycling/views_holder.h"
#include "platform/toolkit/controls/scroll_rect.h"

namespace kiln {

/// How the number of items changes. Scripts pass the numbers.
enum class ItemCountChangeMode { REMOVE = -1, RESET = 0, INSERT = 1 };

/// A scroll view over any number of items that keeps only the views it shows. Its content is as long as all items
/// together; a view is placed at its item's position, and when it leaves the viewport it is handed to an item that
/// enters it. The adapter derived from it makes and fills the views; the hooks below are its part, and the public
/// operations the callers'.
///
/// Every hook may call back into the view, reset it or destroy it: the view then abandons what it was doing, which the
/// nested call has already done over. Item indices count from 0; an index outside the items throws `RangeError`.
class RecyclingView : public ScrollRect, public IScrollRectProxy {
public:
    static void Describe(Class<RecyclingView>& type);

    virtual RecyclingParams& Parameters() = 0;
    const RecyclingParams& Parameters() const { return const_cast<RecyclingView*>(this)->Parameters(); }

    /// Takes the settings and lays out nothing yet. Logs and stays uninitialised without a content or a viewport.
    void Init();
    bool IsInitialized() const override { return m_Initialized; }

    int32_t GetItemsCount() const { return m_Items->Count(); }
    /// The items now on show, in order.
    int32_t VisibleItemsCount() const { return static_cast<int32_t>(m_Visible.size()); }
    Ref<ItemViewsHolder> GetItemViewsHolder(int32_t visibleIndex) const;
    Ref<ItemViewsHolder> GetItemViewsHolderIfVisible(int32_t itemIndex) const;
    const ItemsDescriptor& Items() const { return *m_Items; }
    Ref<ItemsDescriptor> GetItemsDescriptor() const { return m_Items; }
    /// The views that were made, shown or kept aside.
    int32_t ViewsHolderCount() const { return static_cast<int32_t>(m_Visible.size() + m_Bin.size()); }

    /// Every visible view is filled again at once, for the new count.
    void ResetItems(int32_t count, bool contentPanelEndEdgeStationary = false, bool keepVelocity = false);
    void InsertItems(int32_t index, int32_t count, bool contentPanelEndEdgeStationary = false,
                     bool keepVelocity = false);
    void RemoveItems(int32_t index, int32_t count, bool contentPanelEndEdgeStationary = false,
                     bool keepVelocity = false);
    /// One of the three above, by `changeMode`.
    virtual void ChangeItemsCount(ItemCountChangeMode changeMode, int32_t itemsCount,
                                  int32_t indexIfInsertingOrRemoving = -1, bool contentPanelEndEdgeStationary = false,
                                  bool keepVelocity = false);

    /// Puts the point `normalizedPositionOfItemPivotToUse` of the item (0 its start, 1 its end) at
    /// `normalizedOffsetFromViewportStart` of the viewport, within the content's ends.
    void ScrollTo(int32_t itemIndex, float normalizedOffsetFromViewportStart = 0,
                  float normalizedPositionOfItemPivotToUse = 0);
    /// The same over `duration` seconds of unscaled time. False, and nothing done, while another such scroll runs and
    /// may not be overridden. A drag cuts it short without `onDone`.
    bool SmoothScrollTo(int32_t itemIndex, float duration, float normalizedOffsetFromViewportStart = 0,
                        float normalizedPositionOfItemPivotToUse = 0, Callback<void(float)> onProgress = {},
                        Action onDone = {}, bool overrideCurrentScrollingAnimation = false);
    bool IsSmoothScrolling() const { return m_Glide.has_value(); }

    /// Gives one item a new size and lays out the others around it.
    void RequestChangeItemSizeAndUpdateLayout(int32_t itemIndex, float requestedSize,
                                              bool itemEndEdgeStationary = false, bool computeVisibility = true,
                                              bool correctItemPosition = false, bool keepVelocity = false);
    /// In this frame's late update, measures the visible views marked for a rebuild by their layout, takes their sizes
    /// and shows what then comes into view. The content's end edge keeps its place when asked, else its start.
    void ScheduleComputeVisibilityTwinPass(bool preferContentEndEdgeInsteadOfStart = false);
    /// Lays everything out again in this frame's late update.
    void ScheduleForceRebuildLayout() { m_RebuildScheduled = true; }

    void SetElasticMovement(bool elastic);
    void SetDragEnabled(bool enabled) { Parameters().dragEnabled = enabled; }
    /// The distance from the content's start to the viewport's, along the scroll axis.
    double ScrollOffset() const;
    bool IsHorizontal() const override { return Parameters().orientation == RecyclingOrientation::Horizontal; }
    double GetContentSize() const override { return ContentLength(); }
    double GetNormalizedPosition() const override;
    float ViewportSize() const;

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

protected:
    RecyclingView();

    // The adapter's part.

    /// A new view for the item; the adapter usually calls `ItemViewsHolder::Init` with its template.
    virtual Ref<ItemViewsHolder> CreateViewsHolder(int32_t itemIndex) = 0;
    /// Fills a view for the item it now shows.
    virtual void UpdateViewsHolder(ItemViewsHolder& newOrRecycled) = 0;
    /// Before a view goes to another item (`newItemIndex`) or is put aside (-1). It still shows its old item.
    virtual void OnBeforeRecycleOrDisableViewsHolder(ItemViewsHolder& /*inRecycleBinOrVisible*/,
                                                     int32_t /*newItemIndex*/) {}
    /// A visible view's item moved because items were inserted or removed before it; the view holds the new index.
    virtual void OnItemIndexChangedDueInsertOrRemove(ItemViewsHolder& /*shiftedViewsHolder*/, int32_t /*oldIndex*/,
                                                     bool /*wasInsert*/, int32_t /*removeOrInsertIndex*/) {}
    /// After a count change, where the adapter may set the sizes of the `count` new items from `index` (all of them
    /// for a reset) in the descriptor.
    virtual void CollectItemsSizes(ItemCountChangeMode /*changeMode*/, int32_t /*count*/,
                                   int32_t /*indexIfInsertingOrRemoving*/, ItemsDescriptor& /*itemsDesc*/) {}
    /// Whether a view that is about to be reused can show that item.
    virtual bool IsRecyclable(ItemViewsHolder& potentiallyRecyclable, int32_t indexOfItemThatWillBecomeVisible,
                              double sizeOfItemThatWillBecomeVisible);
    /// With the normalised position along the scroll axis, in each frame in which it has changed.
    virtual void OnScrollPositionChanged(double /*normPos*/) {}
    /// After the layout has been rebuilt because the viewport has a new size, and once when the view starts.
    virtual void PostRebuildLayoutDueToScrollViewSizeChange() {}
    /// The sizing pass found that the view's item has another size, which the descriptor now holds.
    virtual void OnItemSizeChangedPreTwinPass(ItemViewsHolder& /*viewsHolder*/) {}
    /// When the view is destroyed. The views are still there.
    virtual void Dispose();

    /// The size that a view's layout asks for along the scroll axis, once it has been laid out.
    virtual float MeasureViewsHolder(ItemViewsHolder& viewsHolder);
    /// The size of an item when the settings give none.
    virtual float DefaultItemSizeFromTemplate() const { return 0; }
    /// Without one the view logs when it starts, and shows nothing.
    virtual bool HasItemTemplate() const { return true; }
    /// Counts the changes of the items, so that a hook's caller can tell that the hook has made one.
    uint64_t Generation() const { return m_Generation; }

    ItemsDescriptor& MutableItems() { return *m_Items; }
    /// The views on show, in order. Do not change it.
    const std::vector<Ref<ItemViewsHolder>>& VisibleViews() const { return m_Visible; }
    /// Refuses an index outside the items, naming the view.
    void CheckItemIndex(int32_t itemIndex) const;

    void OnStart() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

private:
    void ApplyParameters();
    /// Cancels what runs, and initialises a view that was not. False when it still is not.
    bool BeginCountChange(bool keepVelocity);
    void ShiftItems(ItemCountChangeMode mode, int32_t index, int32_t count, bool endEdgeStationary, bool keepVelocity);
    /// From the views that leave or were put aside, one that can show the item.
    Ref<ItemViewsHolder> TakeRecyclable(int32_t itemIndex);
    void FinishSnap();

    /// Places the views for the current scroll offset, reusing those that have left. False when a hook changed the
    /// items or destroyed the view meanwhile.
    bool ComputeVisibility();
    /// Measures the marked views and lays the items out again.
    void RunTwinPass();
    void SnapStep();
    void AdvanceGlide(float delta);
    /// Brings a looping view back to its middle lap, so that positions stay small.
    void Recentre();

    /// Sets the content's length from the items, and the offset along the scroll axis.
    void LayOutContent(double offset);
    void SetScrollOffset(double offset);
    double ClampOffset(double offset) const;
    double MaxOffset() const;
    /// Along the scroll axis, where the item in that slot starts within the content.
    double SlotStart(int64_t slot) const;
    /// The slot whose item, or the spacing after it, covers the offset.
    int64_t SlotAt(double offset) const;
    float PaddingBefore() const;
    double ContentLength() const;
    /// From one item's start to the same item's start in the next lap.
    double LapLength() const;
    int32_t ItemOfSlot(int64_t slot) const;
    double TargetOffset(int32_t itemIndex, float viewportPivot, float itemPivot) const;
    void PlaceView(ItemViewsHolder& view) const;
    /// Hides the view and keeps it aside.
    void PutAside(const Ref<ItemViewsHolder>& view);
    bool IsLooping() const { return Parameters().loopItems && GetItemsCount() > 0; }
    void CancelGlide();

    struct Glide {
        int32_t itemIndex;
        float duration;
        float viewportPivot;
        float itemPivot;
        double from;
        float elapsed = 0;
        Callback<void(float)> onProgress;
        Action onDone;
    };

    Ref<ItemsDescriptor> m_Items;
    std::vector<Ref<ItemViewsHolder>> m_Visible;
    std::vector<Ref<ItemViewsHolder>> m_Bin;
    /// Reused by every pass, so that scrolling allocates nothing.
    std::vector<Ref<ItemViewsHolder>> m_Leaving;
    bool m_Initialized = false;
    /// The next pass places every view, as the items before them may have changed.
    bool m_PlaceAll = false;
    uint64_t m_Pass = 0;
    /// Counts the changes of the items, so that a pass can tell that a hook has made one.
    uint64_t m_Generation = 0;
    std::optional<Glide> m_Glide;
    bool m_TwinPassScheduled = false;
    bool m_TwinPassKeepsEnd = false;
    bool m_RebuildScheduled = false;
    bool m_SnapArmed = false;
    std::optional<int32_t> m_Snapping;
    float m_LastViewportSize = -1;
    double m_LastReportedPosition = -1;
};

}  // namespace kiln
