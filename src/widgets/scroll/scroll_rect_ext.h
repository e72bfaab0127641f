#pragma once

#include <vector>

#include "platform/toolkit/controls/scroll_rect.h"
#include "platform/tween/tween.h"
#include "widgets/bound_widget.h"
#include "widgets/command.h"

namespace zib {

/// The commands of `ScrollRectExt`. Scripts send their numbers.
enum class ScrollRectExtCommand { GotoItemPos = 1, DoGoToPos, TurnPage, CanDrag };

/// A scroll rect that scripts drive: it tweens to normalised positions, pages through a `UICenterOnChild`, can forbid
/// dragging, holds drags within limits and, when a fling has nearly stopped, tells the script which child of the
/// content is nearest (`OnAutoJum`, 0-based), so that the script can send it there. It never snaps by itself.
class ScrollRectExt final : public BoundWidget<kiln::ScrollRect>, public Commanded<ScrollRectExtCommand> {
public:
    static void Describe(kiln::Class<ScrollRectExt>& type);

    /// Tweens the normalised position along the scroll axis, and forbids dragging meanwhile, or for good with
    /// `stopDrag`.
    void DoGoToPos(float endValue, float duration, bool stopDrag);
    /// To the child at `index` among the active ones. Throws for an index that is not there.
    void GotoItemPos(int32_t index, float duration);
    /// Lays the content's active children evenly over 0..1, into `itemPosList`.
    void CheckContentChild();

    void OnBeginDrag(kiln::PointerEventData& event) override;
    void OnDrag(kiln::PointerEventData& event) override;
    void OnEndDrag(kiln::PointerEventData& event) override;

    bool IsDraging = false;
    kiln::Action EndDrag;
    bool LimitDrag = false;
    /// x: how far past the start a drag may go; y: past the end.
    kiln::Vector2 LimitOffest;
    /// Below this speed a fling counts as stopped.
    float autoJumpLimit = 0;
    bool haveJump = false;
    kiln::Tween jumpTween;
    std::vector<float> itemPosList;
    /// Starts at the top of a vertical view, or the right end of a horizontal one.
    bool EnableMoveTop = false;
    bool canDrag = true;
    float limitValue = 0;
    kiln::Vector2 limitPos;

private:
    kiln::LayoutAxis ScrollAxis() const;
    /// True when the drag has reached a limit and the content was held there.
    bool Clamp();
    void OnScrollChanged(kiln::Vector2 position);
    void ReportNearestChild();

    void OnCommand(ScrollRectExtCommand command, const CommandArguments& arguments) override;
    void OnWake() override;
    void OnEnable() override;
};

}  // namespace zib
