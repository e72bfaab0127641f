/*
 * Fits UI rects to the device's screen. `SafeAreaManager` answers which area is free, asking a
 * script delegate before the engine, and `SafeAreaFitter` turns such an area into anchors.
 * `FullScreenScaler` instead enlarges a rect until it covers the screen. Both remember the last
 * screen size, so their per-frame updates do work only after it changes. `EdgeBlackMask` places
 * its panels only when told the root's size.
 */
#include "ui/screen/screen_fitting.h"

#include "core/log/debugger.h"
#include "platform/base/immortal.h"
#include "platform/device/screen.h"
#include "platform/reflect/class.h"
#include "platform/toolkit/graphics/image.h"

namespace zib {

using namespace kiln;

void SafeAreaManager::SetupSafeAreaDelegate(Function luaDelegate) {
    // The delegate belongs to the run of the scripts that set it: a new environment starts without one.
    AtProcessStateReset([] { Instance()._isSafaAreaDelegate = {}; });
    _isSafaAreaDelegate = std::move(luaDelegate);
}

Rect SafeAreaManager::GetSafeArea() const {
    Values results;
    // Calls a copy, so the function stays alive even if the script replaces the delegate during
    // the call.
    if (const Function delegate = _isSafaAreaDelegate) delegate.Invoke({}, results);
    // Without a delegate the list stays empty and the engine answers, just as when the first
    // result is nil or false.
    if (results.empty() || !results[0].IsTruthy()) return Screen::SafeArea();
    if (results.size() < 2) throw ArgumentError("the safe-area delegate returned true without a rectangle");
    return results[1].As<Rect>();
}

bool SafeAreaManager::IsNotchDevice() const {
    const Rect area = GetSafeArea();
    const Vector2 screen = Screen::Size();
    return !(Approximately(area.x, 0) && Approximately(area.y, 0) && Approximately(area.width, screen.x) &&
             Approximately(area.height, screen.y));
}

void SafeAreaFitter::OnUpdate() {
    // `Fit` records the size, so this runs once per change.
    if (Screen::Size() != _lastScreenSize) Fit(Screen::SafeArea());
}

void SafeAreaFitter::Fit(Rect area) {
    const Vector2 screen = Screen::Size();
    // Both must match: the same area on another screen size gives other anchors.
    if (area == _lastSafeArea && screen == _lastScreenSize) return;
    // Stored before the adjustment below, so that the next call compares unadjusted areas.
    _lastSafeArea = area;
    _lastScreenSize = screen;
    if (area.Size() != screen && ExtraSizeAdjust != Vector2(0)) {
        // Each side grows by no more than its gap to the screen's edge. On a 1080 by 2400 screen
        // with an area from y 60 to 2300 and an adjustment of (40, 100), top is 40 and bottom is
        // 60. The area then runs from 0 to 2340, and its upper anchor is 0.975.
        const float top = std::min(ExtraSizeAdjust.x, screen.y - area.Max().y);
        const float bottom = std::min(ExtraSizeAdjust.y, area.y);
        area.height += top + bottom;
        area.y -= bottom;
    }
    RectTransform& rect = GetRectTransform();
    rect.SetAnchorMin(area.Min() / screen);
    rect.SetAnchorMax(area.Max() / screen);
    // Zero offsets put the rect's edges right on the anchors; old offsets would shift them.
    rect.SetOffsetMin({});
    rect.SetOffsetMax({});
}

float FullScreenScaler::GetBaseScale(Vector2 screenSize) {
    const Vector2 reference(1080, 1920);
    const bool isNarrow = screenSize.x / screenSize.y <= reference.x / reference.y;
    // 1080 by 2400 is narrow and gives 1080 / 1080 = 1; 1536 by 2048 is wider than the reference
    // and gives 1920 / 2048 = 0.9375.
    return isNarrow ? reference.x / screenSize.x : reference.y / screenSize.y;
}

void FullScreenScaler::OnEnable() {
    // Zero means not measured yet. Later enables keep the first measurement.
    if (_defaultRectSize == Vector2(0)) _defaultRectSize = GetRectTransform().SizeDelta();
    OnUpdate();
}

void FullScreenScaler::OnUpdate() {
    if (_defaultRectSize == Vector2(0) || Screen::Size() == _lastScreenSize) return;
    _lastScreenSize = Screen::Size();
    const Vector2 screen = _lastScreenSize * GetBaseScale(_lastScreenSize);
    // A rect larger than the screen both ways covers it already, so the scale stays as it is.
    if (screen.x < _defaultRectSize.x && screen.y < _defaultRectSize.y) return;
    // The larger ratio covers both directions: for a 1200 by 2000 rect and a 1080 by 2400 screen
    // the ratios are 0.9 and 1.2, and 1.2 gives 1440 by 2400.
    const float scale =
        std::max(DivideOrZero(screen.x, _defaultRectSize.x), DivideOrZero(screen.y, _defaultRectSize.y));
    GetTransform().SetLocalScale(Vector3(scale));
}

void EdgeBlackMask::UpdateMasks(Vector2 size) {
    // If either panel is missing, neither is moved. Entries after the second are ignored.
    if (ImgMasks.size() < 2 || !ImgMasks[0] || !ImgMasks[1]) {
        return Debugger::LogError("[EdgeBlackMask]UpdateMasks cannot find img mask!");
    }
    const auto place = [size](const Image& mask, float side) {
        mask.GetRectTransform().SetSizeDelta(size);
        // For a width of 1440 the panels go to x -720 and 720; which part each covers also depends
        // on its pivot.
        mask.GetTransform().SetLocalPosition({side * size.x / 2, 0, 0});
    };
    place(*ImgMasks[0], -1);
    place(*ImgMasks[1], 1);
}

void SafeAreaManager::Describe(Class<SafeAreaManager>& type) {
    // This `Describe` hides the base's, so the singleton's part has to be added by an explicit
    // call.
    Singleton::Describe(type);
    type.Summary("The source of the part of the screen that no notch covers, in pixels.")
        .Method("SetupSafeAreaDelegate", &SafeAreaManager::SetupSafeAreaDelegate)
        .Doc("The delegate overrides the engine's answer by returning true and a rectangle. Nil removes it.",
             {"luaDelegate"})
        .Method("GetSafeArea", &SafeAreaManager::GetSafeArea)
        .Doc(
            "The part of the screen that no notch covers, in pixels: the delegate's rectangle when it answers true, "
            "else the engine's.")
        .Method("IsNotchDevice", &SafeAreaManager::IsNotchDevice)
        .Doc("Whether the safe area is smaller than the whole screen.");
}

void SafeAreaFitter::Describe(Class<SafeAreaFitter>& type) {
    type.Summary(
            "Stretches its rect over the safe area. The scripts' delegate is asked when this is enabled, and only the "
            "engine when the screen changes its size.")
        .StoredField("ExtraSizeAdjust", &SafeAreaFitter::ExtraSizeAdjust)
        .Doc("The most pixels by which the rect may reach out of the safe area: x above it, y below it.")
        .Method("GetSafeArea", &SafeAreaFitter::GetSafeArea)
        .Doc("The safe area, as `SafeAreaManager` answers it.");
}

void FullScreenScaler::Describe(Class<FullScreenScaler>& type) {
    type.Summary("Scales its rect evenly until it covers the screen, measured in a portrait reference of 1080 by 1920.")
        .Static("GetBaseScale", &GetBaseScale)
        .Doc("Reference units to a pixel.", {"screenSize"});
}

void EdgeBlackMask::Describe(Class<EdgeBlackMask>& type) {
    type.Summary("The black panels on both sides of the UI root on a tablet.")
        .StoredField("ImgMasks", &EdgeBlackMask::ImgMasks)
        .Doc("The left one, then the right one.")
        .Method("UpdateMasks", &EdgeBlackMask::UpdateMasks)
        .Doc("`size` is the UI root's.", {"size"});
}

KILN_CLASS(SafeAreaManager);
KILN_CLASS(SafeAreaFitter, Behaviour);
KILN_CLASS(FullScreenScaler, Behaviour);
KILN_CLASS(EdgeBlackMask, Behaviour);

}  // namespace zib
