/*
 * Places a curling page from a single follow point: the point is limited to where the paper can
 * reach, a fold is worked out from the result, and the mask and both page images are laid to
 * match. A turn runs from `DragRightPageToPoint` through further `UpdateBookRTLToPoint` calls to
 * `ReleasePage`, whose tween ends in `Flip`. The follow point is kept between calls, so the tween
 * sets out from where the drag stopped. All of it rests on the points measured on waking, which
 * must be measured again if the panel changes size.
 */
#include "widgets/book/hand_book_flip.h"

#include "platform/reflect/class.h"

namespace zib {
namespace {

using namespace kiln;

// The mask turns about a point on its right edge, 35% of its height from the bottom.
// `UpdateBookRTLToPoint` puts that point on `t1`.
constexpr Vector2 kClipPivot{1, 0.35f};
constexpr float kBackSeconds = 0.8f;
constexpr float kForwardSeconds = 0.15f;
constexpr float kStepSeconds = 0.025f;
constexpr float kQuarterTurn = 90;

/// In radians.
float Bearing(Vector3 from, Vector3 to) {
    return std::atan2(to.y - from.y, to.x - from.x);
}

// Only the direction of `toward` counts, not its distance: around (0, 0) with radius 5, the point
// (6, 8) gives (3, 4).
Vector3 OnCircle(Vector3 centre, float radius, Vector3 toward) {
    const float angle = Bearing(centre, toward);
    return centre + Vector3(std::cos(angle), std::sin(angle), 0) * radius;
}

}  // namespace

// The panel's centre is the origin, so the spine stands at x 0. A panel of 800 by 600 puts the
// right corner at (400, -300), and gives a `radius1` of 400 and a `radius2` of about 721.
void HandBookFlip::CalcCurlCriticalPoints() {
    const Vector2 half = BookPanel->GetRect().Size() / 2.0f;
    sb = {0, -half.y, 0};
    st = {0, half.y, 0};
    ebr = {half.x, -half.y, 0};
    ebl = {-half.x, -half.y, 0};
    radius1 = glm::distance(sb, ebr);
    radius2 = glm::distance(st, ebr);
}

Vector3 HandBookFlip::Calc_C_Position(Vector3 followLocation) {
    f = followLocation;
    // Paper does not stretch, so the corner stays within a page's width of the spine's bottom and
    // within the diagonal of its top. The second limit works on the result of the first. On a
    // panel of 800 by 600, a follow point of (600, -300) is pulled back to (400, -300).
    const Vector3 curl = glm::distance(f, sb) < radius1 ? f : OnCircle(sb, radius1, f);
    return glm::distance(curl, st) > radius2 ? OnCircle(st, radius2, curl) : curl;
}

float HandBookFlip::CalcClipAngle(Vector3 curl, Vector3 bookCorner, Vector3& t1) const {
    const Vector3 t0 = (curl + bookCorner) / 2.0f;
    const float x1 = t0.x - (bookCorner.y - t0.y) * std::sin(Bearing(t0, bookCorner));
    // `t1` is held on the corner's side of the spine and always lies at the height of the bottom
    // edge. The angle returned is that of the line from the midpoint `t0` to `t1`, in degrees.
    t1 = {normalizeT1X(x1, bookCorner, sb), sb.y, 0};
    return glm::degrees(Bearing(t0, t1));
}

float HandBookFlip::normalizeT1X(float t1, Vector3 corner, Vector3 sb) {
    // With the spine at 0 and the corner at 400, -25 becomes 0 while 120 passes unchanged.
    const bool isAcross = (corner.x < sb.x && t1 > sb.x) || (t1 < sb.x && sb.x < corner.x);
    return isAcross ? sb.x : t1;
}

void HandBookFlip::UpdateBookRTLToPoint(Vector3 followLocation) {
    RectTransform& clip = ClippingPlane->GetRectTransform();
    Transform& left = Left->GetTransform();
    Transform& right = Right->GetTransform();
    right.SetParent(clip);
    // Out of the mask while that moves, so that the page itself stays where it lies.
    left.SetParent(BookPanel);
    left.SetLocalEulerAngles({});

    c = Calc_C_Position(followLocation);
    Vector3 t1;
    const float foldAngle = CalcClipAngle(c, ebr, t1);
    // Angles above -90 gain half a turn, and then all gain a quarter: -60 becomes 210, and -120
    // becomes -30.
    const float clipAngle = (foldAngle > -kQuarterTurn ? foldAngle + 2 * kQuarterTurn : foldAngle) + kQuarterTurn;
    clip.SetPivot(kClipPivot);
    clip.SetLocalEulerAngles({0, 0, clipAngle});
    // The mask must reach its place before the right page is positioned, because the page is its
    // child and would be carried along by a later move.
    clip.SetPosition(BookPanel->TransformPoint(t1));
    right.SetPosition(BookPanel->TransformPoint(c));
    // The page's angle is local to the mask, so the mask's own angle is taken off. With a bearing
    // of -60 and a mask at 210, the local angle is -270, which adds up to -60 again in the panel.
    right.SetLocalEulerAngles({0, 0, glm::degrees(Bearing(c, t1)) - clipAngle});

    // Only now does the left page go back under the mask, which has stopped moving. As first
    // sibling it is drawn beneath the others there.
    left.SetParent(clip);
    left.SetAsFirstSibling();
}

void HandBookFlip::DragRightPageToPoint(Vector3 point) {
    pageDragging = true;
    f = point;
    ClippingPlane->GetRectTransform().SetPivot(kClipPivot);

    Left->GetGameObject().SetActive(true);
    RectTransform& left = Left->GetRectTransform();
    // A position is that of the pivot, so this makes the left page's position its bottom left
    // corner, which the right page takes over below.
    left.SetPivot({0, 0});
    left.SetEulerAngles({});
    left.SetAsFirstSibling();

    Right->GetGameObject().SetActive(true);
    Right->GetTransform().SetPosition(left.Position());
    Right->GetTransform().SetEulerAngles({});
    UpdateBookRTLToPoint(point);
}

void HandBookFlip::ReleasePage() {
    // The flag is cleared as it is read, so a second release, or one without a drag, starts no
    // tween.
    if (std::exchange(pageDragging, false)) TweenBack();
}

void HandBookFlip::TweenBack() {
    StartRoutine(TweenTo(ebr, kBackSeconds, Bind(this, &HandBookFlip::Flip)));
}

void HandBookFlip::TweenForward() {
    StartRoutine(TweenTo(ebl, kForwardSeconds, Bind(this, &HandBookFlip::Flip)));
}

Routine HandBookFlip::TweenTo(Vector3 to, float duration, Action onFinish) {
    return Settle(this, to, duration, std::move(onFinish));
}

// Moves the stored follow point in equal steps, since each `UpdateBookRTLToPoint` call writes `f`
// anew. A duration of 0.8 makes 32 steps, of which 31 are placed before `onFinish` runs.
Routine HandBookFlip::Settle(Handle<HandBookFlip> self, Vector3 to, float duration, Action onFinish) {
    const int steps = Truncate(duration / kStepSeconds);
    // A duration shorter than one step truncates to 0 steps. The `max` then avoids dividing by
    // zero, the loop places nothing, and `onFinish` runs at once.
    const Vector3 step = (to - self->f) / static_cast<float>(std::max(steps, 1));
    for (int i = 1; i < steps; ++i) {
        self->UpdateBookRTLToPoint(self->f + step);
        co_await Seconds(kStepSeconds);
    }
    if (onFinish) onFinish();
}

// Both pages leave the mask for the panel, with only the left one still showing. The event comes
// last, so that listeners find the turn finished and may begin another.
void HandBookFlip::Flip() {
    Left->GetTransform().SetParent(BookPanel);
    Left->GetGameObject().SetActive(true);
    Right->GetGameObject().SetActive(false);
    Right->GetTransform().SetParent(BookPanel);
    OnFlip.Invoke();
}

void HandBookFlip::Describe(Class<HandBookFlip>& type) {
    type.Summary(
            "An open book whose right page curls toward the left, following a point. No mesh is bent: a turned mask "
            "cuts the page along the fold, and the page's back is laid against that. Points are in the panel's space, "
            "around its centre.")
        .StoredField("BookPanel", &HandBookFlip::BookPanel)
        .Doc("The book's rectangle, whose size places the spine and the corners.")
        .StoredField("ClippingPlane", &HandBookFlip::ClippingPlane)
        .Doc("The turned mask that cuts the page along the fold.")
        .StoredField("Left", &HandBookFlip::Left)
        .Doc("The page's back, laid against the fold.")
        .StoredField("Right", &HandBookFlip::Right)
        .Doc("The right page, which curls.")
        .StoredField("OnFlip", &HandBookFlip::OnFlip)
        .Doc("Fires when a turn ends.")
        .Field("pageDragging", &HandBookFlip::pageDragging)
        .Doc("Whether a page is being dragged.")
        .Property("EndBottomLeft", &HandBookFlip::EndBottomLeft)
        .Doc("The book's bottom left corner, in the panel's space.")
        .Property("EndBottomRight", &HandBookFlip::EndBottomRight)
        .Doc("The book's bottom right corner, in the panel's space.")
        .Method("DragRightPageToPoint", &HandBookFlip::DragRightPageToPoint)
        .Doc("Begins a turn.", {"point"})
        .Method("UpdateBookRTLToPoint", &HandBookFlip::UpdateBookRTLToPoint)
        .Doc("Places the pages for a follow point.", {"followLocation"})
        .Method("ReleasePage", &HandBookFlip::ReleasePage)
        .Doc("Lets a page that is being dragged settle back.")
        .Method("TweenBack", &HandBookFlip::TweenBack)
        .Doc("Lets the page fall back flat to the right, then ends the turn.")
        .Method("TweenForward", &HandBookFlip::TweenForward)
        .Doc("Turns the page over to the left, then ends the turn.")
        .Method("TweenTo", &HandBookFlip::TweenTo)
        .Doc("Stops one step short of `to`.", {"to", "duration", "onFinish"})
        .Method("Flip", &HandBookFlip::Flip)
        .Doc("Ends a turn, and raises `OnFlip`.")
        .Method("CalcCurlCriticalPoints", &HandBookFlip::CalcCurlCriticalPoints)
        .Doc("Measures the spine and the corners again from the panel's size.")
        .Method("Calc_C_Position", &HandBookFlip::Calc_C_Position)
        .Doc("The curled corner: as near to the follow point as the paper, held at the spine, allows.",
             {"followLocation"})
        .Method("CalcClipAngle", &HandBookFlip::CalcClipAngle)
        .Doc("The fold's angle. `t1` is where the fold meets the book's bottom edge.", {"curl", "bookCorner", "t1"});
}

KILN_CLASS(HandBookFlip, Behaviour);
KILN_CLASS(HandBookSpecialHelper, Behaviour);
KILN_SUMMARY(HandBookSpecialHelper, "Marks a special page in a handbook's template.");
KILN_CLASS(HandBookSpineHelper, Behaviour);
KILN_SUMMARY(HandBookSpineHelper, "Marks the spine of a handbook in its template.");

}  // namespace zib
