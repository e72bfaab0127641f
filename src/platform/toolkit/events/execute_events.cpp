/*
 * Delivers events to the handler interfaces that an object's enabled components implement. A table
 * holds, for each kind of event, one function that asks whether an object takes it and one that
 * calls its handlers, and the public methods work through that table. `ExecuteHierarchy` climbs to
 * the nearest object that takes the event and delivers it there, so one object gets it and the
 * parents above do not.
 */
#include "platform/toolkit/events/execute_events.h"

#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "platform/toolkit/enabled_components.h"

namespace kiln {
namespace {

/// How one kind of event finds and calls its handlers.
struct Route {
    // Both are plain function pointers, so the lambdas that fill them cannot capture anything; the
    // handler type and the method reach them as template arguments.
    bool (*takes)(const GameObject&);
    void (*send)(const GameObject&, PointerEventData&);
};

// `kMethod` may be a member function or a free function that takes the handler first, because
// `std::invoke` calls both forms alike.
template <class Handler, auto kMethod>
constexpr Route kRoute{
    [](const GameObject& object) { return FindEnabled<Handler>(object) != nullptr; },
    [](const GameObject& object, PointerEventData& event) {
        // The guard sits around each single call and not around the loop, so a handler that throws
        // does not keep the others on the object from getting the event.
        ForEachEnabled<Handler>(object,
                                [&](Handler& handler) { Guarded([&] { std::invoke(kMethod, handler, event); }); });
    },
};

// `OnSubmit` takes no argument, so this adapter drops the event data to give the call the same
// form as the other handlers.
void Submit(ISubmitHandler& handler, PointerEventData&) {
    handler.OnSubmit();
}

// The kind's number is the index of its row: `Scroll` is 9 and picks the tenth. All rows have the
// same type, so a row out of place still compiles but sends the event to another interface.
const Route& RouteOf(EventKind kind) {
    // In the order of `EventKind`.
    static constexpr std::array kRoutes{
        kRoute<IPointerEnterHandler, &IPointerEnterHandler::OnPointerEnter>,
        kRoute<IPointerExitHandler, &IPointerExitHandler::OnPointerExit>,
        kRoute<IPointerDownHandler, &IPointerDownHandler::OnPointerDown>,
        kRoute<IPointerUpHandler, &IPointerUpHandler::OnPointerUp>,
        kRoute<IPointerClickHandler, &IPointerClickHandler::OnPointerClick>,
        kRoute<IInitializePotentialDragHandler, &IInitializePotentialDragHandler::OnInitializePotentialDrag>,
        kRoute<IBeginDragHandler, &IBeginDragHandler::OnBeginDrag>,
        kRoute<IDragHandler, &IDragHandler::OnDrag>,
        kRoute<IEndDragHandler, &IEndDragHandler::OnEndDrag>,
        kRoute<IScrollHandler, &IScrollHandler::OnScroll>,
        kRoute<ISubmitHandler, &Submit>,
    };
    return At(kRoutes, static_cast<int>(kind));
}

}  // namespace

bool ExecuteEvents::CanHandleEvent(const Handle<GameObject>& target, EventKind kind) {
    // The handle is tested before it is dereferenced, since a row's functions take a reference.
    return target && RouteOf(kind).takes(*target);
}

bool ExecuteEvents::Execute(const Handle<GameObject>& target, PointerEventData& event, EventKind kind) {
    // True means that a handler was there to be called, not that it ran to its end, because an
    // exception stays within the guard.
    if (!CanHandleEvent(target, kind)) return false;
    RouteOf(kind).send(*target, event);
    return true;
}

Handle<GameObject> ExecuteEvents::GetEventHandler(const Handle<GameObject>& from, EventKind kind) {
    // The climb starts at the object itself. If a label without a click handler lies in a button
    // that has one, a hit on the label gives the button. Past the topmost object the result is
    // null.
    GameObject* object = from.Get();
    while (object && !RouteOf(kind).takes(*object)) object = object->Parent();
    return object;
}

Handle<GameObject> ExecuteEvents::ExecuteHierarchy(const Handle<GameObject>& from, PointerEventData& event,
                                                   EventKind kind) {
    const Handle<GameObject> target = GetEventHandler(from, kind);
    // The target may be null here; then `Execute` does nothing and the caller gets the null back.
    Execute(target, event, kind);
    return target;
}

void ExecuteEvents::Describe(Class<ExecuteEvents>& type) {
    type.Summary(
            "Hands events to objects. A nil or destroyed object takes none. An exception ends only the handler that "
            "threw it.")
        .Static("Execute", &ExecuteEvents::Execute)
        .Doc("Calls the object's own handlers. False when it has none.", {"target", "event", "kind"})
        .Static("ExecuteHierarchy", &ExecuteEvents::ExecuteHierarchy)
        .Doc("Calls those of `GetEventHandler`, and returns that object.", {"from", "event", "kind"})
        .Static("GetEventHandler", &ExecuteEvents::GetEventHandler)
        .Doc("The nearest object, from this one upward, that takes the event.", {"from", "kind"})
        .Static("CanHandleEvent", &ExecuteEvents::CanHandleEvent)
        .Doc("Whether the object itself has a handler for that kind of event.", {"target", "kind"});
}

KILN_CLASS(ExecuteEvents);
KILN_ENUM(EventKind, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, InitializePotentialDrag,
          BeginDrag, Drag, EndDrag, Scroll, Submit);
KILN_ENUM_SUMMARY(EventKind, "One for each handler that can be reached with a pointer's data.",
                  "PointerEnter: The pointer has come over the object.",
                  "PointerExit: The pointer has left the object.", "PointerDown: A press has begun on the object.",
                  "PointerUp: The press that began on the object has ended, wherever the pointer now is, or a drag of "
                  "another object has taken it over.",
                  "PointerClick: A press began and ended on the same object without a drag between.",
                  "InitializePotentialDrag: A press has begun on an object that can be dragged, before it has moved.",
                  "BeginDrag: The pointer, still pressed, has moved past the drag threshold.",
                  "Drag: The dragging pointer has moved.", "EndDrag: The dragging pointer has been released.",
                  "Scroll: A wheel or a touch pad has scrolled over the object.",
                  "Submit: The Return key was pressed while the object was selected.");

}  // namespace kiln
