#pragma once

#include <cstdint>
#include <optional>

namespace kiln {

/// The stages of a frame, in order. In each, the `FrameTask`s run first and then the behaviours that joined it.
enum class Stage : uint8_t {
    Input,      ///< The device's events are read.
    Transfers,  ///< Background work reports back.
    Pointer,    ///< Pointer and key events go to their targets.
    Update,
    Routines,  ///< The step runner, then the behaviours' routines.
    Tweens,
    Timelines,
    Animation,
    LateUpdate,
    Simulation,  ///< What follows the objects' final places: particles, sound.
    Layout,      ///< Layouts and meshes are rebuilt.
    Draw,
    EndOfFrame,  ///< Routines that wait for the drawn frame.
    Present,
    Shutdown,  ///< No part of a frame: runs once, after the last object has been destroyed.
};

/// Makes a facility part of every frame: `const FrameTask kAdvance(Stage::Tweens, &Advance);` in its source file. An
/// exception is logged. Tasks of one stage must not depend on their order.
struct FrameTask {
    FrameTask(Stage stage, void (*run)());
};

/// Drives the scene. Main thread only.
class Frame {
public:
    /// One whole frame, ending with the pending destructions and, in a scripted run, the wait for pending work.
    static void Step(std::optional<float> fixedDelta = std::nullopt);

    // These reach the behaviours that are awake, on active objects.
    static void SendFocus(bool hasFocus);
    static void SendPause(bool paused);
    /// Sends the quit callback, destroys every scene object, stops every routine and runs the `Shutdown` stage.
    static void Quit();
};

}  // namespace kiln
