#pragma once

#include "platform/base/math/math.h"
#include "platform/reflect/value.h"
#include "platform/scene/component.h"
#include "platform/toolkit/events/handlers.h"

namespace zib {

/// Reports the drags of its object to the scripts, with an id of their choosing. It follows one pointer at a time,
/// may move along with it, and may go back where the drag began.
class DragHandler final : public kiln::Behaviour,
                          public kiln::IBeginDragHandler,
                          public kiln::IDragHandler,
                          public kiln::IEndDragHandler {
public:
    static constexpr int kNoPointer = INT32_MIN;

    static void Describe(kiln::Class<DragHandler>& type);

    void SetDragId(int id) { _dragId = id; }
    void RegDragCallback(kiln::Function onBeginDrag, kiln::Function onDrag, kiln::Function onEndDrag);
    /// In the world.
    kiln::Rect GetRect() const;
    /// The share of this rectangle that the target's covers.
    float GetOverlayArea(const kiln::RectTransform& target) const;

    void OnBeginDrag(kiln::PointerEventData& eventData) override;
    void OnDrag(kiln::PointerEventData& eventData) override;
    void OnEndDrag(kiln::PointerEventData& eventData) override;

    bool _autoFollow = false;
    bool _autoResetPos = false;

private:
    void OnWake() override;
    /// A drag cut short leaves no pointer that would shut out every later one.
    void OnDisable() override { _workingPointerId = kNoPointer; }

    kiln::Function _onBeginDragCallback;
    kiln::Function _onDragCallback;
    kiln::Function _onEndDragCallback;
    int _dragId = 0;
    kiln::Vector3 _startDragPos;
    kiln::Handle<kiln::RectTransform> _rect;
    int _workingPointerId = kNoPointer;
};

}  // namespace zib
