#pragma once

#include "platform/base/callback.h"
#include "platform/scene/component.h"

namespace kiln {

/// Which behaviours the frame calls. Private to this library.
class Schedule {
public:
    /// Lists an enabled behaviour for its stages and its start. It is dropped again by the first walk that finds it
    /// disabled, so that no list changes under a walk.
    static void Add(Behaviour& behaviour);
    static void RunStarts();
    static void RunBehaviours(Stage stage);
    static void Broadcast(const Callback<void(Behaviour&)>& send);
    static RoutineRunner& Routines();
};

}  // namespace kiln
