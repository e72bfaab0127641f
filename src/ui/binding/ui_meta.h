#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/value.h"
#include "platform/scene/component.h"
#include "ui/binding/bind_element.h"
#include "ui/binding/property_object.h"
#include "ui/binding/ui_foundation.h"
#include "ui/binding/ui_foundation_dynamic.h"

namespace zib {

/// The binding container: it lists a template's bound widgets by property key, hands the scripts property objects for
/// them, and carries the widgets' events back to one script function. A key outside the list throws `RangeError`.
class UIMeta final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<UIMeta>& type);

    /// The kinds that every widget has, and that the meta applies itself.
    static std::vector<DynamicPropertyType> CommonType();

    /// A new property object: what scripts call as `AddString`, `AddV2` and so on. Checks neither argument.
    template <class Kind>
    kiln::Ref<Kind> Add(int32_t propertyKey, DynamicPropertyType propertyType) {
        const kiln::Ref<Kind> property = kiln::Make<Kind>();
        property->Key = propertyKey;
        property->PropertyType = propertyType;
        property->Meta = this;
        return property;
    }

    kiln::Handle<kiln::Object> GetBindRef(int32_t propertyKey) const { return kiln::At(BindElements, propertyKey); }
    // The element when it is that kind of list, else null.
    kiln::Handle<kiln::Object> GetListView(int32_t propertyKey) const;
    kiln::Handle<kiln::Object> GetMutableLoopListView(int32_t propertyKey) const;
    kiln::Handle<kiln::Object> GetMultiplePrefabLoopListView(int32_t propertyKey) const;

    /// Does nothing for a widget that is gone.
    void OnPropertyChange(int32_t key, PropertyObject& property);
    /// Logs each entry of a widget's binding list whose key is not the widget's place in `BindElements`, naming the
    /// window, the widget and the key: the scripts would reach another widget with it, or none.
    void CheckKeys() const;

    void AttachLuaFunction(kiln::Function value) { m_LuaFunction = std::move(value); }
    /// Sets the handler for the events of merged templates.
    void AttachCustomLuaFunction(kiln::Function value) { m_DynamicLuaFunction = std::move(value); }
    void DetachLuaFunction();

    /// A widget's event, as (key, meta, values...). Those of a merged template go to the custom handler of the meta it
    /// was merged into, unless they have two values. Throws what the script throws.
    template <class... Args>
        requires(sizeof...(Args) <= 2)
    void InvokeLuaFunction(int32_t key, const Args&... values) {
        kiln::Values list;
        (list.Add(values), ...);
        Dispatch(key, list);
    }

    void InvokeDynamicLuaFunction(int32_t key, kiln::Arguments values = {}) { Send(m_DynamicLuaFunction, key, values); }

    /// Only tells the widgets: the id is the foundation's.
    void SetOwnerId(std::string_view ownerId);
    /// Under which the widgets load their assets. Throws when no foundation has indexed this meta.
    std::string GetOwnerId() const { return uiFoundation->OwnerId; }

    /// Lets go of the scripts' handlers and of merged widgets.
    void Dispose();

    /// Appends the widgets of `go`, an instance of a dynamic template, to this meta's. Returns the Lua source that
    /// connects all templates merged so far; the empty text when `go` is no such instance or the name is taken.
    std::string BindInfoToNewMeta(kiln::GameObject* go, const std::string& customMetaName, std::string_view className);
    /// Shrinks the list back to its authored widgets.
    void UnBindInfoToNewMeta();
    void ClearDynamicData();
    /// Whether these widgets may be merged under that name; logs why not.
    bool CheckRepeatAttr(const kiln::GameObject& go, const std::vector<kiln::Handle<IBindElement>>& totalElements,
                         const std::string& customMetaName) const;
    /// The authored length of `BindElements`.
    size_t OldElementCount();

    int32_t MetaKey = 0;
    std::string MetaName;
    int32_t MetaType = 0;
    std::vector<kiln::Handle<kiln::Object>> BindElements;
    kiln::Handle<UIFoundation> uiFoundation;
    /// Of a dynamic template: the meta that its widgets were merged into.
    kiln::Handle<UIMeta> BindMeta;

private:
    /// An element's two faces, remembered because finding them costs more than setting most properties.
    struct Widget {
        int32_t instanceId = 0;
        kiln::Component* component = nullptr;
        IBindElement* element = nullptr;
    };

    void OnWake() override { OldElementCount(); }
    void OnDestroy() override { Dispose(); }

    Widget WidgetAt(size_t key, kiln::Object& element);
    kiln::Handle<kiln::Object> ElementOfClass(int32_t propertyKey, std::string_view className) const;
    bool IsMerged() const { return uiFoundation && uiFoundation->DynamicPrefab && BindMeta; }
    void Dispatch(int32_t key, kiln::Arguments values);
    void Send(kiln::Function handler, int32_t key, kiln::Arguments values);

    kiln::Function m_LuaFunction;
    kiln::Function m_DynamicLuaFunction;
    std::vector<Widget> m_Widgets;
    std::optional<size_t> m_OldElementCount;
    MergedBindings m_Merged;
};

}  // namespace zib
