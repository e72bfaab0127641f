#pragma once

#include <optional>

#include "platform/toolkit/controls/selectable.h"
#include "platform/toolkit/layout/layout.h"

namespace kiln {

enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// What a slider and a scrollbar share: a handle that is dragged along its parent's rectangle.
class Track : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    static void Describe(Class<Track>& type);

    Handle<RectTransform> HandleRect() const { return m_HandleRect; }
    void SetHandleRect(Handle<RectTransform> rect);
    TrackDirection Direction() const { return m_Direction; }
    void SetDirection(TrackDirection direction);

    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEventData& event) override;

protected:
    /// The pointer wants the handle's middle there, in 0..1 of the track.
    virtual void MoveTo(float along) = 0;
    virtual void UpdateVisuals() = 0;
    /// The part whose parent is the track.
    virtual Handle<RectTransform> MovingPart() const { return m_HandleRect; }

    LayoutAxis GetAxis() const;
    bool IsReversed() const;
    /// Anchors a part to a stretch of the track, given in 0..1 in its direction.
    void AnchorPart(const Handle<RectTransform>& part, float from, float to) const;

    void OnEnable() override;

private:
    /// In 0..1 of the track, in its direction; not clamped.
    std::optional<float> PointerAlong(const PointerEventData& event) const;
    std::optional<float> AlongTrack(Vector3 worldPoint) const;
    float HandleMiddle() const;

    Handle<RectTransform> m_HandleRect;
    TrackDirection m_Direction = TrackDirection::LeftToRight;
    float m_Grip = 0;  ///< From the handle's middle to where it was taken hold of.
};

}  // namespace kiln
