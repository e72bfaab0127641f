/*
 * Animates a round hole in a mask image by writing its centre and radius to a material that
 * belongs to this mask alone. RunMask measures the target and the mask and sets the starting
 * diameters, then OnUpdate moves the current diameter towards its goal frame by frame. SetTarget
 * and ReSetTarget start and stop this by setting the fields that both read. The fields hold
 * diameters, while the shader gets radii, so values are halved on the way out.
 */
#include "widgets/masks/focus_animation.h"

#include "platform/base/clock.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween.h"

namespace zib {

using namespace kiln;

namespace {

// These names must match the properties of the mask's shader.
const PropertyId kCenter("_Center");
const PropertyId kRadius("_Radius");
const PropertyId kEdgeSoftness("_EdgeSoftness");
const PropertyId kColor("_Color");
/// The mask's rectangle (x, y, width, height) in its own space, so that the shader can place the hole.
const PropertyId kLocalRect("_LocalRect");

}  // namespace

// The order matters: TheMaterial needs _image, and RunMask needs _rect. Without an image there is
// no material, and the setters below then do nothing.
void FocusAnimation::OnWake() {
    _rect = GetGameObject().FindRectTransform();
    if (imgTransForm) _image = imgTransForm->GetComponent<Graphic>();
    TheMaterial();
    RunMask();
}

void FocusAnimation::OnDestroy() {
    // The image is reset only if it still shows this mask's copy, so a material that other code
    // has put there since stays. The copy was made here, so it is destroyed here.
    if (_image && _image->GetMaterial() == _material) _image->SetMaterial(nullptr);
    if (_material) Destroy(_material);
}

// Makes the copy on the first call that finds an image and returns the same one from then on.
// Callers must allow for null.
Material* FocusAnimation::TheMaterial() {
    if (_material) return _material.Get();
    if (!_image) return nullptr;
    // Its own, because the hole is this mask's alone.
    _material = _image->GetMaterial()->Copy();
    _image->SetMaterial(_material);
    return _material.Get();
}

// Drops z and converts with no camera, so world units have to be screen pixels for the result to
// fit. A point that cannot be converted becomes the default vector.
Vector2 FocusAnimation::ToLocal(Vector3 world) const {
    return RectTransformUtility::ScreenPointToLocalPoint(*_rect, Vector2(world), nullptr).value_or(Vector2());
}

void FocusAnimation::RunMask() {
    if (!target || !_rect) return;
    const std::array<Vector3, 4> corners = target->WorldCorners();  // bottom left, top left, top right, bottom right
    // A radius of 50 gives a diameter of 100. With kNoRadius the diagonal is taken, so the circle
    // passes through the corners: a target of 30 by 40 in the mask's space gives 50.
    _targetDiameter =
        targetRadius != kNoRadius ? 2 * targetRadius : glm::distance(ToLocal(corners[0]), ToLocal(corners[2]));
    // The middle comes from the corners, so the target's pivot has no influence. An upright target
    // from (10, 20) to (110, 60) gives (60, 40). The offset is added after the conversion, and so
    // is in the mask's units.
    const Vector3 middle((corners[1].x + corners[2].x) / 2, (corners[1].y + corners[0].y) / 2, corners[0].z);
    _center = ToLocal(middle) + vecOffset;

    // The hole covers the whole mask once it reaches the corner farthest from its centre. For a
    // mask of 800 by 600 around the origin and a centre at (80, 60), that is (-400, -300), at a
    // distance of 600, so the diameter is 1200.
    float farthest = 0;
    for (const Vector3& corner : _rect->WorldCorners())
        farthest = std::max(farthest, glm::distance(_center, ToLocal(corner)));
    // One copy shrinks as the hole closes in; the other stays as the goal for opening again.
    _minDiameter = _colseDiameter = 2 * farthest;

    Material* const material = TheMaterial();
    if (!material) return;
    const Rect own = _rect->GetRect();
    material->SetVector(kLocalRect, {own.x, own.y, own.width, own.height});
    material->SetVector(kCenter, {_center.x, _center.y, 0, 0});
    material->SetFloat(kRadius, _minDiameter / 2);
}

void FocusAnimation::OnUpdate() {
    if (!target) return;
    // Closing in, the hole's diameter goes from the covering one to the target's; opening, back out again.
    float& moving = isRunMask ? _minDiameter : _targetDiameter;
    // Opening moves _targetDiameter itself, so the target's measure is lost on the way and RunMask
    // has to take it again before the next closing.
    const float goal = isRunMask ? _targetDiameter : _colseDiameter;
    const float diameter = SmoothDamp(moving, goal, _currentVelocity, smoothTime, Time::Delta());
    // Once closing in comes this near to the target's diameter, or an opening step no longer
    // changes the value, nothing more is stored or sent to the shader.
    if (Approximately(diameter, _targetDiameter)) return;
    moving = diameter;
    if (Material* const material = TheMaterial()) material->SetFloat(kRadius, diameter / 2);
}

// All fields are set before RunMask, which reads them. A null object clears the target, and then
// RunMask and OnUpdate both return early, leaving the hole as it is.
void FocusAnimation::SetTarget(const Handle<GameObject>& obj, float offsetX, float offsetY, float radius) {
    target = obj ? obj->FindRectTransform() : nullptr;
    isRunMask = true;
    targetRadius = radius;
    vecOffset = {offsetX, offsetY};
    RunMask();
}

void FocusAnimation::ReSetTarget() {
    // With no target OnUpdate returns at once, so it cannot overwrite the radius set below.
    // SetTarget does not restore the softness, so a caller that wants a soft edge has to set it
    // again.
    target = nullptr;
    isRunMask = false;
    SetRadius(0);
    SetSoftness(0);
}

void FocusAnimation::SetRadius(float value) {
    if (Material* const material = TheMaterial()) material->SetFloat(kRadius, value);
}

void FocusAnimation::SetSoftness(float value) {
    if (Material* const material = TheMaterial()) material->SetFloat(kEdgeSoftness, value);
}

void FocusAnimation::SetMaskColor(Color color) {
    if (Material* const material = TheMaterial()) material->SetColor(kColor, color);
}

void FocusAnimation::DoMaskFade(float startValue, float endValue, float duration) {
    Tween::Between<float>(startValue, endValue, duration,
                          Bind(this,
                               [](FocusAnimation& self, float alpha) {
                                   // The colour is read from the image at each step and only its
                                   // alpha is replaced, so a change of the image's colour during
                                   // the fade shows. The result goes to the material, not back to
                                   // the image.
                                   if (self._image) self.SetMaskColor(self._image->GetColor().WithAlpha(alpha));
                               }))
        .SetSubject(this);
}

// The stored fields are the inputs. The centre and the diameters are left out, because RunMask
// works them out anew.
void FocusAnimation::Describe(Class<FocusAnimation>& type) {
    type.Summary(
            "The tutorial's spotlight: a mask image with a round hole, which closes in from covering the whole mask "
            "onto a target. The hole's centre and radius are in the mask's local space. The mask takes clicks on "
            "itself, and so keeps them from what lies below.")
        .StoredField("isRunMask", &FocusAnimation::isRunMask)
        .Doc("Whether the hole closes in on the target, rather than closing up.")
        .StoredField("target", &FocusAnimation::target)
        .Doc("The rectangle the hole closes in on.")
        .StoredField("imgTransForm", &FocusAnimation::imgTransForm)
        .Doc("The object of the mask image.")
        .StoredField("targetRadius", &FocusAnimation::targetRadius)
        .Doc("The hole's radius round the target, in the mask's units; -1 fits the target's rectangle.")
        .StoredField("vecOffset", &FocusAnimation::vecOffset)
        .Doc("The hole's offset from the target's centre, in the mask's units.")
        .StoredField("smoothTime", &FocusAnimation::smoothTime)
        .Doc("About how many seconds the hole takes to close in.")
        .Method("SetTarget", &FocusAnimation::SetTarget)
        .Doc("Closes in on the object's rectangle, or on a circle of `radius` around its centre unless that is -1.",
             {"obj", "offsetX", "offsetY", "radius"})
        .Method("ReSetTarget", &FocusAnimation::ReSetTarget)
        .Doc("Shows no hole, and stops.")
        .Method("SetRadius", &FocusAnimation::SetRadius)
        .Doc("Sets the hole's radius in the mask's material, at once.", {"value"})
        .Method("SetSoftness", &FocusAnimation::SetSoftness)
        .Doc("Sets how soft the hole's edge is, in the mask's material.", {"value"})
        .Method("SetMaskColor", &FocusAnimation::SetMaskColor)
        .Doc("Sets the mask's colour.", {"color"})
        .Method("DoMaskFade", &FocusAnimation::DoMaskFade)
        .Doc("Fades the mask's colour from one alpha to another.", {"startValue", "endValue", "duration"})
        .Method("RunMask", &FocusAnimation::RunMask)
        .Doc("Measures the target, and opens the hole over the whole mask again.");
}

KILN_CLASS(FocusAnimation, Behaviour);

}  // namespace zib
