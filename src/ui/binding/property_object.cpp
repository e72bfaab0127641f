/*
 * Carries values between scripts and bound widgets, and lists the property classes for the
 * reflection layer. A write goes out through the meta: `SetValue` stores the value, then `Notify`
 * hands the whole object to `UIMeta::OnPropertyChange`, which finds the widget by `Key`. A read
 * goes to the widget through `Mono`, which looks it up once and keeps the handle. The last value
 * set and the widget's present state are therefore two separate things. `PropertyCMD` and
 * `PropertyLuaFunction` go their own ways, the first to an `ICommand` widget, the second to a
 * script function.
 */
#include "ui/binding/property_object.h"

#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "platform/toolkit/canvas/canvas_group.h"
#include "platform/toolkit/controls/input_field.h"
#include "platform/toolkit/events/graphic_raycaster.h"
#include "platform/toolkit/graphics/text.h"
#include "ui/binding/ui_meta.h"

namespace zib {

using namespace kiln;

void PropertyObject::Notify() {
    // Whoever applies the change reads the value from this object, so it must be stored before
    // this call, as `SetValue` does. Without a meta the value is kept and nothing else happens.
    if (Meta) Meta->OnPropertyChange(Key, *this);
}

Component& PropertyObject::Mono() const {
    // Looked up on first use and again whenever the kept handle tests false; `m_Mono` is mutable
    // so that the const getters can fill it. A write does not use this handle but goes by `Key`
    // through the meta each time.
    if (!m_Mono) m_Mono = Meta->GetBindRef(Key).As<Component>();
    return *m_Mono;
}

// Reached from `As` when the object's exact class is not the one asked for. The message names the
// property's kind, the class wanted and the class found.
void PropertyObject::ThrowWrongKind(const TypeInfo& expected) const {
    throw ArgumentError("{0} takes a {1}, not a {2}", PropertyType, expected.Name(), ClassName());
}

bool PropertyObject::GetBoolValue() const {
    if (PropertyType == DynamicPropertyType::Enable) return Handle<Component>(Mono()).As<Behaviour>()->Enabled();
    // The kind is tested first, so kinds other than `Active` and `Enable` give false without
    // touching the widget.
    return PropertyType == DynamicPropertyType::Active && GetBindGameObject().ActiveSelf();
}

float PropertyObject::GetFloatValue() const {
    // The widget is fetched before the kind is tested, so a lost widget throws here whatever the
    // kind. A result of 0 can mean a fully transparent group, no group at all, or a kind other
    // than `Alpha`.
    const auto group = Mono().GetComponent<CanvasGroup>();
    return PropertyType == DynamicPropertyType::Alpha && group ? group->Alpha() : 0;
}

std::string PropertyObject::GetStrValue() const {
    if (PropertyType != DynamicPropertyType::Text) return {};
    const auto input = Mono().GetComponent<InputField>();
    // An input field counts when it holds something; an empty one falls through to a `Text` on the
    // same object. With an empty field and a `Text` showing "Name", the result is "Name".
    if (input && !input->GetText().empty()) return input->GetText();
    const auto label = Mono().GetComponent<Text>();
    return label ? label->GetText() : "";
}

Vector3 PropertyObject::GetVector3Value() const {
    using enum DynamicPropertyType;
    const Component& widget = Mono();
    switch (PropertyType) {
        // Two-number values get a z of 0, which `PropertyV2::GetValue` drops again: a size of 200
        // by 50 comes back as (200, 50, 0) and then as (200, 50).
        case Size: return {widget.GetRectTransform().GetRect().Size(), 0};
        case AnchorPosition: return {widget.GetRectTransform().AnchoredPosition(), 0};
        case Pivot: return {widget.GetRectTransform().Pivot(), 0};
        case LocalRotation: return widget.GetTransform().LocalEulerAngles();
        case LocalPosition: return widget.GetTransform().LocalPosition();
        case Scale: return widget.GetTransform().LocalScale();
        case Position: return widget.GetTransform().Position();
        // Kinds such as `Color` or `Progress` have no reader here, so a `PropertyV3` of that kind
        // reads back as zero while its `Value` still holds what was set.
        default: return {};
    }
}

Handle<GraphicRaycaster> PropertyObject::GetBindGraphicRaycaster() const {
    return Mono().GetComponent<GraphicRaycaster>();
}

void PropertyLuaFunction::InvokeLuaFunction(Arguments values) const {
    if (!Value) return;
    // The key goes first, so one script function can serve several properties. With `Key` 3 and no
    // values the call is f(3); with the value 7 it is f(3, 7).
    values.empty() ? Value.Call(Key) : Value.Call(Key, values.front());
}

void PropertyCMD::Execute(int32_t type) const {
    // Without a meta there is nowhere to look, and the command is dropped in silence, as it is for
    // an empty place in the list.
    const Handle<Object> element = Meta ? Meta->GetBindRef(Key) : nullptr;
    if (!element) return;
    if (const Handle<ICommand> command = element.As<ICommand>()) return command->Execute(type);
    const GameObject* const object = GameObjectOf(element);
    Log::Error("没有实现ICommand接口: {0}", object ? object->Name() : element->ToString());
}

// What is listed here reaches scripts on the other property classes too, as they are registered
// with this one as their base. The quoted names are the ones scripts use, so changing one breaks
// scripts and not the build.
void PropertyObject::Describe(Class<PropertyObject>& type) {
    type.Summary(
            "A script's grip on one property of one widget. The meta makes it and the script keeps it; once the widget "
            "or the meta is gone, setting it does nothing.")
        .Field("Key", &PropertyObject::Key)
        .Doc("The property's key in its meta, which names the widget and the binding.")
        .Field("PropertyType", &PropertyObject::PropertyType)
        .Doc("What the property drives on its widget, a `DynamicPropertyType`.")
        .Field("Meta", &PropertyObject::Meta)
        .Doc("The meta that made the property; nil once it is gone.")
        .Property("mono", &PropertyObject::Mono)
        .Doc("The widget that the property drives; throws when it is gone.")
        .Method("Reset", &PropertyObject::Reset)
        .Doc("Does nothing for most kinds; a kind that keeps state forgets it.")
        .Method("GetBoolValue", &PropertyObject::GetBoolValue)
        .Doc(
            "For `Active`, whether the widget's object is active; for `Enable`, whether the widget is enabled; else "
            "false.")
        .Method("GetFloatValue", &PropertyObject::GetFloatValue)
        .Doc("For `Alpha`, the alpha of the canvas group on the widget's object; else 0.")
        .Method("GetStrValue", &PropertyObject::GetStrValue)
        .Doc("For `Text`, what the input field or the text on the widget's object shows; else empty.")
        .Method("GetVector3Value", &PropertyObject::GetVector3Value)
        .Doc(
            "The widget's size, anchored position, pivot, rotation, position or scale, by the property's kind; else "
            "zero.")
        .Method("GetVector4Value", &PropertyObject::GetVector4Value)
        .Doc("Always zero: no widget's property is read as four numbers.")
        .Method("GetBindGameObject", &PropertyObject::GetBindGameObject)
        .Doc("The widget's object; throws when the widget is gone.")
        .Method("GetBindTransform", &PropertyObject::GetBindTransform)
        .Doc("The widget's transform; throws when the widget is gone.")
        .Method("GetBindGraphicRaycaster", &PropertyObject::GetBindGraphicRaycaster)
        .Doc("The graphic raycaster on the widget's object; nil when it has none.");
}

// `Value` starts as false, which says nothing about the widget: for an active widget whose
// `Active` property was never set, `Value` is false and `GetValue` true.
void PropertyBool::Describe(Class<PropertyBool>& type) {
    type.Summary("A bound property that holds a boolean.")
        .Property("Value", &PropertyBool::Value)
        .Doc("The boolean last set.")
        .Method("SetValue", &PropertyBool::SetValue)
        .Doc("Sets the value and tells the widget.", {"value"})
        .Method("GetValue", &PropertyBool::GetValue)
        .Doc("The widget's own state now, as `GetBoolValue` reads it.");
}

// There is no `GetValue`, since the base class has no reader for integers. 2147483647 marks a
// value not yet set.
void PropertyInt::Describe(Class<PropertyInt>& type) {
    type.Summary("A bound property that holds an integer.")
        .Property("Value", &PropertyInt::Value)
        .Doc("The integer last set; the largest integer until one is.")
        .Method("SetValue", &PropertyInt::SetValue)
        .Doc("Sets the value and tells the widget.", {"value"});
}

// NaN is unequal to itself, so a script finds a number not yet set with `v ~= v`, not with `==`.
void PropertyFloat::Describe(Class<PropertyFloat>& type) {
    type.Summary("A bound property that holds a number.")
        .Property("Value", &PropertyFloat::Value)
        .Doc("The number last set; not a number until one is.")
        .Method("SetValue", &PropertyFloat::SetValue)
        .Doc("Sets the value and tells the widget.", {"value"})
        .Method("GetValue", &PropertyFloat::GetValue)
        .Doc("The widget's own value now, as `GetFloatValue` reads it.");
}

// Scripts can tell nil from the empty text in `Value`, while C++ code that reads `Text()` gets the
// empty text for both.
void PropertyString::Describe(Class<PropertyString>& type) {
    type.Summary("A bound property that holds a string.")
        .Property("Value", &PropertyString::Value)
        .Doc("The text last set; nil for none.")
        .Method("SetValue", &PropertyString::SetValue)
        .Doc("Sets the text, nil for none, and tells the widget.", {"value"})
        .Method("GetValue", &PropertyString::GetValue)
        .Doc("What the widget shows now, as `GetStrValue` reads it.");
}

// Scripts pass plain numbers and the lambda builds the vector: `SetValue(3, 4)` stores (3, 4) and
// then notifies.
void PropertyV2::Describe(Class<PropertyV2>& type) {
    type.Summary("A bound property that holds a `Vector2`.")
        .Field("Value", &PropertyV2::m_Value)
        .Doc("The `Vector2` last set; writing this field tells the widget nothing, unlike `SetValue`.")
        .Method("SetValue", [](PropertyV2& self, float x, float y) { self.SetValue(Vector2(x, y)); })
        .Doc("Sets the value from its two numbers and tells the widget.", {"x", "y"})
        .Method("GetValue", &PropertyV2::GetValue)
        .Doc("The widget's own value now, a `Vector2`: its size, anchored position or pivot, by the property's kind.");
}

void PropertyV3::Describe(Class<PropertyV3>& type) {
    type.Summary("A bound property that holds a `Vector3`.")
        .Field("Value", &PropertyV3::m_Value)
        .Doc("The `Vector3` last set; writing this field tells the widget nothing, unlike `SetValue`.")
        .Method("SetValue", [](PropertyV3& self, float x, float y, float z) { self.SetValue(Vector3(x, y, z)); })
        .Doc("Sets the value from its three numbers and tells the widget.", {"x", "y", "z"})
        .Method("GetValue", &PropertyV3::GetValue)
        .Doc("The widget's own value now, a `Vector3`: its position, rotation or scale, by the property's kind.");
}

void PropertyV4::Describe(Class<PropertyV4>& type) {
    type.Summary("A bound property that holds a `Vector4`.")
        .Field("Value", &PropertyV4::m_Value)
        .Doc("The `Vector4` last set; writing this field tells the widget nothing, unlike `SetValue`.")
        .Method("SetValue",
                [](PropertyV4& self, float x, float y, float z, float w) { self.SetValue(Vector4(x, y, z, w)); })
        .Doc("Sets the value from its four numbers and tells the widget.", {"x", "y", "z", "w"})
        .Method("GetValue", &PropertyV4::GetValue)
        .Doc("Always zero: no widget's property is read as four numbers.");
}

void ProppertyBind::Describe(Class<ProppertyBind>& type) {
    type.Summary("Names another widget, by any of that widget's property objects.")
        .Property("Value", &ProppertyBind::Value)
        .Doc("The property object of the widget that it names; nil for none.")
        .Method("SetValue", &ProppertyBind::SetValue)
        .Doc("Names the widget of that property object, and tells the widget bound here.", {"value"});
}

// The one class here with a constructor for scripts. It works without a meta, because the call
// uses nothing but `Value` and `Key`.
void PropertyLuaFunction::Describe(Class<PropertyLuaFunction>& type) {
    type.Summary("Holds a script function. Setting it tells no widget.")
        .Constructor<>()
        .Doc("A property with no function.")
        .Field("Value", &PropertyLuaFunction::Value)
        .Doc("The script function; nil for none.")
        .Method("InvokeLuaFunction", &PropertyLuaFunction::InvokeLuaFunction)
        .Doc("Calls the function, when there is one, with the key and then `values`.", {"values"});
}

void PropertyCMD::Describe(Class<PropertyCMD>& type) {
    type.Summary("Sends numbered commands to an `ICommand` widget.")
        .Method("Execute", &PropertyCMD::Execute)
        .Doc("Sends command `type` to the widget; a widget that takes no commands is logged.", {"type"});
}

// The second argument is the base. `ValueProperty` is a template and is not registered, so each
// class built on it lists `Value` and `SetValue` for itself.
KILN_CLASS(PropertyObject);
KILN_CLASS(PropertyBool, PropertyObject);
KILN_CLASS(PropertyInt, PropertyObject);
KILN_CLASS(PropertyFloat, PropertyObject);
KILN_CLASS(PropertyString, PropertyObject);
KILN_CLASS(PropertyV2, PropertyObject);
KILN_CLASS(PropertyV3, PropertyObject);
KILN_CLASS(PropertyV4, PropertyObject);
KILN_CLASS(ProppertyBind, PropertyObject);
KILN_CLASS(PropertyLuaFunction, PropertyObject);
KILN_CLASS(PropertyCMD, PropertyObject);

}  // namespace zib
