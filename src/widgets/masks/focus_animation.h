#pragma once

#include "platform/toolkit/events/handlers.h"
#include "platform/toolkit/graphics/graphic.h"

namespace zib {

/// The tutorial's spotlight: a mask image with a round hole, which closes in from covering the whole mask onto a
/// target. The hole's centre and radius are in the mask's local space. The mask takes clicks on itself, and so keeps
/// them from what lies below.
class FocusAnimation final : public kiln::Behaviour, public kiln::IPointerClickHandler {
public:
    static constexpr float kNoRadius = -1;

    static void Describe(kiln::Class<FocusAnimation>& type);

    /// Closes in on the object's rectangle, or on a circle of `radius` around its centre unless that is -1.
    void SetTarget(const kiln::Handle<kiln::GameObject>& obj, float offsetX, float offsetY, float radius);
    /// Shows no hole, and stops.
    void ReSetTarget();
    void SetRadius(float value);
    void SetSoftness(float value);
    void SetMaskColor(kiln::Color color);
    /// Fades the mask's colour from one alpha to another.
    void DoMaskFade(float startValue, float endValue, float duration);
    /// Measures the target, and opens the hole over the whole mask again.
    void RunMask();

    void OnPointerClick(kiln::PointerEventData& /*event*/) override {}

    bool isRunMask = true;
    kiln::Handle<kiln::RectTransform> target;
    kiln::Handle<kiln::Transform> imgTransForm;
    float targetRadius = kNoRadius;
    kiln::Vector2 vecOffset;
    float smoothTime = 0.1f;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;
    /// A point of the world, taken as a point of the screen, in the mask's space.
    kiln::Vector2 ToLocal(kiln::Vector3 world) const;
    /// The material that the image shows, made its own on first use.
    kiln::Material* TheMaterial();

    kiln::Handle<kiln::Graphic> _image;
    kiln::Ref<kiln::Material> _material;
    kiln::Handle<kiln::RectTransform> _rect;
    kiln::Vector2 _center;
    float _currentVelocity = 0;
    float _targetDiameter = 0;
    float _minDiameter = 0;
    float _colseDiameter = 0;
};

}  // namespace zib
