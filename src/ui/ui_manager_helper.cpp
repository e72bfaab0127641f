#include "ui/ui_manager_helper.h"

#include "core/log/debugger.h"
#include "platform/reflect/class.h"
#include "platform/render/sorting_layers.h"
#include "platform/toolkit/controls/dropdown.h"
#include "platform/toolkit/graphics/text.h"
#include "ui/library/graphic_library.h"
#include "ui/lookup.h"
#include "ui/sorting/nested_canvases.h"
#include "ui/ui_reference.h"

namespace zib {

using namespace kiln;

namespace {

// The families of typed getters, apart from the one that logs what `_Kiln_GetUGUIElement` does.

template <ClassNamed kClass>
Handle<Component> OnItself(const GameObject& go) {
    return FindComponentNamed(&go, kClass.text);
}

template <ClassNamed kClass>
Handle<Component> QuietlyAtPath(const GameObject& go, std::string_view path) {
    return FindComponentNamed(go.FindChild(path).Get(), kClass.text);
}

template <ClassNamed kClass>
Handle<Component> ByFindDirect(const GameObject* go, std::string_view path) {
    return FindComponentNamed(UIManagerHelper::FindDirect(go, path).Get(), kClass.text);
}

}  // namespace

Handle<GameObject> UIManagerHelper::FindDirect(const GameObject* go, std::string_view path) {
    if (!go) {
        Debugger::LogErrorFormat("GameObject in GetUGUIGameObject is null, path:{0}", path);
        return nullptr;
    }
    const Handle<GameObject> found = go->FindChild(path);
    if (!found) Debugger::LogErrorFormat("{0}no this sub transform, path:{1}", go->Name(), path);
    return found;
}

Handle<GameObject> UIManagerHelper::FindRef(const GameObject& go, int32_t refIdx) {
    const auto references = go.GetComponent<UIReference>();
    return references ? references->GetObj(refIdx) : nullptr;
}

GameObject& UIManagerHelper::GetRootGo(GameObject& go) {
    return go.Parent() ? GetRootGo(*go.Parent()) : go;
}

std::string UIManagerHelper::GetGameObjectPath(const GameObject& obj, const GameObject* stopGo) {
    const GameObject* const parent = obj.Parent();
    return Format("{0}/{1}", parent && parent != stopGo ? GetGameObjectPath(*parent, stopGo) : "", obj.Name());
}

Vector2 UIManagerHelper::GetUIRectSize(const GameObject& obj) {
    return obj.GetRectTransform().GetRect().Size();
}

Handle<GameObject> UIManagerHelper::FindForGetter(const GameObject* go, std::string_view path,
                                                  std::string_view typeName, bool withTrace) {
    if (const Handle<GameObject> found = go ? go->FindChild(path) : nullptr) return found;
    const std::string trace = withTrace ? ", trace: " + LuaTrace() : "";
    if (go) {
        Debugger::LogErrorFormat(
            "go.name: {0} sub transform in _Kiln_GetUGUIElement is null, please check your ugui in path: {1}{2}",
            go->Name(), path, trace);
    } else {
        Debugger::LogErrorFormat("GameObject in _Kiln_GetUGUIElement<{0}> is null, please check!,path: {1}{2}",
                                 typeName, path, trace);
    }
    return nullptr;
}

Handle<Component> UIManagerHelper::FindUIComponent(const GameObject* go, std::string_view path, const TypeInfo& type) {
    if (const Handle<GameObject> found = go ? go->FindChild(path) : nullptr) return found->FindComponent(&type);
    Debugger::LogErrorFormat("Cannot find UIComponent [{0}] \r\n{1}", type.Name(), LuaTrace());
    return nullptr;
}

Handle<Graphic> UIManagerHelper::UIGraphic(const GameObject* go, std::string_view path) {
    return GetUIComponent<Graphic>(go, path);
}

void UIManagerHelper::ChangeObjCanvas(const GameObject& obj, int32_t orderLayer, const std::string& sortName) {
    const auto canvas = obj.GetComponent<Canvas>();
    if (!canvas) return;
    if (!sortName.empty()) canvas->SetSortingLayerName(sortName);
    canvas->SetSortingOrder(orderLayer);
}

void UIManagerHelper::ChangeSortLayer(GameObject& obj, const std::string& sortName, int32_t orderLayer, bool isReset,
                                      bool checkNotDownLayer) {
    if (checkNotDownLayer) {
        const auto canvas = obj.GetComponent<Canvas>();
        if (!canvas) return;
        if (SortingLayer::FromName(sortName).value < SortingLayer::FromName(canvas->SortingLayerName()).value) return;
    }
    obj.GetOrAddComponent<UICanvasLayerHelper>()->ChangeSortLayer(sortName, orderLayer, isReset);
}

void UIManagerHelper::UISetHexColor(const GameObject* go, std::string_view path, std::string_view hexColor) {
    UIGraphic(go, path)->SetColor(UIGraphicLibrary::ParseHtmlString(hexColor));
}

void UIManagerHelper::UISetText(Text* text, const std::string& str) {
    if (!text) return Debugger::LogError("UISetText text obj is null!");
    text->SetText(str);
}

void UIManagerHelper::UISetInteractable(Selectable* selectableObj, bool b) {
    if (!selectableObj) return Debugger::LogError("UISetInteractable selectableObj is null!");
    selectableObj->SetInteractable(b);
}

void UIManagerHelper::UISetColor(Graphic* graphicObj, float r, float g, float b, float a) {
    if (!graphicObj) return Debugger::LogError("UISetColor graphicObj is null!");
    graphicObj->SetColor({r, g, b, a});
}

void UIManagerHelper::UISetDropdownOptions(Dropdown& drowpDown, std::string_view,
                                           const std::vector<std::string>& options) {
    drowpDown.ClearOptions();
    drowpDown.AddOptions(options);
}

template <ClassNamed kClass>
Handle<Component> UIManagerHelper::AtPath(const GameObject* go, std::string_view path) {
    return FindComponentNamed(FindForGetter(go, path, kClass.text, false).Get(), kClass.text);
}

void UIManagerHelper::DescribeGetters(Class<UIManagerHelper>& type) {
    type.Extension("GetUGUICanvas", &AtPath<"Canvas">)
        .Extension("GetUGUIText", &AtPath<"Text">)
        .Extension("GetUGUIImage", &AtPath<"Image">)
        .Extension("GetUGUIRawImage", &AtPath<"RawImage">)
        .Extension("GetUGUIMask", &AtPath<"Mask">)
        .Extension("GetUGUIButton", &AtPath<"Button">)
        .Extension("GetUGUIFocusAnimation", &AtPath<"FocusAnimation">)
        .Extension("GetPassEventRaycaster", &AtPath<"PassEventRaycaster">)
        .Extension("GetUGUIScaleEffect", &AtPath<"UGUIScaleEffectUnit">)
        .Extension("GetUGUICanvasGroup", &AtPath<"CanvasGroup">)
        .Extension("GetTabButton", &AtPath<"UITabButton">)
        .Extension("GetUGUIToggle", &AtPath<"Toggle">)
        .Extension("GetUGUIToggleGroup", &AtPath<"ToggleGroup">)
        .Extension("GetUGUISlider", &AtPath<"Slider">)
        .Extension("GetUGUIDropdown", &AtPath<"Dropdown">)
        .Extension("GetUGUIInputField", &AtPath<"InputField">)
        .Extension("GetUGUIScrollRect", &AtPath<"ScrollRect">)
        .Extension("GetUGUISelectable", &AtPath<"Selectable">)
        .Extension("GetUGUIGraphic", &AtPath<"Graphic">)
        .Extension("GetUGUIScrollbar", &AtPath<"Scrollbar">)
        .Extension("GetUGUIRectTransform", &AtPath<"RectTransform">)
        .Extension("GetUIFoundation", &AtPath<"UIFoundation">)
        .Extension("GetHollowOutMask", &AtPath<"HollowOutMask">)
        .Extension("GetArrowTipsHolder", &AtPath<"ArrowTipsHolder">)
        .Extension("GetAnimator", &OnItself<"Animator">)
        .Extension("GetUIViewObject", &OnItself<"UIViewObject">)
        .Extension("GetSetPosComponent", &OnItself<"UISetPosComponent">)
        .Extension("GetUIProgressBar", &OnItself<"UIProgressBar">)
        .Extension("GetListView", &OnItself<"UGUIListView">)
        .Extension("GetCountDown", &OnItself<"UICountDownComponent">)
        .Extension("GetPlayerView", &OnItself<"PlayerView">)
        .Extension("GetPlayerTable", &OnItself<"PlayerTable">)
        .Extension("GetItemFly", &QuietlyAtPath<"ItemFly">)
        .Extension("GetObjFlightEntity", &QuietlyAtPath<"ObjFlightEntity">)
        .Extension("GetRankUpHelper", &QuietlyAtPath<"RankUpHelper">)
        .Extension("GetTwynnCurveEntity", &QuietlyAtPath<"TwynnCurveEntity">)
        .Extension("GetWorldMap", &QuietlyAtPath<"WorldMapUtil">)
        .Extension("GetMergeFoodItem", &QuietlyAtPath<"MergeFoodItem">)
        .Extension("GetPuzzleDrag", &QuietlyAtPath<"UIPuzzleDrag">)
        .Extension("GetPartPictureShowUtil", &QuietlyAtPath<"PartPictureShowUtil">)
        .Extension("GetAnimation", &QuietlyAtPath<"Animation">)
        .Extension("GetSkeletonAnimation", &ByFindDirect<"SkeletonAnimation">)
        .Extension("GetSkeletonGraphic", &ByFindDirect<"SkeletonGraphic">);
}

void UIManagerHelper::Describe(Class<UIManagerHelper>& type) {
    type.Extension("FindDirect", &FindDirect)
        .Extension("FindRef", &FindRef)
        .Extension("GetRootGo", &GetRootGo)
        .Extension("GetGameObjectPath", &GetGameObjectPath)
        .Extension("GetUIRectSize", &GetUIRectSize)
        .Extension("UIGraphic", &UIGraphic)
        .Extension("ChangeObjCanvas", &ChangeObjCanvas)
        .Extension("ChangeSortLayer", &ChangeSortLayer)
        .Extension("UISetHexColor", &UISetHexColor)
        .Extension("UISetText", &UISetText)
        .Extension("UISetInteractable", &UISetInteractable)
        .Extension("UISetColor", &UISetColor)
        .Extension("UISetDropdownOptions", &UISetDropdownOptions);
    DescribeGetters(type);
    DescribeBinders(type);
}

KILN_CLASS(UIManagerHelper);

}  // namespace zib
