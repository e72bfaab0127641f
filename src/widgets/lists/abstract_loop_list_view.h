#pragma once

#include "platform/recycling/adapter.h"
#include "widgets/lists/scroll_view_refresh.h"

namespace zib {

/// The settings of a list of one item template.
struct LoopListParams : kiln::ItemTemplateParams {
    static void Describe(kiln::Class<LoopListParams>& type) {
        DescribeFields(type)
            .StoredField("itemPrefab", &LoopListParams::itemPrefab)
            .Doc("The item template that every view copies.");
    }
};

/// The base of the recycling lists that scripts fill through a `UGUILoopListViewHelper`: the list asks for views, and
/// the helper's functions fill them (`BindListItem` at a view's first fill, `UpdateListItem` at every fill) and hear of
/// their recycling, of drags and of pulls past the ends (a `LoopScrollViewRefreshComponent` beside the list). Each kind
/// of list gives its own settings and makes its own views.
class AbstractLoopListView : public kiln::RecyclingView {
public:
    static void Describe(kiln::Class<AbstractLoopListView>& type);

    /// The items are all new; the visible views are filled at once.
    void Fill(int32_t count);
    /// A reset to `totalCount` that fills no view, and then a jump that puts the item in the middle of the view.
    void InitialJump(int32_t itemIndex, int32_t totalCount);
    /// Fills the item's view again, when it is on show.
    void Refresh(int32_t itemIndex);
    void ResizeViewsHolderIfVisible(int32_t itemIndex, float newSize);
    void ActiveSelf(bool active) { SetEnabled(active); }

    void OnBeginDrag(kiln::PointerEventData& event) override;
    void OnDrag(kiln::PointerEventData& event) override;
    void OnEndDrag(kiln::PointerEventData& event) override;

    kiln::Ref<UGUILoopListViewHelper> notifyCallback = kiln::Make<UGUILoopListViewHelper>();
    /// Set only while `InitialJump` resets the list, when no view is filled.
    bool _inInitialState = false;
    kiln::Handle<LoopScrollViewRefreshComponent> pullToRefreshComponent;

protected:
    /// Calls the helper's functions for a view that shows its item anew.
    virtual void NotifyUpdateView(LoopListItemViewsHolder& holder, UpdateReason reason);

    /// Only the lists derived from this one make views.
    kiln::Ref<kiln::ItemViewsHolder> CreateViewsHolder(int32_t itemIndex) override;
    void UpdateViewsHolder(kiln::ItemViewsHolder& newOrRecycled) override;
    void OnBeforeRecycleOrDisableViewsHolder(kiln::ItemViewsHolder& inRecycleBinOrVisible,
                                             int32_t newItemIndex) override;

    void OnWake() override;
    void OnStart() override {}
    void OnLateUpdate() override;
};

/// A recycling list of one template. It makes no views of its own: a list that needs one raises an error.
class LoopListView final : public AbstractLoopListView {
public:
    static void Describe(kiln::Class<LoopListView>& type);

    kiln::RecyclingParams& Parameters() override { return m_Params; }

    LoopListParams m_Params;
};

}  // namespace zib
