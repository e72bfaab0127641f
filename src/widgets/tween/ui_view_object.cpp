/*
 * Routes a changed tween property to the matching helper: a position goes to the plain transform,
 * the other kinds to the rect transform, and unknown kinds are ignored.
 */
#include "widgets/tween/ui_view_object.h"

#include "platform/reflect/class.h"
#include "platform/tween/tween.h"
#include "widgets/tween/tween_properties.h"

namespace zib {

void UIViewObject::OnPropertyChange(PropertyObject& obj) {
    using enum DynamicPropertyType;
    if (obj.PropertyType == TweenPosition) return ApplyTweenPosition(GetTransform(), V4Of(obj));
    kiln::RectTransform* const rect = GetGameObject().FindRectTransform();
    if (!rect) return;
    switch (obj.PropertyType) {
        // `ApplyTweenSize` kills nothing when the time is zero, so the kill is made here for both
        // cases.
        case TweenSize: kiln::Tween::KillAllOf(rect); return ApplyTweenSize(*rect, V3Of(obj));
        // The spare third component carries the ease: (50, 80, 3, 0.5) moves to (50, 80) in half a
        // second with ease number 3.
        case TweenAnchorPos: return ApplyTweenAnchorPos(*rect, V4Of(obj), kiln::Ease(kiln::Truncate(V4Of(obj).z)));
        case TweenScale: return ApplyTweenScale(*rect, V4Of(obj));
        default: return;
    }
}

void UIViewObject::Describe(kiln::Class<UIViewObject>& type) {
    type.Summary("Lets a script tween any object's size, position and scale.");
    DescribeBinding(type).Method("SetActive", &UIViewObject::SetActive).Doc("Shows or hides the object.", {"active"});
}

KILN_CLASS(UIViewObject, kiln::Behaviour);

}  // namespace zib
