#pragma once

#include "platform/recycling/scroll_rect_proxy.h"
#include "platform/toolkit/events/pointer_event_data.h"
#include "widgets/lists/ugui_loop_list_view_helper.h"

namespace zib {

/// Where a pull stands. The last is never entered.
enum class StateEnum {
    NONE,
    DRAGGING_WAITING_FOR_PULL,
    PULLING_WAITING_FOR_RELEASE,
    AFTER_RELEASE_WAITING_FOR_GIZMO_TO_HIDE,
};

/// Watches the drags that a scroll view hands it and tells the scripts, through a list's callbacks, when the content
/// is pulled past its start or its end: as the pull begins, how strong it is while it goes on, and how far it went when
/// it is let go. A pull counts 1 for a quarter of the mean screen side. What a pull does is for the scripts to say.
///
/// A pull that was let go and reported stays a pull: the next drag's begin is not reported as a new pull, and while the
/// view stays at that edge its drags go on reporting strength in the old direction.
class ScrollViewRefreshComponent : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<ScrollViewRefreshComponent>& type);

    void Attach(kiln::RectTransform& scrollTransform, const kiln::Ref<UGUILoopListViewHelper>& _notifyHandler);
    void OnBeginDrag(kiln::PointerEventData& eventData);
    void OnDrag(kiln::PointerEventData& eventData);
    void OnEndDrag(kiln::PointerEventData& eventData);

    kiln::Ref<UGUILoopListViewHelper> notifyHandler;
    StateEnum _State = StateEnum::NONE;
    /// The pull, as a share of the mean screen side, that counts 1.
    float _PullAmountNormalized = 0.25f;
    float _ResolvedAVGScreenSize = 0;
    kiln::Handle<kiln::RectTransform> _RT;
    int32_t _CurrentDragSign = 0;
    /// Without it, pulls past the end are not followed.
    bool _AllowPullFromEnd = true;

private:
    kiln::IScrollRectProxy* ScrollRectProxy() const;
    bool IsReady() const;
    /// The distance dragged since the press, for a pull; positive toward the content's start.
    double GetDragAmountNormalized(const kiln::PointerEventData& eventData) const;
    bool IsContentBiggerThanViewport() const;
    bool IsScrollRectAtTarget(int32_t targetDragSign) const;
    /// The content fits, or the view is at the edge of the pull.
    bool MayPull() const { return !IsContentBiggerThanViewport() || IsScrollRectAtTarget(_CurrentDragSign); }
    static int32_t SignOf(double amount) { return amount > 0 ? 1 : amount < 0 ? -1 : 0; }

    /// Raises a callback that is set, with the handler kept for the call.
    template <class Callback, class... Args>
    void Notify(Callback UGUILoopListViewHelper::*callback, const Args&... args) const {
        const kiln::Ref<UGUILoopListViewHelper> handler = notifyHandler;
        if (!handler) return;
        const Callback function = (*handler).*callback;
        if (function) function(args...);
    }

    /// The component beside the scroll view that answers as its scroll rect, found when attached.
    kiln::Handle<kiln::Component> externalScrollRectProxy;
};

/// The detector of the recycling lists and grids, which hand it their drags.
class LoopScrollViewRefreshComponent final : public ScrollViewRefreshComponent {};

/// The same detector, for other scroll views.
class BetterScrollViewRefreshComponent final : public ScrollViewRefreshComponent {};

}  // namespace zib
