/*
 * Turns the frame's queued input into pointer, selection and key events. ProcessFrame hands each
 * event to the system that was enabled first. Mouse and touch events are raycast, the hits are
 * sorted topmost first, and the top one goes to the PointerTracker of that button or finger, which
 * is moved before it is pressed or released. Keys go to the selected object instead. Handlers may
 * change nearly anything while they run, including the selection, the pointers and the enabled
 * systems, so the code copies lists before it walks them and looks up shared state again after
 * calls.
 */
#include "platform/toolkit/events/event_system.h"

#include <algorithm>

#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/base/scope.h"
#include "platform/reflect/class.h"
#include "platform/render/sorting_layers.h"
#include "platform/toolkit/canvas/canvas.h"
#include "platform/toolkit/enabled_components.h"
#include "platform/toolkit/events/execute_events.h"
#include "platform/toolkit/events/pointer_tracker.h"
#include "platform/toolkit/events/raycaster.h"
#include "platform/toolkit/events/reused_list.h"

namespace kiln {
namespace {

/// The primary button, which also stands for the mouse itself.
constexpr int kMouseId = -1;

// In the order of enabling, so the front one is at work and the next takes over when it is
// disabled.
std::vector<Handle<EventSystem>>& EnabledSystems() {
    return Immortal<std::vector<Handle<EventSystem>>>();
}

/// A hit's place in the drawing order. The hierarchy positions of its sorting canvas and of its object are ranges of
/// a list that all the hits of a raycast share.
struct DrawingRank {
    // Camera depth, sorting layer, order in the layer and negated distance, where the greater
    // tuple is on top. The distance is negated so that nearer wins: 2 becomes -2, which is greater
    // than -5.
    std::tuple<float, int, int, float> sorting;
    // Kept as indices and not as iterators, because the shared list may move in memory as later
    // hits are appended.
    size_t canvasBegin, canvasEnd, objectBegin, objectEnd;
    size_t index;  ///< Among the hits as the raycasters added them, which decides between equals.
};

/// Puts the hits topmost first.
void SortTopmostFirst(std::vector<RaycastResult>& hits) {
    ReusedList<DrawingRank> ranks;
    ReusedList<int> positions;
    const GameObject* lastSorter = nullptr;
    size_t sorterBegin = 0, sorterEnd = 0;
    for (size_t index = 0; index < hits.size(); ++index) {
        const RaycastResult& hit = hits[index];
        // A hit without an object gets no rank and so is missing from the sorted result.
        if (!hit.gameObject) continue;
        const GameObject& object = *hit.gameObject;
        const Canvas* const canvas = Canvas::Above(&object);
        // An object under no canvas stands in as its own sorter.
        const GameObject& sorter = canvas ? canvas->SortingCanvas().GetGameObject() : object;
        // The hits of one raycaster share their sorting canvas.
        if (&sorter != lastSorter) {
            lastSorter = &sorter;
            sorterBegin = positions->size();
            AppendHierarchyPosition(sorter, *positions);
            sorterEnd = positions->size();
        }
        const size_t objectBegin = positions->size();
        AppendHierarchyPosition(object, *positions);
        ranks->push_back({
            .sorting = {hit.eventCamera ? hit.eventCamera->depth : std::numeric_limits<float>::infinity(),
                        SortingLayer::FromId(hit.sortingLayer).value, hit.sortingOrder, -hit.distance},
            .canvasBegin = sorterBegin,
            .canvasEnd = sorterEnd,
            .objectBegin = objectBegin,
            .objectEnd = positions->size(),
            .index = index,
        });
    }
    const std::vector<int>& path = *positions;
    const auto drawnLater = [&](size_t aBegin, size_t aEnd, size_t bBegin, size_t bEnd) {
        // The arguments are swapped on purpose: a is drawn later when b's path compares less. With
        // a at {0, 2} and b at {0, 1, 5}, b is less, so a is on top. A path that continues another
        // one counts as later than it.
        return std::lexicographical_compare(path.begin() + bBegin, path.begin() + bEnd, path.begin() + aBegin,
                                            path.begin() + aEnd);
    };
    std::sort(ranks->begin(), ranks->end(), [&](const DrawingRank& a, const DrawingRank& b) {
        if (a.sorting != b.sorting) return a.sorting > b.sorting;
        // The canvases are compared before the objects, so objects under different sorting
        // canvases are ordered by those canvases. Each test is made both ways round, so that only
        // a tie falls through to the next.
        if (drawnLater(a.canvasBegin, a.canvasEnd, b.canvasBegin, b.canvasEnd)) return true;
        if (drawnLater(b.canvasBegin, b.canvasEnd, a.canvasBegin, a.canvasEnd)) return false;
        if (drawnLater(a.objectBegin, a.objectEnd, b.objectBegin, b.objectEnd)) return true;
        if (drawnLater(b.objectBegin, b.objectEnd, a.objectBegin, a.objectEnd)) return false;
        // std::sort does not keep equal elements in order, so the index makes the result the same
        // each time.
        return a.index < b.index;
    });
    // Collected in a second list, since the ranks still refer to the old places in hits.
    ReusedList<RaycastResult> sorted;
    for (const DrawingRank& rank : *ranks) sorted->push_back(hits[rank.index]);
    hits.assign(sorted->begin(), sorted->end());
}

/// Fills `hits` with everything under the point, topmost first.
void RaycastInto(Vector2 screenPoint, std::vector<RaycastResult>& hits) {
    hits.clear();
    // Copied, because a raycast filter may enable or disable raycasters.
    ReusedList<Handle<Raycaster>> raycasters;
    raycasters->assign(Raycaster::All().begin(), Raycaster::All().end());
    for (const Handle<Raycaster>& raycaster : *raycasters) {
        if (raycaster) Guarded([&] { raycaster->Raycast(screenPoint, hits); });
    }
    SortTopmostFirst(hits);
}

RaycastResult TopmostAt(Vector2 screenPoint) {
    ReusedList<RaycastResult> hits;
    RaycastInto(screenPoint, *hits);
    // With nothing under the point the result has no object, which hovering and pressing take as
    // empty space.
    return hits->empty() ? RaycastResult() : hits->front();
}

/// Whether the event is a move, and that pointer moves on before anything else happens.
bool IsOvertaken(const InputEvent& event, std::span<const InputEvent> later) {
    if (event.type != InputEventType::MouseMove && event.type != InputEventType::TouchMove) return false;
    for (const InputEvent& next : later) {
        // Events of another type end the search, so a press still finds the pointer where it was
        // at that time. In move, press, move the first move is kept; in moves of finger 1, finger
        // 2 and finger 1 the first is dropped.
        if (next.type != event.type) return false;
        if (next.id == event.id) return true;
    }
    return false;
}

// Starts with the object itself and climbs to the first one with an enabled ISelectHandler; null
// when there is none or the object is null.
GameObject* NearestSelectable(GameObject* object) {
    while (object && !FindEnabled<ISelectHandler>(*object)) object = object->Parent();
    return object;
}

template <class Handler, class... Args>
void Send(const Handle<GameObject>& target, void (Handler::*method)(const Args&...), const Args&... args) {
    // Reaches the enabled handlers on the target itself, not those on its parents. A null target
    // is ignored.
    if (target)
        ForEachEnabled<Handler>(*target, [&](Handler& handler) { Guarded([&] { (handler.*method)(args...); }); });
}

}  // namespace

EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;

Handle<EventSystem> EventSystem::Current() {
    return EnabledSystems().empty() ? nullptr : EnabledSystems().front();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    RaycastInto(screenPoint, hits);
    return hits;
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& hits) {
    RaycastInto(screenPoint, hits);
}

void EventSystem::SetSelectedGameObject(const Handle<GameObject>& object) {
    if (object == m_Selected) return;
    // The new selection is in place before OnDeselect goes out. If the handler of A then selects C
    // while B was being selected, m_Selected is C, and B gets no OnSelect.
    Send(std::exchange(m_Selected, object), &ISelectHandler::OnDeselect);
    // Unless one of those handlers has selected something else.
    if (object == m_Selected) Send(object, &ISelectHandler::OnSelect);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // A pointer that has no tracker, such as a finger that was lifted, counts as over nothing.
    return std::any_of(m_Pointers.begin(), m_Pointers.end(), [&](const Ref<PointerTracker>& pointer) {
        return pointer->Data().pointerId == pointerId && pointer->Data().pointerCurrentRaycast.gameObject;
    });
}

Ref<PointerTracker> EventSystem::PointerFor(int pointerId, Vector2 position) {
    for (const Ref<PointerTracker>& pointer : m_Pointers) {
        if (pointer->Data().pointerId == pointerId) return pointer;
    }
    // Made at the current position, so a new pointer does not start with a jump. The caller gets a
    // Ref of its own, which it can go on using after a handler has emptied m_Pointers.
    return m_Pointers.emplace_back(Make<PointerTracker>(pointerId, position));
}

Ref<PointerTracker> EventSystem::MovePointer(int pointerId, Vector2 position, const RaycastResult& hit) {
    const Ref<PointerTracker> pointer = PointerFor(pointerId, position);
    // The new position and hit go in first, so that hovering and dragging work from them.
    pointer->MoveTo(position, hit);
    // The mouse's other buttons have trackers at the same place; letting them hover too would
    // report the same object several times.
    if (pointer->Data().IsPrimary()) pointer->Hover(hit.gameObject);
    pointer->Drag(static_cast<float>(pixelDragThreshold));
    return pointer;
}

void EventSystem::Press(PointerTracker& pointer) {
    const Handle<GameObject> hit = pointer.Data().pointerCurrentRaycast.gameObject;
    // Pressing a child of the selected object, such as its label, keeps the selection, while
    // pressing elsewhere or on empty space clears it. This precedes the press itself, so that a
    // handler of the press can select something new and have it last.
    if (m_Selected != NearestSelectable(hit.Get())) SetSelectedGameObject(nullptr);
    pointer.Press();
}

void EventSystem::ProcessMouse(const InputEvent& input) {
    // One raycast serves all the mouse's trackers, as they share its position.
    const RaycastResult hit = TopmostAt(input.position);
    const Ref<PointerTracker> mouse = MovePointer(kMouseId, input.position, hit);
    // Copied, because a handler may end the pointers.
    ReusedList<Ref<PointerTracker>> pointers;
    pointers->assign(m_Pointers.begin(), m_Pointers.end());
    for (const Ref<PointerTracker>& pointer : *pointers) {
        // Ids below -1 belong to the mouse's other buttons, which must follow it too so that their
        // drags go on.
        if (pointer->Data().pointerId < kMouseId) MovePointer(pointer->Data().pointerId, input.position, hit);
    }

    if (input.type == InputEventType::Scroll) {
        const ScopedValue scrolling(mouse->Data().scrollDelta, input.scroll);
        ExecuteEvents::ExecuteHierarchy(hit.gameObject, mouse->Data(), EventKind::Scroll);
    } else if (input.type != InputEventType::MouseMove) {
        // Button 0 gives -1, the mouse's own pointer; button 1 gives -2 and button 2 gives -3.
        const Ref<PointerTracker> button = PointerFor(kMouseId - input.id, input.position);
        // A tracker created on the line above has not been through MovePointer, and Press reads
        // the hit from its data.
        button->Data().pointerCurrentRaycast = hit;
        input.type == InputEventType::MouseDown ? Press(*button) : button->Release(true);
    }
}

void EventSystem::ProcessTouch(const InputEvent& input) {
    const Ref<PointerTracker> finger = MovePointer(input.id, input.position, TopmostAt(input.position));
    if (input.type == InputEventType::TouchDown) Press(*finger);
    if (input.type != InputEventType::TouchUp) return;
    // Released while it still hovers over its object, and then taken off it. Unlike the mouse, a
    // lifted finger has no position any more, so its tracker goes.
    finger->Release(true);
    finger->Hover(nullptr);
    std::erase(m_Pointers, finger);
}

void EventSystem::ProcessKey(const InputEvent& input) {
    if (!m_Selected) return;
    // An enabled key handler gets every key, Return included, so a text field can take Return
    // without a submit being sent as well.
    if (FindEnabled<IKeyHandler>(*m_Selected)) return Send(m_Selected, &IKeyHandler::OnKey, input);
    if (input.key == KeyCode::Return) Send(m_Selected, &ISubmitHandler::OnSubmit);
}

void EventSystem::CancelPointers() {
    // The list is emptied before any handler runs, so a handler that leads back here finds no
    // pointers to end a second time.
    for (const Ref<PointerTracker>& pointer : std::exchange(m_Pointers, {})) {
        pointer->Release(false);
        pointer->Hover(nullptr);
    }
}

// Has ProcessFrame run in the pointer stage of each frame.
const FrameTask EventSystem::s_Task(Stage::Pointer, &EventSystem::ProcessFrame);

void EventSystem::ProcessFrame() {
    using enum InputEventType;
    const std::span<const InputEvent> events = Input::Events();
    // next is the index after the current event: of three events the first is checked against the
    // other two and the last against an empty span. It must advance for each event, skipped ones
    // too.
    for (size_t next = 1; const InputEvent& input : events) {
        // A device may report many times in a frame, and each report would cost a raycast.
        if (IsOvertaken(input, events.subspan(next++))) continue;
        // Looked up for each event, because a handler of the one before may have disabled the
        // system. With none left, the rest of the frame's input is dropped.
        const Handle<EventSystem> system = Current();
        if (!system) return;
        const InputEventType type = input.type;
        if (type == MouseMove || type == MouseDown || type == MouseUp || type == Scroll) system->ProcessMouse(input);
        if (type == TouchDown || type == TouchMove || type == TouchUp) system->ProcessTouch(input);
        if (type == KeyDown || type == Text) system->ProcessKey(input);
    }
}

void EventSystem::OnEnable() {
    EnabledSystems().push_back(this);
}

void EventSystem::OnDisable() {
    // Leaves the list before the pointers are cancelled, so handlers that ask for Current no
    // longer get this system.
    std::erase(EnabledSystems(), this);
    CancelPointers();
}

void EventSystem::OnFocus(bool hasFocus) {
    // The release may go to another window, which would leave a press or drag hanging.
    if (!hasFocus) CancelPointers();
}

// Called without an argument, IsPointerOverGameObject asks about kMouseId; a finger needs its own
// id.
void EventSystem::Describe(Class<EventSystem>& type) {
    type.Summary(
            "Turns the frame's input into events for the objects under the pointers, before the update. Without an "
            "enabled one there are no events; of several, the one that was enabled first is at work. A pointer's moves "
            "that follow each other within a frame count as one.")
        .StaticProperty("current", &EventSystem::Current)
        .Doc("The `EventSystem` at work; nil when none is enabled.")
        .Static("RaycastAll", Overload<Vector2>(&EventSystem::RaycastAll))
        .Doc("Everything that the enabled raycasters hit at a screen point, topmost first.", {"screenPoint"})
        .StoredField("pixelDragThreshold", &EventSystem::pixelDragThreshold)
        .Doc("How many pixels a press must move before it becomes a drag.")
        .Property("currentSelectedGameObject", &EventSystem::CurrentSelectedGameObject)
        .Doc("The `GameObject` selected last, which the keys go to; nil for none.")
        .Method("SetSelectedGameObject", &EventSystem::SetSelectedGameObject)
        .Doc("Selects that object; nil selects none.", {"object"})
        .Method("IsPointerOverGameObject", &EventSystem::IsPointerOverGameObject, {kMouseId})
        .Doc("As of that pointer's last event.", {"pointerId"});
}

KILN_CLASS(EventSystem, Behaviour);

}  // namespace kiln
