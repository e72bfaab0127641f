#pragma once

#include <optional>

#include "platform/reflect/event.h"
#include "platform/toolkit/controls/scrollbar.h"

namespace kiln {

/// Moves `content` behind a viewport by drag, wheel and scrollbars. It runs on unscaled time, in the late update.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    static void Describe(Class<ScrollRect>& type);

    /// `viewport`, or else the object's own rectangle.
    RectTransform& ViewRect() const { return viewport ? *viewport : GetRectTransform(); }

    /// (0, 0) shows the content's bottom left and (1, 1) its top right. It leaves 0..1 when the content is pulled past
    /// its end. Setting it stops the movement on that axis.
    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPositionOn(LayoutAxis::Horizontal); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPositionOn(LayoutAxis::Horizontal, position); }
    float VerticalNormalizedPosition() const { return NormalizedPositionOn(LayoutAxis::Vertical); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPositionOn(LayoutAxis::Vertical, position); }
    float NormalizedPositionOn(LayoutAxis axis) const;
    virtual void SetNormalizedPositionOn(LayoutAxis axis, float position);

    /// Of the content, in units a second.
    Vector2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 velocity) { m_Velocity = velocity; }
    virtual void StopMovement() { m_Velocity = {}; }
    bool IsDragging() const { return m_Drag.has_value(); }
    /// Moves the content without disturbing a drag or the velocity, for when what it holds has been moved the other
    /// way.
    void ShiftContent(Vector2 offset);

    Handle<Scrollbar> HorizontalScrollbar() const { return m_HorizontalScrollbar; }
    void SetHorizontalScrollbar(Handle<Scrollbar> scrollbar) { ChangeScrollbar(m_HorizontalScrollbar, scrollbar); }
    Handle<Scrollbar> VerticalScrollbar() const { return m_VerticalScrollbar; }
    void SetVerticalScrollbar(Handle<Scrollbar> scrollbar) { ChangeScrollbar(m_VerticalScrollbar, scrollbar); }

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  ///< About the seconds that springing back takes.
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< What is left of the speed after a second.
    float scrollSensitivity = 30;     ///< Units for each notch of the wheel.
    bool autoHideScrollbars = false;  ///< Deactivates a scrollbar while the content fits.
    /// With the normalised position, once in each frame in which the content or the view has moved or changed size,
    /// whoever did it.
    Event<Vector2> onValueChanged;

protected:
    /// Dragging, the wheel and coasting go through here. An axis that does not scroll keeps its value.
    virtual void SetContentAnchoredPosition(Vector2 position);

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Drag {
        int pointerId;
        Vector2 pointerStart;  ///< In the view's space.
        Vector2 contentStart;
    };

    /// The view and the content, in the view's space. The content is grown to at least the view's size.
    struct Bounds {
        /// The length of the content that is out of view.
        Vector2 Hidden() const { return content.Size() - view.Size(); }
        bool operator==(const Bounds&) const = default;

        Rect view;
        Rect content;
    };

    Bounds MeasureBounds() const;
    /// What would bring the content back within its limits, after it has moved by `move`.
    Vector2 Overshoot(const Bounds& bounds, Vector2 move = {}) const;
    /// Nothing for a pointer that cannot drag.
    std::optional<Vector2> PointInView(const PointerEventData& event) const;
    void Coast(float delta);
    void ListenToScrollbars(bool listens);
    void ChangeScrollbar(Handle<Scrollbar>& field, const Handle<Scrollbar>& scrollbar);
    void UpdateScrollbar(const Handle<Scrollbar>& scrollbar, LayoutAxis axis, const Bounds& bounds) const;

    Handle<Scrollbar> m_HorizontalScrollbar;
    Handle<Scrollbar> m_VerticalScrollbar;
    Vector2 m_Velocity;
    std::optional<Drag> m_Drag;
    Vector2 m_LastPosition;
    std::optional<Bounds> m_LastBounds;
};

}  // namespace kiln
