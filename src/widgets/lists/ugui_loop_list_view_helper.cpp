#include "widgets/lists/ugui_loop_list_view_helper.h"

#include "platform/reflect/class.h"

namespace zib {

void UGUILoopListViewHelper::Describe(kiln::Class<UGUILoopListViewHelper>& type) {
    using Helper = UGUILoopListViewHelper;
    type.Constructor<>()
        .Field("BindListItem", &Helper::BindListItem)
        .Field("UpdateListItem", &Helper::UpdateListItem)
        .Field("UpdateGridItem", &Helper::UpdateGridItem)
        .Field("OnBeginDragCallback", &Helper::OnBeginDragCallback)
        .Field("OnDragCallback", &Helper::OnDragCallback)
        .Field("OnEndDragCallback", &Helper::OnEndDragCallback)
        .Field("OnBeginPullDragCallback", &Helper::OnBeginPullDragCallback)
        .Field("OnPullDragCallback", &Helper::OnPullDragCallback)
        .Field("OnEndPullDragCallback", &Helper::OnEndPullDragCallback)
        .Field("OnRecycleCallback", &Helper::OnRecycleCallback)
        .Field("OnNewItemShowCallback", &Helper::OnNewItemShowCallback)
        .Field("OnLateUpdateCallback", &Helper::OnLateUpdateCallback)
        .Field("OnSnapperEndCallback", &Helper::OnSnapperEndCallback);
}

KILN_CLASS(UGUILoopListViewHelper);

}  // namespace zib
