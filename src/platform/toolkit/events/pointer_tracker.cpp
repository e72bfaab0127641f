/*
 * Keeps the state of one pointer and turns its changes into handler calls through `ExecuteEvents`.
 * `MoveTo` stores the position and the hit that the other steps read, so it has to come before
 * them. `Press` chooses the targets, `Drag` and `Release` send to them, and `Release` forgets
 * them.
 */
#include "platform/toolkit/events/pointer_tracker.h"

#include <algorithm>

#include "platform/toolkit/events/execute_events.h"

namespace kiln {
namespace {

bool Lists(const std::vector<Handle<GameObject>>& list, const Handle<GameObject>& object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

}  // namespace

PointerTracker::PointerTracker(int pointerId, Vector2 position) : m_Data(Make<PointerEventData>()) {
    m_Data->pointerId = pointerId;
    // Maps -1, -2 and -3 to 0, 1 and 2. A finger's id from 0 upward gives a negative number, which
    // the maximum lifts to 0, the left button.
    m_Data->button = static_cast<PointerEventData::InputButton>(std::max(0, -1 - pointerId));
    m_Data->position = position;
}

void PointerTracker::MoveTo(Vector2 position, const RaycastResult& hit) {
    m_Data->delta = position - std::exchange(m_Data->position, position);
    m_Data->pointerCurrentRaycast = hit;
}

void PointerTracker::Hover(const Handle<GameObject>& target) {
    if (IsHovering(target)) {
        m_Data->pointerEnter = target;
        return;
    }
    std::vector<Handle<GameObject>> now;
    for (GameObject* object = target.Get(); object; object = object->Parent()) now.push_back(object);
    // The member is replaced before any handler runs, and both loops walk local lists, so a
    // handler that leads back here cannot disturb them.
    const std::vector<Handle<GameObject>> before = std::exchange(m_Hovered, now);
    m_Data->pointerEnter = target;
    // Objects in both lists get neither event. When the pointer goes from one child to its
    // sibling, the first gets exit and the second enter, while their parent hears nothing.
    for (const Handle<GameObject>& object : before) {
        if (!Lists(now, object)) ExecuteEvents::Execute(object, *m_Data, EventKind::PointerExit);
    }
    for (const Handle<GameObject>& object : now) {
        if (!Lists(before, object)) ExecuteEvents::Execute(object, *m_Data, EventKind::PointerEnter);
    }
}

bool PointerTracker::IsHovering(const Handle<GameObject>& target) const {
    auto hovered = m_Hovered.begin();
    for (GameObject* object = target.Get(); object; object = object->Parent()) {
        // The chain must match entry by entry and end together with the list, so the same target
        // under a new parent counts as a change.
        if (hovered == m_Hovered.end() || *hovered++ != object) return false;
    }
    return hovered == m_Hovered.end();
}

void PointerTracker::Press() {
    // A release can get lost, as when it happens outside the window.
    Release(false);

    PointerEventData& data = *m_Data;
    const Handle<GameObject> hit = data.pointerCurrentRaycast.gameObject;
    m_Pressed = true;
    // Cleared because `Drag` takes a zero delta to mean that the pointer has not moved.
    data.delta = {};
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.eligibleForClick = true;
    data.useDragThreshold = true;
    data.pointerClick = ExecuteEvents::GetEventHandler(hit, EventKind::PointerClick);
    data.pointerDrag = ExecuteEvents::GetEventHandler(hit, EventKind::Drag);
    const Handle<GameObject> pressed = ExecuteEvents::GetEventHandler(hit, EventKind::PointerDown);
    // Without a taker for the press, the click target stands in, so it gets the release although
    // no down was sent to it.
    data.pointerPress = pressed ? pressed : data.pointerClick;

    ExecuteEvents::Execute(pressed, data, EventKind::PointerDown);
    ExecuteEvents::Execute(data.pointerDrag, data, EventKind::InitializePotentialDrag);
}

void PointerTracker::Drag(float threshold) {
    PointerEventData& data = *m_Data;
    if (!data.pointerDrag || data.delta == Vector2()) return;
    if (!data.dragging) {
        // With a threshold of 10 and a press at (0, 0), a pointer at (6, 7) is about 9.2 away and
        // waits; at (6, 8) it is exactly 10 away and begins the drag.
        if (data.useDragThreshold && glm::distance(data.position, data.pressPosition) < threshold) return;
        BeginDrag();
    }
    ExecuteEvents::Execute(data.pointerDrag, data, EventKind::Drag);
}

void PointerTracker::BeginDrag() {
    PointerEventData& data = *m_Data;
    data.dragging = true;
    data.eligibleForClick = false;
    ExecuteEvents::Execute(data.pointerDrag, data, EventKind::BeginDrag);
    // When the targets differ, the pressed object gets its up now and is then forgotten, or
    // `Release` would send it a second one.
    if (data.pointerPress == data.pointerDrag) return;
    ExecuteEvents::Execute(data.pointerPress, data, EventKind::PointerUp);
    data.pointerPress = nullptr;
}

void PointerTracker::Release(bool mayClick) {
    // The flag falls before any handler is called, so a repeated or nested release does nothing.
    if (!std::exchange(m_Pressed, false)) return;
    PointerEventData& data = *m_Data;
    ExecuteEvents::Execute(data.pointerPress, data, EventKind::PointerUp);
    // The click target is looked up again under the present position. Two nulls compare equal too,
    // but `Execute` then sends nothing.
    if (mayClick && data.eligibleForClick &&
        data.pointerClick ==
            ExecuteEvents::GetEventHandler(data.pointerCurrentRaycast.gameObject, EventKind::PointerClick)) {
        ExecuteEvents::Execute(data.pointerClick, data, EventKind::PointerClick);
    }
    if (data.dragging) ExecuteEvents::Execute(data.pointerDrag, data, EventKind::EndDrag);

    data.pointerPress = data.pointerClick = data.pointerDrag = nullptr;
    data.dragging = data.eligibleForClick = false;
}

}  // namespace kiln
