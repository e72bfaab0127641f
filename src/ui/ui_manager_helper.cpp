/*
 * Gives scripts functions that they call as methods of a scene object: finding children by path,
 * fetching components by class name, and changing text, colour or sorting. `Describe` enters the
 * functions under their script names and then has `DescribeGetters` and `DescribeBinders` add
 * theirs to the same class description. Path lookups end in `GameObject::FindChild`, and the
 * getter families differ mainly in what they log on a miss. The functions are static and keep no
 * state between calls, so what they change lives in the scene objects and their components.
 */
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
    // The component is looked up by the class name carried in the template argument, and comes
    // back as a plain `Component` handle. So this source needs no header for classes such as
    // `PlayerTable` or `UICountDownComponent`.
    return FindComponentNamed(&go, kClass.text);
}

// For parts that may well be absent: nothing is logged here on a miss. `go` is a reference, so
// unlike `AtPath` and `ByFindDirect` this family has no branch for a null object.
template <ClassNamed kClass>
Handle<Component> QuietlyAtPath(const GameObject& go, std::string_view path) {
    // A path that leads nowhere passes a null object on, so `FindComponentNamed` has to go on
    // accepting null. `ByFindDirect` and `AtPath` rely on the same thing.
    return FindComponentNamed(go.FindChild(path).Get(), kClass.text);
}

// Takes a pointer so that a null `go` reaches `FindDirect`, which logs it. The messages are
// therefore those of `FindDirect`, not the `_Kiln_GetUGUIElement` ones that `AtPath` produces.
template <ClassNamed kClass>
Handle<Component> ByFindDirect(const GameObject* go, std::string_view path) {
    // Only the object lookup logs. When the object exists but lacks the component, this function
    // adds no message of its own.
    return FindComponentNamed(UIManagerHelper::FindDirect(go, path).Get(), kClass.text);
}

}  // namespace

// Returns null both for a null `go` and for a path that is not found, each with its own message.
// Callers that need silence use `FindChild` directly, as `QuietlyAtPath` does.
Handle<GameObject> UIManagerHelper::FindDirect(const GameObject* go, std::string_view path) {
    if (!go) {
        // The text says `GetUGUIGameObject`, not `FindDirect`; search the logs for that name when
        // tracing this case.
        Debugger::LogErrorFormat("GameObject in GetUGUIGameObject is null, path:{0}", path);
        return nullptr;
    }
    const Handle<GameObject> found = go->FindChild(path);
    if (!found) Debugger::LogErrorFormat("{0}no this sub transform, path:{1}", go->Name(), path);
    return found;
}

// An object without a `UIReference` gives null with no log. The index is handed over unchanged, so
// counting from 1 and treating an index out of range are matters for `UIReference::GetObj`.
Handle<GameObject> UIManagerHelper::FindRef(const GameObject& go, int32_t refIdx) {
    const auto references = go.GetComponent<UIReference>();
    return references ? references->GetObj(refIdx) : nullptr;
}

// Climbs one parent per call until an object has none. The result is a reference to an existing
// object, so there is no null case; an object without a parent comes back itself.
GameObject& UIManagerHelper::GetRootGo(GameObject& go) {
    return go.Parent() ? GetRootGo(*go.Parent()) : go;
}

// Builds the path from the top down by recursion, each level adding a slash and its own name. For
// Root/Panel/Button with Root as `stopGo`, Button asks for Panel's path; Panel's parent is
// `stopGo`, so Panel gives "/Panel" and the result is "/Panel/Button". A null `stopGo`, or one
// that is not above `obj`, gives the path from the root.
std::string UIManagerHelper::GetGameObjectPath(const GameObject& obj, const GameObject* stopGo) {
    const GameObject* const parent = obj.Parent();
    // `stopGo` is compared with parents only, never with `obj` itself. Passing the same object for
    // both therefore still yields the path from the root.
    return Format("{0}/{1}", parent && parent != stopGo ? GetGameObjectPath(*parent, stopGo) : "", obj.Name());
}

// Meant for UI objects: the rect transform is used without a check, so `obj` has to have one.
Vector2 UIManagerHelper::GetUIRectSize(const GameObject& obj) {
    return obj.GetRectTransform().GetRect().Size();
}

// Finds the object for a typed getter and explains a miss. `typeName` serves the message for a
// null `go` only and plays no part in the search; whether the object has such a component is left
// to the caller.
Handle<GameObject> UIManagerHelper::FindForGetter(const GameObject* go, std::string_view path,
                                                  std::string_view typeName, bool withTrace) {
    // A null `go` and a path that is not found both fall through to the logging below, where `go`
    // is tested again to choose the message.
    if (const Handle<GameObject> found = go ? go->FindChild(path) : nullptr) return found;
    // Built after the lookup has failed, so a successful call never pays for the scripts' call
    // stack. Without `withTrace` it is empty and the message simply ends after the path.
    const std::string trace = withTrace ? ", trace: " + LuaTrace() : "";
    if (go) {
        Debugger::LogErrorFormat(
            "go.name: {0} sub transform in _Kiln_GetUGUIElement is null, please check your ugui in path: {1}{2}",
            go->Name(), path, trace);
    } else {
        // With no object there is no name to print, so the wanted type is given instead to help
        // identify the call.
        Debugger::LogErrorFormat("GameObject in _Kiln_GetUGUIElement<{0}> is null, please check!,path: {1}{2}",
                                 typeName, path, trace);
    }
    return nullptr;
}

// Unlike `FindForGetter`, uses one message for a null `go` and for a missed path, and always adds
// the scripts' call stack. The message holds the type but not the path.
Handle<Component> UIManagerHelper::FindUIComponent(const GameObject* go, std::string_view path, const TypeInfo& type) {
    // Once the object is found, the result of `FindComponent` is returned as it is. A null from it
    // does not reach the log line below.
    if (const Handle<GameObject> found = go ? go->FindChild(path) : nullptr) return found->FindComponent(&type);
    Debugger::LogErrorFormat("Cannot find UIComponent [{0}] \r\n{1}", type.Name(), LuaTrace());
    return nullptr;
}

Handle<Graphic> UIManagerHelper::UIGraphic(const GameObject* go, std::string_view path) {
    return GetUIComponent<Graphic>(go, path);
}

// Touches only the canvas on `obj` itself; canvases further down are the business of
// `ChangeSortLayer`. The order is set even when an empty `sortName` leaves the layer alone, and an
// object without a canvas is skipped silently.
void UIManagerHelper::ChangeObjCanvas(const GameObject& obj, int32_t orderLayer, const std::string& sortName) {
    const auto canvas = obj.GetComponent<Canvas>();
    if (!canvas) return;
    if (!sortName.empty()) canvas->SetSortingLayerName(sortName);
    canvas->SetSortingOrder(orderLayer);
}

// Leaves the actual change to a `UICanvasLayerHelper` on the object. `checkNotDownLayer` makes the
// call refuse to move the object to a lower layer.
void UIManagerHelper::ChangeSortLayer(GameObject& obj, const std::string& sortName, int32_t orderLayer, bool isReset,
                                      bool checkNotDownLayer) {
    if (checkNotDownLayer) {
        const auto canvas = obj.GetComponent<Canvas>();
        // With the check on, an object without its own canvas is left alone, because there is no
        // present layer to compare with. With the check off, the same object goes on to the
        // helper.
        if (!canvas) return;
        // Compares layer values, not names or orders. If the canvas is on a layer of value 3, a
        // request for value 2 stops here, while 3 or 4 goes on; so within the same layer
        // `orderLayer` may still go down.
        if (SortingLayer::FromName(sortName).value < SortingLayer::FromName(canvas->SortingLayerName()).value) return;
    }
    // The helper is added on first use and stays on the object, so later calls reach the same one.
    obj.GetOrAddComponent<UICanvasLayerHelper>()->ChangeSortLayer(sortName, orderLayer, isReset);
}

void UIManagerHelper::UISetHexColor(const GameObject* go, std::string_view path, std::string_view hexColor) {
    UIGraphic(go, path)->SetColor(UIGraphicLibrary::ParseHtmlString(hexColor));
}

// Takes a pointer because scripts may pass on the nil of a getter that missed. `AtPath` logs only
// a missing object, so for an object without a text this message can be the first sign.
void UIManagerHelper::UISetText(Text* text, const std::string& str) {
    if (!text) return Debugger::LogError("UISetText text obj is null!");
    text->SetText(str);
}

void UIManagerHelper::UISetInteractable(Selectable* selectableObj, bool b) {
    if (!selectableObj) return Debugger::LogError("UISetInteractable selectableObj is null!");
    selectableObj->SetInteractable(b);
}

// The four parts are passed on as given; nothing here clamps them to the range from 0 to 1.
void UIManagerHelper::UISetColor(Graphic* graphicObj, float r, float g, float b, float a) {
    if (!graphicObj) return Debugger::LogError("UISetColor graphicObj is null!");
    graphicObj->SetColor({r, g, b, a});
}

// The unnamed parameter keeps the place of `path` in the argument list that scripts use; removing
// it would shift `options` to another position.
void UIManagerHelper::UISetDropdownOptions(Dropdown& drowpDown, std::string_view,
                                           const std::vector<std::string>& options) {
    // Must come before `AddOptions`, which appends. With A and B present and C passed in, the
    // dropdown ends up with C alone; without this step it would show A, B and C. An empty list
    // leaves the dropdown with no options.
    drowpDown.ClearOptions();
    drowpDown.AddOptions(options);
}

// The loud getter family. For `go:GetUGUIText("Top/Title")`, `kClass.text` is "Text":
// `FindForGetter` finds the object Title, then `FindComponentNamed` looks for "Text" on it. The
// name is used twice, for the log and for the lookup, so the two cannot drift apart.
template <ClassNamed kClass>
Handle<Component> UIManagerHelper::AtPath(const GameObject* go, std::string_view path) {
    // The false leaves the scripts' call stack out of the log; the object's name, or the type if
    // `go` is null, and the path still identify the miss.
    return FindComponentNamed(FindForGetter(go, path, kClass.text, false).Get(), kClass.text);
}

// The family chosen for a getter decides its behaviour: `AtPath` and `ByFindDirect` log a missing
// object, `QuietlyAtPath` does not, and `OnItself` takes no path. Moving a getter to another
// family changes what scripts see in the log, or even its arguments, so its `Doc` text has to
// change with it.
void UIManagerHelper::DescribeGetters(Class<UIManagerHelper>& type) {
    // The first string is the name scripts call, the template argument the class looked up, and
    // they need not match: `GetWorldMap` looks for `WorldMapUtil`. When a class is renamed, change
    // the template argument and keep the script name, or existing script calls break.
    type.Extension("GetUGUICanvas", &AtPath<"Canvas">)
        .Doc("The canvas on the object at `path` below `go`; nil when there is none, and a missing object is logged.",
             {"go", "path"})
        .Extension("GetUGUIText", &AtPath<"Text">)
        .Doc("The text on the object at `path` below `go`; nil when there is none, and a missing object is logged.",
             {"go", "path"})
        .Extension("GetUGUIImage", &AtPath<"Image">)
        .Doc("The image on the object at `path` below `go`; nil when there is none, and a missing object is logged.",
             {"go", "path"})
        .Extension("GetUGUIRawImage", &AtPath<"RawImage">)
        .Doc(
            "The raw image on the object at `path` below `go`; nil when there is none, and a missing object is logged.",
            {"go", "path"})
        .Extension("GetUGUIMask", &AtPath<"Mask">)
        .Doc("The mask on the object at `path` below `go`; nil when there is none, and a missing object is logged.",
             {"go", "path"})
        .Extension("GetUGUIButton", &AtPath<"Button">)
        .Doc("The button on the object at `path` below `go`; nil when there is none, and a missing object is logged.",
             {"go", "path"})
        .Extension("GetUGUIFocusAnimation", &AtPath<"FocusAnimation">)
        .Doc(
            "The `FocusAnimation` on the object at `path` below `go`; nil when there is none, and a missing object is "
            "logged.",
            {"go", "path"})
        .Extension("GetPassEventRaycaster", &AtPath<"PassEventRaycaster">)
        .Doc(
            "The `PassEventRaycaster` on the object at `path` below `go`; nil when there is none, and a missing object "
            "is logged.",
            {"go", "path"})
        .Extension("GetUGUIScaleEffect", &AtPath<"UGUIScaleEffectUnit">)
        .Doc(
            "The `UGUIScaleEffectUnit` on the object at `path` below `go`; nil when there is none, and a missing "
            "object is logged.",
            {"go", "path"})
        .Extension("GetUGUICanvasGroup", &AtPath<"CanvasGroup">)
        .Doc(
            "The canvas group on the object at `path` below `go`; nil when there is none, and a missing object is "
            "logged.",
            {"go", "path"})
        .Extension("GetTabButton", &AtPath<"UITabButton">)
        .Doc(
            "The `UITabButton` on the object at `path` below `go`; nil when there is none, and a missing object is "
            "logged.",
            {"go", "path"})
        .Extension("GetUGUIToggle", &AtPath<"Toggle">)
        .Doc("The toggle on the object at `path` below `go`; nil when there is none, and a missing object is logged.",
             {"go", "path"})
        .Extension("GetUGUIToggleGroup", &AtPath<"ToggleGroup">)
        .Doc(
            "The toggle group on the object at `path` below `go`; nil when there is none, and a missing object is "
            "logged.",
            {"go", "path"})
        .Extension("GetUGUISlider", &AtPath<"Slider">)
        .Doc("The slider on the object at `path` below `go`; nil when there is none, and a missing object is logged.",
             {"go", "path"})
        .Extension("GetUGUIDropdown", &AtPath<"Dropdown">)
        .Doc("The dropdown on the object at `path` below `go`; nil when there is none, and a missing object is logged.",
             {"go", "path"})
        .Extension("GetUGUIInputField", &AtPath<"InputField">)
        .Doc(
            "The input field on the object at `path` below `go`; nil when there is none, and a missing object is "
            "logged.",
            {"go", "path"})
        .Extension("GetUGUIScrollRect", &AtPath<"ScrollRect">)
        .Doc(
            "The scroll view on the object at `path` below `go`; nil when there is none, and a missing object is "
            "logged.",
            {"go", "path"})
        .Extension("GetUGUISelectable", &AtPath<"Selectable">)
        .Doc(
            "The selectable control on the object at `path` below `go`; nil when there is none, and a missing object "
            "is logged.",
            {"go", "path"})
        .Extension("GetUGUIGraphic", &AtPath<"Graphic">)
        .Doc("The graphic on the object at `path` below `go`; nil when there is none, and a missing object is logged.",
             {"go", "path"})
        .Extension("GetUGUIScrollbar", &AtPath<"Scrollbar">)
        .Doc(
            "The scrollbar on the object at `path` below `go`; nil when there is none, and a missing object is logged.",
            {"go", "path"})
        .Extension("GetUGUIRectTransform", &AtPath<"RectTransform">)
        .Doc(
            "The rect transform on the object at `path` below `go`; nil when there is none, and a missing object is "
            "logged.",
            {"go", "path"})
        .Extension("GetUIFoundation", &AtPath<"UIFoundation">)
        .Doc(
            "The `UIFoundation` on the object at `path` below `go`; nil when there is none, and a missing object is "
            "logged.",
            {"go", "path"})
        .Extension("GetHollowOutMask", &AtPath<"HollowOutMask">)
        .Doc(
            "The `HollowOutMask` on the object at `path` below `go`; nil when there is none, and a missing object is "
            "logged.",
            {"go", "path"})
        .Extension("GetArrowTipsHolder", &AtPath<"ArrowTipsHolder">)
        .Doc(
            "The `ArrowTipsHolder` on the object at `path` below `go`; nil when there is none, and a missing object is "
            "logged.",
            {"go", "path"})
        .Extension("GetAnimator", &OnItself<"Animator">)
        .Doc("The animator on `go` itself; nil when it has none.", {"go"})
        .Extension("GetUIViewObject", &OnItself<"UIViewObject">)
        .Doc("The `UIViewObject` on `go` itself; nil when it has none.", {"go"})
        .Extension("GetSetPosComponent", &OnItself<"UISetPosComponent">)
        .Doc("The `UISetPosComponent` on `go` itself; nil when it has none.", {"go"})
        .Extension("GetUIProgressBar", &OnItself<"UIProgressBar">)
        .Doc("The `UIProgressBar` on `go` itself; nil when it has none.", {"go"})
        .Extension("GetListView", &OnItself<"UGUIListView">)
        .Doc("The `UGUIListView` on `go` itself; nil when it has none.", {"go"})
        .Extension("GetCountDown", &OnItself<"UICountDownComponent">)
        .Doc("The `UICountDownComponent` on `go` itself; nil when it has none.", {"go"})
        .Extension("GetPlayerView", &OnItself<"PlayerView">)
        .Doc("The `PlayerView` on `go` itself; nil when it has none.", {"go"})
        .Extension("GetPlayerTable", &OnItself<"PlayerTable">)
        .Doc("The `PlayerTable` on `go` itself; nil when it has none.", {"go"})
        .Extension("GetItemFly", &QuietlyAtPath<"ItemFly">)
        .Doc("The `ItemFly` on the object at `path` below `go`; nil, without a log, when there is none.",
             {"go", "path"})
        .Extension("GetObjFlightEntity", &QuietlyAtPath<"ObjFlightEntity">)
        .Doc("The `ObjFlightEntity` on the object at `path` below `go`; nil, without a log, when there is none.",
             {"go", "path"})
        .Extension("GetRankUpHelper", &QuietlyAtPath<"RankUpHelper">)
        .Doc("The `RankUpHelper` on the object at `path` below `go`; nil, without a log, when there is none.",
             {"go", "path"})
        .Extension("GetTwynnCurveEntity", &QuietlyAtPath<"TwynnCurveEntity">)
        .Doc("The `TwynnCurveEntity` on the object at `path` below `go`; nil, without a log, when there is none.",
             {"go", "path"})
        .Extension("GetWorldMap", &QuietlyAtPath<"WorldMapUtil">)
        .Doc("The `WorldMapUtil` on the object at `path` below `go`; nil, without a log, when there is none.",
             {"go", "path"})
        .Extension("GetMergeFoodItem", &QuietlyAtPath<"MergeFoodItem">)
        .Doc("The `MergeFoodItem` on the object at `path` below `go`; nil, without a log, when there is none.",
             {"go", "path"})
        .Extension("GetPuzzleDrag", &QuietlyAtPath<"UIPuzzleDrag">)
        .Doc("The `UIPuzzleDrag` on the object at `path` below `go`; nil, without a log, when there is none.",
             {"go", "path"})
        .Extension("GetPartPictureShowUtil", &QuietlyAtPath<"PartPictureShowUtil">)
        .Doc("The `PartPictureShowUtil` on the object at `path` below `go`; nil, without a log, when there is none.",
             {"go", "path"})
        .Extension("GetAnimation", &QuietlyAtPath<"Animation">)
        .Doc("The animation player on the object at `path` below `go`; nil, without a log, when there is none.",
             {"go", "path"})
        .Extension("GetSkeletonAnimation", &ByFindDirect<"SkeletonAnimation">)
        .Doc(
            "The `SkeletonAnimation` on the object at `path` below `go`; nil when there is none, and a missing object "
            "is logged.",
            {"go", "path"})
        .Extension("GetSkeletonGraphic", &ByFindDirect<"SkeletonGraphic">)
        .Doc(
            "The `SkeletonGraphic` on the object at `path` below `go`; nil when there is none, and a missing object is "
            "logged.",
            {"go", "path"});
}

// Each `Doc` belongs to the `Extension` just before it, and its names follow the function's
// parameters in order, starting with the object the method is called on. A new function needs its
// pair kept together in this chain.
void UIManagerHelper::Describe(Class<UIManagerHelper>& type) {
    type.Summary(
            "What scripts call as methods of any scene object: lookups by path, typed getters such as "
            "`go:GetUGUIText(path)`, small setters, and the keyed binders. A lookup that misses gives nil; the empty "
            "path names the object itself.")
        .Extension("FindDirect", &FindDirect)
        .Doc("Logs a miss.", {"go", "path"})
        .Extension("FindRef", &FindRef)
        .Doc("An object of the `UIReference` on `go`, counting from 1.", {"go", "refIdx"})
        .Extension("GetRootGo", &GetRootGo)
        .Doc("The topmost object above `go`, or `go` itself at the root.", {"go"})
        .Extension("GetGameObjectPath", &GetGameObjectPath)
        .Doc("\"/Root/Panel/Button\", leaving out `stopGo` and what is above it.", {"obj", "stopGo"})
        .Extension("GetUIRectSize", &GetUIRectSize)
        .Doc("The size of the object's rect, in pixels.", {"obj"})
        .Extension("UIGraphic", &UIGraphic)
        .Doc(
            "The graphic on the object at `path` below `go`; nil, logged with the scripts' call stack, when there is "
            "none.",
            {"go", "path"})
        .Extension("ChangeObjCanvas", &ChangeObjCanvas)
        .Doc("Sorts the object's own canvas, when it has one. An empty name keeps the layer.",
             {"obj", "orderLayer", "sortName"})
        .Extension("ChangeSortLayer", &ChangeSortLayer)
        .Doc("Moves the object's canvas and the canvases and effects below it; see `UICanvasLayerHelper`.",
             {"obj", "sortName", "orderLayer", "isReset", "checkNotDownLayer"})
        .Extension("UISetHexColor", &UISetHexColor)
        .Doc("`hexColor` comes without its '#'.", {"go", "path", "hexColor"})
        .Extension("UISetText", &UISetText)
        .Doc("Sets the text's words; a missing text is logged.", {"text", "str"})
        .Extension("UISetInteractable", &UISetInteractable)
        .Doc("Lets the control take input, or not; a missing control is logged.", {"selectableObj", "b"})
        .Extension("UISetColor", &UISetColor)
        .Doc(
            "Sets the graphic's colour from its red, green, blue and alpha, each from 0 to 1; a missing graphic is "
            "logged.",
            {"graphicObj", "r", "g", "b", "a"})
        .Extension("UISetDropdownOptions", &UISetDropdownOptions)
        .Doc("Replaces the dropdown's options with these texts; `path` is not used.", {"drowpDown", "path", "options"});
    // Both calls add to the same `type`, so their script names share one set with the functions
    // above; pick a new name with all three places in mind.
    DescribeGetters(type);
    DescribeBinders(type);
}

KILN_CLASS(UIManagerHelper);

}  // namespace zib
