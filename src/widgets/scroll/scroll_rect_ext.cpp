/*
 * Adds tweened go-tos, drag limits and a report of the nearest child to a scroll rect. Go-tos end
 * in DoGoToPos, which switches dragging off through canDrag until its tween completes. Drag events
 * pass canDrag, and moves also Clamp, before the base class sees them. Scroll changes come to
 * OnScrollChanged, which names a child once the content is slow enough. itemPosList ties an index
 * to a normalised position and is rebuilt from the active children before it is read, while
 * haveJump keeps one slow-down from being reported twice.
 */
#include "widgets/scroll/scroll_rect_ext.h"

#include "platform/reflect/class.h"
#include "widgets/scroll/ui_center_on_child.h"

namespace zib {

using kiln::LayoutAxis;
using kiln::Vector2;

LayoutAxis ScrollRectExt::ScrollAxis() const {
    // Horizontal wins when both directions are on, and vertical is the answer even when neither
    // is.
    return horizontal ? LayoutAxis::Horizontal : LayoutAxis::Vertical;
}

void ScrollRectExt::DoGoToPos(float endValue, float duration, bool stopDrag) {
    // The earlier go-to ends first, so that two tweens do not write the same position at once.
    jumpTween.Kill();
    canDrag = false;
    const LayoutAxis axis = ScrollAxis();
    // Both lambdas hold the axis by value, so a tween stays on the axis it began with even if
    // `horizontal` changes meanwhile.
    const auto get = [axis](ScrollRectExt& self) { return self.NormalizedPositionOn(axis); };
    const auto set = [axis](ScrollRectExt& self, float position) { self.SetNormalizedPositionOn(axis, position); };
    jumpTween = kiln::Tween::To<float>(kiln::Bind(this, get), kiln::Bind(this, set), endValue, duration)
                    .SetSubject(*this)
                    .OnComplete(kiln::Bind(this, [stopDrag](ScrollRectExt& self) {
                        // With `stopDrag` the flag stays false after the tween, until the CanDrag
                        // command or a later go-to without `stopDrag` sets it again.
                        if (!stopDrag) self.canDrag = true;
                    }));
}

void ScrollRectExt::CheckContentChild() {
    itemPosList.clear();
    // Inactive children count here: two children with one active give the single position 0, while
    // a lone child leaves the list empty.
    if (!content || content->GetGameObject().Children().size() < 2) return;
    int active = 0;
    for (const auto& child : content->GetGameObject().Children()) active += child->ActiveSelf() ? 1 : 0;
    // A single active child rests at the start rather than dividing by zero.
    const float last = static_cast<float>(std::max(active - 1, 1));
    // Five active children give 0, 0.25, 0.5, 0.75 and 1. The index counts active children only,
    // so it differs from the child's own index once an inactive one comes before it.
    for (int i = 0; i < active; ++i) itemPosList.push_back(static_cast<float>(i) / last);
}

void ScrollRectExt::GotoItemPos(int32_t index, float duration) {
    CheckContentChild();
    // An empty list returns before the range check, so content with fewer than two children
    // ignores the go-to instead of throwing.
    if (itemPosList.empty()) return;
    if (index < 0 || index >= static_cast<int32_t>(itemPosList.size())) {
        throw kiln::RangeError("{0} has no child {1} to go to among {2}", GetGameObject().Path(), index,
                               itemPosList.size());
    }
    DoGoToPos(itemPosList[static_cast<size_t>(index)], duration, false);
}

// Dragging

void ScrollRectExt::OnBeginDrag(kiln::PointerEventData& event) {
    if (!canDrag) return;
    if (LimitDrag) {
        const int i = kiln::IndexOf(ScrollAxis());
        // Content 1000 long in a view of 400 gives 600; content shorter than the view gives 0.
        limitValue = std::max(content->GetRect().Size()[i] - ViewRect().GetRect().Size()[i], 0.0f);
        // Both components are kept because Clamp changes only the one on the scroll axis; the
        // other holds the content where it was across that axis.
        limitPos = content->AnchoredPosition();
    }
    ScrollRect::OnBeginDrag(event);
    IsDraging = true;
}

void ScrollRectExt::OnDrag(kiln::PointerEventData& event) {
    // When Clamp has placed the content, the base class must not see the move, or it would drag
    // the content past the limit again.
    if (!canDrag || Clamp()) return;
    ScrollRect::OnDrag(event);
}

void ScrollRectExt::OnEndDrag(kiln::PointerEventData& event) {
    if (!canDrag) return;
    ScrollRect::OnEndDrag(event);
    IsDraging = false;
    // Called last, so that the callback finds the base class's drag ended and IsDraging already
    // false.
    if (EndDrag) EndDrag();
}

bool ScrollRectExt::Clamp() {
    if (!LimitDrag || !content) return false;
    const int i = kiln::IndexOf(ScrollAxis());
    const float position = content->AnchoredPosition()[i];
    const float speed = Velocity()[i];
    // The sign of the speed matters: content beyond a limit but moving back is left alone. With
    // `LimitOffest` (50, 50) and a `limitValue` of 600, content moving up through 660 is put at
    // 650, and content moving down through -60 is put at -50.
    if (speed < 0 && position < -LimitOffest.x) {
        limitPos[i] = -LimitOffest.x;
    } else if (speed > 0 && position - limitValue >= LimitOffest.y) {
        limitPos[i] = limitValue + LimitOffest.y;
    } else {
        return false;
    }
    content->SetAnchoredPosition(limitPos);
    return true;
}

// The nearest child

void ScrollRectExt::OnScrollChanged(Vector2 /*position*/) {
    // This holds flings as well as drags, against the limits measured when the last drag began.
    if (Clamp()) return;
    if (IsDraging) {
        // A drag arms the report again. The speed is the sum of both components' sizes, so (30,
        // -40) counts as 70, and an `autoJumpLimit` of 0 never lets a report through.
        haveJump = false;
    } else if (!haveJump && std::abs(Velocity().x) + std::abs(Velocity().y) < autoJumpLimit) {
        ReportNearestChild();
    }
}

void ScrollRectExt::ReportNearestChild() {
    CheckContentChild();
    if (itemPosList.empty()) return;
    StopMovement();
    // Set before the script is told, so that scroll changes caused by its answer do not raise a
    // second report.
    haveJump = true;
    const float position = NormalizedPositionOn(ScrollAxis());
    float best = 1;
    int32_t nearest = 0;
    for (size_t i = 0; i < itemPosList.size(); ++i) {
        const float distance = std::abs(itemPosList[i] - position);
        // With positions 0, 0.25, 0.5, 0.75 and 1, a view at 0.6 is 0.1 from the third, so index 2
        // is reported. The strict comparison gives a tie to the lower index, and index 0 stands
        // when nothing is closer than 1.
        if (distance < best) {
            best = distance;
            nearest = static_cast<int32_t>(i);
        }
    }
    Raise(DynamicPropertyType::OnAutoJum, nearest);
}

// Life

void ScrollRectExt::OnWake() {
    onValueChanged.AddListener(kiln::Bind(this, &ScrollRectExt::OnScrollChanged));
}

void ScrollRectExt::OnEnable() {
    ScrollRect::OnEnable();
    // Nothing is reported after enabling until a drag clears this, so placing the view below does
    // not name a child.
    haveJump = true;
    if (EnableMoveTop) SetNormalizedPositionOn(ScrollAxis(), 1);
}

void ScrollRectExt::OnCommand(ScrollRectExtCommand command, const CommandArguments& arguments) {
    switch (command) {
        case ScrollRectExtCommand::GotoItemPos: return GotoItemPos(arguments.Integer(1), arguments.Number(2));
        // A script's command cannot ask for `stopDrag`; dragging comes back when the tween
        // completes.
        case ScrollRectExtCommand::DoGoToPos: return DoGoToPos(arguments.Number(1), arguments.Number(2), false);
        case ScrollRectExtCommand::TurnPage:
            // A positive number goes to the page before, and zero or a negative one to the page
            // after. Without a pager on the object the command does nothing.
            if (const auto pager = GetComponent<UICenterOnChild>()) {
                arguments.Number(1) > 0 ? pager->ToLeft() : pager->ToRight();
            }
            return;
        case ScrollRectExtCommand::CanDrag: canDrag = arguments.Flag(1); return;
    }
}

// The names in quotes are separate from the C++ members, so renaming a member alone leaves its
// registered name as it was.
void ScrollRectExt::Describe(kiln::Class<ScrollRectExt>& type) {
    type.Summary(
        "A scroll rect that scripts drive: it tweens to normalised positions, pages through a `UICenterOnChild`, can "
        "forbid dragging, holds drags within limits and, when a fling has nearly stopped, tells the script which child "
        "of the content is nearest (`OnAutoJum`, 0-based), so that the script can send it there. It never snaps by "
        "itself.");
    DescribeBinding(type)
        .Field("IsDraging", &ScrollRectExt::IsDraging)
        .Doc("Whether the content is being dragged.")
        .Field("EndDrag", &ScrollRectExt::EndDrag)
        .Doc("Called at the end of every drag; nil calls nothing.")
        .StoredField("LimitDrag", &ScrollRectExt::LimitDrag)
        .Doc("Holds drags within `LimitOffest` past the content's ends.")
        .StoredField("LimitOffest", &ScrollRectExt::LimitOffest)
        .Doc("x: how far past the start a drag may go; y: past the end.")
        .StoredField("autoJumpLimit", &ScrollRectExt::autoJumpLimit)
        .Doc("Below this speed a fling counts as stopped.")
        .Field("haveJump", &ScrollRectExt::haveJump)
        .Doc("Whether the nearest child has been named since the last drag.")
        .Field("jumpTween", &ScrollRectExt::jumpTween)
        .Doc("The tween of the position under way; empty when none runs.")
        .Field("itemPosList", &ScrollRectExt::itemPosList)
        .Doc("The normalized positions of the content's active children, evenly from 0 to 1.")
        .StoredField("EnableMoveTop", &ScrollRectExt::EnableMoveTop)
        .Doc("Starts at the top of a vertical view, or the right end of a horizontal one.")
        .Field("canDrag", &ScrollRectExt::canDrag)
        .Doc("Whether drags move the content.")
        .Field("limitValue", &ScrollRectExt::limitValue)
        .Doc("How far the content may scroll, measured when the drag began.")
        .Field("limitPos", &ScrollRectExt::limitPos)
        .Doc("Where a held drag keeps the content.")
        .Method("DoGoToPos", &ScrollRectExt::DoGoToPos, {false})
        .Doc(
            "Tweens the normalised position along the scroll axis, and forbids dragging meanwhile, or for good with "
            "`stopDrag`.",
            {"endValue", "duration", "stopDrag"})
        .Method("GotoItemPos", &ScrollRectExt::GotoItemPos)
        .Doc("To the child at `index` among the active ones. Throws for an index that is not there.",
             {"index", "duration"})
        .Method("CheckContentChild", &ScrollRectExt::CheckContentChild)
        .Doc("Lays the content's active children evenly over 0..1, into `itemPosList`.");
}

KILN_CLASS(ScrollRectExt, kiln::ScrollRect);

}  // namespace zib
