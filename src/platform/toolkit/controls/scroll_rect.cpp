/*
 * Slides a content rectangle behind a view and keeps scrollbars in step. Dragging and the wheel
 * move the content at once; the late update springs it back or coasts it, or during a drag
 * measures the velocity that coasting starts from. `MeasureBounds` puts view and content in one
 * space, and `Overshoot` turns that into the correction that all three share. Only when the bounds
 * differ from those last seen do the scrollbars and listeners hear of it.
 */
#include "platform/toolkit/controls/scroll_rect.h"

#include "platform/base/clock.h"
#include "platform/base/math/extent.h"

namespace kiln {
namespace {

/// Below this many units a second the content stops.
constexpr float kRestingSpeed = 1;
/// A shorter distance is rounding, and no reason to move.
constexpr float kRestingDistance = 0.01f;
/// How quickly the velocity follows a drag, per second.
constexpr float kVelocityResponse = 10;
/// The share of a pull past the end that the content follows at first.
constexpr float kGive = 0.55f;

/// How far the content follows a pull past its end: ever less, and never by more than the view.
float Resist(float pull, float viewLength) {
    // A pull of 100 in a view of 200 gives 55 * 200 / (55 + 200), about 43. The sign survives,
    // because only the divisor takes the absolute value.
    return DivideOrZero(pull * kGive * viewLength, std::abs(pull) * kGive + viewLength);
}

/// Goes up the hierarchy rather than through the world, so that the answer does not waver when both move together.
Vector3 ToSpaceOf(const Transform& space, const Transform& from, Vector3 point) {
    // Each step takes the point from an object's own space into its parent's: scale first, then
    // rotation, then position.
    for (const GameObject* step = &from.GetGameObject(); step; step = step->Parent()) {
        const Transform& transform = step->GetTransform();
        if (&transform == &space) return point;
        point = transform.LocalPosition() + transform.LocalRotation() * (transform.LocalScale() * point);
    }
    // Reached only when `space` is neither `from` itself nor above it; past the root the point is
    // in world space.
    return space.InverseTransformPoint(point);
}

}  // namespace

// Geometry

ScrollRect::Bounds ScrollRect::MeasureBounds() const {
    const RectTransform& view = ViewRect();
    Extent extent;
    for (const Vector2& corner : {content->GetRect().Min(), content->GetRect().Max()}) {
        extent.Add(ToSpaceOf(view, *content, {corner, 0}));
    }
    const Rect rect = extent.ToRect();
    // Grown around its pivot, so that small content rests where its pivot says.
    const Vector2 lacking = glm::max(view.GetRect().Size() - rect.Size(), Vector2(0));
    // Content 60 wide in a view 100 wide lacks 40; with a pivot of 0.5 its left edge moves out by
    // 20 and its width becomes 100, so nothing is hidden.
    const Vector2 min = rect.Min() - lacking * content->Pivot();
    const Vector2 size = glm::max(rect.Size(), view.GetRect().Size());
    return {view.GetRect(), {min.x, min.y, size.x, size.y}};
}

Vector2 ScrollRect::Overshoot(const Bounds& bounds, Vector2 move) const {
    if (movementType == MovementType::Unrestricted) return {};
    // How far the view has advanced into the content; within the limits, between 0 and the hidden
    // length. With 300 hidden, -30 gives a `back` of -30, and 320 gives 20.
    const Vector2 scrolled = bounds.view.Min() - bounds.content.Min() - move;
    Vector2 back = scrolled - glm::clamp(scrolled, Vector2(0), bounds.Hidden());
    if (!horizontal || std::abs(back.x) < kRestingDistance) back.x = 0;
    if (!vertical || std::abs(back.y) < kRestingDistance) back.y = 0;
    return back;
}

float ScrollRect::NormalizedPositionOn(LayoutAxis axis) const {
    if (!content) return 0;
    const int i = IndexOf(axis);
    const Bounds bounds = MeasureBounds();
    const float scrolled = bounds.view.Min()[i] - bounds.content.Min()[i];
    // With next to nothing hidden the division would fail or magnify rounding, so the answer is
    // one end or the other.
    if (bounds.Hidden()[i] < kRestingDistance) return scrolled > kRestingDistance ? 1 : 0;
    return scrolled / bounds.Hidden()[i];
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetHorizontalNormalizedPosition(position.x);
    SetVerticalNormalizedPosition(position.y);
}

// The position is not clamped, so a value outside 0..1 places the content past its end. The write
// bypasses `SetContentAnchoredPosition`, so it also moves an axis whose `horizontal` or `vertical`
// is off.
void ScrollRect::SetNormalizedPositionOn(LayoutAxis axis, float position) {
    // The content may just have been filled.
    Layout::RebuildPending();
    if (!content) return;
    const int i = IndexOf(axis);
    const Bounds bounds = MeasureBounds();
    Vector2 move;
    // With 75 of 300 hidden units scrolled, asking for 0.5 gives 75 - 150, so the content moves by
    // -75.
    move[i] = bounds.view.Min()[i] - bounds.content.Min()[i] - position * bounds.Hidden()[i];
    m_Velocity[i] = 0;
    if (std::abs(move[i]) >= kRestingDistance) content->SetAnchoredPosition(content->AnchoredPosition() + move);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    const Vector2 present = content->AnchoredPosition();
    content->SetAnchoredPosition({horizontal ? position.x : present.x, vertical ? position.y : present.y});
}

void ScrollRect::ShiftContent(Vector2 offset) {
    content->SetAnchoredPosition(content->AnchoredPosition() + offset);
    // The velocity is measured from `m_LastPosition` and a drag is placed from `contentStart`. If
    // they stayed behind, the shift would read as a burst of speed and the next drag event would
    // undo it.
    m_LastPosition += offset;
    if (m_Drag) m_Drag->contentStart += offset;
}

// The pointer

std::optional<Vector2> ScrollRect::PointInView(const PointerEventData& event) const {
    if (!event.IsPrimary() || !IsActiveAndEnabled() || !content) return std::nullopt;
    return RectTransformUtility::ScreenPointToLocalPoint(ViewRect(), event.position, event.PressEventCamera());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& event) {
    if (event.IsPrimary()) m_Velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (const auto point = PointInView(event)) m_Drag = Drag{event.pointerId, *point, content->AnchoredPosition()};
}

void ScrollRect::OnDrag(PointerEventData& event) {
    const auto point = PointInView(event);
    if (!point || !m_Drag || m_Drag->pointerId != event.pointerId) return;
    const Bounds bounds = MeasureBounds();
    Vector2 position = m_Drag->contentStart + *point - m_Drag->pointerStart;
    const Vector2 back = Overshoot(bounds, position - content->AnchoredPosition());
    // Puts the content exactly at its limit, where clamped movement ends. Elastic movement then
    // gives part of the pull back, always reckoned from the pointer's full travel.
    position += back;
    if (movementType == MovementType::Elastic) {
        position -= Vector2(Resist(back.x, bounds.view.width), Resist(back.y, bounds.view.height));
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
    // The velocity is left as it is, for `Coast` to take up in the late update.
    if (m_Drag && m_Drag->pointerId == event.pointerId) m_Drag.reset();
}

void ScrollRect::OnScroll(PointerEventData& event) {
    if (!content) return;
    Vector2 move = -event.scrollDelta * scrollSensitivity;
    // Most wheels turn only one way, which then serves a view that scrolls the other.
    if (horizontal && !vertical && move.x == 0) move.x = -move.y;
    // The overshoot is added without resistance, so the wheel stops at the content's ends even
    // when the movement is elastic.
    SetContentAnchoredPosition(content->AnchoredPosition() + move + Overshoot(MeasureBounds(), move));
}

// Each frame

void ScrollRect::Coast(float delta) {
    const Bounds bounds = MeasureBounds();
    const Vector2 back = Overshoot(bounds);
    if (back == Vector2() && m_Velocity == Vector2()) return;

    Vector2 move;
    for (int i = 0; i < 2; ++i) {
        if (movementType == MovementType::Elastic && back[i] != 0) {
            // Going from 0 towards `back` makes the result the step for this frame.
            move[i] = SmoothDamp(0, back[i], m_Velocity[i], elasticity, delta);
        } else {
            // The power makes the slowing independent of the frame rate: at 0.135, two frames of
            // half a second each keep about 0.367 of the speed, together 0.135.
            m_Velocity[i] *= inertia ? std::pow(decelerationRate, delta) : 0;
            move[i] = m_Velocity[i] * delta;
        }
        if (std::abs(m_Velocity[i]) >= kRestingSpeed) continue;
        m_Velocity[i] = 0;
        // Nearly at rest, the last fraction of a unit is covered at once. Within the limits `back`
        // is 0, so the content simply stops.
        if (std::abs(back[i]) < 1) move[i] = back[i];
    }
    if (movementType == MovementType::Clamped) {
        const Vector2 stop = Overshoot(bounds, move);
        move += stop;
        // The comparison gives 1 for an axis that was not stopped and 0 for one that was, so
        // hitting one edge keeps the speed along the other.
        m_Velocity *= Vector2(glm::equal(stop, Vector2()));
    }
    SetContentAnchoredPosition(content->AnchoredPosition() + move);
}

void ScrollRect::OnLateUpdate() {
    // Settled first, or content that is about to grow would be pulled back.
    Layout::RebuildPending();
    if (!content) return;
    const float delta = Time::UnscaledDelta();
    if (!m_Drag) {
        Coast(delta);
    } else if (inertia && delta > 0) {
        // Blending evens out jerky drags: from a velocity of 0, a move of 10 in 0.02 seconds
        // measures 500 and counts for a fifth, giving 100. Holding still lets the velocity fade
        // before the release.
        m_Velocity =
            Lerp(m_Velocity, (content->AnchoredPosition() - m_LastPosition) / delta, delta * kVelocityResponse);
    }
    m_LastPosition = content->AnchoredPosition();

    const Bounds bounds = MeasureBounds();
    // While `m_LastBounds` is empty the comparison fails, so the first update always reports.
    if (std::exchange(m_LastBounds, bounds) == bounds) return;
    UpdateScrollbar(m_HorizontalScrollbar, LayoutAxis::Horizontal, bounds);
    UpdateScrollbar(m_VerticalScrollbar, LayoutAxis::Vertical, bounds);
    onValueChanged.Invoke(NormalizedPosition());
}

// Scrollbars

void ScrollRect::UpdateScrollbar(const Handle<Scrollbar>& scrollbar, LayoutAxis axis, const Bounds& bounds) const {
    if (!scrollbar) return;
    const int i = IndexOf(axis);
    // Pulling past an end shrinks the handle: a view of 200 over content of 800 gives 0.25, and 40
    // past the end leaves 160 / 800, or 0.2.
    const float inView = bounds.view.Size()[i] - std::abs(Overshoot(bounds)[i]);
    scrollbar->SetSize(DivideOrZero(inView, bounds.content.Size()[i]));
    // Without notifying, since the scrollbar clamps to 0..1 and its listener would set that
    // position back on the content, ending a pull and its velocity.
    scrollbar->Set(NormalizedPositionOn(axis), false);
    if (autoHideScrollbars) scrollbar->GetGameObject().SetActive(bounds.Hidden()[i] >= kRestingDistance);
}

void ScrollRect::ListenToScrollbars(bool listens) {
    const auto connect = [&](const Handle<Scrollbar>& scrollbar, void (ScrollRect::*setter)(float)) {
        if (!scrollbar) return;
        Event<float>& event = scrollbar->onValueChanged;
        listens ? event.AddListener(Bind(this, setter)) : event.RemoveListener(Bind(this, setter));
    };
    connect(m_HorizontalScrollbar, &ScrollRect::SetHorizontalNormalizedPosition);
    connect(m_VerticalScrollbar, &ScrollRect::SetVerticalNormalizedPosition);
}

void ScrollRect::ChangeScrollbar(Handle<Scrollbar>& field, const Handle<Scrollbar>& scrollbar) {
    // Disconnected first, while the field still leads to the old scrollbar. When the component is
    // not active, connecting is left to `OnEnable`, or the listeners would be added twice.
    ListenToScrollbars(false);
    field = scrollbar;
    ListenToScrollbars(IsActiveAndEnabled());
    // Makes the next late update fill in the new scrollbar although nothing has moved.
    m_LastBounds.reset();
}

void ScrollRect::OnEnable() {
    ListenToScrollbars(true);
}

void ScrollRect::OnDisable() {
    ListenToScrollbars(false);
    m_Drag.reset();
    m_Velocity = {};
}

// The scrollbars are registered with their setters, because assigning one has to move the
// listeners as well.
void ScrollRect::Describe(Class<ScrollRect>& type) {
    type.Summary(
            "Moves `content` behind a viewport by drag, wheel and scrollbars. It runs on unscaled time, in the late "
            "update.")
        .Requires<RectTransform>()
        .StoredField("content", &ScrollRect::content)
        .Doc("The `RectTransform` that is moved.")
        .StoredField("viewport", &ScrollRect::viewport)
        .Doc("The `RectTransform` through which the content is seen; nil for the object's own rectangle.")
        .StoredField("horizontal", &ScrollRect::horizontal)
        .Doc("Whether the content scrolls sideways.")
        .StoredField("vertical", &ScrollRect::vertical)
        .Doc("Whether the content scrolls up and down.")
        .StoredField("movementType", &ScrollRect::movementType)
        .Doc("What happens at the content's ends, a `ScrollRect.MovementType`: no limit, spring back or stop.")
        .StoredField("elasticity", &ScrollRect::elasticity)
        .Doc("About the seconds that springing back takes.")
        .StoredField("inertia", &ScrollRect::inertia)
        .Doc("Whether the content coasts on after a drag.")
        .StoredField("decelerationRate", &ScrollRect::decelerationRate)
        .Doc("What is left of the speed after a second.")
        .StoredField("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Doc("Units for each notch of the wheel.")
        .StoredField("autoHideScrollbars", &ScrollRect::autoHideScrollbars)
        .Doc("Whether a scrollbar is deactivated while the content fits.")
        .StoredField("onValueChanged", &ScrollRect::onValueChanged)
        .Doc(
            "With the normalised position, once in each frame in which the content or the view has moved or changed "
            "size, whoever did it.")
        .StoredProperty("horizontalScrollbar", &ScrollRect::m_HorizontalScrollbar, &ScrollRect::SetHorizontalScrollbar)
        .Doc("The `Scrollbar` that shows and sets the horizontal position; nil for none.")
        .StoredProperty("verticalScrollbar", &ScrollRect::m_VerticalScrollbar, &ScrollRect::SetVerticalScrollbar)
        .Doc("The `Scrollbar` that shows and sets the vertical position; nil for none.")
        .Property("normalizedPosition", &ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition)
        .Doc(
            "(0, 0) shows the content's bottom left and (1, 1) its top right. It leaves 0..1 when the content is "
            "pulled past its end. Setting it stops the movement on that axis.")
        .Property("horizontalNormalizedPosition", &ScrollRect::HorizontalNormalizedPosition,
                  &ScrollRect::SetHorizontalNormalizedPosition)
        .Doc("The horizontal position, 0 at the content's left and 1 at its right.")
        .Property("verticalNormalizedPosition", &ScrollRect::VerticalNormalizedPosition,
                  &ScrollRect::SetVerticalNormalizedPosition)
        .Doc("The vertical position, 0 at the content's bottom and 1 at its top.")
        .Property("velocity", &ScrollRect::Velocity, &ScrollRect::SetVelocity)
        .Doc("The content's speed, a `Vector2` in units a second.")
        .Method("StopMovement", &ScrollRect::StopMovement)
        .Doc("Stops the coasting at once.");
}

KILN_CLASS(ScrollRect, Behaviour);
KILN_ENUM(ScrollRect::MovementType, Unrestricted, Elastic, Clamped);
KILN_ENUM_SUMMARY(ScrollRect::MovementType, "How a scroll view behaves at its edges.",
                  "Unrestricted: The content moves freely past the view's edges and stays where it is left.",
                  "Elastic: The content can be pulled past an edge, harder the further it goes, and springs back in "
                  "`elasticity` seconds.",
                  "Clamped: The content stops at the view's edges.");

}  // namespace kiln
