#pragma once

#include "platform/toolkit/events/handlers.h"

namespace kiln {

/// One for each handler that can be reached with a pointer's data.
enum class EventKind {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll,
    Submit,
};

/// Hands events to objects. A null or destroyed object takes none. An exception ends only the handler that threw it.
class ExecuteEvents {
public:
    static void Describe(Class<ExecuteEvents>& type);

    /// Calls the object's own handlers. False when it has none.
    static bool Execute(const Handle<GameObject>& target, PointerEventData& event, EventKind kind);
    /// Calls those of `GetEventHandler`, and returns that object.
    static Handle<GameObject> ExecuteHierarchy(const Handle<GameObject>& from, PointerEventData& event, EventKind kind);
    /// The nearest object, from this one upward, that takes the event.
    static Handle<GameObject> GetEventHandler(const Handle<GameObject>& from, EventKind kind);
    static bool CanHandleEvent(const Handle<GameObject>& target, EventKind kind);
};

}  // namespace kiln
