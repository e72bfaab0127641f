#pragma once

#include <vector>

#include "core/singleton.h"
#include "platform/reflect/value.h"
#include "platform/scene/game_object.h"

namespace kiln {
class Image;
}

namespace zib {

/// The source of the part of the screen that no notch covers, in pixels.
class SafeAreaManager final : public Singleton<SafeAreaManager> {
public:
    static void Describe(kiln::Class<SafeAreaManager>& type);

    /// The delegate overrides the engine's answer by returning true and a rectangle. Null removes it.
    void SetupSafeAreaDelegate(kiln::Function luaDelegate);
    kiln::Rect GetSafeArea() const;
    bool IsNotchDevice() const;

private:
    kiln::Function _isSafaAreaDelegate;
};

/// Stretches its rect over the safe area. The scripts' delegate is asked when this is enabled, and only the engine when
/// the screen changes its size.
class SafeAreaFitter final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<SafeAreaFitter>& type);

    kiln::Rect GetSafeArea() const { return SafeAreaManager::Instance().GetSafeArea(); }

    /// The most pixels by which the rect may reach out of the safe area: x above it, y below it.
    kiln::Vector2 ExtraSizeAdjust;

private:
    void OnEnable() override { Fit(GetSafeArea()); }
    void OnUpdate() override;
    void Fit(kiln::Rect area);

    kiln::Rect _lastSafeArea;
    kiln::Vector2 _lastScreenSize;
};

/// Scales its rect evenly until it covers the screen, measured in a portrait reference of 1080 by 1920.
class FullScreenScaler final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<FullScreenScaler>& type);

    /// Reference units to a pixel.
    static float GetBaseScale(kiln::Vector2 screenSize);

private:
    void OnEnable() override;
    void OnUpdate() override;

    kiln::Vector2 _defaultRectSize;
    kiln::Vector2 _lastScreenSize;
};

/// The black panels on both sides of the UI root on a tablet.
class EdgeBlackMask final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<EdgeBlackMask>& type);

    /// `size` is the UI root's.
    void UpdateMasks(kiln::Vector2 size);

    /// The left one, then the right one.
    std::vector<kiln::Handle<kiln::Image>> ImgMasks;
};

}  // namespace zib
