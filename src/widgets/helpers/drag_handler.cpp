/*
 * Turns the pointer events of one object into calls to three script functions, and measures how
 * much of the object another rectangle covers. A drag runs from OnBeginDrag through OnDrag to
 * OnEndDrag, tied together by _workingPointerId: the first pointer claims it, and events of other
 * pointers are dropped until it is given back. The rectangle found on waking serves both the
 * conversion of pointer positions and the measuring.
 */
#include "widgets/helpers/drag_handler.h"

#include "platform/reflect/class.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/toolkit/events/pointer_event_data.h"

namespace zib {

using namespace kiln;

namespace {

/// Sized by the rect and the lossy scale, placed by the pivot at the world position.
Rect WorldRectOf(const RectTransform& rect) {
    // A rect of 100 by 50 at scale 2 becomes 200 by 100; with its pivot in the middle and its
    // position at (300, 200), the corner is (200, 150). Rotation does not enter into it.
    const Vector3 scale = rect.LossyScale();
    const Vector2 size = rect.GetRect().Size() * Vector2(scale.x, scale.y);
    const Vector3 position = rect.Position();
    const Vector2 corner = Vector2(position.x, position.y) - size * rect.Pivot();
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

void DragHandler::OnWake() {
    _rect = GetGameObject().FindRectTransform();
    _workingPointerId = kNoPointer;
}

void DragHandler::RegDragCallback(Function onBeginDrag, Function onDrag, Function onEndDrag) {
    _onBeginDragCallback = std::move(onBeginDrag);
    _onDragCallback = std::move(onDrag);
    _onEndDragCallback = std::move(onEndDrag);
}

void DragHandler::OnBeginDrag(PointerEventData& eventData) {
    if (_workingPointerId != kNoPointer) return;
    _workingPointerId = eventData.pointerId;
    if (_onBeginDragCallback) _onBeginDragCallback.Call(_dragId);
    // Read after the callback, so a move that the callback makes counts as part of the starting
    // place.
    _startDragPos = GetTransform().Position();
}

void DragHandler::OnDrag(PointerEventData& eventData) {
    if (eventData.pointerId != _workingPointerId || !_rect) return;
    const auto point =
        RectTransformUtility::ScreenPointToWorldPoint(*_rect, eventData.position, eventData.PressEventCamera());
    // Without a world point this move is dropped whole: the script is not called and the object
    // stays.
    if (!point) return;
    if (_onDragCallback) _onDragCallback.Call(_dragId, *point);
    // Comes after the callback, so with _autoFollow the pointer's position wins over one that the
    // callback set.
    if (_autoFollow) GetTransform().SetPosition(*point);
}

void DragHandler::OnEndDrag(PointerEventData& eventData) {
    if (eventData.pointerId != _workingPointerId) return;
    // Given up before the callback, so the drag already counts as over while the script runs. The
    // object is put back only afterwards, so the callback still finds it where it was dropped.
    _workingPointerId = kNoPointer;
    if (_onEndDragCallback) _onEndDragCallback.Call(_dragId);
    if (_autoResetPos) GetTransform().SetPosition(_startDragPos);
}

Rect DragHandler::GetRect() const {
    return _rect ? WorldRectOf(*_rect) : Rect();
}

float DragHandler::GetOverlayArea(const RectTransform& target) const {
    const Rect own = GetRect();
    const Rect other = WorldRectOf(target);
    const float area = own.width * own.height;
    // An area of 0 would divide by zero below, and rectangles that do not overlap would give
    // negative sides.
    if (area == 0 || !own.Overlaps(other)) return 0;
    const float width = std::min(own.Max().x, other.Max().x) - std::max(own.x, other.x);
    const float height = std::min(own.Max().y, other.Max().y) - std::max(own.y, other.y);
    // With this rectangle 100 by 100 at (0, 0) and the target the same size at (50, 50), the
    // overlap is 50 by 50 and the share 0.25. The divisor is this object's own area, so swapping
    // the two can change the result.
    return width * height / area;
}

void DragHandler::Describe(Class<DragHandler>& type) {
    type.Summary(
            "Reports the drags of its object to the scripts, with an id of their choosing. It follows one pointer at a "
            "time, may move along with it, and may go back where the drag began.")
        .StoredField("_autoFollow", &DragHandler::_autoFollow)
        .Doc("The object moves with the pointer while it is dragged.")
        .StoredField("_autoResetPos", &DragHandler::_autoResetPos)
        .Doc("The object goes back where the drag began when it ends.")
        .Method("SetDragId", &DragHandler::SetDragId)
        .Doc("The id that the drag functions are called with.", {"id"})
        .Method("RegDragCallback", &DragHandler::RegDragCallback)
        .Doc(
            "The functions called at a drag's start with the id, as it moves with the id and the pointer's world "
            "position, and at its end with the id; nil calls nothing.",
            {"onBeginDrag", "onDrag", "onEndDrag"})
        .Method("GetRect", &DragHandler::GetRect)
        .Doc("In the world.")
        .Method("GetOverlayArea", &DragHandler::GetOverlayArea)
        .Doc("The share of this rectangle that the target's covers.", {"target"})
        .Method("OnBeginDrag", &DragHandler::OnBeginDrag)
        .Doc("Starts a drag by that pointer, unless another pointer's drag is going on.", {"eventData"})
        .Method("OnDrag", &DragHandler::OnDrag)
        .Doc("Moves the drag, when it is the pointer's that began it.", {"eventData"})
        .Method("OnEndDrag", &DragHandler::OnEndDrag)
        .Doc("Ends the drag, when it is the pointer's that began it.", {"eventData"});
}

KILN_CLASS(DragHandler, Behaviour);

}  // namespace zib
