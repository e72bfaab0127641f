#pragma once

#include <string>

#include "platform/scene/game_object.h"
#include "ui/binding/bind_element.h"
#include "ui/binding/property_object.h"
#include "ui/binding/ui_meta.h"

namespace zib {

/// What every bound widget has, whichever component it is built on.
class WidgetBinding : public IBindElement {
public:
    /// Ignores every kind, for the widget to override.
    void OnPropertyChange(PropertyObject& /*obj*/) override {}
    UIBindInfo& GetUIBindInfo() final { return m_UIBindInfo; }
    void SetOwner(int32_t /*id*/) override {}

    kiln::Handle<UIMeta> BindMeta;

protected:
    ~WidgetBinding() = default;

    /// A widget's `Describe` begins with this.
    template <class Widget>
    static kiln::Class<Widget>& DescribeBinding(kiln::Class<Widget>& type) {
        type.StoredField("BindMeta", &WidgetBinding::BindMeta)
            .Doc("The binding container that carries the widget's events to the scripts, as the template names it.")
            .StoredField("m_UIBindInfo", &WidgetBinding::m_UIBindInfo)
            .Doc("What the widget offers the scripts, as its template lists it.");
        if constexpr (std::is_base_of_v<ICommand, Widget>) {
            type.Method("Execute", &Widget::Execute)
                .Doc("Runs one of the widget's commands; the arguments that the script passes after it go with it.",
                     {"type: a member of the widget's enumeration of commands"});
        }
        return type;
    }

    /// Sends an event to the script, once for each binding of that kind. The script may destroy the widget meanwhile.
    template <class... Args>
    void Raise(DynamicPropertyType kind, const Args&... values) const {
        Keys keys;
        CollectKeys(kind, keys);
        const kiln::Handle<UIMeta> meta = BindMeta;
        for (int32_t key : keys) {
            if (meta) meta->InvokeLuaFunction(key, values...);
        }
    }

    bool HasBinding(DynamicPropertyType kind) const;
    /// Under which the widget loads its assets, so that they go with its window.
    std::string OwnerId() const { return BindMeta->GetOwnerId(); }

private:
    using Keys = kiln::SmallList<int32_t, 4>;

    void CollectKeys(DynamicPropertyType kind, Keys& keys) const;

    UIBindInfo m_UIBindInfo;
};

/// A component that scripts drive through a `UIMeta`. A widget derives from this, overrides `OnPropertyChange` for its
/// own kinds, calls `Raise` for its events, and adds `Commanded` when it takes commands.
template <class Component = kiln::Behaviour>
class BoundWidget : public Component, public WidgetBinding {};

// A property's value, for a widget that knows what kind it must be. Another kind throws `ArgumentError`.
inline bool FlagOf(const PropertyObject& property) {
    return property.As<PropertyBool>().Value();
}
inline int32_t IntegerOf(const PropertyObject& property) {
    return property.As<PropertyInt>().Value();
}
inline float NumberOf(const PropertyObject& property) {
    return property.As<PropertyFloat>().Value();
}
inline std::string TextOf(const PropertyObject& property) {
    return property.As<PropertyString>().Text();
}
inline kiln::Vector2 V2Of(const PropertyObject& property) {
    return property.As<PropertyV2>().Value();
}
inline kiln::Vector3 V3Of(const PropertyObject& property) {
    return property.As<PropertyV3>().Value();
}
inline kiln::Vector4 V4Of(const PropertyObject& property) {
    return property.As<PropertyV4>().Value();
}

/// Opaque.
kiln::Color ColorOf(const PropertyObject& property);
/// Empty for a value that is no text.
std::string PathOf(const PropertyObject& property);

}  // namespace zib
