/*
 * Connects scripts to the widgets in `BindElements`, where a binding's key is the widget's index.
 * A value set by a script arrives at `OnPropertyChange`, which has a common writer or the widget
 * itself apply it; an event goes the other way, through `Dispatch` to a script function.
 * `BindInfoToNewMeta` appends the widgets of a dynamic template and gives their entries new keys,
 * and `UnBindInfoToNewMeta` cuts the list back. That works because the authored widgets stay at
 * the front and `OldElementCount` remembers how many they are.
 */
#include "ui/binding/ui_meta.h"

#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "ui/binding/common_properties.h"
#include "ui/ui_manager_helper.h"

namespace zib {

using namespace kiln;

std::vector<DynamicPropertyType> UIMeta::CommonType() {
    std::vector<DynamicPropertyType> kinds;
    for (const EnumInfo::Member& member : enumInfoOf<DynamicPropertyType>->Members()) {
        const auto kind = static_cast<DynamicPropertyType>(member.value);
        // The same lookup that `OnPropertyChange` makes, so this list cannot drift from what the
        // meta applies itself.
        if (FindCommonPropertyWriter(kind)) kinds.push_back(kind);
    }
    return kinds;
}

// The class is found by name at run time, so this code needs none of the list views' headers. An
// empty place, an unknown class name and a widget of another class all give null.
Handle<Object> UIMeta::ElementOfClass(int32_t propertyKey, std::string_view className) const {
    const Handle<Object> element = GetBindRef(propertyKey);
    const TypeInfo* const type = TypeInfo::Find(className);
    return element && type && type->IsInstance(*element) ? element : nullptr;
}

Handle<Object> UIMeta::GetListView(int32_t propertyKey) const {
    return ElementOfClass(propertyKey, "UIListView");
}

Handle<Object> UIMeta::GetMutableLoopListView(int32_t propertyKey) const {
    return ElementOfClass(propertyKey, "UIMutableLoopListView");
}

Handle<Object> UIMeta::GetMultiplePrefabLoopListView(int32_t propertyKey) const {
    return ElementOfClass(propertyKey, "UIMultiplePrefabLoopListView");
}

UIMeta::Widget UIMeta::WidgetAt(size_t key, Object& element) {
    // Grows to the full list at once, so later keys need no resize. The caller must have checked
    // that `key` is inside `BindElements`, as `OnPropertyChange` does with `At`.
    if (key >= m_Widgets.size()) m_Widgets.resize(BindElements.size());
    Widget& widget = m_Widgets[key];
    // A place can pass to another widget when a merge is undone and a new one follows. The
    // instance id shows this, and the casts are done again; without the test the earlier widget's
    // pointers would be used.
    if (widget.instanceId != element.InstanceId()) {
        widget = {element.InstanceId(), dynamic_cast<Component*>(&element), dynamic_cast<IBindElement*>(&element)};
    }
    return widget;
}

void UIMeta::OnPropertyChange(int32_t key, PropertyObject& property) {
    Object* const element = At(BindElements, key).Get();
    if (!element) return;
    const Widget widget = WidgetAt(key, *element);
    // Reached when the object is there but is not a component or not an `IBindElement`.
    if (!widget.element || !widget.component) return Log::Error("mono已经被释放, 但是lua还在访问");
    // A common writer takes the change over entirely: the widget's own `OnPropertyChange` is not
    // called for that kind.
    if (const auto write = FindCommonPropertyWriter(property.PropertyType)) return write(*widget.component, property);
    widget.element->OnPropertyChange(property);
}

// Runs for each meta as the foundation indexes it, and changes nothing but the log. It checks the
// rule on which lookups rest: an entry's `PropertyKey` equals its widget's index.
void UIMeta::CheckKeys() const {
    const std::string window = GetGameObject().Path();
    // Below the window, as the template names it.
    const auto nameOf = [&](const Component& component) {
        const std::string path = component.GetGameObject().Path();
        // The added slash keeps siblings apart: for the window `Root/Bag`, `Root/Bag/List` becomes
        // `List`, while `Root/Bag2` keeps its full path, as does the window itself.
        return path.starts_with(window + "/") ? path.substr(window.size() + 1) : path;
    };
    for (size_t place = 0; place < BindElements.size(); ++place) {
        const Handle<IBindElement> widget = BindElements[place].As<IBindElement>();
        const Handle<Component> component = BindElements[place].As<Component>();
        if (!widget || !component) continue;
        for (const PropInfo& entry : widget->GetUIBindInfo().m_Properties) {
            // A negative key turns into a huge number here, so the one bounds test below covers it
            // too.
            const auto key = static_cast<size_t>(entry.PropertyKey);
            if (key == place) continue;
            const Handle<Component> other = key < BindElements.size() ? BindElements[key].As<Component>() : nullptr;
            const std::string holder = other ? "the place of " + nameOf(*other)
                                             : Format("past the end of its {0} widgets", BindElements.size());
            Log::Error("{0}: {1} binds \"{2}\" to the key {3}, but stands at {4} in BindElements, and {3} is {5}",
                       GetGameObject().Name(), nameOf(*component), entry.Key, entry.PropertyKey, place, holder);
        }
    }
}

void UIMeta::DetachLuaFunction() {
    m_LuaFunction = nullptr;
    if (IsMerged()) m_DynamicLuaFunction = nullptr;
}

void UIMeta::Dispatch(int32_t key, Arguments values) {
    // Events with no value or one value go to the meta that took the widgets in, whose keys the
    // entries now carry. With two or more values the event goes to this meta's own function,
    // merged or not.
    if (values.size() < 2 && IsMerged()) return BindMeta->InvokeDynamicLuaFunction(key, values);
    Send(m_LuaFunction, key, values);
}

void UIMeta::Send(Function handler, int32_t key, Arguments values) {
    // The handler comes by value, so a script that detaches during the call empties the member and
    // not the function being run. Key 4 with the value true arrives as (4, meta, true); what the
    // script returns is dropped.
    if (!handler) return;
    Values arguments;
    arguments.Add(key);
    arguments.Add(this);
    for (const Value& value : values) arguments.Add(value);
    Values ignored;
    handler.Invoke(arguments, ignored);
}

void UIMeta::SetOwnerId(std::string_view) {
    // Walks a copy, so a widget that changes `BindElements` from within `SetOwner` does not upset
    // the loop.
    for (const Handle<Object>& element : std::vector(BindElements)) {
        if (const Handle<IBindElement> widget = element.As<IBindElement>()) widget->SetOwner(0);
    }
}

void UIMeta::Dispose() {
    // The handlers go first: `DetachLuaFunction` asks `IsMerged`, and `ClearDynamicData` empties
    // `BindMeta`.
    DetachLuaFunction();
    ClearDynamicData();
}

// Fixed at the first call and not updated after it: with 10 authored widgets and 3 merged ones it
// still gives 10.
size_t UIMeta::OldElementCount() {
    // A meta on an inactive object is used without ever waking.
    if (!m_OldElementCount) m_OldElementCount = BindElements.size();
    return *m_OldElementCount;
}

std::string UIMeta::BindInfoToNewMeta(GameObject* go, const std::string& customMetaName, std::string_view className) {
    if (m_Merged.uiPropSource.contains(customMetaName)) return {};
    const Handle<UIFoundation> foundation = UIManagerHelper::_Kiln_GetUGUIElement<UIFoundation>(go);
    if (!foundation || !foundation->DynamicPrefab) return {};
    // The template's foundation must have indexed its metas by now, since `GetOneMeta` gives null
    // before that.
    foundation->GetOneMeta()->BindMeta = this;

    // Called for its side effect: the authored count must be fixed before the list grows, or
    // undoing the merge would keep the new widgets.
    OldElementCount();
    std::vector<PropInfo>& properties = m_Merged.uiPropSource[customMetaName];
    for (const Handle<IBindElement>& widget : go->GetComponentsInChildren<IBindElement>(true)) {
        std::vector<PropInfo>& entries = widget->GetUIBindInfo().m_Properties;
        for (PropInfo& entry : entries) {
            // The index that the widget gets when it is appended below. Its entries share it: with
            // 10 in the list, both entries of a first widget get 10, and the next widget's get 11.
            // The entry is changed in the widget itself and before it is copied, so both carry the
            // new key.
            entry.PropertyKey = static_cast<int32_t>(BindElements.size());
            (UIFoundationDynamic::CheckLuaFunc(entry) ? m_Merged.uiEventSource : properties).push_back(entry);
        }
        // A widget without entries takes no place in the list.
        if (!entries.empty()) BindElements.push_back(widget.GetObject());
    }
    // A blank class name falls back to the meta's own name: `Shop(Clone)` gives `Shop`, and the
    // source then defines its functions on `CShop`.
    return m_Merged.ToLua(Trim(className).empty() ? ReplaceAll(Name(), "(Clone)", "") : className);
}

void UIMeta::UnBindInfoToNewMeta() {
    m_Merged = {};
    BindElements.resize(OldElementCount());
}

void UIMeta::ClearDynamicData() {
    // Covers both roles: a template lets go of the meta it was merged into, and a target drops
    // what it took in. Clearing the template leaves the target's list as it is.
    BindMeta = nullptr;
    UnBindInfoToNewMeta();
}

bool UIMeta::CheckRepeatAttr(const GameObject& go, const std::vector<Handle<IBindElement>>& totalElements,
                             const std::string& customMetaName) const {
    if (customMetaName == MetaName) {
        Log::Error("动态Prefab参数customMetaName重复, customMetaName : {0}， MetaName : {1}, prefab : {2}",
                   customMetaName, MetaName, go.Name());
        return false;
    }
    const std::vector<PropInfo>* const merged = FindIn(m_Merged.uiPropSource, customMetaName);
    // A name not merged so far has no entries to clash with.
    if (!merged) return true;
    for (const Handle<IBindElement>& widget : totalElements) {
        for (const PropInfo& entry : widget->GetUIBindInfo().m_Properties) {
            // Compares names, since the numbers are given afresh in a merge. `merged` holds
            // properties, so the names of events merged earlier are not looked at. The first clash
            // ends the check.
            if (std::ranges::find(*merged, entry.Key, &PropInfo::Key) == merged->end()) continue;
            Log::Error("动态Prefab含重复Key : {0}， prefab : {1}, UIMeta : {2}, customMetaName : {3}", entry.Key,
                       go.Name(), Name(), customMetaName);
            return false;
        }
    }
    return true;
}

// The `Add` methods differ in the class of property object they make. Scripts reach `Dispatch`
// under the name `InvokeLuaFunction`.
void UIMeta::Describe(Class<UIMeta>& type) {
    type.Summary(
            "The binding container: it lists a template's bound widgets by property key, hands the scripts property "
            "objects for them, and carries the widgets' events back to one script function. A key outside the list "
            "throws `RangeError`.")
        .StoredField("MetaKey", &UIMeta::MetaKey)
        .Doc("The meta's number in its foundation.")
        .StoredField("MetaName", &UIMeta::MetaName)
        .Doc("The meta's name.")
        .StoredField("MetaType", &UIMeta::MetaType)
        .Doc("The meta's kind.")
        .StoredField("BindElements", &UIMeta::BindElements)
        .Doc("The widgets that this meta drives; a binding's key is a widget's place here.")
        .StoredField("uiFoundation", &UIMeta::uiFoundation)
        .Doc("The foundation that indexes this meta.")
        .Field("BindMeta", &UIMeta::BindMeta)
        .Doc("Of a dynamic template: the meta that its widgets were merged into.")
        .Property("OldElementCount", &UIMeta::OldElementCount)
        .Doc("The authored length of `BindElements`.")
        .StaticProperty("CommonType", &CommonType)
        .Doc("The kinds that every widget has, and that the meta applies itself.")
        .Constant("tabStr", UIFoundationDynamic::tabStr)
        .Doc("The indent of the generated view-model source: four blanks.")
        .Method("AddString", &UIMeta::Add<PropertyString>)
        .Doc("A new property object: what scripts call as `AddString`, `AddV2` and so on. Checks neither argument.",
             {"propertyKey", "propertyType"})
        .Method("AddV2", &UIMeta::Add<PropertyV2>)
        .Doc("A new property object: what scripts call as `AddString`, `AddV2` and so on. Checks neither argument.",
             {"propertyKey", "propertyType"})
        .Method("AddV3", &UIMeta::Add<PropertyV3>)
        .Doc("A new property object: what scripts call as `AddString`, `AddV2` and so on. Checks neither argument.",
             {"propertyKey", "propertyType"})
        .Method("AddV4", &UIMeta::Add<PropertyV4>)
        .Doc("A new property object: what scripts call as `AddString`, `AddV2` and so on. Checks neither argument.",
             {"propertyKey", "propertyType"})
        .Method("AddBool", &UIMeta::Add<PropertyBool>)
        .Doc("A new property object: what scripts call as `AddString`, `AddV2` and so on. Checks neither argument.",
             {"propertyKey", "propertyType"})
        .Method("AddFloat", &UIMeta::Add<PropertyFloat>)
        .Doc("A new property object: what scripts call as `AddString`, `AddV2` and so on. Checks neither argument.",
             {"propertyKey", "propertyType"})
        .Method("AddInt", &UIMeta::Add<PropertyInt>)
        .Doc("A new property object: what scripts call as `AddString`, `AddV2` and so on. Checks neither argument.",
             {"propertyKey", "propertyType"})
        .Method("AddCMD", &UIMeta::Add<PropertyCMD>)
        .Doc("A new property object: what scripts call as `AddString`, `AddV2` and so on. Checks neither argument.",
             {"propertyKey", "propertyType"})
        .Method("AddBind", &UIMeta::Add<ProppertyBind>)
        .Doc("A new property object: what scripts call as `AddString`, `AddV2` and so on. Checks neither argument.",
             {"propertyKey", "propertyType"})
        .Method("GetListView", &UIMeta::GetListView)
        .Doc("The widget at `propertyKey` when it is a `UIListView`; nil otherwise.", {"propertyKey"})
        .Method("GetMutableLoopListView", &UIMeta::GetMutableLoopListView)
        .Doc("The widget at `propertyKey` when it is a `UIMutableLoopListView`; nil otherwise.", {"propertyKey"})
        .Method("GetMultiplePrefabLoopListView", &UIMeta::GetMultiplePrefabLoopListView)
        .Doc("The widget at `propertyKey` when it is a `UIMultiplePrefabLoopListView`; nil otherwise.", {"propertyKey"})
        .Method("GetBindRef", &UIMeta::GetBindRef)
        .Doc("The widget at that place in `BindElements`.", {"propertyKey"})
        .Method("OnPropertyChange", &UIMeta::OnPropertyChange)
        .Doc("Does nothing for a widget that is gone.", {"key", "property"})
        .Method("AttachLuaFunction", &UIMeta::AttachLuaFunction)
        .Doc("The function that hears the widgets' events, as (key, meta, values...).", {"value"})
        .Method("AttachCustomLuaFunction", &UIMeta::AttachCustomLuaFunction)
        .Doc("Sets the handler for the events of merged templates.", {"value"})
        .Method("DetachLuaFunction", &UIMeta::DetachLuaFunction)
        .Doc("Stops the widgets' events reaching the scripts.")
        .Method("InvokeLuaFunction", &UIMeta::Dispatch)
        .Doc("Sends a widget's event with the key, as a widget does.", {"key", "values"})
        .Method("InvokeDynamicLuaFunction", &UIMeta::InvokeDynamicLuaFunction)
        .Doc("Sends an event of a merged template to its handler.", {"key", "values"})
        .Method("SetOwnerId", &UIMeta::SetOwnerId)
        .Doc("Only tells the widgets: the id is the foundation's.", {"ownerId"})
        .Method("GetOwnerId", &UIMeta::GetOwnerId)
        .Doc("Under which the widgets load their assets. Throws when no foundation has indexed this meta.")
        .Method("Dispose", &UIMeta::Dispose)
        .Doc("Lets go of the scripts' handlers and of merged widgets.")
        .Method("BindInfoToNewMeta", &UIMeta::BindInfoToNewMeta)
        .Doc(
            "Appends the widgets of `go`, an instance of a dynamic template, to this meta's. Returns the Lua source "
            "that connects all templates merged so far; the empty text when `go` is no such instance or the name is "
            "taken.",
            {"go", "customMetaName", "className"})
        .Method("UnBindInfoToNewMeta", &UIMeta::UnBindInfoToNewMeta)
        .Doc("Shrinks the list back to its authored widgets.")
        .Method("ClearDynamicData", &UIMeta::ClearDynamicData)
        .Doc("Forgets the widgets of merged templates.")
        .Method("CheckRepeatAttr", &UIMeta::CheckRepeatAttr)
        .Doc("Whether these widgets may be merged under that name; logs why not.",
             {"go", "totalElements", "customMetaName"});
}

KILN_CLASS(UIMeta, Behaviour);

}  // namespace zib
