#pragma once

#include "platform/reflect/event.h"
#include "platform/toolkit/graphics/image.h"
#include "platform/toolkit/graphics/raw_image.h"

namespace zib {

/// An open book whose right page curls toward the left, following a point. No mesh is bent: a turned mask cuts the page
/// along the fold, and the page's back is laid against that. Points are in the panel's space, around its centre.
class HandBookFlip final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<HandBookFlip>& type);

    kiln::Vector3 EndBottomLeft() const { return ebl; }
    kiln::Vector3 EndBottomRight() const { return ebr; }

    /// Begins a turn.
    void DragRightPageToPoint(kiln::Vector3 point);
    /// Places the pages for a follow point.
    void UpdateBookRTLToPoint(kiln::Vector3 followLocation);
    /// Lets a page that is being dragged settle back.
    void ReleasePage();
    // Both end with `Flip`.
    void TweenBack();
    void TweenForward();
    /// Stops one step short of `to`.
    kiln::Routine TweenTo(kiln::Vector3 to, float duration, kiln::Action onFinish);
    /// Ends a turn, and raises `OnFlip`.
    void Flip();

    void CalcCurlCriticalPoints();
    /// The curled corner: as near to the follow point as the paper, held at the spine, allows.
    kiln::Vector3 Calc_C_Position(kiln::Vector3 followLocation);
    /// The fold's angle. `t1` is where the fold meets the book's bottom edge.
    float CalcClipAngle(kiln::Vector3 curl, kiln::Vector3 bookCorner, kiln::Vector3& t1) const;
    /// Keeps `t1` on the corner's side of the spine.
    static float normalizeT1X(float t1, kiln::Vector3 corner, kiln::Vector3 sb);

    kiln::Handle<kiln::RectTransform> BookPanel;
    kiln::Handle<kiln::Image> ClippingPlane;
    kiln::Handle<kiln::RawImage> Left;
    kiln::Handle<kiln::RawImage> Right;
    kiln::Event<> OnFlip;
    bool pageDragging = false;

private:
    void OnWake() override { CalcCurlCriticalPoints(); }
    /// By handle, because a script may start it on another component, which can outlive the book.
    static kiln::Routine Settle(kiln::Handle<HandBookFlip> self, kiln::Vector3 to, float duration,
                                kiln::Action onFinish);

    float radius1 = 0;  ///< The page's width.
    float radius2 = 0;  ///< The page's diagonal.
    kiln::Vector3 sb;   ///< The spine's bottom.
    kiln::Vector3 st;   ///< The spine's top.
    kiln::Vector3 ebr;  ///< The book's bottom right corner.
    kiln::Vector3 ebl;  ///< The book's bottom left corner.
    kiln::Vector3 c;    ///< The curled corner.
    kiln::Vector3 f;    ///< The follow point.
};

// Marks in the book's templates.
class HandBookSpecialHelper final : public kiln::Behaviour {};
class HandBookSpineHelper final : public kiln::Behaviour {};

}  // namespace zib
