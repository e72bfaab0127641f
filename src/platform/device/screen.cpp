/*
 * Holds the sizes of the picture and the display, the orientation, the sleep timeout and the count
 * of refreshes per frame, and describes them as properties. The display's size starts from
 * settings and is replaced by `SetNativeSize`; `SetResolution` stores the picture's size both in
 * pixels and as a share of the display, and a later `SetNativeSize` works the picture out again
 * from that share. The other setters only record a value for others to read: `Window::SwapBuffers`
 * picks up the sleep timeout and the refresh count.
 */
#include "platform/device/screen.h"

#include <optional>

#include "platform/base/immortal.h"
#include "platform/device/settings.h"
#include "platform/reflect/class.h"

namespace kiln {
namespace {

constexpr glm::ivec2 kDefaultSize{1280, 720};
constexpr int kLargestSide = 8192;
constexpr float kDefaultDpi = 160;

const Setting<int> kWidth("screen.width", kDefaultSize.x, "the width of the window, or of the picture off screen");
const Setting<int> kHeight("screen.height", kDefaultSize.y, "the height of the window, or of the picture off screen");
const Setting<float> kDpi("device.dpi", kDefaultDpi, "the screen's dots per inch");
/// The pixels that a notch covers: left, bottom, right, top.
const Setting<Vector4> kSafeInsets("screen.safeInsets", {}, "the pixels that a notch covers: left, bottom, right, top");

// Holds each side within 1 to 8192. The lower bound matters to `SetResolution`, which divides by
// the native size: a display reported as 0 wide counts as 1.
glm::ivec2 Limited(glm::ivec2 size) {
    return glm::clamp(size, 1, kLargestSide);
}

struct State {
    // The two settings are read once, when the state is made; later changes to them do not resize
    // anything. `native` must stay declared ahead of `size`, which is copied from it.
    glm::ivec2 native = Limited({kWidth.Get(), kHeight.Get()});
    glm::ivec2 size = native;
    // Kept for each axis, since a picture may have other proportions than the display. It changes
    // only in `SetResolution`, so rounding errors do not pile up over many resizes.
    glm::dvec2 share{1};  ///< Of the native size.
    FullScreenMode mode = FullScreenMode::FullScreenWindow;
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    Screen::Autorotation rotations;
    int sleepTimeout = Screen::kSystemSleep;
};

State& TheState() {
    return Immortal<State>();
}

int s_VSyncCount = 1;

template <bool Screen::Autorotation::*kFlag>
void DescribeRotation(Class<Screen>& type, std::string_view name) {
    // The flag is a template argument, so the two lambdas need no capture. The setter writes
    // through the reference that `AllowedRotations` returns.
    type.StaticProperty(
            name, [] { return Screen::AllowedRotations().*kFlag; },
            [](bool allowed) { Screen::AllowedRotations().*kFlag = allowed; })
        .Doc("Whether `AutoRotation` may turn the display to this orientation.");
}

}  // namespace

int Screen::Width() {
    return TheState().size.x;
}

int Screen::Height() {
    return TheState().size.y;
}

void Screen::SetResolution(int width, int height, FullScreenMode mode) {
    State& state = TheState();
    state.size = Limited({width, height});
    // Taken from the limited size, so the share matches what is really drawn: 640x360 on a display
    // of 1280x720 gives 0.5 on both axes.
    state.share = glm::dvec2(state.size) / glm::dvec2(state.native);
    state.mode = mode;
}

FullScreenMode Screen::Mode() {
    return TheState().mode;
}

int Screen::NativeWidth() {
    return TheState().native.x;
}

int Screen::NativeHeight() {
    return TheState().native.y;
}

void Screen::SetNativeSize(int width, int height) {
    State& state = TheState();
    state.native = Limited({width, height});
    // With a share of 0.5, a display that grows to 1920x1080 gives a picture of 960x540. The
    // result is limited again because a small share can round to 0, and a share above 1 can pass
    // the largest side.
    state.size = Limited(glm::ivec2(glm::round(glm::dvec2(state.native) * state.share)));
}

float Screen::Dpi() {
    // Read at each call, so a changed setting shows at once, unlike the width and height.
    return kDpi.Get();
}

Rect Screen::SafeArea() {
    // Left, bottom, right and top, in the display's own pixels.
    const Vector4 insets = kSafeInsets.Get();
    // The insets are scaled into the picture's pixels, because `Size()` is in those. With a
    // display 720 high, a picture 360 high and a top inset of 80, the share is 0.5, the notch
    // takes 40 pixels and the area ends at y = 320.
    const Vector2 share(TheState().share);
    return Rect::FromCorners(Vector2(insets.x, insets.y) * share, Size() - Vector2(insets.z, insets.w) * share);
}

ScreenOrientation Screen::Orientation() {
    if (TheState().orientation != ScreenOrientation::AutoRotation) return TheState().orientation;
    // Only the display's shape decides, not the allowed rotations: 1280x720 reads as
    // `LandscapeLeft`, and a square display as `Portrait`.
    return NativeWidth() > NativeHeight() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    TheState().orientation = orientation;
}

// Gives the live flags, not a copy, so a caller changes them by writing through the reference.
Screen::Autorotation& Screen::AllowedRotations() {
    return TheState().rotations;
}

int Screen::SleepTimeout() {
    return TheState().sleepTimeout;
}

void Screen::SetSleepTimeout(int timeout) {
    TheState().sleepTimeout = timeout;
}

int QualitySettings::VSyncCount() {
    return s_VSyncCount;
}

void QualitySettings::SetVSyncCount(int count) {
    // A negative count becomes 0, which means no waiting.
    s_VSyncCount = std::max(count, 0);
}

void Screen::Describe(Class<Screen>& type) {
    type.Summary(
            "The picture that the program draws, in pixels counted from its bottom left corner. It is stretched over "
            "the display, which on a desktop is the window.")
        .StaticProperty("width", &Width)
        .Doc("The picture's width, in pixels.")
        .StaticProperty("height", &Height)
        .Doc("The picture's height, in pixels.")
        .StaticProperty("dpi", &Dpi)
        .Doc("The setting \"device.dpi\".")
        .StaticProperty("safeArea", &SafeArea)
        .Doc("The part that no notch covers; the setting \"screen.safeInsets\".")
        .StaticProperty("fullScreenMode", &Mode)
        .Doc("The mode that `SetResolution` recorded, a `FullScreenMode`.")
        .StaticProperty("orientation", &Orientation, &SetOrientation)
        .Doc("Never `AutoRotation`: that reads as the way in which the display lies.")
        .StaticProperty("sleepTimeout", &SleepTimeout, &SetSleepTimeout)
        .Doc("The seconds without input before the screen sleeps, or `kNeverSleep` or `kSystemSleep`.")
        .Static("SetResolution", &SetResolution, {FullScreenMode::ExclusiveFullScreen})
        .Doc("Draws at another size than the display's. The mode is only recorded: a window stays a window.",
             {"width", "height", "mode"});
    // Each flag gets a property of its own, with getter and setter made for that member.
    DescribeRotation<&Autorotation::portrait>(type, "autorotateToPortrait");
    DescribeRotation<&Autorotation::portraitUpsideDown>(type, "autorotateToPortraitUpsideDown");
    DescribeRotation<&Autorotation::landscapeLeft>(type, "autorotateToLandscapeLeft");
    DescribeRotation<&Autorotation::landscapeRight>(type, "autorotateToLandscapeRight");
}

void QualitySettings::Describe(Class<QualitySettings>& type) {
    type.Summary("How the frames are shown.")
        .StaticProperty("vSyncCount", &VSyncCount, &SetVSyncCount)
        .Doc("The display's refreshes for each frame; 0 does not wait for the display.");
}

KILN_CLASS(Screen);
KILN_CLASS(QualitySettings);
KILN_ENUM(ScreenOrientation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation);
KILN_ENUM_SUMMARY(ScreenOrientation, "The screen's orientations.", "Portrait: Upright, the device's top at the top.",
                  "PortraitUpsideDown: Upright, the device's top at the bottom.",
                  "LandscapeLeft: On its side, the device's top at the left.",
                  "LandscapeRight: On its side, the device's top at the right.",
                  "AutoRotation: Follows the way the device is held, among the rotations allowed; reading "
                  "`orientation` never gives it.");
KILN_ENUM(FullScreenMode, ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed);
KILN_ENUM_SUMMARY(
    FullScreenMode, "How the window fills the screen.",
    "ExclusiveFullScreen: The display given over to the app alone; what `SetResolution` takes when no mode is given.",
    "FullScreenWindow: A window without borders that covers the display; the mode before any `SetResolution`.",
    "MaximizedWindow: A window as large as the desktop lets it be.",
    "Windowed: An ordinary window of the size asked for.");

}  // namespace kiln
