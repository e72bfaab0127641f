#pragma once

#include <map>

#include "platform/reflect/event.h"
#include "widgets/bound_widget.h"
#include "widgets/lists/abstract_loop_list_view.h"

namespace zib {

/// What the two bound recycling lists share: the binding, an event after every change of the count, and overscroll
/// that gives only while the finger moves down, so that a list pulled up past its end stops there.
class BoundLoopListView : public AbstractLoopListView, public WidgetBinding {
public:
    static void Describe(kiln::Class<BoundLoopListView>& type);

    /// Switches elastic movement off first.
    void Fill(int32_t count);
    /// When the list has a snapper, `func` hears the item's index whenever a snap ends or is cut short.
    void SetSnapperFunc(kiln::Callback<void(int32_t)> func);
    /// The package's change, then `OnItemsUpdated`.
    void ChangeItemsCount(kiln::ItemCountChangeMode changeMode, int32_t itemsCount, int32_t indexIfInsertingOrRemoving,
                          bool contentPanelEndEdgeStationary, bool keepVelocity) override;

    void OnBeginDrag(kiln::PointerEventData& event) override;
    void OnDrag(kiln::PointerEventData& event) override;

    kiln::Event<> OnItemsUpdated;
    bool DisableBottomPullElasticity = true;

private:
    void SetElasticMovementByScrollDirection(const kiln::PointerEventData& eventData);
};

/// A recycling list whose items come from several templates. The script gives each item its type with `SetTypeData`;
/// type t uses template t - 1, and a view is reused only for items of its own type.
class UIMultiplePrefabLoopListView final : public BoundLoopListView {
public:
    /// The settings, with the templates by type.
    struct MyParams : kiln::RecyclingParams {
        static void Describe(kiln::Class<MyParams>& type) {
            DescribeFields(type)
                .StoredField("PrefabList", &MyParams::PrefabList)
                .Doc("The templates by type: type t uses entry t - 1.");
        }

        std::vector<kiln::Handle<kiln::RectTransform>> PrefabList;
    };

    static void Describe(kiln::Class<UIMultiplePrefabLoopListView>& type);

    kiln::RecyclingParams& Parameters() override { return m_Params; }

    void SetTypeData(int32_t itemIndex, int32_t type) { TypeDataDic[itemIndex] = type; }
    void DragEnabled(bool enabled) { SetDragEnabled(enabled); }

    MyParams m_Params;
    std::map<int32_t, int32_t> TypeDataDic;

private:
    /// Raises "Unrecognized model type: 0" for an item without a type.
    int32_t TypeOf(int32_t itemIndex) const;

    void NotifyUpdateView(LoopListItemViewsHolder& holder, UpdateReason reason) override;
    kiln::Ref<kiln::ItemViewsHolder> CreateViewsHolder(int32_t itemIndex) override;
    void UpdateViewsHolder(kiln::ItemViewsHolder& newOrRecycled) override;
    bool IsRecyclable(kiln::ItemViewsHolder& potentiallyRecyclable, int32_t indexOfItemThatWillBecomeVisible,
                      double sizeOfItemThatWillBecomeVisible) override;
    float DefaultItemSizeFromTemplate() const override;
    bool HasItemTemplate() const override { return !m_Params.PrefabList.empty(); }
    void OnWake() override;
    void OnDestroy() override;
};

/// A recycling list of one template whose items take the size that their content size fitter gives them. It loops
/// only when there are enough items to fill the viewport; otherwise its padding centres a single item.
class UIMutableLoopListView final : public BoundLoopListView {
public:
    static void Describe(kiln::Class<UIMutableLoopListView>& type);

    kiln::RecyclingParams& Parameters() override { return m_Params; }

    void ChangeItemsCount(kiln::ItemCountChangeMode changeMode, int32_t itemsCount, int32_t indexIfInsertingOrRemoving,
                          bool contentPanelEndEdgeStationary, bool keepVelocity) override;
    /// Enough items to fill the viewport and two more.
    bool CanLoop(int32_t newItemsCount) const;
    void ManageLoopingOnItemCountOrLayoutChanges(int32_t newItemsCount);

    LoopListParams m_Params;

private:
    kiln::Ref<kiln::ItemViewsHolder> CreateViewsHolder(int32_t itemIndex) override;
    void UpdateViewsHolder(kiln::ItemViewsHolder& newOrRecycled) override;
    void OnItemSizeChangedPreTwinPass(kiln::ItemViewsHolder& viewsHolder) override;
    void PostRebuildLayoutDueToScrollViewSizeChange() override;
    float DefaultItemSizeFromTemplate() const override;
    bool HasItemTemplate() const override { return static_cast<bool>(m_Params.itemPrefab); }
};

}  // namespace zib
