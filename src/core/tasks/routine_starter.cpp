/*
 * Finds the scene component that hosts routines and supplies a ready-made delay.
 */
#include "core/tasks/routine_starter.h"

#include "platform/reflect/async.h"
#include "platform/reflect/class.h"
#include "platform/scene/world.h"

namespace zib {

using namespace kiln;

Handle<RoutineStarter> RoutineStarter::Instance() {
    // Searched only once: a null answer is kept too, so the first call must come after the scene
    // holds the component.
    static const Handle<RoutineStarter> instance = World::FindFirst<RoutineStarter>();
    return instance;
}

Routine RoutineStarter::WaitForSeconds(Action action, float seconds) {
    // The coroutine holds the action by value, so it outlives the caller's copy during the wait.
    co_await Seconds(seconds);
    if (action) action();
}

void RoutineStarter::Describe(Class<RoutineStarter>& type) {
    type.Summary("Hosts the routines of code that is no component: `RoutineStarter::Instance()->StartRoutine(...)`.")
        .StaticProperty("Instance", &Instance)
        .Doc("The one that the scene held when this was first asked; nil when it held none.")
        .Static("WaitForSeconds", &WaitForSeconds)
        .Doc("Waits that much game time, then calls the action if there is one.", {"action", "seconds"});
}

KILN_CLASS(RoutineStarter, Behaviour);

}  // namespace zib
