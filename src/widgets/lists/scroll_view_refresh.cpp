/*
 * Turns raw drag events into pull reports by means of a small state machine. `Attach` must come
 * first: it stores the callbacks, measures the screen and finds the scroll rect proxy, without
 * which drags raise just the plain drag callbacks. `OnBeginDrag` fixes the pull's direction,
 * `OnDrag` moves between waiting and pulling as the view leaves or reaches the edge, and
 * `OnEndDrag` reports the release. The three share `_State` and `_CurrentDragSign`, so what one
 * drag leaves behind affects the next.
 */
#include "widgets/lists/scroll_view_refresh.h"

#include "platform/device/screen.h"
#include "platform/reflect/class.h"

namespace zib {

void ScrollViewRefreshComponent::Attach(kiln::RectTransform& scrollTransform,
                                        const kiln::Ref<UGUILoopListViewHelper>& _notifyHandler) {
    notifyHandler = _notifyHandler;
    _RT = scrollTransform;
    // A 1920 by 1080 screen gives 1500, so with the default share of 0.25 a drag of 375 pixels
    // counts 1. A later change of screen size has no effect until the next `Attach`.
    _ResolvedAVGScreenSize = (kiln::Screen::Size().x + kiln::Screen::Size().y) / 2;
    // Cleared first, so that attaching to a view without a proxy does not keep the previous
    // view's. The first matching component wins.
    externalScrollRectProxy = nullptr;
    for (const auto& component : scrollTransform.GetGameObject().Components()) {
        if (dynamic_cast<kiln::IScrollRectProxy*>(component.Get())) {
            externalScrollRectProxy = component;
            break;
        }
    }
}

kiln::IScrollRectProxy* ScrollViewRefreshComponent::ScrollRectProxy() const {
    return externalScrollRectProxy ? dynamic_cast<kiln::IScrollRectProxy*>(externalScrollRectProxy.Get()) : nullptr;
}

// Guards the helpers below, which dereference the proxy without a test; the drag handlers ask this
// before they call them.
bool ScrollViewRefreshComponent::IsReady() const {
    const kiln::IScrollRectProxy* proxy = ScrollRectProxy();
    return proxy && proxy->IsInitialized();
}

// Measures from the press position, not from the last event. The vertical distance is negated, so
// a fall in y counts as positive: from y 800 to 500 with a mean side of 1500 gives 300 / 375 =
// 0.8. Both factors of the divisor must be nonzero.
double ScrollViewRefreshComponent::GetDragAmountNormalized(const kiln::PointerEventData& eventData) const {
    const bool horizontal = ScrollRectProxy()->IsHorizontal();
    const double total = horizontal ? static_cast<double>(eventData.position.x) - eventData.pressPosition.x
                                    : -(static_cast<double>(eventData.position.y) - eventData.pressPosition.y);
    return total / (static_cast<double>(_PullAmountNormalized) * _ResolvedAVGScreenSize);
}

bool ScrollViewRefreshComponent::IsContentBiggerThanViewport() const {
    const kiln::IScrollRectProxy& proxy = *ScrollRectProxy();
    // Without a rectangle the viewport counts as zero, so content of any positive size is bigger.
    // Content exactly as large as the viewport is not.
    const kiln::Vector2 size = _RT ? _RT->GetRect().Size() : kiln::Vector2();
    return proxy.GetContentSize() > (proxy.IsHorizontal() ? size.x : size.y);
}

bool ScrollViewRefreshComponent::IsScrollRectAtTarget(int32_t targetDragSign) const {
    const kiln::IScrollRectProxy& proxy = *ScrollRectProxy();
    // The horizontal position is flipped so that on both axes 1 is the content's start and 0 its
    // end, matching the drag signs. Positions beyond 0 and 1 count as at the edge; sign 0 has no
    // edge and gives false.
    const double position = proxy.IsHorizontal() ? 1 - proxy.GetNormalizedPosition() : proxy.GetNormalizedPosition();
    if (targetDragSign == -1) return position <= 0;
    if (targetDragSign == 1) return position >= 1;
    return false;
}

void ScrollViewRefreshComponent::OnBeginDrag(kiln::PointerEventData& eventData) {
    Notify(&UGUILoopListViewHelper::OnBeginDragCallback);
    // A state other than NONE here is left from an earlier drag; its direction is then kept and no
    // new pull is announced.
    if (_State != StateEnum::NONE || !IsReady()) return;
    const double total = GetDragAmountNormalized(eventData);
    if (!_AllowPullFromEnd && total < 0) return;
    _CurrentDragSign = SignOf(total);
    _State = StateEnum::DRAGGING_WAITING_FOR_PULL;
    // Raised before `MayPull` is asked, so scripts can hear a begin for a drag that never reaches
    // the edge.
    Notify(&UGUILoopListViewHelper::OnBeginPullDragCallback);
}

void ScrollViewRefreshComponent::OnDrag(kiln::PointerEventData& eventData) {
    Notify(&UGUILoopListViewHelper::OnDragCallback);
    if (!IsReady()) return;
    if (_State == StateEnum::DRAGGING_WAITING_FOR_PULL) {
        // On reaching the edge the code falls through, so the same event can already report a
        // strength.
        if (!MayPull()) return;
        _State = StateEnum::PULLING_WAITING_FOR_RELEASE;
    }
    if (_State != StateEnum::PULLING_WAITING_FOR_RELEASE) return;
    // Catches a running pull whose view has scrolled off the edge. It can resume within the same
    // drag, without another begin callback.
    if (!MayPull()) {
        _State = StateEnum::DRAGGING_WAITING_FOR_PULL;
        return;
    }
    const double total = GetDragAmountNormalized(eventData);
    // Dragging back past the press point flips the sign: a pull begun with sign 1 that now
    // measures -0.2 stays silent but keeps its state.
    if (SignOf(total) == _CurrentDragSign) Notify(&UGUILoopListViewHelper::OnPullDragCallback, total);
}

void ScrollViewRefreshComponent::OnEndDrag(kiln::PointerEventData& eventData) {
    Notify(&UGUILoopListViewHelper::OnEndDragCallback);
    if (!IsReady()) return;
    switch (_State) {
        case StateEnum::PULLING_WAITING_FOR_RELEASE:
            // A release is reported only from an enabled component, at the edge and in the pull's
            // direction; otherwise the pull ends silently in NONE.
            if (IsActiveAndEnabled() && MayPull()) {
                const double total = GetDragAmountNormalized(eventData);
                if (SignOf(total) == _CurrentDragSign) {
                    // The state stays: see the class's description.
                    return Notify(&UGUILoopListViewHelper::OnEndPullDragCallback, total);
                }
            }
            _State = StateEnum::NONE;
            return;
        case StateEnum::DRAGGING_WAITING_FOR_PULL: _State = StateEnum::NONE; return;
        default: return;
    }
}

void ScrollViewRefreshComponent::Describe(kiln::Class<ScrollViewRefreshComponent>& type) {
    using Refresh = ScrollViewRefreshComponent;
    type.Summary(
            "Watches the drags that a scroll view hands it and tells the scripts, through a list's callbacks, when the "
            "content is pulled past its start or its end: as the pull begins, how strong it is while it goes on, and "
            "how far it went when it is let go. A pull counts 1 for a quarter of the mean screen side. What a pull "
            "does is for the scripts to say.")
        .Field("notifyHandler", &Refresh::notifyHandler)
        .Doc("The list's callbacks that hear of the pulls.")
        .Field("_State", &Refresh::_State)
        .Doc("Where the pull stands: a `StateEnum`.")
        .StoredField("_PullAmountNormalized", &Refresh::_PullAmountNormalized)
        .Doc("The pull, as a share of the mean screen side, that counts 1.")
        .Field("_ResolvedAVGScreenSize", &Refresh::_ResolvedAVGScreenSize)
        .Doc("The mean of the screen's width and height, in pixels, measured when attached.")
        .Field("_RT", &Refresh::_RT)
        .Doc("The scroll view's rectangle, from `Attach`.")
        .Field("_CurrentDragSign", &Refresh::_CurrentDragSign)
        .Doc("The pull's direction: 1 toward the content's start, -1 toward its end, 0 for none.")
        .StoredField("_AllowPullFromEnd", &Refresh::_AllowPullFromEnd)
        .Doc("Without it, pulls past the end are not followed.")
        .Method("Attach", &Refresh::Attach)
        .Doc("Follows the drags of the scroll view with that rectangle, and reports to the list's callbacks.",
             {"scrollTransform", "_notifyHandler"})
        .Method("OnBeginDrag", &Refresh::OnBeginDrag)
        .Doc("Hands the detector the start of a drag of the scroll view.", {"eventData"})
        .Method("OnDrag", &Refresh::OnDrag)
        .Doc("Hands the detector a move of a drag of the scroll view.", {"eventData"})
        .Method("OnEndDrag", &Refresh::OnEndDrag)
        .Doc("Hands the detector the end of a drag of the scroll view.", {"eventData"});
}

KILN_CLASS(ScrollViewRefreshComponent, kiln::Behaviour);
// Both subclasses are empty, so a change to the base's behaviour reaches both.
KILN_CLASS(LoopScrollViewRefreshComponent, ScrollViewRefreshComponent);
KILN_SUMMARY(LoopScrollViewRefreshComponent,
             "The detector of the recycling lists and grids, which hand it their drags.");
KILN_CLASS(BetterScrollViewRefreshComponent, ScrollViewRefreshComponent);
KILN_SUMMARY(BetterScrollViewRefreshComponent, "The same detector, for other scroll views.");
KILN_ENUM(StateEnum, NONE, DRAGGING_WAITING_FOR_PULL, PULLING_WAITING_FOR_RELEASE,
          AFTER_RELEASE_WAITING_FOR_GIZMO_TO_HIDE);
KILN_ENUM_SUMMARY(
    StateEnum, "Where a pull stands. The last is never entered.",
    "NONE: No drag is watched; a drag that begins now may become a pull.",
    "DRAGGING_WAITING_FOR_PULL: A drag has begun toward an edge that may be pulled, but the view is not yet at it.",
    "PULLING_WAITING_FOR_RELEASE: The content is pulled past its edge: the scripts hear the pull's strength, and a "
    "release in its direction reports the pull; the state then stays until a drag ends without one.",
    "AFTER_RELEASE_WAITING_FOR_GIZMO_TO_HIDE: Would wait for a refresh sign to hide after a release.");

}  // namespace zib
