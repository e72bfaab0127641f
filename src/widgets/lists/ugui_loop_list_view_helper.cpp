/*
 * Registers the set of callbacks through which lists, grids and the pull detector reach the
 * scripts; the object holds functions only and has no logic of its own.
 */
#include "widgets/lists/ugui_loop_list_view_helper.h"

#include "platform/reflect/class.h"

namespace zib {

// `ScrollViewRefreshComponent` raises the three plain drag callbacks before it checks its own
// state, so they come with every drag event it is handed. The pull callbacks follow them and
// depend on that state. Pull amounts are signed: 0.5 is half a unit toward the content's start,
// -0.5 the same toward its end.
void UGUILoopListViewHelper::Describe(kiln::Class<UGUILoopListViewHelper>& type) {
    using Helper = UGUILoopListViewHelper;
    type.Summary(
            "The script functions that a recycling list or grid calls. Each may be left unset, and is then skipped.")
        .Constructor<>()
        .Doc("A helper with no functions set.")
        .Field("BindListItem", &Helper::BindListItem)
        .Doc("A list view's first fill, with the item's type (-1 in a list of one template).")
        .Field("UpdateListItem", &Helper::UpdateListItem)
        .Doc("Every fill of a list view, with the item's index.")
        .Field("UpdateGridItem", &Helper::UpdateGridItem)
        .Doc("Every fill of a grid view, with the view.")
        .Field("OnBeginDragCallback", &Helper::OnBeginDragCallback)
        .Doc("A drag of the content begins.")
        .Field("OnDragCallback", &Helper::OnDragCallback)
        .Doc("The content is dragged.")
        .Field("OnEndDragCallback", &Helper::OnEndDragCallback)
        .Doc("A drag of the content ends.")
        .Field("OnBeginPullDragCallback", &Helper::OnBeginPullDragCallback)
        .Doc("A pull past the content's start begins.")
        .Field("OnPullDragCallback", &Helper::OnPullDragCallback)
        .Doc("How far the content is pulled, 1 for a quarter of the mean screen side.")
        .Field("OnEndPullDragCallback", &Helper::OnEndPullDragCallback)
        .Doc("A pull ends, with how far it went, 1 for a quarter of the mean screen side.")
        .Field("OnRecycleCallback", &Helper::OnRecycleCallback)
        .Doc("A view is about to show another item or be hidden, with the item it shows now.")
        .Field("OnNewItemShowCallback", &Helper::OnNewItemShowCallback)
        .Doc("A view that was shown before is about to show this item.")
        .Field("OnLateUpdateCallback", &Helper::OnLateUpdateCallback)
        .Doc("Every frame, after the updates.")
        .Field("OnSnapperEndCallback", &Helper::OnSnapperEndCallback)
        .Doc("A snap has ended or been cancelled, with the item it snapped to.");
}

// Registered without a base class argument, unlike the holders and components. The detector shares
// one helper by reference, so a function replaced on it takes effect at the next event.
KILN_CLASS(UGUILoopListViewHelper);

}  // namespace zib
