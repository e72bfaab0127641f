/*
 * Keeps the list of scene objects that a template exposes, giving each a generated name and a path
 * below the template's root. `AddItem` picks the name first, then finds or creates the entry and
 * places it; `Modify` and `Refresh` only place entries again and leave their names alone. An entry
 * is identified by its object and its kind together, so one object can be listed once as a button
 * and again as an image. Placing sorts the shared `propList`, so code that walks the list while
 * placing must walk a copy. The rest of the code describes these types and enums to the reflection
 * system.
 */
#include "ui/binding/ui_property_items.h"

#include <set>

#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

// `FreeNameFor` looks each kind up here, so a kind added to `EnumUIProperty` needs a row too, or
// `AddItem` throws `RangeError` for it. The `using enum` stays inside the function because
// enumerators such as `GameObject` would otherwise compete with the types of the same name.
const std::map<EnumUIProperty, std::string>& UIPropertyNameShort::UIPropertyNameHash() {
    using enum EnumUIProperty;
    // Built on the first call and kept until the program ends, which is why a reference to it can
    // be returned.
    static const std::map<EnumUIProperty, std::string> kNames = {
        {GameObject, "Go"},       {Text, "Text"},
        {Image, "Img"},           {RawImage, "RawImg"},
        {Button, "Btn"},          {Toggle, "Toggle"},
        {ToggleGroup, "TgGroup"}, {Slider, "Slider"},
        {Scrollbar, "Scrlbar"},   {Dropdown, "Dropdown"},
        {InputField, "InField"},  {ScrollRect, "ScrlRect"},
        {Canvas, "Canvas"},       {SpriteRenderer, "SpRend"},
        {Mask, "Mask"},           {LayoutGroup, "LyGroup"},
    };
    return kNames;
}

OrderedMap<std::string, EnumUIGeneralType> UIPropertyItems::OnUIExampleSelectDropDown() {
    using enum EnumUIGeneralType;
    return {
        {"大弹窗-绿色标题", UI_C61_PopupWndL_Green},
        {"大弹窗-红色标题", UI_C64_PopupWndL_Red},
        {"中弹窗-绿色标题", UI_C62_PopupWndM_Green},
        {"中弹窗-红色标题", UI_C65_PopupWndM_Red},
        {"小弹窗-绿色标题", UI_C63_PopupWndS_Green},
        {"小弹窗-红色标题", UI_C66_PopupWndS_Red},
        {"拍脸", UI_C68_PopupWndFace},
        {"全屏场景", UI_C67_FullScreenWnd},
    };
}

// A linear scan for the entry with both this object and this kind. Null means there is none, and
// the callers test for that.
Ref<UIPropertyType> UIPropertyItems::Find(const Handle<GameObject>& object, EnumUIProperty kind) const {
    for (const Ref<UIPropertyType>& entry : propList) {
        if (entry->UIObj == object && entry->propType == kind) return entry;
    }
    return nullptr;
}

// Takes the first name that no other object's entry holds. For a button on an object called
// `Close` it tries `m_UIBtn_Close`, then `m_UIBtn_Close1`, then `m_UIBtn_Close2`. A gap is used
// again: with the plain name and `Close2` taken, the result ends in `Close1`.
std::string UIPropertyItems::FreeNameFor(const GameObject& object, EnumUIProperty kind) const {
    const std::string* const shortName = FindIn(UIPropertyNameShort::UIPropertyNameHash(), kind);
    // Thrown before anything has changed, so a failed `AddItem` leaves the list as it was.
    if (!shortName) throw RangeError("{0} is no kind of exposed object", kind);
    const std::string base = Format("m_UI{0}_{1}", *shortName, object.Name());
    std::string name = base;
    // Holds `name` by reference, so each round of the loop below tests the newest candidate.
    const auto hasName = [&](const Ref<UIPropertyType>& entry) {
        // The object's own entries do not count as taken. Otherwise adding an entry a second time
        // would collide with itself and turn `m_UIBtn_Close` into `m_UIBtn_Close1`. Its entries of
        // other kinds cannot clash either, because their short names differ.
        return entry->UIObj != &object && entry->UIResName == name;
    };
    // The number is put after `base`, not after the last candidate, so the second try ends in
    // `Close2` and not in `Close12`.
    for (int suffix = 1; std::ranges::any_of(propList, hasName); ++suffix) name = base + ToText(suffix);
    return name;
}

// Works out the entry's path and then sorts the whole list again. `entry.UIObj` must be a living
// object, since it is used without a test.
void UIPropertyItems::Place(UIPropertyType& entry, const GameObject& root) {
    entry.UIResPath = entry.UIObj->Name();
    // For the root itself there is nothing to climb, and its path is just its own name. Without
    // this case the walk would start above the root, miss it and go on to the top of the scene.
    const GameObject* const first = entry.UIObj == &root ? nullptr : entry.UIObj->Parent();
    // Climbs from the parent and puts each name in front, leaving out the root. For `Close` in
    // `Panel` in the root, the path grows from `Close` to `Panel/Close`. An object outside the
    // root gets a path from the top of its own hierarchy.
    for (const GameObject* above = first; above && above != &root; above = above->Parent()) {
        entry.UIResPath.insert(0, std::string(above->Name()) + '/');
    }
    // Names are compared character by character, so `m_UIBtn_A10` comes before `m_UIBtn_A2`.
    // Entries with equal names keep their order.
    std::ranges::stable_sort(propList, {}, [](const Ref<UIPropertyType>& item) { return item->UIResName; });
}

// Adding an object and kind that are already listed returns the same entry object, renamed after
// the object's present name.
Ref<UIPropertyType> UIPropertyItems::AddItem(GameObject& selectObj, EnumUIProperty propType) {
    // Chosen before the entry is created, because this step can throw and must not leave a
    // nameless entry behind.
    std::string name = FreeNameFor(selectObj, propType);
    Ref<UIPropertyType> entry = Find(selectObj, propType);
    // `entry` is a reference of its own to the new object, so it still points to it after `Place`
    // has reordered the list.
    if (!entry) entry = propList.emplace_back(Make<UIPropertyType>());
    entry->UIObj = selectObj;
    entry->propType = propType;
    entry->UIResName = std::move(name);
    // The root here is the object that carries this component, whereas `Modify` and `Refresh` are
    // told theirs.
    Place(*entry, GetGameObject());
    return entry;
}

// Does nothing when the entry is missing. If the object was renamed from `Close` to `Quit`, the
// path then ends in `Quit` while the entry is still called `m_UIBtn_Close`.
void UIPropertyItems::Modify(const GameObject& root, GameObject& selectObj, EnumUIProperty propType) {
    if (const Ref<UIPropertyType> entry = Find(selectObj, propType)) Place(*entry, root);
}

void UIPropertyItems::Refresh(const GameObject& root, const GameObject& selectObj) {
    // Entries whose object is gone are dropped first, because the hierarchy test needs a living
    // object and so does `Place` afterwards. `selectObj` itself is dropped by a test of its own.
    std::erase_if(propList, [&](const Ref<UIPropertyType>& entry) {
        const Handle<GameObject>& object = entry->UIObj;
        return !object || object == &selectObj || !object->GetTransform().IsChildOf(selectObj.GetTransform());
    });
    // Walks a copy, since each `Place` sorts `propList` and could move an entry past the loop or
    // bring it round twice.
    for (const Ref<UIPropertyType>& entry : std::vector(propList)) Place(*entry, root);
}

bool UIPropertyItems::RemoveAll(const Handle<GameObject>& selectObj) {
    // Erasing keeps the order of what is left, so the list needs no new sort.
    return std::erase_if(propList, [&](const Ref<UIPropertyType>& entry) { return entry->UIObj == selectObj; }) != 0;
}

bool UIPropertyItems::RemoveSigleMark(const Handle<GameObject>& selectObj, EnumUIProperty property) {
    const Ref<UIPropertyType> entry = Find(selectObj, property);
    return entry && std::erase(propList, entry) != 0;
}

// Stops at the first repeat: for the names A, B, B, C it leaves B. `AddItem` avoids names that
// other objects hold, but `propList` is public and can be filled in other ways.
bool UIPropertyItems::CheckPropertyDuplicateName() {
    std::set<std::string> checkNameList;
    for (const Ref<UIPropertyType>& entry : propList) {
        // `insert` reports false in `second` when the name was already in the set.
        if (checkNameList.insert(entry->UIResName).second) continue;
        DuplicateName = entry->UIResName;
        return true;
    }
    // `DuplicateName` is not touched on this path, so it means something only after a true result.
    return false;
}

void UIPropertyNameShort::Describe(Class<UIPropertyNameShort>& type) {
    type.Summary("A bound node of a window, by the hash of its name: the node and its resource's name.")
        .StaticProperty("UIPropertyNameHash", &UIPropertyNameHash)
        .Doc("What stands for each kind in a generated name.");
}

void UIPropertyType::Describe(Class<UIPropertyType>& type) {
    type.Summary("One object that a template exposes under a generated name.")
        .StoredField("UIObj", &UIPropertyType::UIObj)
        .Doc("The exposed object.")
        .StoredField("UIResName", &UIPropertyType::UIResName)
        .Doc("The generated name, \"m_UI\" with the kind's short name and the object's: `m_UIBtn_Close`.")
        .StoredField("propType", &UIPropertyType::propType)
        .Doc("The kind of component exposed, an `EnumUIProperty`.")
        .StoredField("UIResPath", &UIPropertyType::UIResPath)
        .Doc("Below the template's root.");
}

void UIPropertyItems::Describe(Class<UIPropertyItems>& type) {
    type.Summary("The list of a template's exposed objects, in the order of their names.")
        .StoredField("uiGeneralType", &UIPropertyItems::uiGeneralType)
        .Doc("The general window that the template is made as, an `EnumUIGeneralType`.")
        .StoredField("propList", &UIPropertyItems::propList)
        .Doc("The exposed objects, in the order of their names.")
        .Field("DuplicateName", &UIPropertyItems::DuplicateName)
        .Doc("The name that `CheckPropertyDuplicateName` last found twice.")
        .StaticProperty("OnUIExampleSelectDropDown", &OnUIExampleSelectDropDown)
        .Doc("The choices for `uiGeneralType`, by label.")
        .Method("AddItem", &UIPropertyItems::AddItem)
        .Doc("Adds the entry, or names it anew when it is there.", {"selectObj", "propType"})
        .Method("Modify", &UIPropertyItems::Modify)
        .Doc("Brings an entry's path up to date, keeping its name.", {"root", "selectObj", "propType"})
        .Method("Refresh", &UIPropertyItems::Refresh)
        .Doc("Keeps only the entries of objects below `selectObj`, and modifies those.", {"root", "selectObj"})
        .Method("RemoveAll", &UIPropertyItems::RemoveAll)
        .Doc("Removes every entry of `selectObj`; false when it had none.", {"selectObj"})
        .Method("RemoveSigleMark", &UIPropertyItems::RemoveSigleMark)
        .Doc("Removes the entry of that kind for `selectObj`; false when there is none.", {"selectObj", "property"})
        .Method("Clear", &UIPropertyItems::Clear)
        .Doc("Removes every entry.")
        .Method("CheckPropertyDuplicateName", &UIPropertyItems::CheckPropertyDuplicateName)
        .Doc("When two entries share a name, leaves it in `DuplicateName`.")
        .Method("CompareProp", &UIPropertyItems::CompareProp)
        .Doc("Always 0.");
}

void UIPrefabCompItems::Describe(Class<UIPrefabCompItems>& type) {
    type.Summary("One component of a window's template that a binding reaches, by its id and its kind.")
        .StoredField("compID", &UIPrefabCompItems::compID)
        .Doc("The component's id.")
        .StoredField("compType", &UIPrefabCompItems::compType)
        .Doc("The component's kind.");
}

// The values run from 0 in the order of declaration, not by the number in the name:
// `UI_C61_PopupWndL_Green` is 0, `UI_C64_PopupWndL_Red` is 1 and `UI_C62_PopupWndM_Green` is 2. A
// kind inserted in the middle would shift those after it.
KILN_ENUM(EnumUIGeneralType, UI_C61_PopupWndL_Green, UI_C64_PopupWndL_Red, UI_C62_PopupWndM_Green, UI_C65_PopupWndM_Red,
          UI_C63_PopupWndS_Green, UI_C66_PopupWndS_Red, UI_C68_PopupWndFace, UI_C67_FullScreenWnd);
KILN_ENUM_SUMMARY(EnumUIGeneralType,
                  "The general pop-up windows, by their template; a window's template says which it is.",
                  "UI_C61_PopupWndL_Green: A large pop-up with a green title (\"大弹窗-绿色标题\").",
                  "UI_C64_PopupWndL_Red: A large pop-up with a red title (\"大弹窗-红色标题\").",
                  "UI_C62_PopupWndM_Green: A middle-sized pop-up with a green title (\"中弹窗-绿色标题\").",
                  "UI_C65_PopupWndM_Red: A middle-sized pop-up with a red title (\"中弹窗-红色标题\").",
                  "UI_C63_PopupWndS_Green: A small pop-up with a green title (\"小弹窗-绿色标题\").",
                  "UI_C66_PopupWndS_Red: A small pop-up with a red title (\"小弹窗-红色标题\").",
                  "UI_C68_PopupWndFace: An offer that pops up in the player's face on entering (\"拍脸\").",
                  "UI_C67_FullScreenWnd: A window that fills the screen as a scene of its own (\"全屏场景\").");
// These values start at 1 and end with `LayoutGroup` at 16, so 0 is no kind and makes
// `FreeNameFor` throw.
KILN_ENUM(EnumUIProperty, GameObject, Text, Image, RawImage, Button, Toggle, ToggleGroup, Slider, Scrollbar, Dropdown,
          InputField, ScrollRect, Canvas, SpriteRenderer, Mask, LayoutGroup);
// The short names are repeated here as plain text; a change in `UIPropertyNameHash` has to be made
// here as well.
KILN_ENUM_SUMMARY(EnumUIProperty,
                  "The kinds of component that a binding can reach. An entry takes the name `m_UI`, the short name, "
                  "`_` and the object's name.",
                  "GameObject: The scene object itself; short name \"Go\".", "Text: Its text; short name \"Text\".",
                  "Image: Its image; short name \"Img\".",
                  "RawImage: Its raw image, a texture drawn as it is; short name \"RawImg\".",
                  "Button: Its button; short name \"Btn\".", "Toggle: Its toggle; short name \"Toggle\".",
                  "ToggleGroup: Its group of toggles, of which one is on; short name \"TgGroup\".",
                  "Slider: Its slider; short name \"Slider\".", "Scrollbar: Its scroll bar; short name \"Scrlbar\".",
                  "Dropdown: Its drop-down list; short name \"Dropdown\".",
                  "InputField: Its input field; short name \"InField\".",
                  "ScrollRect: Its scroll rect; short name \"ScrlRect\".", "Canvas: Its canvas; short name \"Canvas\".",
                  "SpriteRenderer: Its sprite renderer, a picture outside a canvas; short name \"SpRend\".",
                  "Mask: Its mask, which clips its children; short name \"Mask\".",
                  "LayoutGroup: Its layout group; short name \"LyGroup\".");
KILN_CLASS(UIPropertyNameShort);
KILN_CLASS(UIPropertyType);
// The second argument is the base class, given for the components that derive from `Behaviour`.
KILN_CLASS(UIPropertyItems, Behaviour);
KILN_CLASS(UIPrefabCompItems, Behaviour);
KILN_CLASS(UIBasicCompTest, Behaviour);
// The summary is given here because this class has no `Describe` to carry it.
KILN_SUMMARY(UIBasicCompTest, "A binding fixture for the develop build's window tests.");

}  // namespace zib
