#pragma once

#include <string>

#include "core/util/key_info.h"
#include "platform/toolkit/graphics/image.h"
#include "platform/tween/tween.h"
#include "widgets/bound_widget.h"
#include "widgets/command.h"

namespace zib {

/// Any other number runs a colour tween.
enum class UIImageCMDType {
    NativeSize = 1,
    TimeOut,
    Gray,
    Flip,
    ChangeColorAlpha,
    CircleProgress,
    CircleRefreshProgress,
    SetClickState,
    CircleMove,
    StopCircleMove,
    SetSlicedType,
    FillAmount
};

/// An image whose sprite and material a script names by path. One that would show only a white box switches itself off
/// until something has been loaded into it. A `UIImageFit` or a `PolygonShape` on its object follows what it loads.
class UIImage : public BoundWidget<kiln::Image>, public Commanded<UIImageCMDType> {
public:
    static void Describe(kiln::Class<UIImage>& type);

    void OnPropertyChange(PropertyObject& obj) override;
    void SetOwner(int32_t /*id*/) override { ForgetPaths(); }
    bool HitTest(kiln::Vector2 screenPoint, const kiln::Camera* camera) override;

    /// Runs the material's radial fill to `target`, or to the full circle when that lies behind. With `reset` a full
    /// circle shows as an empty one.
    void RefreshProgress(float current, float target, float duration, bool reset);

    bool MatAndSprite = false;  ///< Otherwise setting either clears the other.
    bool AutoNativeSize = false;

protected:
    void OnCommand(UIImageCMDType command, const CommandArguments& arguments) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { m_Tweener.Kill(); }

    void ForgetPaths();
    /// Whether `path` is shown, with nothing else on its way.
    bool IsSettledOn(KeyInfoType slot, const std::string& shown, const std::string& path) const;
    // These also drop one that is still loading.
    void ClearMaterial();
    void ClearSprite();

    /// Of the material and the sprite shown, once they have arrived.
    std::string matPath;
    std::string imgPath;

private:
    void ShowMaterial(const std::string& path);
    void ShowSprite(const std::string& path);
    void UpdatePolygon(KeyInfoType slot, const std::string& path);

    void SetCircleProgress(float progress, const std::string& materialPath);
    void SetFillPercentage(float progress);
    void RunFill(float from, float to, float duration);
    void RunColorTween(const CommandArguments& arguments);
    void StartCircleMove(const CommandArguments& arguments);
    kiln::Routine MoveBackAndForth();

    kiln::Tween m_Tweener;

    kiln::RoutineHandle m_CircleMoveRoutine;
    kiln::Vector3 m_StartPoint;
    kiln::Vector3 m_EndPoint;
    float m_Speed = 0;
};

/// Shrinks the sprites that the `UIImage` on its object loads to fit a box.
class UIImageFit final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<UIImageFit>& type);

    void AdaptImgSize();

    kiln::Vector2 defSize;
    kiln::Vector2 tmpSize;  ///< The size that it last gave a sprite too large for the box.
};

}  // namespace zib
