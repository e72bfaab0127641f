#pragma once

#include <limits>
#include <optional>
#include <string>
#include <typeinfo>

#include "platform/reflect/value.h"
#include "platform/scene/game_object.h"
#include "ui/binding/dynamic_property_type.h"

namespace kiln {
class GraphicRaycaster;
}

namespace zib {

class UIMeta;

/// A script's grip on one property of one widget. The meta makes it and the script keeps it; once the widget or the
/// meta is gone, setting it does nothing.
class PropertyObject : public kiln::Object {
public:
    static void Describe(kiln::Class<PropertyObject>& type);

    /// This object as one of the kinds below; null when it is of another.
    template <class Kind>
    const Kind* TryAs() const {
        return typeid(*this) == typeid(Kind) ? static_cast<const Kind*>(this) : nullptr;
    }

    /// Throws `ArgumentError` when it is of another kind.
    template <class Kind>
    const Kind& As() const {
        const Kind* const kind = TryAs<Kind>();
        if (!kind) ThrowWrongKind(kiln::TypeOf<Kind>());
        return *kind;
    }

    virtual void Reset() {}

    // These read the widget itself, and throw when it is gone. A kind that a reader does not know reads as zero.
    bool GetBoolValue() const;
    float GetFloatValue() const;
    std::string GetStrValue() const;
    kiln::Vector3 GetVector3Value() const;
    kiln::Vector4 GetVector4Value() const { return {}; }
    kiln::GameObject& GetBindGameObject() const { return Mono().GetGameObject(); }
    kiln::Transform& GetBindTransform() const { return Mono().GetTransform(); }
    kiln::Handle<kiln::GraphicRaycaster> GetBindGraphicRaycaster() const;

    int32_t Key = 0;
    DynamicPropertyType PropertyType = DynamicPropertyType::Active;
    kiln::Handle<UIMeta> Meta;

protected:
    /// Has the meta apply the value.
    void Notify();

private:
    kiln::Component& Mono() const;
    [[noreturn]] void ThrowWrongKind(const kiln::TypeInfo& expected) const;

    mutable kiln::Handle<kiln::Component> m_Mono;
};

/// A property that remembers what was last set.
template <class T>
class ValueProperty : public PropertyObject {
public:
    explicit ValueProperty(T initial = {}) : m_Value(std::move(initial)) {}

    const T& Value() const { return m_Value; }

    void SetValue(T value) {
        m_Value = std::move(value);
        Notify();
    }

protected:
    T m_Value;
};

class PropertyBool final : public ValueProperty<bool> {
public:
    static void Describe(kiln::Class<PropertyBool>& type);

    bool GetValue() const { return GetBoolValue(); }
};

class PropertyInt final : public ValueProperty<int32_t> {
public:
    static void Describe(kiln::Class<PropertyInt>& type);

    PropertyInt() : ValueProperty(std::numeric_limits<int32_t>::max()) {}
};

class PropertyFloat final : public ValueProperty<float> {
public:
    static void Describe(kiln::Class<PropertyFloat>& type);

    PropertyFloat() : ValueProperty(std::numeric_limits<float>::quiet_NaN()) {}

    float GetValue() const { return GetFloatValue(); }
};

class PropertyString final : public ValueProperty<std::optional<std::string>> {
public:
    static void Describe(kiln::Class<PropertyString>& type);

    /// The value, with none as the empty text.
    std::string Text() const { return m_Value.value_or(""); }
    std::string GetValue() const { return GetStrValue(); }
};

class PropertyV2 final : public ValueProperty<kiln::Vector2> {
public:
    static void Describe(kiln::Class<PropertyV2>& type);

    kiln::Vector2 GetValue() const { return kiln::Vector2(GetVector3Value()); }
};

class PropertyV3 final : public ValueProperty<kiln::Vector3> {
public:
    static void Describe(kiln::Class<PropertyV3>& type);

    kiln::Vector3 GetValue() const { return GetVector3Value(); }
};

class PropertyV4 final : public ValueProperty<kiln::Vector4> {
public:
    static void Describe(kiln::Class<PropertyV4>& type);

    kiln::Vector4 GetValue() const { return GetVector4Value(); }
};

/// Names another widget, by any of that widget's property objects.
class ProppertyBind final : public ValueProperty<kiln::Ref<PropertyObject>> {
public:
    static void Describe(kiln::Class<ProppertyBind>& type);
};

/// Holds a script function. Setting it tells no widget.
class PropertyLuaFunction final : public PropertyObject {
public:
    static void Describe(kiln::Class<PropertyLuaFunction>& type);

    /// Calls the function, when there is one, with the key and then `values`.
    void InvokeLuaFunction(kiln::Arguments values = {}) const;

    kiln::Function Value;
};

/// Sends numbered commands to an `ICommand` widget.
class PropertyCMD final : public PropertyObject {
public:
    static void Describe(kiln::Class<PropertyCMD>& type);

    void Execute(int32_t type) const;
};

}  // namespace zib
