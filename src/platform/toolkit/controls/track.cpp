/*
 * Turns presses and drags into a position of 0..1 along a track, and such positions back into
 * anchors. The track is the parent of the moving part, and direction is dealt with here, so that
 * subclasses count from the start of the track whichever way it runs. A press or drag goes through
 * PointerAlong and AlongTrack to the subclass's MoveTo. UpdateVisuals, also the subclass's, places
 * the parts with AnchorPart.
 */
#include "platform/toolkit/controls/track.h"

#include "platform/reflect/class.h"

namespace kiln {

void Track::SetHandleRect(Handle<RectTransform> rect) {
    m_HandleRect = std::move(rect);
    UpdateVisuals();
}

void Track::SetDirection(TrackDirection direction) {
    m_Direction = direction;
    UpdateVisuals();
}

LayoutAxis Track::GetAxis() const {
    const bool level = m_Direction == TrackDirection::LeftToRight || m_Direction == TrackDirection::RightToLeft;
    return level ? LayoutAxis::Horizontal : LayoutAxis::Vertical;
}

bool Track::IsReversed() const {
    return m_Direction == TrackDirection::RightToLeft || m_Direction == TrackDirection::TopToBottom;
}

void Track::AnchorPart(const Handle<RectTransform>& part, float from, float to) const {
    if (!part) return;
    const int i = IndexOf(GetAxis());
    // Across the track the part keeps the anchors 0 and 1 and so spans its full width.
    Vector2 min(0);
    Vector2 max(1);
    // Reversing swaps the two ends as well as mirroring them, so min stays below max: a stretch of
    // 0 to 0.3 becomes 0.7 to 1.
    min[i] = IsReversed() ? 1 - to : from;
    max[i] = IsReversed() ? 1 - from : to;
    part->SetAnchorMin(min);
    part->SetAnchorMax(max);
}

std::optional<float> Track::AlongTrack(Vector3 worldPoint) const {
    const Handle<RectTransform> track = MovingPart() ? MovingPart()->Parent().As<RectTransform>() : nullptr;
    const int i = IndexOf(GetAxis());
    // A track without length has no positions, and the division below would be by zero.
    if (!track || track->GetRect().Size()[i] <= 0) return std::nullopt;
    const Rect rect = track->GetRect();
    // With a rectangle from -100 to 100, a local 50 gives (50 + 100) / 200 = 0.75, or 0.25 when
    // reversed. Points beyond the ends give less than 0 or more than 1.
    const float along = (track->InverseTransformPoint(worldPoint)[i] - rect.Min()[i]) / rect.Size()[i];
    return IsReversed() ? 1 - along : along;
}

std::optional<float> Track::PointerAlong(const PointerEventData& event) const {
    if (!event.IsPrimary() || !IsUsable()) return std::nullopt;
    const auto point =
        RectTransformUtility::ScreenPointToWorldPoint(GetTransform(), event.position, event.PressEventCamera());
    return point ? AlongTrack(*point) : std::nullopt;
}

void Track::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    const std::optional<float> along = PointerAlong(event);
    if (!along) return;
    // Cleared on each press that counts, or a drag begun on the bare track would carry the offset
    // of an earlier grip.
    m_Grip = 0;
    if (m_HandleRect &&
        RectTransformUtility::RectangleContainsScreenPoint(*m_HandleRect, event.position, event.PressEventCamera())) {
        // Keeps the handle from jumping to the pointer. Taken at 0.53 with its middle at 0.5, the
        // grip is 0.03, and a drag to 0.73 asks for 0.7.
        m_Grip = *along - HandleMiddle();
    } else {
        MoveTo(*along);
    }
}

void Track::OnDrag(PointerEventData& event) {
    if (const std::optional<float> along = PointerAlong(event)) MoveTo(*along - m_Grip);
}

float Track::HandleMiddle() const {
    // Read from the anchors that AnchorPart set and mirrored back, so it compares with AlongTrack.
    // The caller must have checked that there is a handle.
    const float middle = (m_HandleRect->AnchorMin() + m_HandleRect->AnchorMax())[IndexOf(GetAxis())] / 2;
    return IsReversed() ? 1 - middle : middle;
}

void Track::OnEnable() {
    Selectable::OnEnable();
    // The parts may be out of step with the value until now, so enabling places them.
    UpdateVisuals();
}

void Track::Describe(Class<Track>& type) {
    type.Summary("What a slider and a scrollbar share: a handle that is dragged along its parent's rectangle.")
        .StoredProperty("handleRect", &Track::m_HandleRect, &Track::SetHandleRect)
        .Doc("The `RectTransform` of the handle that is dragged; its parent is the track.")
        .StoredProperty("direction", &Track::m_Direction, &Track::SetDirection)
        .Doc("Which way the value grows along the track, a `TrackDirection`.");
}

KILN_CLASS(Track, Selectable);
KILN_ENUM(TrackDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);
KILN_ENUM_SUMMARY(TrackDirection, "Which way a slider's or a scrollbar's track runs.",
                  "LeftToRight: The least value at the left end, the greatest at the right.",
                  "RightToLeft: The least value at the right end, the greatest at the left.",
                  "BottomToTop: The least value at the bottom, the greatest at the top.",
                  "TopToBottom: The least value at the top, the greatest at the bottom.");

}  // namespace kiln
