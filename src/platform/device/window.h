#pragma once

#include <string>

#include "platform/reflect/fwd.h"

namespace kiln {

/// The program's one window with its OpenGL ES 3 context. Its events go to `Input` and its size to `Screen`. It closes
/// in the `Shutdown` stage.
class Window {
public:
    /// Shows the window. False when there is no display; the program can then go on off screen. With `evenUnseen`, a
    /// video driver that shows nothing counts as a display.
    [[nodiscard]] static bool Show(const std::string& title, bool evenUnseen = false);
    static bool IsShown();

    /// Makes sure of a context: the window's, or else one off screen. Throws when there can be none.
    static void RequireContext();
    static bool HasContext();
    static void SwapBuffers();
    /// True once after what the window showed may have been lost (shown again, uncovered, resized), and at first: the
    /// next picture must be drawn whole, even when nothing in it changed.
    static bool TakeDamage();

    /// Hands the window's waiting events to `Input`.
    static void PumpEvents();
    /// Brings up, or puts away, the system's means of entering text.
    static void SetTextEntry(bool active);
};

/// The system's clipboard; without a window, one of the program's own.
class Clipboard {
public:
    static void Describe(Class<Clipboard>& type);

    static std::string Text();
    static void SetText(const std::string& text);
};

}  // namespace kiln
