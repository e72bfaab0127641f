/*
 * Applies the properties that belong to a widget's object, rectangle or component and not to one
 * sort of widget. `FindCommonPropertyWriter` maps a kind to a function that takes the widget and
 * the property, casts the property to the class its kind uses and reads the value. Apart from the
 * sibling index, a value is compared with the present one and set only on a difference.
 */
#include "ui/binding/common_properties.h"

namespace zib {
namespace {

using namespace kiln;

constexpr int32_t kFirstSibling = -1;
constexpr int32_t kLastSibling = -2;

// The getter and setter are template arguments, so each pair yields a plain function whose address
// fits `CommonPropertyWriter`.
template <auto kGet, auto kSet>
void WriteRectVector(Component& widget, const PropertyObject& property) {
    const Vector2 value = property.As<PropertyV2>().Value();
    RectTransform& rect = widget.GetRectTransform();
    if (!Approximately((rect.*kGet)(), value)) (rect.*kSet)(value);
}

template <auto kGet, auto kSet>
void WriteTransformVector(Component& widget, const PropertyObject& property) {
    const Vector3 value = property.As<PropertyV3>().Value();
    Transform& transform = widget.GetTransform();
    if (!Approximately((transform.*kGet)(), value)) (transform.*kSet)(value);
}

void WriteActive(Component& widget, const PropertyObject& property) {
    const bool active = property.As<PropertyBool>().Value();
    // Compares the object's own flag, not whether it shows: under a hidden parent the flag may
    // still be true, and a false has to be written for the object to stay hidden once the parent
    // returns.
    if (widget.GetGameObject().ActiveSelf() != active) widget.GetGameObject().SetActive(active);
}

void WriteEnable(Component& widget, const PropertyObject& property) {
    const bool enabled = property.As<PropertyBool>().Value();
    // The cast means that a widget bound to `Enable` has to be a `Behaviour`.
    Behaviour& behaviour = *Handle<Component>(widget).As<Behaviour>();
    if (behaviour.Enabled() != enabled) behaviour.SetEnabled(enabled);
}

void WriteParent(Component& widget, const PropertyObject& property) {
    Transform& parent = property.As<ProppertyBind>().Value()->GetBindTransform();
    if (widget.GetTransform().Parent() != &parent) widget.GetTransform().SetParent(parent);
}

// The index counts among the children of the present parent, so `Parent` has to be applied first
// when both change.
void WriteSiblingIndex(Component& widget, const PropertyObject& property) {
    switch (const int32_t index = property.As<PropertyInt>().Value()) {
        case kFirstSibling: return widget.GetTransform().SetAsFirstSibling();
        case kLastSibling: return widget.GetTransform().SetAsLastSibling();
        default: return widget.GetTransform().SetSiblingIndex(index);
    }
}

/// Unlike the anchors, the offsets come upper right first.
void WriteAnchorOffset(Component& widget, const PropertyObject& property) {
    const Vector4 value = property.As<PropertyV4>().Value();
    RectTransform& rect = widget.GetRectTransform();
    // For (-10, -20, 10, 20) the upper right offset is (-10, -20) and the lower left (10, 20),
    // which insets a fully stretched rectangle by 10 at the sides and 20 above and below.
    if (const Vector2 max(value.x, value.y); rect.OffsetMax() != max) rect.SetOffsetMax(max);
    if (const Vector2 min(value.z, value.w); rect.OffsetMin() != min) rect.SetOffsetMin(min);
}

void WriteAnchors(Component& widget, const PropertyObject& property) {
    const Vector4 value = property.As<PropertyV4>().Value();
    RectTransform& rect = widget.GetRectTransform();
    if (const Vector2 min(value.x, value.y); rect.AnchorMin() != min) rect.SetAnchorMin(min);
    if (const Vector2 max(value.z, value.w); rect.AnchorMax() != max) rect.SetAnchorMax(max);
}

}  // namespace

CommonPropertyWriter FindCommonPropertyWriter(DynamicPropertyType kind) {
    using enum DynamicPropertyType;
    switch (kind) {
        case Active: return &WriteActive;
        case Enable: return &WriteEnable;
        case Size: return &WriteRectVector<&RectTransform::SizeDelta, &RectTransform::SetSizeDelta>;
        case AnchorPosition:
            return &WriteRectVector<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>;
        case Pivot: return &WriteRectVector<&RectTransform::Pivot, &RectTransform::SetPivot>;
        case LocalRotation: return &WriteTransformVector<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>;
        case LocalPosition: return &WriteTransformVector<&Transform::LocalPosition, &Transform::SetLocalPosition>;
        case Scale: return &WriteTransformVector<&Transform::LocalScale, &Transform::SetLocalScale>;
        case Position: return &WriteTransformVector<&Transform::Position, &Transform::SetPosition>;
        case Parent: return &WriteParent;
        case SiblingIndex: return &WriteSiblingIndex;
        case AnchorOffset: return &WriteAnchorOffset;
        case Anchors: return &WriteAnchors;
        // Null tells the caller that no common writer exists, as for `Text` or an event such as
        // `Click`, so the result has to be tested before it is called.
        default: return nullptr;
    }
}

}  // namespace zib
