#pragma once

#include "platform/toolkit/events/handlers.h"
#include "widgets/bound_widget.h"

namespace zib {

/// Reports every step of a drag: the pointer's movement, or with `RootTrans` its place in that object's parent.
class UIDrag final : public BoundWidget<>,
                     public kiln::IBeginDragHandler,
                     public kiln::IDragHandler,
                     public kiln::IEndDragHandler {
public:
    static void Describe(kiln::Class<UIDrag>& type);

    /// Throws: it has no properties of its own.
    void OnPropertyChange(PropertyObject& obj) override;
    void OnBeginDrag(kiln::PointerEventData&) override { Raise(DynamicPropertyType::OnBeginDrag); }
    void OnDrag(kiln::PointerEventData& event) override;
    void OnEndDrag(kiln::PointerEventData&) override { Raise(DynamicPropertyType::OnEndDrag); }

    kiln::Handle<kiln::Transform> RootTrans;

private:
    kiln::Handle<kiln::Transform> parentRect;
};

/// Reports a swipe: of each drag, the first step that moves far enough sideways.
class UIPanelDrag final : public BoundWidget<>,
                          public kiln::IBeginDragHandler,
                          public kiln::IDragHandler,
                          public kiln::IEndDragHandler {
public:
    static void Describe(kiln::Class<UIPanelDrag>& type);

    void OnBeginDrag(kiln::PointerEventData&) override { haveTrigger = false; }
    void OnDrag(kiln::PointerEventData& event) override;
    void OnEndDrag(kiln::PointerEventData&) override { haveTrigger = false; }

    float sensitivity = 1;  ///< Pixels in one step.

private:
    void OnEnable() override { haveTrigger = false; }

    bool haveTrigger = false;
};

}  // namespace zib
