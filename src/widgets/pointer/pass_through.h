#pragma once

#include "platform/toolkit/events/execute_events.h"
#include "platform/toolkit/events/handlers.h"
#include "widgets/bound_widget.h"

namespace zib {

/// The part of a widget in which the pointer reaches what lies below it, in world space.
class PassThroughArea {
public:
    /// The value is x, y, height and width, in that order.
    void Set(kiln::Vector4 value) { m_Rect = {value.x, value.y, value.w, value.z}; }
    bool IsSet() const { return m_Rect != kiln::Rect(); }
    bool Contains(const kiln::Transform& plane, const kiln::PointerEventData& event) const;

    /// Hands the event on. A click goes as a submit and then a click.
    static void Pass(kiln::PointerEventData& event, kiln::EventKind kind, bool onlyTop);

private:
    kiln::Rect m_Rect;
};

/// Lets presses and clicks through its object: all of them, or those in the rectangle that a script has set.
class PassEventRaycaster final : public BoundWidget<>,
                                 public kiln::IPointerDownHandler,
                                 public kiln::IPointerUpHandler,
                                 public kiln::IPointerClickHandler {
public:
    static void Describe(kiln::Class<PassEventRaycaster>& type);

    void OnPropertyChange(PropertyObject& obj) override;
    void OnPointerDown(kiln::PointerEventData& event) override { PassOn(event, kiln::EventKind::PointerDown); }
    void OnPointerUp(kiln::PointerEventData& event) override { PassOn(event, kiln::EventKind::PointerUp); }
    void OnPointerClick(kiln::PointerEventData& event) override { PassOn(event, kiln::EventKind::PointerClick); }

    kiln::Vector4 EffectRect;  ///< As last received.
    bool OnlyTop = false;      ///< Otherwise every target below gets the event.

private:
    void PassOn(kiln::PointerEventData& event, kiln::EventKind kind);

    PassThroughArea _effectRect;
};

}  // namespace zib
