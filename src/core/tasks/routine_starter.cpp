#include "core/tasks/routine_starter.h"

#include "platform/reflect/async.h"
#include "platform/reflect/class.h"
#include "platform/scene/world.h"

namespace zib {

using namespace kiln;

Handle<RoutineStarter> RoutineStarter::Instance() {
    static const Handle<RoutineStarter> instance = World::FindFirst<RoutineStarter>();
    return instance;
}

Routine RoutineStarter::WaitForSeconds(Action action, float seconds) {
    co_await Seconds(seconds);
    if (action) action();
}

void RoutineStarter::Describe(Class<RoutineStarter>& type) {
    type.StaticProperty("Instance", &Instance).Static("WaitForSeconds", &WaitForSeconds);
}

KILN_CLASS(RoutineStarter, Behaviour);

}  // namespace zib
