#pragma once

#include "platform/base/callback.h"
#include "platform/scene/component.h"

namespace zib {

/// Hosts the routines of code that is no component: `RoutineStarter::Instance()->StartRoutine(...)`.
class RoutineStarter final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<RoutineStarter>& type);

    /// The one that the scene held when this was first asked; null when it held none.
    static kiln::Handle<RoutineStarter> Instance();

    /// Waits that much game time, then calls the action if there is one.
    static kiln::Routine WaitForSeconds(kiln::Action action, float seconds);
};

}  // namespace zib
