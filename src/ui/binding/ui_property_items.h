#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/scene/game_object.h"

// What templates carry for the development tools. Nothing reads it while the game runs.

namespace zib {

enum class EnumUIGeneralType {
    UI_C61_PopupWndL_Green,
    UI_C64_PopupWndL_Red,
    UI_C62_PopupWndM_Green,
    UI_C65_PopupWndM_Red,
    UI_C63_PopupWndS_Green,
    UI_C66_PopupWndS_Red,
    UI_C68_PopupWndFace,
    UI_C67_FullScreenWnd,
};

enum class EnumUIProperty {
    GameObject = 1,
    Text,
    Image,
    RawImage,
    Button,
    Toggle,
    ToggleGroup,
    Slider,
    Scrollbar,
    Dropdown,
    InputField,
    ScrollRect,
    Canvas,
    SpriteRenderer,
    Mask,
    LayoutGroup,
};

class UIPropertyNameShort {
public:
    static void Describe(kiln::Class<UIPropertyNameShort>& type);

    /// What stands for each kind in a generated name.
    static const std::map<EnumUIProperty, std::string>& UIPropertyNameHash();
};

/// One object that a template exposes under a generated name.
struct UIPropertyType final : kiln::Object {
    static void Describe(kiln::Class<UIPropertyType>& type);

    kiln::Handle<kiln::GameObject> UIObj;
    std::string UIResName;
    EnumUIProperty propType = EnumUIProperty::GameObject;
    std::string UIResPath;  ///< Below the template's root.
};

/// The list of a template's exposed objects, in the order of their names.
class UIPropertyItems final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<UIPropertyItems>& type);

    /// The choices for `uiGeneralType`, by label.
    static kiln::OrderedMap<std::string, EnumUIGeneralType> OnUIExampleSelectDropDown();

    /// Adds the entry, or names it anew when it is there.
    kiln::Ref<UIPropertyType> AddItem(kiln::GameObject& selectObj, EnumUIProperty propType);
    /// Brings an entry's path up to date, keeping its name.
    void Modify(const kiln::GameObject& root, kiln::GameObject& selectObj, EnumUIProperty propType);
    /// Keeps only the entries of objects below `selectObj`, and modifies those.
    void Refresh(const kiln::GameObject& root, const kiln::GameObject& selectObj);
    bool RemoveAll(const kiln::Handle<kiln::GameObject>& selectObj);
    bool RemoveSigleMark(const kiln::Handle<kiln::GameObject>& selectObj, EnumUIProperty property);
    void Clear() { propList.clear(); }
    /// When two entries share a name, leaves it in `DuplicateName`.
    bool CheckPropertyDuplicateName();
    int32_t CompareProp() const { return 0; }

    EnumUIGeneralType uiGeneralType = EnumUIGeneralType::UI_C61_PopupWndL_Green;
    std::vector<kiln::Ref<UIPropertyType>> propList;
    std::string DuplicateName;

private:
    kiln::Ref<UIPropertyType> Find(const kiln::Handle<kiln::GameObject>& object, EnumUIProperty kind) const;
    std::string FreeNameFor(const kiln::GameObject& object, EnumUIProperty kind) const;
    void Place(UIPropertyType& entry, const kiln::GameObject& root);
};

class UIPrefabCompItems final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<UIPrefabCompItems>& type);

    int32_t compID = 0;
    int32_t compType = 0;
};

class UIBasicCompTest final : public kiln::Behaviour {};

}  // namespace zib
