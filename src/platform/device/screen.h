#pragma once

#include "platform/base/math/math.h"
#include "platform/reflect/fwd.h"

namespace kiln {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
enum class FullScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };

/// The picture that the program draws, in pixels counted from its bottom left corner. It is stretched over the display,
/// which on a desktop is the window.
class Screen {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleep = -2;

    /// The orientations to which `AutoRotation` may turn.
    struct Autorotation {
        bool portrait = false;
        bool portraitUpsideDown = false;
        bool landscapeLeft = true;
        bool landscapeRight = true;
    };

    static void Describe(Class<Screen>& type);

    static int Width();
    static int Height();
    static Vector2 Size() { return {Width(), Height()}; }
    /// Draws at another size than the display's. The mode is only recorded: a window stays a window.
    static void SetResolution(int width, int height, FullScreenMode mode = FullScreenMode::ExclusiveFullScreen);
    static FullScreenMode Mode();

    /// The display's own size: at first the settings "screen.width" and "screen.height".
    static int NativeWidth();
    static int NativeHeight();
    /// The display has changed, as when its window is resized. A lowered resolution keeps its share of it.
    static void SetNativeSize(int width, int height);

    /// The setting "device.dpi".
    static float Dpi();
    /// The part that no notch covers; the setting "screen.safeInsets".
    static Rect SafeArea();

    /// Never `AutoRotation`: that reads as the way in which the display lies.
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);
    static Autorotation& AllowedRotations();

    /// Seconds, `kNeverSleep` or `kSystemSleep`.
    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);
};

/// How the frames are shown.
class QualitySettings {
public:
    static void Describe(Class<QualitySettings>& type);

    /// The display's refreshes for each frame; 0 does not wait for the display.
    static int VSyncCount();
    static void SetVSyncCount(int count);
};

}  // namespace kiln
