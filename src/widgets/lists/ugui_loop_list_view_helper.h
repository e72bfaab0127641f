#pragma once

#include "platform/base/callback.h"
#include "widgets/lists/loop_views_holders.h"

namespace zib {

/// The script functions that a recycling list or grid calls. Each may be left unset, and is then skipped.
class UGUILoopListViewHelper final : public kiln::Object {
public:
    static void Describe(kiln::Class<UGUILoopListViewHelper>& type);

    /// A list view's first fill, with the item's type (-1 in a list of one template).
    kiln::Callback<void(kiln::Handle<UIMeta>, int32_t)> BindListItem;
    /// Every fill of a list view, with the item's index.
    kiln::Callback<void(int32_t, kiln::Handle<UIMeta>)> UpdateListItem;
    kiln::Callback<void(kiln::Ref<LoopGridItemViewsHolder>)> UpdateGridItem;
    kiln::Action OnBeginDragCallback;
    kiln::Action OnDragCallback;
    kiln::Action OnEndDragCallback;
    kiln::Action OnBeginPullDragCallback;
    /// How far the content is pulled, 1 for a quarter of the mean screen side.
    kiln::Callback<void(double)> OnPullDragCallback;
    kiln::Callback<void(double)> OnEndPullDragCallback;
    /// A view is about to show another item or be hidden, with the item it shows now.
    kiln::Callback<void(kiln::Handle<kiln::GameObject>, int32_t)> OnRecycleCallback;
    /// A view that was shown before is about to show this item.
    kiln::Callback<void(int32_t)> OnNewItemShowCallback;
    kiln::Action OnLateUpdateCallback;
    kiln::Callback<void(int32_t)> OnSnapperEndCallback;
};

}  // namespace zib
