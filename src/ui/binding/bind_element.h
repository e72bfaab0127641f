#pragma once

#include <string>
#include <vector>

#include "platform/reflect/fwd.h"
#include "ui/binding/dynamic_property_type.h"

namespace zib {

class PropertyObject;

/// One bindable property or event of a widget.
struct PropInfo {
    static void Describe(kiln::Class<PropInfo>& type);

    std::string Key;          ///< The scripts' name for the property, or for the event's handler.
    int32_t PropertyKey = 0;  ///< The widget's index in its meta's `BindElements`.
    DynamicPropertyType PropType = DynamicPropertyType::Active;
};

/// All that a widget offers to the scripts, as its template lists it.
struct UIBindInfo {
    static void Describe(kiln::Class<UIBindInfo>& type);

    std::vector<PropInfo> m_Properties;
};

/// A component that a `UIMeta` can drive.
class IBindElement {
public:
    /// Applies a property of a kind that the meta does not apply itself.
    virtual void OnPropertyChange(PropertyObject& obj) = 0;
    /// Not constant, because a merge into another meta renumbers the keys.
    virtual UIBindInfo& GetUIBindInfo() = 0;
    /// The template has a new owner. The id carries nothing: the owner is read from the meta.
    virtual void SetOwner(int32_t id) = 0;

protected:
    ~IBindElement() = default;
};

/// A widget that takes numbered commands, whose arguments it reads from the `CommandStack`.
class ICommand {
public:
    virtual void Execute(int32_t type) = 0;

protected:
    ~ICommand() = default;
};

}  // namespace zib
